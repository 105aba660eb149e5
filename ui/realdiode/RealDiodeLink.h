#pragma once

#include "DeviceModels.h"
#include "JunctionDetails.h"
#include "export/ResultFiles.h"
#include "follow/FollowerWindow.h"

#include <functional>
#include <optional>
#include <vector>

class QAction;
class QString;
class TFormRealDiode;

// The real junction as a follower of the main window: the action that opens
// its window (Ctrl+R), the last completed run, and the window, made when first
// opened. A new run reaches the window once the main window's charts have
// been painted, so the solve it starts never delays them; the window solves
// only while it is shown. Its window's choice of physical models belongs to
// the calculation, as the conditions do: `setModels` sets them in the main
// window, `calculate` presses Calculate there.
class RealDiodeLink : public CalculationFollower {
public:
    RealDiodeLink(const FollowedWindow& followed, std::function<void(const DeviceModels&)> setModels,
                  std::function<void()> calculate);
    ~RealDiodeLink() override;

    // "実際の接合（数値解）..." with Ctrl+R.
    QAction& OpenAction() { return follower_.OpenAction(); }
    // Creates the window on first use, shows it and brings it to the front;
    // the page shown solves the last completed run if it has not yet.
    void Open() { follower_.Open(); }
    // Nothing until first opened.
    TFormRealDiode* Window() const;

    void RunCompleted(const JunctionModel& model) override;
    // No run to show, any solve cancelled.
    void Cleared() override;
    void LanguageChanged() override { follower_.Retranslate(); }
    // The curves its window shows now kept grey under the later ones, and dropped.
    void Pinned() override;
    void Unpinned() override;
    // The models group follows the material (its species, velocity
    // saturation for silicon only) and hands its models for it to the main
    // window, whose Calculate then follows.
    void ConditionsChanged(const CalculationConditions& conditions) override;

    // What a save of everything adds once the window exists and shows a
    // solution: its charts, and numerical-values.txt.
    void AppendCharts(std::vector<ExportChart>& charts) const;
    void SaveValuesInto(const QString& folder) const;

private:
    std::unique_ptr<QWidget> MakeWindow();

    std::function<void(const DeviceModels&)> setModels_;
    std::function<void()> calculate_;
    Material material_ = Material::Silicon;
    std::optional<CompletedRun> run_;
    FollowerWindow follower_;
};
