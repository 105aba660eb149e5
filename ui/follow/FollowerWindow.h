#pragma once

#include "follow/CalculationFollower.h"

#include <QKeySequence>
#include <QObject>

#include <functional>
#include <memory>

class AfterChartsPainted;
class QAction;
class QWidget;

// What every follower of the main window does alike with its window:
//   - the action that opens it, in the main window with its key and in the
//     chart menus, its text set again after every switch of language;
//   - the window, made at the first Open (a window of its own beside the main
//     one, on its right or left where the screen has room: PlaceBeside) and
//     started at the scale the main window started with (WindowScale keys and
//     fit to the screen), then shown, raised and activated at every Open;
//   - a new run shown in the window only once the main window's charts have
//     painted it, so that a press shows the main charts first.
// The follower says how its window is made and how it shows the follower's
// last run.
class FollowerWindow : public QObject {
public:
    // The open action: its object name, its text as a translation context
    // and Japanese source text ("…" included), and its key.
    struct Entry {
        const char* ObjectName;
        const char* Context;
        const char* Text;
        QKeySequence Key;
    };
    // `create` makes the window; `showRun` shows the follower's last run in
    // it (or that there is none), and is called only while the window exists.
    FollowerWindow(const FollowedWindow& followed, const Entry& entry, std::function<std::unique_ptr<QWidget>()> create,
                   std::function<void()> showRun);
    ~FollowerWindow() override;

    QAction& OpenAction() const { return *open_; }
    // Makes the window on first use (showing the last run in it before it is
    // scaled), shows it and brings it to the front.
    void Open();
    // Nothing until first opened.
    QWidget* Window() const { return window_.get(); }

    // After a calculation: the run is shown once the main charts have painted
    // (a later call before that still shows it once).
    void ShowRunAfterMainCharts();
    // The run shown at once, a wait for the main charts dropped (Reset).
    void ShowRunNow();
    // The open action's text in the language now chosen.
    void Retranslate();

private:
    Entry entry_;
    std::function<std::unique_ptr<QWidget>()> create_;
    std::function<void()> showRun_;
    QAction* open_ = nullptr;  // a child of the main window
    QWidget* followed_;  // the main window
    std::unique_ptr<QWidget> window_;
    AfterChartsPainted* afterMainCharts_ = nullptr;  // a child
};
