// The position charts' range near the junction holds both depletion edges
// with room beyond them, and stepping the bias across the whole sweep moves
// it seldom: the depletion edges of an abrupt junction scale as
// √((Vbi − V)/Vbi) from their 0 V values (depletion approximation).
#include "RealDiodeCharts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <set>
#include <utility>

namespace {

struct JunctionCase {
    const char* Name;
    double EdgeP;  // m, −xp at 0 V
    double EdgeN;  // m, xn at 0 V
    double BuiltIn;  // V
    double Length;   // m, each side
    int MostRanges;  // different ranges met from −1 V to Vbi − 0.05 V
};

void PrintTo(const JunctionCase& c, std::ostream* os) { *os << c.Name; }

class NearJunction : public testing::TestWithParam<JunctionCase> {};

TEST_P(NearJunction, HoldsTheEdgesAndStaysPutAsTheBiasSteps)
{
    const JunctionCase& k = GetParam();
    std::set<std::pair<double, double>> ranges;
    for (int step = -100; 0.01 * step < k.BuiltIn - 0.05; ++step) {
        const double v = 0.01 * step;
        const double scale = std::sqrt((k.BuiltIn - v) / k.BuiltIn);
        const double xp = k.EdgeP * scale;
        const double xn = k.EdgeN * scale;
        const ShownRange range = NearJunctionRange(xp, xn, k.Length, k.Length);
        // Each edge and at least 3 µm beyond it, or the contact.
        EXPECT_LE(range.Lower, std::max(-xp * 1e6 - 3.0, -k.Length * 1e6)) << v << " V";
        EXPECT_GE(range.Upper, std::min(xn * 1e6 + 3.0, k.Length * 1e6)) << v << " V";
        EXPECT_GE(range.Lower, -k.Length * 1e6);
        EXPECT_LE(range.Upper, k.Length * 1e6);
        // No more than a rung of 1, 2, 5 × 10^n away: at most 2.5 times the
        // edge and its room.
        EXPECT_LE(-range.Lower, std::max(2.5 * (xp * 1e6 + 3.0), 0.0) + 1e-9) << v << " V";
        EXPECT_LE(range.Upper, 2.5 * (xn * 1e6 + 3.0) + 1e-9) << v << " V";
        ranges.insert({range.Lower, range.Upper});
    }
    EXPECT_LE(static_cast<int>(ranges.size()), k.MostRanges);
}

INSTANTIATE_TEST_SUITE_P(
    Junctions, NearJunction,
    testing::Values(
        // Silicon 1E15 on both sides: xn = xp ≈ 0.62 µm at 0 V.
        JunctionCase{"Symmetric1E15", 0.62e-6, 0.62e-6, 0.58, 2000e-6, 1},
        // p⁺n, 1E18 on 1E15: the n side carries nearly all of W.
        JunctionCase{"OneSided", 0.0009e-6, 0.9e-6, 0.75, 1500e-6, 1},
        // 1E14: the edges move over several µm.
        JunctionCase{"Light1E14", 2.0e-6, 2.0e-6, 0.46, 3000e-6, 2},
        // A short side: the range ends at its contact.
        JunctionCase{"ShortSides", 0.62e-6, 0.62e-6, 0.58, 2.5e-6, 1}),
    [](const testing::TestParamInfo<JunctionCase>& info) { return std::string(info.param.Name); });

}  // namespace
