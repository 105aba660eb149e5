#pragma once

#include <QString>

#include <vector>

class QCPAbstractPlottable;
class QCustomPlot;

// One entry of a chart's legend: a curve and what it is, a source text of
// the legend's translation context.
struct LegendEntry {
    QCPAbstractPlottable* Curve;
    const char* Text;
};

// The legend of a chart outside the main window, in a row under its plot
// area (so that it covers no curve) and therefore in every picture of the
// chart: each entry a short sample of its curve, drawn with the curve's pen
// and marker (solid, dashed, faint, a point, as in the chart), and its text
// (in two columns, or in one where two would cut a text),
// translated in `context` now and at every switch of language. Replaces the
// entries set before; no entries, no legend. Requests one queued replot.
void SetChartLegend(QCustomPlot& plot, const char* context, const std::vector<LegendEntry>& entries);

// The legend's entries as shown, in their order; none while it is hidden.
struct ShownLegendEntry {
    const QCPAbstractPlottable* Curve;
    QString Text;
};
std::vector<ShownLegendEntry> ChartLegendEntries(const QCustomPlot& plot);
