#pragma once

#include "BandDiagram.h"

#include <deque>
#include <string>

// The points of one chart series, kept in ascending x. A point whose x
// equals stored ones goes after them. Appending in decreasing x, as the
// reverse branch of the sweep does, is cheap: it lands at the front.
class ChartSeries {
public:
    void Clear() { points_.clear(); }
    void Append(double x, double y);

    std::size_t Count() const { return points_.size(); }
    // Throws BandwellError outside 0 … Count() - 1.
    const PlotPoint& At(std::size_t index) const;

private:
    std::deque<PlotPoint> points_;
};

enum class Chart { IV, LnIV, EnergyBand, Voltage };

// The four charts of the window, in the order they are shown, refilled and saved.
inline constexpr Chart AllCharts[] = {Chart::IV, Chart::LnIV, Chart::EnergyBand, Chart::Voltage};

// The curve a series draws, in words, as exports and readouts name it:
// "forward", "operating point", "reverse", "Ec", "Ev", "Fermi level n",
// "Fermi level p", "potential". Throws BandwellError for an index the chart
// does not have.
std::string CurveName(Chart chart, int index);

// The eleven series of the window, addressed by chart and 0-based index.
class ChartSeriesSet {
public:
    static int SeriesCount(Chart chart);
    // Throws BandwellError for an index the chart does not have.
    ChartSeries& At(Chart chart, int index);
    const ChartSeries& At(Chart chart, int index) const;

private:
    ChartSeries iv_[3];
    ChartSeries lnIv_[3];
    ChartSeries energyBand_[4];
    ChartSeries voltage_[1];
};
