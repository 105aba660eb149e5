#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <vector>

class QCustomPlot;
class QWidget;

// Work for another window that waits until a window's charts have been
// replotted and painted, so that a press shows its own charts first: after
// Schedule(), the task runs once all the charts have replotted and the paint
// they asked for is done; at once (from the event loop) when the window is not
// visible, and after a timeout when the charts never replot. A later Schedule()
// before the task has run still runs it once.
class AfterChartsPainted : public QObject {
public:
    AfterChartsPainted(QWidget& window, std::vector<QCustomPlot*> charts, std::function<void()> task,
                       QObject* parent);

    void Schedule();
    void Cancel();

protected:
    bool event(QEvent* event) override;

private:
    void ChartReplotted();
    void Run();

    QWidget& window_;
    int chartCount_ = 0;
    std::function<void()> task_;
    int chartsToReplot_ = 0;
    bool pending_ = false;
    QTimer timeout_;
};
