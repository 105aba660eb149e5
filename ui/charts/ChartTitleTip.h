#pragma once

#include "ChartSeries.h"

#include <QRect>
#include <QString>

#include <functional>

class QCPAxis;
class QCustomPlot;

// A chart's axis titles are its titles: resting the mouse on one shows what
// the chart's curves assume, asked of `text` each time (in the chosen
// language). Elsewhere the chart's own tooltips (the value under the mouse)
// stay as they are. The plot's accessible description says the same.
void SetChartTitleTip(QCustomPlot& plot, std::function<QString()> text);

// Where an axis's title lies in its plot's pixels: the strip along the axis
// beyond its tick labels, as QCustomPlot lays out the margin (the padding,
// the title's line, the padding before the tick labels). Empty for an axis
// without a title.
QRect AxisTitleRect(const QCPAxis& axis);

// A plain text as a tooltip that wraps its long lines (Qt wraps rich text
// only), its line breaks kept.
QString WrappedTip(const QString& plain);

// What the curves of a main chart assume, in the chosen language.
QString ChartAssumptions(Chart chart);
