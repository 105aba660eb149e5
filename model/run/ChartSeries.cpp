#include "ChartSeries.h"

#include "BandwellError.h"

#include <algorithm>
#include <utility>
#include <string>

void ChartSeries::Append(double x, double y)
{
    if (points_.empty() || x >= points_.back().X) {
        points_.push_back({x, y});
        return;
    }
    const auto after = std::upper_bound(points_.begin(), points_.end(), x,
                                        [](double value, const PlotPoint& p) { return value < p.X; });
    points_.insert(after, {x, y});
}

const PlotPoint& ChartSeries::At(std::size_t index) const
{
    if (index >= points_.size())
        throw BandwellError("Series point index out of range (" + std::to_string(index) + ")");
    return points_[index];
}

int ChartSeriesSet::SeriesCount(Chart chart)
{
    switch (chart) {
    case Chart::IV: return 3;
    case Chart::LnIV: return 3;
    case Chart::EnergyBand: return 4;
    case Chart::Voltage: return 1;
    }
    return 0;
}

ChartSeries& ChartSeriesSet::At(Chart chart, int index)
{
    return const_cast<ChartSeries&>(std::as_const(*this).At(chart, index));
}

const ChartSeries& ChartSeriesSet::At(Chart chart, int index) const
{
    if (index < 0 || index >= SeriesCount(chart))
        throw BandwellError("Chart series index out of range (" + std::to_string(index) + ")");
    switch (chart) {
    case Chart::IV: return iv_[index];
    case Chart::LnIV: return lnIv_[index];
    case Chart::EnergyBand: return energyBand_[index];
    case Chart::Voltage: return voltage_[index];
    }
    throw BandwellError("Unknown chart");
}

std::string CurveName(Chart chart, int index)
{
    if (index < 0 || index >= ChartSeriesSet::SeriesCount(chart))
        throw BandwellError("Chart series index out of range (" + std::to_string(index) + ")");
    switch (chart) {
    case Chart::IV:
    case Chart::LnIV: {
        static const char* const names[] = {"forward", "operating point", "reverse"};
        return names[index];
    }
    case Chart::EnergyBand: {
        static const char* const names[] = {"Ec", "Ev", "Fermi level n", "Fermi level p"};
        return names[index];
    }
    case Chart::Voltage: return "potential";
    }
    throw BandwellError("Unknown chart");
}
