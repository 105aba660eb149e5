#pragma once

// The two kinds of graph the charts draw: curves and marked points.
#include <qcustomplot.h>

// A curve drawn on the screen as QCustomPlot draws it, one straight piece per
// pair of neighbouring points, but handed to the paint engine in one call:
// the pixels are the same, the cost per piece a fraction. Vector output
// (SVG, PDF, printing), dashed pens and charts drawn with whole polylines go
// QCustomPlot's own way.
class CurveGraph : public QCPGraph {
public:
    using QCPGraph::QCPGraph;

protected:
    void drawLinePlot(QCPPainter* painter, const QVector<QPointF>& lines) const override;
};

// A point series whose marker stays whole when its point lies on the edge
// of the plot area (the operating point at -1 V sits in a corner), at the
// size it has now (a scaled window's, high contrast's).
class MarkerGraph : public QCPGraph {
public:
    using QCPGraph::QCPGraph;

protected:
    QRect clipRect() const override;
};
