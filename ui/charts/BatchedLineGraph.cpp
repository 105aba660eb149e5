#include "BatchedLineGraph.h"

#include <QPaintEngine>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

bool IsPlaced(const QPointF& point) { return !std::isnan(point.x()) && !std::isnan(point.y()); }

int Sign(int value) { return (value > 0) - (value < 0); }

// Hands over the segments of `batch` in one call and starts a new batch.
void Flush(QCPPainter& painter, std::vector<QLine>& batch)
{
    if (batch.empty()) return;
    painter.QPainter::drawLines(batch.data(), static_cast<int>(batch.size()));
    batch.clear();
}

}  // namespace

void BatchedLineGraph::drawLinePlot(QCPPainter* painter, const QVector<QPointF>& lines) const
{
    if (painter->pen().style() == Qt::NoPen || painter->pen().color().alpha() == 0) return;
    applyDefaultAntialiasingHint(painter);
    const bool segmentwise = mParentPlot->plottingHints().testFlag(QCP::phFastPolylines) &&
                             painter->pen().style() == Qt::SolidLine &&
                             !painter->modes().testFlag(QCPPainter::pmVectorized) &&
                             !painter->modes().testFlag(QCPPainter::pmNoCaching);
    if (!segmentwise || painter->antialiasing() || painter->paintEngine() == nullptr ||
        painter->paintEngine()->type() != QPaintEngine::Raster) {
        drawPolyline(painter, lines);
        return;
    }
    // As QCustomPlot does on the screen: a pen of width 1 becomes a cosmetic one.
    if (qFuzzyCompare(painter->pen().widthF(), 1.0)) {
        QPen pen = painter->pen();
        pen.setWidth(0);
        painter->setPen(pen);
    }
    // Wider than a pixel on the device in every direction: stroked by the
    // rasterizer, segment by segment. Anything thinner is treated as one pixel
    // wide, which is safe either way.
    const QPen& pen = painter->pen();
    const QTransform& device = painter->deviceTransform();
    const double scale = std::min(std::hypot(device.m11(), device.m12()), std::hypot(device.m21(), device.m22()));
    const bool wide = !pen.isCosmetic() && pen.widthF() * scale > 1.0;

    // Each segment between two placed points, in order, rounded to whole
    // pixels as an unsmoothed QCPPainter rounds a line; a point that is not a
    // number leaves a gap.
    std::vector<QLine> batch;
    batch.reserve(static_cast<std::size_t>(lines.size()));
    int runX = 0;  // the way the batch runs along each axis: -1, +1, 0 not yet
    int runY = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (!IsPlaced(lines[i - 1]) || !IsPlaced(lines[i])) continue;
        const QLine segment = QLineF(lines[i - 1], lines[i]).toLine();
        if (!wide) {
            const int x = Sign(segment.dx());
            const int y = Sign(segment.dy());
            if ((x != 0 && runX != 0 && x != runX) || (y != 0 && runY != 0 && y != runY)) {
                Flush(*painter, batch);
                runX = 0;
                runY = 0;
            }
            if (x != 0) runX = x;
            if (y != 0) runY = y;
        }
        batch.push_back(segment);
    }
    Flush(*painter, batch);
}
