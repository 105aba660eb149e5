#pragma once

#include "JunctionDetails.h"

#include <memory>
#include <optional>

class QAction;
class QWidget;
class TFormJunctionDetails;

// What the main window holds of the junction details: the action that opens
// them (Ctrl+D, added to the main window), the last completed run, and the
// window, which is created when first opened.
class JunctionDetailsLink {
public:
    explicit JunctionDetailsLink(QWidget& mainWindow);
    ~JunctionDetailsLink();

    // "接合の詳細..." with Ctrl+D; its trigger is connected by the owner.
    QAction& OpenAction() { return *open_; }

    // Creates the window on first use, shows it and brings it to the front.
    void Open();

    // After a calculation has completed: a copy of what the details need.
    void RunCompleted(const JunctionModel& model);
    // After Reset: no run to show.
    void Clear();

    // Nothing until first opened.
    TFormJunctionDetails* Window() const { return window_.get(); }

private:
    void ShowInWindow();

    QAction* open_ = nullptr;
    std::optional<CompletedRun> run_;
    std::unique_ptr<TFormJunctionDetails> window_;
};
