#pragma once

#include "BandDiagram.h"
#include "Curves.h"

#include <deque>
#include <string>
#include <vector>

// The points of one chart series, kept in ascending x. A point whose x
// equals stored ones goes after them. Appending in decreasing x is cheap
// too: it lands at the front.
class ChartSeries {
public:
    void Clear() { points_.clear(); }
    // Inline wherever it is called: a run appends some 20 000 points.
    [[gnu::always_inline]] void Append(double x, double y)
    {
        if (points_.empty() || x >= points_.back().X)
            points_.push_back({x, y});
        else
            Insert(x, y);
    }

    std::size_t Count() const { return points_.size(); }
    // Throws BandwellError outside 0 … Count() - 1.
    const PlotPoint& At(std::size_t index) const;
    // A copy of every point, in ascending x.
    std::vector<PlotPoint> Points() const { return {points_.begin(), points_.end()}; }
    // Every point in ascending x, read where it is.
    auto begin() const { return points_.begin(); }
    auto end() const { return points_.end(); }

private:
    void Insert(double x, double y);

    std::deque<PlotPoint> points_;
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
