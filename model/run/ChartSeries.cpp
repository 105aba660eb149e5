#include "ChartSeries.h"

#include "BandwellError.h"

#include <algorithm>
#include <utility>
#include <string>

void ChartSeries::Insert(double x, double y)
{
    const auto after =
        std::upper_bound(begin(), end(), x, [](double value, const PlotPoint& p) { return value < p.X; });
    if (after != begin()) {
        points_.insert(after, {x, y});
        return;
    }
    // Before every point, with no room left there: room for as many points
    // again as there are, so that a run appended in decreasing x costs a
    // constant time per point.
    const std::size_t room = std::max<std::size_t>(Count(), 16);
    points_.insert(begin(), room, PlotPoint{});
    first_ += room;
    points_[--first_] = {x, y};
}

const PlotPoint& ChartSeries::At(std::size_t index) const
{
    if (index >= Count())
        throw BandwellError("Series point index out of range (" + std::to_string(index) + ")");
    return points_[first_ + index];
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
