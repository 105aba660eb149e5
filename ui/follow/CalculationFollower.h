#pragma once

#include "CalculationRun.h"
#include "Conditions.h"

#include <QList>

#include <vector>

class QAction;
class QCustomPlot;
class QWidget;

// A window that follows the main window's last completed calculation: the
// junction details, the real junction, the conditions dialog. The main window
// holds its followers and tells each of them, in this order, what happened
// there; a follower keeps a copy of what it needs, and shows it in its window
// (FollowerWindow.h), which exists only once it has been opened. None of them
// reads the main window's controls.
class CalculationFollower {
public:
    virtual ~CalculationFollower() = default;

    // A calculation has completed: the model as it left it, to be copied.
    virtual void RunCompleted(const JunctionModel& model) = 0;
    // Reset: no completed run any more.
    virtual void Cleared() = 0;
    // The main window has kept the curves of the last run for comparison
    // (Ctrl+K), or removed them.
    virtual void Pinned() {}
    virtual void Unpinned() {}
    // The material or temperature has been set; the calculation under them follows.
    virtual void ConditionsChanged(const CalculationConditions& /*conditions*/) {}
    // The language has been switched and the main window has set its own
    // texts again: the follower's texts outside its window (its open action).
    // The window itself receives the switch as every window does.
    virtual void LanguageChanged() = 0;
};

// What the main window gives each of its followers.
struct FollowedWindow {
    // Holds the followers' open actions, whose keys work there; the parent of
    // a follower's dialog.
    QWidget* Window = nullptr;
    // The charts a new run is painted in before any follower shows it.
    std::vector<QCustomPlot*> Charts;
    // The window-wide entries of its chart menus (save everything, pin,
    // unpin), for a follower whose charts offer them too.
    QList<QAction*> ChartMenuActions;
};
