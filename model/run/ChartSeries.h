#pragma once

#include "BandDiagram.h"
#include "Curves.h"

#include <cstddef>
#include <string>
#include <vector>

// The points of one chart series, kept in ascending x. A point whose x
// equals stored ones goes after them. Appending in decreasing x is cheap
// too: it lands at the front, in room kept before the first point. The
// points lie one after another in memory, and a cleared series keeps its
// room for the next run.
class ChartSeries {
public:
    void Clear()
    {
        points_.clear();
        first_ = 0;
    }
    // Inline wherever it is called: a run appends some 20 000 points.
    [[gnu::always_inline]] void Append(double x, double y)
    {
        if (first_ == points_.size() || x >= points_.back().X)
            points_.push_back({x, y});
        else if (x < points_[first_].X && first_ > 0)
            points_[--first_] = {x, y};
        else
            Insert(x, y);
    }

    std::size_t Count() const { return points_.size() - first_; }
    // Throws BandwellError outside 0 … Count() - 1.
    const PlotPoint& At(std::size_t index) const;
    // A copy of every point, in ascending x.
    std::vector<PlotPoint> Points() const { return {begin(), end()}; }
    // Every point in ascending x, read where it is.
    std::vector<PlotPoint>::const_iterator begin() const
    {
        return points_.begin() + static_cast<std::ptrdiff_t>(first_);
    }
    std::vector<PlotPoint>::const_iterator end() const { return points_.end(); }

private:
    void Insert(double x, double y);

    std::vector<PlotPoint> points_;  // room before first_, then the points
    std::size_t first_ = 0;
};

// The curve a series draws, in words, as exports and readouts name it
// (CurveRow::Key). Throws BandwellError for an index the chart does not have.
std::string CurveName(Chart chart, int index);

// The eleven series of the window, addressed by chart and 0-based index.
class ChartSeriesSet {
public:
    static int SeriesCount(Chart chart) { return CurveCount(chart); }
    // Throws BandwellError for an index the chart does not have.
    ChartSeries& At(Chart chart, int index);
    const ChartSeries& At(Chart chart, int index) const;
    ChartSeries& At(Curve curve) { return At(RowOf(curve).On, RowOf(curve).Index); }
    const ChartSeries& At(Curve curve) const { return At(RowOf(curve).On, RowOf(curve).Index); }

private:
    ChartSeries series_[std::size(CurveTable)];
};
