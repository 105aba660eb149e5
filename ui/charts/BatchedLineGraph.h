#pragma once

#include <qcustomplot.h>

// A graph whose solid line goes to the paint engine in a few calls instead of
// one call per segment, drawing the pixels QCustomPlot draws:
// - a pen wider than one pixel is stroked one segment at a time either way,
//   so all segments go in one call;
// - a one-pixel line's stroker carries one thing from a segment to the next:
//   a segment that runs back against the one before it, along the same axis,
//   gets half a pixel more at its start. Segments go together only while they
//   all run the same way along each axis, where that never happens; every turn
//   starts a new call, as every segment did before;
// - on whole pixels, a run of segments along one pixel row or column becomes
//   one segment (the data often has many points per pixel).
// Smoothed lines, dashed pens and exports are drawn as QCustomPlot draws them.
class BatchedLineGraph : public QCPGraph {
public:
    using QCPGraph::QCPGraph;

protected:
    void drawLinePlot(QCPPainter* painter, const QVector<QPointF>& lines) const override;
};
