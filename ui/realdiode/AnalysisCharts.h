#pragma once

#include "RealDiodeCharts.h"
#include "realdiode/RealDiodeCurveTable.h"

#include <QWidget>

#include <QPointer>
#include <QSharedPointer>

#include <map>
#include <vector>

class QCPAxisTicker;
class QCPCurve;
class QCustomPlot;
class QLabel;
class QPoint;

// The charts of one analysis page, built from its block of the curve table
// (RealDiodeCurveTable.h), two to a row: each a title, whose tooltip teaches
// what the chart shows, over a plot in the main charts' look and manner
// (readout, zoom, pan, double-click), with the field of a chart that has a
// right axis following every zoom and pan of its left one. It draws the
// model's chart data (RealDiodeCharts.h) as given.
class AnalysisCharts : public QWidget {
    Q_OBJECT

public:
    // `empty`: the charts before any data, one per row of `rows`.
    AnalysisCharts(const std::vector<AnalysisChartRow>& rows, std::vector<RealDiodeChartData> empty, QWidget* parent);

    int Count() const { return static_cast<int>(plots_.size()); }
    QCustomPlot& Plot(int index) const { return *plots_.at(static_cast<std::size_t>(index)); }
    // The data of a chart as it is drawn.
    const ChartData& DataOf(int index) const { return charts_.at(static_cast<std::size_t>(index)).Data; }
    // The same with the pinned curves after it ("pinned numerical", …), as
    // the chart's files write it.
    ChartData DataWithPinned(int index) const;

    // Keeps the curves drawn now, grey and dashed under the later ones (the
    // points as grey squares), in the legend and named by `note` in the
    // readout, until Unpin.
    void Pin(const QString& note);
    void Unpin();
    bool HasPinned() const { return !pinned_.empty(); }

    // Draws the curves; each chart's home ranges from the data, zoom undone.
    void Show(std::vector<RealDiodeChartData> charts);
    // The position charts from contact to contact instead of near the
    // junction, on an axis linear near the junction and logarithmic beyond
    // (ContactsAxis.h); the readout and the files keep the positions in µm.
    void SetWholeDevice(bool whole);

signals:
    // A chart's context menu is asked for (right click, Menu key).
    void MenuRequested(int chart, const QPoint& globalPos);

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();
    void DrawCurves();
    void DrawPinned();
    void ShowLegend(int index);
    void ApplyXRanges();
    bool OutToContacts(int index) const;
    void FollowLeftAxis(int index);
    bool HasRightAxis(int index) const;

    const std::vector<AnalysisChartRow>& rows_;
    std::vector<RealDiodeChartData> charts_;
    std::vector<QCustomPlot*> plots_;
    std::vector<QLabel*> titles_;
    bool wholeDevice_ = false;
    std::map<int, QSharedPointer<QCPAxisTicker>> linearTickers_;
    std::vector<RealDiodeChartData> pinned_;  // empty: nothing pinned
    std::vector<std::vector<QPointer<QCPCurve>>> pinnedCurves_;
};
