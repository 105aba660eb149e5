#include "ChartSeries.h"

#include "BandwellError.h"

#include <algorithm>
#include <utility>
#include <string>

void ChartSeries::Insert(double x, double y)
{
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

ChartSeries& ChartSeriesSet::At(Chart chart, int index)
{
    return const_cast<ChartSeries&>(std::as_const(*this).At(chart, index));
}

const ChartSeries& ChartSeriesSet::At(Chart chart, int index) const
{
    const std::optional<CurveRow> row = RowAt(chart, index);
    if (!row) throw BandwellError("Chart series index out of range (" + std::to_string(index) + ")");
    return series_[static_cast<int>(row->Id)];
}

std::string CurveName(Chart chart, int index)
{
    const std::optional<CurveRow> row = RowAt(chart, index);
    if (!row) throw BandwellError("Chart series index out of range (" + std::to_string(index) + ")");
    return row->Key;
}
