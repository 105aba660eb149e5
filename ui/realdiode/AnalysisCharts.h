#pragma once

#include "RealDiodeCharts.h"
#include "realdiode/RealDiodeCurveTable.h"

#include <QWidget>

#include <vector>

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

    // Draws the curves; each chart's home ranges from the data, zoom undone.
    void Show(std::vector<RealDiodeChartData> charts);
    // The position charts from contact to contact instead of near the junction.
    void SetWholeDevice(bool whole);

signals:
    // A chart's context menu is asked for (right click, Menu key).
    void MenuRequested(int chart, const QPoint& globalPos);

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();
    void ApplyXRanges();
    void FollowLeftAxis(int index);
    bool HasRightAxis(int index) const;

    const std::vector<AnalysisChartRow>& rows_;
    std::vector<RealDiodeChartData> charts_;
    std::vector<QCustomPlot*> plots_;
    std::vector<QLabel*> titles_;
    bool wholeDevice_ = false;
};
