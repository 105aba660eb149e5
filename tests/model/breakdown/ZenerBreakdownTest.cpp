// Heavily doped junctions break down by tunnelling at a few band gaps with a
// negative temperature coefficient; a one-sided 1E16 junction by avalanche
// with a positive one. The densities above the intake's 1E18 are given to
// the model directly, with the textbook models and with the physical ones
// (band-gap narrowing, Fermi–Dirac statistics, incomplete ionisation,
// Auger and doping-dependent lifetimes) on the textbook's mobilities: with
// the doping- and field-dependent mobilities the slower carriers crowd the
// junction until the local tunnelling rate's factor D turns positive (the
// term recombines), and the sweep either stalls or breaks down by avalanche
// near 6 V.
#include "BreakdownFixture.h"

namespace {

struct ZenerCase {
    double densityCm3;  // both sides
    double gaps;        // BV below this many Eg/q
    bool physical;      // the physical models on the textbook's mobilities
    friend void PrintTo(const ZenerCase& c, std::ostream* os)
    {
        *os << c.densityCm3 << " both sides, " << (c.physical ? "physical" : "textbook") << " models";
    }
};

class ZenerBreakdown : public testing::TestWithParam<ZenerCase> {};

TEST_P(ZenerBreakdown, LowVoltageTunnellingWithNegativeCoefficient)
{
    BreakdownInputs in = Junction(GetParam().densityCm3, GetParam().densityCm3);
    if (GetParam().physical) {
        in.Models = PhysicalModels(Material::Silicon);
        in.Models.Mobility = MobilityModel::Constant;
        in.Models.FieldMobility = false;
    }
    const BreakdownAnalysis a = AnalyseBreakdown(in);
    const double eg = ConstantsFor(in.Conditions).BandGap;
    EXPECT_LT(a.Result.BreakdownVoltage, GetParam().gaps * eg);
    EXPECT_TRUE(a.Result.Mechanism == BreakdownMechanism::Zener || a.Result.Mechanism == BreakdownMechanism::Mixed)
        << MechanismKey(a.Result.Mechanism);
    EXPECT_LT(a.TemperatureCoefficient, 0.0);
    BreakdownInputs noTunnelling = in;
    noTunnelling.Tunnelling = false;
    EXPECT_GT(SweepToBreakdown(noTunnelling).BreakdownVoltage, a.Result.BreakdownVoltage);
}

INSTANTIATE_TEST_SUITE_P(Silicon, ZenerBreakdown, testing::Values(ZenerCase{1e19, 4.0, false}, ZenerCase{5e18, 6.0, false},
                                                                  ZenerCase{1e19, 4.0, true}, ZenerCase{5e18, 6.0, true}));

// A hotter lattice scatters the carriers more: α falls and the avalanche
// voltage rises by a few tenths of a percent a kelvin. Both polarities: the
// sweep 10 K warmer crosses silicon's two hole ranges near the peak field of
// 1E16 (4e5 V/cm), where a switch between them stalled Newton's method.
TEST(AvalancheBreakdown, PositiveCoefficientOfAFewTenthsOfAPercent)
{
    for (const bool pn : {true, false}) {
        SCOPED_TRACE(pn ? "p+n" : "n+p");
        const BreakdownAnalysis a = AnalyseBreakdown(pn ? Junction(1e16, 1e18) : Junction(1e18, 1e16));
        ASSERT_FALSE(a.TemperatureCoefficientFailure);
        EXPECT_EQ(a.Result.Mechanism, BreakdownMechanism::Avalanche);
        const double perKelvin = a.TemperatureCoefficient / a.Result.BreakdownVoltage;
        EXPECT_GT(perKelvin, 0.0002);
        EXPECT_LT(perKelvin, 0.0035);
    }
}

}  // namespace
