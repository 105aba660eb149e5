#pragma once

// What the chart suites share: a configured chart at its window size, the
// default calculation's charts, mouse drags, range comparisons and the labels
// read back as numbers.

#include "BandwellError.h"
#include "CalculationRun.h"
#include "ChartMetaType.h"
#include "MemoryWindow.h"
#include "NumberText.h"
#include "charts/ChartPanels.h"

#include <qcustomplot.h>

#include <QMouseEvent>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

// One data row per chart, in a column "chart".
inline void AddOneRowPerChart()
{
    QTest::addColumn<Chart>("chart");
    for (Chart chart : AllCharts) QTest::newRow(qPrintable(ChartObjectName(chart))) << chart;
}

// A chart configured as in the window, at its size, shown and drawn once.
inline std::unique_ptr<QCustomPlot> MakeChart(Chart chart)
{
    auto plot = std::make_unique<QCustomPlot>();
    plot->resize(ChartPanelSize(chart));
    ConfigureChartPanel(*plot, chart);
    plot->show();
    if (!QTest::qWaitForWindowExposed(plot.get())) qWarning("chart window not exposed");
    plot->replot();
    return plot;
}

// The default calculation, run once by the suite, and charts that show it.
class DefaultChartsFixture {
protected:
    // From the suite's initTestCase().
    void RunDefaults() { RunCalculation(defaults_, model_); }

    // A chart at its window size showing the defaults' calculation, drawn once.
    std::unique_ptr<QCustomPlot> DefaultChart(Chart chart)
    {
        auto plot = MakeChart(chart);
        ShowChartSeries(*plot, chart, defaults_.series);
        plot->replot();
        return plot;
    }

    MemoryWindow defaults_;
    JunctionModel model_;
};

inline bool Near(double a, double b, double relative = 1e-9)
{
    return std::fabs(a - b) <= relative * std::max({std::fabs(a), std::fabs(b), 1e-300});
}

inline bool NearRange(const QCPRange& a, const QCPRange& b, double relative = 1e-9)
{
    const double scale = std::max(std::fabs(a.size()), std::fabs(b.size()));
    return std::fabs(a.lower - b.lower) <= relative * std::max(scale, std::fabs(a.lower)) &&
           std::fabs(a.upper - b.upper) <= relative * std::max(scale, std::fabs(a.upper));
}

inline QString RangeText(const QCPRange& r)
{
    return QStringLiteral("%1 … %2").arg(r.lower, 0, 'g', 17).arg(r.upper, 0, 'g', 17);
}

inline void SendMouse(QWidget& widget, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(pos), QPointF(widget.mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

// Press, two moves and release of one button.
inline void Drag(QWidget& widget, QPoint from, QPoint to, Qt::MouseButton button)
{
    SendMouse(widget, QEvent::MouseButtonPress, from, button, button);
    SendMouse(widget, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, button);
    SendMouse(widget, QEvent::MouseMove, to, Qt::NoButton, button);
    SendMouse(widget, QEvent::MouseButtonRelease, to, button, Qt::NoButton);
}

inline QStringList Labels(const QCPAxis& axis)
{
    QStringList labels;
    for (const QString& label : axis.tickVectorLabels()) labels << label;
    return labels;
}

// A label read back as a number text ("." as the decimal separator). A label
// that is no number text is a failure of the test that reads it, which goes
// on (the NaN compares unequal to every tick), not an exception that would
// end the whole test program.
inline double ReadLabel(const QString& label)
{
    try {
        return ParseNumberText(label.toStdString());
    } catch (const BandwellError& error) {
        QTest::qFail(qPrintable(QStringLiteral("the label '%1' is not a number text: %2")
                                    .arg(label, QString::fromStdString(error.Message()))),
                     __FILE__, __LINE__);
        return std::numeric_limits<double>::quiet_NaN();
    }
}
