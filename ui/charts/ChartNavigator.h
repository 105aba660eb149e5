#pragma once

#include <qcustomplot.h>

#include <QObject>
#include <QPoint>

class QRubberBand;

// The mouse navigation of one chart, as a chart user expects it (the default
// interaction of the original charting platform):
// - left-drag a rectangle: zooms into it (a rubber band shows it while dragging),
//   never deeper than the axis labels can follow (ChartZoomLimit.h);
// - left-drag towards the upper left, or double-click: back to the home ranges;
// - right-drag: pans (QCustomPlot's own range dragging only knows one button
//   for all, so the navigator does it itself);
// - right click without a drag (a move shorter than the drag distance):
//   ContextMenuRequested, with the ranges left as they were.
// The home ranges are the configured ranges of the bottom and left axes; for an
// automatic axis, the one the last ShowChartSeries set.
class ChartNavigator : public QObject {
    Q_OBJECT

public:
    explicit ChartNavigator(QCustomPlot& plot);

    // The navigator of a plot, created on first use.
    static ChartNavigator& Of(QCustomPlot& plot);

    void SetHomeRanges(const QCPRange& bottom, const QCPRange& left);
    void SetLeftHomeRange(const QCPRange& left);
    QCPRange BottomHomeRange() const { return bottomHome_; }
    QCPRange LeftHomeRange() const { return leftHome_; }

    // Both axes back to their home ranges, and one queued replot.
    void ResetZoom();

    // Drags smaller than this many pixels along either direction do not zoom.
    static constexpr int MinimumZoomPixels = 3;

signals:
    void ContextMenuRequested(const QPoint& globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool InPlotArea(const QPoint& pos) const;
    QPoint ClampToPlotArea(const QPoint& pos) const;
    void FinishZoom(const QPoint& end);
    void PanTo(const QPoint& pos);

    QCustomPlot& plot_;
    QCPRange bottomHome_;
    QCPRange leftHome_;
    QRubberBand* rubberBand_ = nullptr;
    bool zooming_ = false;
    QPoint zoomStart_;
    bool panning_ = false;
    bool panMoved_ = false;
    QPoint panStart_;
    QCPRange panStartBottom_;
    QCPRange panStartLeft_;
};
