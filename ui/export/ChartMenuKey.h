#pragma once

#include <QObject>
#include <QPoint>

#include <functional>

class QKeyEvent;
class QWidget;

// Menu or Shift+F10 (keypad modifier ignored).
bool IsChartMenuKey(const QKeyEvent& key);

// The Menu key and Shift+F10 in one window: the key goes to the focused
// control first; when that control leaves it unused (edits, buttons and
// charts do) and the mouse is over a chart, `openAt` opens that chart's menu
// at the mouse and the key ends there. `openAt` answers whether it opened one,
// so that away from the charts the key keeps its usual meaning.
// Watches the given window only; a child of it.
class ChartMenuKey : public QObject {
public:
    ChartMenuKey(QWidget& window, std::function<bool(const QPoint& globalPos)> openAt);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool(const QPoint&)> openAt_;
};
