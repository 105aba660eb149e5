#include "ChartGraphs.h"

#include <cmath>
#include <type_traits>

namespace {

bool Placeable(const QPointF& point) { return std::isfinite(point.x()) && std::isfinite(point.y()); }

// The pieces QCustomPlot would draw one by one: between neighbouring points,
// none beside a gap (a point that cannot be placed), rounded to whole pixels
// unless smoothed.
template <class Line>
QVector<Line> Pieces(const QVector<QPointF>& points)
{
    QVector<Line> pieces;
    pieces.reserve(points.size());
    for (qsizetype i = 1; i < points.size(); ++i) {
        if (!Placeable(points[i - 1]) || !Placeable(points[i])) continue;
        const QLineF piece(points[i - 1], points[i]);
        if constexpr (std::is_same_v<Line, QLine>)
            pieces.append(piece.toLine());
        else
            pieces.append(piece);
    }
    return pieces;
}

}  // namespace

void CurveGraph::drawLinePlot(QCPPainter* painter, const QVector<QPointF>& lines) const
{
    const QPen pen = painter->pen();
    if (pen.style() == Qt::NoPen || pen.color().alpha() == 0) return;
    const bool screen = !painter->modes().testFlag(QCPPainter::pmVectorized) &&
                        !painter->modes().testFlag(QCPPainter::pmNoCaching);
    const bool pieces = parentPlot()->plottingHints().testFlag(QCP::phFastPolylines);
    if (!screen || !pieces || pen.style() != Qt::SolidLine) {
        QCPGraph::drawLinePlot(painter, lines);
        return;
    }
    applyDefaultAntialiasingHint(painter);
    // A 1-pixel pen drawn as the thinnest line the device has, as QCustomPlot
    // does: the same look at a fraction of the cost.
    if (qFuzzyCompare(pen.widthF(), 1.0)) {
        QPen thinnest = pen;
        thinnest.setWidth(0);
        painter->setPen(thinnest);
    }
    // Piece by piece: the paint engine keeps where the last line of one call
    // ended and would leave out a pixel where a piece starts there.
    if (painter->antialiasing())
        for (const QLineF& piece : Pieces<QLineF>(lines)) painter->drawLines(&piece, 1);
    else
        for (const QLine& piece : Pieces<QLine>(lines)) painter->drawLines(&piece, 1);
}

QRect MarkerGraph::clipRect() const
{
    const QCPScatterStyle& marker = scatterStyle();
    const int reach = static_cast<int>(std::ceil((marker.size() + marker.pen().widthF()) / 2)) + 1;
    return QCPGraph::clipRect().adjusted(-reach, -reach, reach, reach);
}
