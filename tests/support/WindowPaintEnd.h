#pragma once

// The moment a window's paint has ended. Qt paints a window's changed widgets
// while it handles the window's update request; this filter handles that
// request itself and calls `atEnd` the moment the paint returns, before any
// work the event loop holds behind it (another window's redraw).
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <functional>

class WindowPaintEnd : public QObject {
public:
    WindowPaintEnd(QWidget& window, std::function<void()> atEnd) : window_(window), atEnd_(std::move(atEnd))
    {
        window_.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &window_ || event->type() != QEvent::UpdateRequest || handling_) return false;
        handling_ = true;
        QCoreApplication::sendEvent(&window_, event);
        handling_ = false;
        atEnd_();
        return true;
    }

private:
    QWidget& window_;
    std::function<void()> atEnd_;
    bool handling_ = false;
};
