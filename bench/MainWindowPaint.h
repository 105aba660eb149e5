#pragma once

// The end of a window's next paint. Qt paints a window's changed widgets
// while it handles the window's update request; the clock handles that
// request itself, so the time is taken the moment the paint returns, before
// any work the event loop holds behind it (another window's redraw).
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <chrono>
#include <functional>
#include <optional>

class MainWindowPaint : public QObject {
public:
    explicit MainWindowPaint(QWidget& window) : window_(window) { window_.installEventFilter(this); }

    // From now, the first paint after which `done` holds ends the wait.
    void Start(std::function<bool()> done)
    {
        done_ = std::move(done);
        ended_.reset();
        started_ = std::chrono::steady_clock::now();
    }

    // Runs the event loop until that paint has ended; the seconds from
    // Start() to its end.
    double WaitSeconds()
    {
        while (!ended_) QCoreApplication::processEvents(QEventLoop::AllEvents);
        return std::chrono::duration<double>(*ended_ - started_).count();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &window_ || event->type() != QEvent::UpdateRequest || handling_) return false;
        handling_ = true;
        QCoreApplication::sendEvent(&window_, event);
        handling_ = false;
        if (!ended_ && done_ && done_()) ended_ = std::chrono::steady_clock::now();
        return true;
    }

private:
    QWidget& window_;
    bool handling_ = false;
    std::function<bool()> done_;
    std::chrono::steady_clock::time_point started_;
    std::optional<std::chrono::steady_clock::time_point> ended_;
};
