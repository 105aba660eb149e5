#pragma once

#include "ChartSeries.h"
#include "ShownResults.h"

#include <QColor>
#include <QPointer>

#include <map>
#include <vector>

class QCPCurve;
class QCustomPlot;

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
