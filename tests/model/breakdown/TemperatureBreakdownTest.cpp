// The reverse sweep through breakdown from liquid nitrogen to room
// temperature. The ionisation breakdown voltage agrees with the depletion
// approximation's triangle at the same temperature (the test's own
// quadrature of the hole form), the solution's own field there gives an
// integral of 1, and the sweep reaches the end current. At 77 K a reverse
// bias spans four times as many thermal voltages as at 300 K and the
// reverse current below the knee is some 1e-38 A: the avalanche multiplies
// it by 1e37 within a volt of the breakdown voltage, and every solution on
// the way must still converge.
#include "BreakdownFixture.h"

namespace {

struct Case {
    double temperature;  // K
    double donorCm3;
    double acceptorCm3;
    friend void PrintTo(const Case& c, std::ostream* os)
    {
        *os << c.temperature << " K, Nd " << c.donorCm3 << ", Na " << c.acceptorCm3;
    }
};

class BreakdownAcrossTemperature : public testing::TestWithParam<Case> {};

TEST_P(BreakdownAcrossTemperature, SweepsThroughBreakdownWhereTheIntegralIsOne)
{
    const Case& c = GetParam();
    BreakdownInputs in = Junction(c.donorCm3, c.acceptorCm3);
    in.Conditions.Temperature = c.temperature;
    double alone = 0.0;
    ASSERT_NO_THROW(alone = IonisationBreakdownVoltage(in));
    EXPECT_TRUE(Within(alone, TriangleBreakdown(in), 0.02));
    BreakdownResult r;
    ASSERT_NO_THROW(r = SweepToBreakdown(in));
    ASSERT_FALSE(r.Curve.empty());
    EXPECT_GE(r.Curve.back().Current, 0.999 * in.EndCurrentDensity * in.JunctionArea);
    // The solution's own field at the reported voltage: the integral is 1.
    ASSERT_FALSE(r.Position.empty());
    const IonisationCoefficients coefficients(in.Conditions.Substance, c.temperature);
    EXPECT_TRUE(Within(HoleIonisationIntegral(coefficients, r.Position, r.FieldAtIonisationBreakdown), 1.0, 0.01));
    EXPECT_TRUE(Within(r.IonisationBreakdownVoltage, alone, 0.001));
    EXPECT_TRUE(Within(r.BreakdownVoltage, r.IonisationBreakdownVoltage, 0.12));
    EXPECT_GE(r.BreakdownVoltage, r.IonisationBreakdownVoltage);
}

INSTANTIATE_TEST_SUITE_P(Silicon, BreakdownAcrossTemperature,
                         testing::Values(Case{77, 1e15, 1e15}, Case{150, 1e15, 1e15}, Case{300, 1e15, 1e15},
                                         Case{150, 1e15, 1e16}, Case{150, 1e16, 1e15}));

// A one-sided junction at 77 K whose solution does not converge beyond its
// first voltage step: the sweep says so, and never hands back a curve without
// a single point and a breakdown voltage of NaN as though the junction had
// none.
TEST(BreakdownAcrossTemperature, SweepThatNeverLeavesZeroVoltsFails)
{
    BreakdownInputs in = Junction(1e16, 1e15);
    in.Conditions.Temperature = 77;
    try {
        const BreakdownResult r = SweepToBreakdown(in);
        EXPECT_FALSE(r.Curve.empty());
        EXPECT_FALSE(std::isnan(r.BreakdownVoltage));
    } catch (const ConvergenceError& error) {
        EXPECT_NE(std::string(error.what()), std::string());
    }
}

}  // namespace
