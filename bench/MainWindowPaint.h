#pragma once

// A clock from a press to the end of the window's next paint after which a
// condition holds (all its charts replotted), work behind the paint not
// counted.
#include "WindowPaintEnd.h"

#include <chrono>
#include <functional>
#include <optional>

class MainWindowPaint {
public:
    explicit MainWindowPaint(QWidget& window)
        : end_(window, [this] {
              if (!ended_ && done_ && done_()) ended_ = std::chrono::steady_clock::now();
          })
    {
    }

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

private:
    std::function<bool()> done_;
    std::chrono::steady_clock::time_point started_;
    std::optional<std::chrono::steady_clock::time_point> ended_;
    WindowPaintEnd end_;
};
