/*
 * Checks the container behind the charts: points stay sorted by x whatever order they arrive in,
 * points with equal x keep their order of arrival, and access out of range throws. It also checks
 * the set that groups series by chart and the curve names that go with each index.
 */
#include "BandwellError.h"
#include "ChartSeries.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<std::pair<double, double>> PairsOf(const ChartSeries& s)
{
    std::vector<std::pair<double, double>> points;
    for (std::size_t i = 0; i < s.Count(); ++i) points.emplace_back(s.At(i).X, s.At(i).Y);
    return points;
}

}  // namespace

TEST(ChartSeries, KeepsAscendingX)
{
    const struct {
        std::vector<std::pair<double, double>> appended;
        std::vector<std::pair<double, double>> stored;
    } cases[] = {
        {{{0.5, 1}, {0.3, 2}, {0.4, 3}}, {{0.3, 2}, {0.4, 3}, {0.5, 1}}},
        // An equal x goes after the stored points with that x.
        {{{1, 1}, {2, 2}, {1, 3}}, {{1, 1}, {1, 3}, {2, 2}}},
        {{{1, 1}, {1, 2}, {1, 3}}, {{1, 1}, {1, 2}, {1, 3}}},
        {{{3, 1}, {2, 2}, {1, 3}, {2, 4}}, {{1, 3}, {2, 2}, {2, 4}, {3, 1}}},
        {{{2, 1}, {0, 2}, {1, 3}, {0, 4}}, {{0, 2}, {0, 4}, {1, 3}, {2, 1}}},
    };
    for (const auto& c : cases) {
        ChartSeries s;
        // The result is compared only after the last append, so each row covers insertion at the
        // front, in the middle or at the end as a whole.
        for (const auto& [x, y] : c.appended) s.Append(x, y);
        EXPECT_EQ(PairsOf(s), c.stored);
    }
}

TEST(ChartSeries, DecreasingAppendsEndUpIncreasing)
{
    ChartSeries s;
    // Every append lands before all stored points. Moving them each time would cost about 5e9
    // moves for 100000 points, so the size also makes slow front insertion noticeable.
    for (int i = 100000; i > 0; --i) s.Append(i, -i);
    ASSERT_EQ(s.Count(), 100000u);
    EXPECT_EQ(s.At(0).X, 1.0);
    EXPECT_EQ(s.At(99999).Y, -100000.0);
    s.Clear();
    EXPECT_EQ(s.Count(), 0u);

    // A cleared series starts again from nothing, at both ends and between.
    for (const auto& [x, y] : {std::pair{2.0, 1.0}, {1.0, 2.0}, {3.0, 3.0}, {0.0, 4.0}, {1.5, 5.0}}) s.Append(x, y);
    const std::vector<std::pair<double, double>> expected{{0, 4}, {1, 2}, {1.5, 5}, {2, 1}, {3, 3}};
    EXPECT_EQ(PairsOf(s), expected);
    EXPECT_EQ(s.Points().size(), expected.size());
}

TEST(ChartSeries, ReadingOutsideIsAnError)
{
    ChartSeries s;
    EXPECT_THROW(s.At(0), BandwellError);
    s.Append(1, 1);
    EXPECT_THROW(s.At(1), BandwellError);

    ChartSeriesSet set;
    // The valid indices differ by chart: EnergyBand has 0 to 3, IV has 0 to 2 and Voltage has only
    // 0.
    EXPECT_NO_THROW(set.At(Chart::EnergyBand, 3));
    EXPECT_THROW(set.At(Chart::IV, 3), BandwellError);
    EXPECT_THROW(set.At(Chart::Voltage, 1), BandwellError);
    EXPECT_THROW(set.At(Chart::LnIV, -1), BandwellError);
}

// Exports and readouts name every curve in words, and no two curves of a chart alike.
TEST(ChartSeries, CurvesAreNamedInWords)
{
    EXPECT_EQ(CurveName(Chart::IV, 0), "forward");
    EXPECT_EQ(CurveName(Chart::LnIV, 2), "reverse");
    EXPECT_EQ(CurveName(Chart::EnergyBand, 3), "Fermi level p");
    EXPECT_EQ(CurveName(Chart::Voltage, 0), "potential");
    for (Chart chart : AllCharts) {
        const int count = ChartSeriesSet::SeriesCount(chart);
        for (int i = 0; i < count; ++i)
            for (int j = i + 1; j < count; ++j) EXPECT_NE(CurveName(chart, i), CurveName(chart, j));
        // The count itself is the first index past the end.
        EXPECT_THROW(CurveName(chart, count), BandwellError);
    }
}
