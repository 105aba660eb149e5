// The ionisation breakdown voltage from liquid nitrogen to room
// temperature, against the depletion approximation's triangle at the same
// temperature (the test's own quadrature of the hole form). At 77 K a
// reverse bias spans four times as many thermal voltages as at 300 K, and
// the scarce carrier's density is some 1e-60 of its room-temperature value:
// the solutions must still converge all the way to breakdown.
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

TEST_P(BreakdownAcrossTemperature, IonisationBreakdownVoltageMatchesTheTriangle)
{
    const Case& c = GetParam();
    BreakdownInputs in = Junction(c.donorCm3, c.acceptorCm3);
    in.Conditions.Temperature = c.temperature;
    double voltage = 0.0;
    ASSERT_NO_THROW(voltage = IonisationBreakdownVoltage(in));
    EXPECT_TRUE(Within(voltage, TriangleBreakdown(in), 0.02));
}

INSTANTIATE_TEST_SUITE_P(Silicon, BreakdownAcrossTemperature,
                         testing::Values(Case{77, 1e15, 1e15}, Case{150, 1e15, 1e15}, Case{300, 1e15, 1e15},
                                         Case{77, 1e15, 1e18}, Case{150, 1e15, 1e18}, Case{300, 1e15, 1e18},
                                         Case{77, 1e18, 1e15}, Case{150, 1e18, 1e15}, Case{300, 1e18, 1e15}));

}  // namespace
