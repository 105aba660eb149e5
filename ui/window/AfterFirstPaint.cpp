#include "AfterFirstPaint.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <qcustomplot.h>

namespace {

// Watches the window for its first paint, then shows the charts it hid.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget& window, const QList<QCustomPlot*>& charts) : QObject(&window)
    {
        for (QCustomPlot* chart : charts) {
            chart->hide();
            charts_ << chart;
        }
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // After this paint has reached the screen.
            QTimer::singleShot(0, this, [this] {
                for (const QPointer<QCustomPlot>& chart : charts_)
                    if (chart) chart->show();
                deleteLater();
            });
        }
        return false;
    }

private:
    QList<QPointer<QCustomPlot>> charts_;
};

}  // namespace

void ShowChartsAfterFirstPaint(QWidget& window)
{
    QList<QCustomPlot*> charts;
    for (QCustomPlot* chart : window.findChildren<QCustomPlot*>())
        if (!chart->isHidden()) charts << chart;
    new FirstPaintWatch(window, charts);
}
