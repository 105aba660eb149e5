#pragma once

#include "Conditions.h"
#include "follow/FollowerWindow.h"
#include "JunctionRecords.h"

#include <functional>

class QAction;
class TFormConditions;

// The conditions dialog as a follower of the main window: the action that
// opens it ("条件..." with Ctrl+T), the dialog (made when first opened; a
// window of its own over the main one), and the junction of the last
// completed run that its charts are drawn for. The conditions themselves are
// the main window's: applying them in the dialog hands them over and
// presses Calculate.
class ConditionsLink : public CalculationFollower {
public:
    // `set` sets the main window's conditions and shows them there;
    // `calculate` presses Calculate.
    ConditionsLink(const FollowedWindow& followed, std::function<void(const CalculationConditions&)> set,
                   std::function<void()> calculate);
    ~ConditionsLink() override;

    QAction& OpenAction() { return follower_.OpenAction(); }
    // Creates the dialog on first use, shows it and brings it to the front.
    void Open() { follower_.Open(); }
    TFormConditions* Dialog() const;

    // Sets the conditions and shows them; the next Calculate computes with them.
    void Set(const CalculationConditions& conditions) { set_(conditions); }
    // Sets the conditions, shows them and presses Calculate.
    void Apply(const CalculationConditions& conditions);

    // The dialog's charts for the run's inputs and the forward current of its
    // operating point (0.1 mA when that is not a forward current), drawn once
    // the main charts have been painted.
    void RunCompleted(const JunctionModel& model) override;
    // Reset leaves the conditions, and the dialog's charts with them.
    void Cleared() override {}
    void ConditionsChanged(const CalculationConditions& conditions) override;
    void LanguageChanged() override { follower_.Retranslate(); }

private:
    std::function<void(const CalculationConditions&)> set_;
    std::function<void()> calculate_;
    CalculationConditions conditions_;
    JunctionParameters junction_;
    double current_ = 1e-4;
    FollowerWindow follower_;
};
