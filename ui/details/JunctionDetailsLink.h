#pragma once

#include "JunctionDetails.h"
#include "export/ResultFiles.h"
#include "follow/FollowerWindow.h"

#include <QList>

#include <optional>
#include <vector>

class QAction;
class TFormJunctionDetails;

// The junction details as a follower of the main window: the action that
// opens them (Ctrl+D), the last completed run and the pinned one, and the
// window, made when first opened; its charts' menus end with the main
// window's chart menu actions, whose keys work in the window too.
class JunctionDetailsLink : public CalculationFollower {
public:
    explicit JunctionDetailsLink(const FollowedWindow& followed);
    ~JunctionDetailsLink() override;

    // "接合の詳細..." with Ctrl+D.
    QAction& OpenAction() { return follower_.OpenAction(); }
    // Creates the window on first use, shows it and brings it to the front.
    void Open() { follower_.Open(); }
    // Nothing until first opened.
    TFormJunctionDetails* Window() const;

    // A copy of what the details need, shown in the window once the main
    // charts have been painted.
    void RunCompleted(const JunctionModel& model) override;
    void Cleared() override;
    // The last completed run; none before the first and after Reset.
    const std::optional<CompletedRun>& LastRun() const { return run_; }
    // The last completed run's details curves kept to be shown grey in the
    // details' charts; Unpinned removes them.
    void Pinned() override;
    void Unpinned() override;
    void LanguageChanged() override { follower_.Retranslate(); }

    // The last completed run's quantities and charts, after the main window's:
    // infinity written "inf" as on the command line; the charts' images only
    // once the window exists; the pinned run's curves in their charts.
    void AppendValues(std::vector<ShownValue>& values) const;
    void AppendCharts(std::vector<ExportChart>& charts) const;

private:
    void ShowInWindow();

    QList<QAction*> chartMenuActions_;
    std::optional<CompletedRun> run_;
    std::optional<CompletedRun> pinned_;
    FollowerWindow follower_;
};
