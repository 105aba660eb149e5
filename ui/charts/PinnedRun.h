#pragma once

#include "ChartSeries.h"
#include "ShownResults.h"

#include <QColor>
#include <QPointer>

#include <map>
#include <vector>

class QCPCurve;
class QCustomPlot;

// How a pinned curve is drawn: dashed, dash-dotted (Fermi segments, which
// the dotted grid never looks like) or as grey square markers.
enum class PinnedLook { Dashed, DashDotted, Markers };

// Draws the points as one pinned curve of the plot: grey, on the layer
// under the live curves, not among the plot's graphs, so that feeding the
// live series leaves it alone; no replot. The plot owns the curve.
QCPCurve* AddPinnedCurve(QCustomPlot& plot, const NamedCurve& curve, PinnedLook look);

// One earlier run kept for comparison: a copy of a chart's curves, drawn
// grey and dashed (the Fermi segments dash-dotted, the operating point as a
// grey square) on a layer
// under the live curves. They are not among the chart's graphs, so feeding
// the live series leaves them alone.
class PinnedRun {
public:
    // Replaces what this chart had pinned by a copy of its series now.
    void Pin(QCustomPlot& plot, Chart chart, const ChartSeriesSet& series);
    // Removes the chart's pinned curves and requests one queued replot.
    void Unpin(QCustomPlot& plot, Chart chart);

    bool IsPinned() const { return !curves_.empty(); }
    // The chart's pinned curves named "pinned forward", "pinned Ec", …, in
    // the order of its series; empty when nothing is pinned.
    std::vector<NamedCurve> Curves(Chart chart) const;

    static constexpr const char* LayerName = "pinned";
    // Dark enough for 3:1 contrast on the panel colour (#efefef gives 3.8:1).
    static QColor Grey() { return QColor(120, 120, 120); }

private:
    std::map<Chart, std::vector<NamedCurve>> curves_;
    std::map<Chart, std::vector<QPointer<QCPCurve>>> drawn_;
};
