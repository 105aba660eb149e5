// One-sided abrupt silicon junctions at 300 K, both polarities: the
// breakdown voltage of the solution against the ionisation integral of the
// depletion approximation's triangle (the test's own quadrature, the hole
// form on its own nodes), the integral of the solution's field at the
// reported voltage, the current criterion, the critical field and Sze's line.
#include "BreakdownFixture.h"
#include "DriftDiffusionSolver.h"
#include "IdealBreakdown.h"

#include <algorithm>

namespace {

struct OneSided {
    double lighterCm3;
    bool nLighter;  // p⁺n when true, n⁺p otherwise
    friend void PrintTo(const OneSided& c, std::ostream* os)
    {
        *os << (c.nLighter ? "p+n, Nd " : "n+p, Na ") << c.lighterCm3 << " (heavy side 1e18)";
    }
};

BreakdownInputs Of(const OneSided& c)
{
    return c.nLighter ? Junction(c.lighterCm3, 1e18) : Junction(1e18, c.lighterCm3);
}

class OneSidedBreakdown : public testing::TestWithParam<OneSided> {};

TEST_P(OneSidedBreakdown, AgreesWithTheIonisationIntegralTheCriticalFieldAndSzesLine)
{
    const BreakdownInputs in = Of(GetParam());
    const BreakdownResult r = SweepToBreakdown(in);
    const double triangle = TriangleBreakdown(in);
    EXPECT_TRUE(Within(r.IonisationBreakdownVoltage, triangle, 0.10));
    // The solution's own field at the reported voltage: the integral is 1.
    const IonisationCoefficients c(Material::Silicon, 300.0);
    ASSERT_FALSE(r.Position.empty());
    EXPECT_TRUE(Within(HoleIonisationIntegral(c, r.Position, r.FieldAtIonisationBreakdown), 1.0, 0.01));
    EXPECT_TRUE(Within(r.BreakdownVoltage, r.IonisationBreakdownVoltage, 0.12));
    EXPECT_TRUE(Within(r.PeakFieldAtBreakdown, CriticalField(GetParam().lighterCm3 * 1e6), 0.25));
    // Sze's line 60·(Eg/1.1)^{3/2}·(N/1E16)^{−3/4} V is fitted to one-sided
    // junctions; Eg is the room-temperature gap, silicon's 1.12 eV here,
    // which puts the line 2.7 % above its round figures at 1.1 eV (61.6
    // against 60 V at 1E16). A 1E18 side is only ten times a 1E17 one: the
    // triangle then also reaches into the heavy side, and with ∫α dx =
    // (ε/q)·(1/Nl + 1/Nh)·∫α dE the junction breaks down at the peak field
    // and voltage of a one-sided one of Nl·Nh/(Nl + Nh), where the line is
    // read (11.8 V rather than 11.0 V at 1E17, 0.75 % higher at 1E16).
    // van Overstraeten–de Man's coefficients put BV −30 % … +35 % off the
    // line fitted to the older ones (+26 % p⁺n, +33 % n⁺p at 1E17).
    const double lighter = std::min(in.DonorDensity, in.AcceptorDensity);
    const double heavier = std::max(in.DonorDensity, in.AcceptorDensity);
    const double sze =
        EmpiricalBreakdownVoltage(ConstantsFor(in.Conditions).BandGap, lighter * heavier / (lighter + heavier));
    EXPECT_GT(r.BreakdownVoltage, 0.70 * sze);
    EXPECT_LT(r.BreakdownVoltage, 1.35 * sze);
    EXPECT_EQ(r.Mechanism, BreakdownMechanism::Avalanche);
}

INSTANTIATE_TEST_SUITE_P(Silicon, OneSidedBreakdown,
                         testing::Values(OneSided{1e14, true}, OneSided{1e15, true}, OneSided{1e16, true},
                                         OneSided{1e17, true}, OneSided{1e14, false}, OneSided{1e15, false},
                                         OneSided{1e16, false}, OneSided{1e17, false}));

// Without ionisation the reverse current at the integral's breakdown voltage
// is the generation in the depletion region, q·ni·W·A/(τn + τp), plus the
// diffusion current: nothing breaks down.
TEST(WithoutIonisation, CurrentAtTheBreakdownVoltageIsGenerationAndDiffusion)
{
    for (const double n : {1e15, 1e16}) {
        SCOPED_TRACE(n);
        const BreakdownInputs in = Junction(n, 1e18);
        const double bv = IonisationBreakdownVoltage(in);
        const MaterialConstants k = ConstantsFor(in.Conditions);
        DriftDiffusionSolver plain(LongJunction(k, in.DonorDensity, in.AcceptorDensity, in.JunctionArea));
        plain.MoveTo(-bv);
        const double eps = k.RelativePermittivity * k.VacuumPermittivity;
        const double w = std::sqrt(2 * eps * bv / (k.ElementaryCharge * in.DonorDensity));
        const double tn = k.ElectronDiffusionLength * k.ElectronDiffusionLength / k.ElectronDiffusionCoefficient;
        const double tp = k.HoleDiffusionLength * k.HoleDiffusionLength / k.HoleDiffusionCoefficient;
        const double ni = k.IntrinsicDensity;
        const double generation = k.ElementaryCharge * ni * w * in.JunctionArea / (tn + tp);
        const double diffusion = k.ElementaryCharge * in.JunctionArea * ni * ni *
                                 (k.HoleDiffusionCoefficient / k.HoleDiffusionLength / in.DonorDensity +
                                  k.ElectronDiffusionCoefficient / k.ElectronDiffusionLength / in.AcceptorDensity);
        const double expected = generation + diffusion;
        EXPECT_LT(-plain.Current(), 2 * expected);
        EXPECT_GT(-plain.Current(), expected / 2);
    }
}

// M = I/I(ionisation off) of a p⁺n junction follows Miller's 1/(1 − (V/BV)^n)
// with n between 2 and 6; the n⁺p junction, whose electrons start the
// avalanche from the lighter side, has the smaller n.
double MillerExponent(const BreakdownInputs& in)
{
    const BreakdownResult r = SweepToBreakdown(in);
    const double bv = r.IonisationBreakdownVoltage;
    // Least squares through the origin of ln(1 − 1/M) = n·ln(V/BV).
    double xy = 0.0;
    double xx = 0.0;
    for (const BreakdownPoint& p : r.Curve) {
        if (!(p.Multiplication > 1.05 && p.Multiplication < 20 && p.ReverseVoltage < bv)) continue;
        const double x = std::log(p.ReverseVoltage / bv);
        const double y = std::log(1 - 1 / p.Multiplication);
        xy += x * y;
        xx += x * x;
    }
    EXPECT_GT(xx, 0.0);
    return xy / xx;
}

TEST(Multiplication, FollowsMillersLaw)
{
    const double pn = MillerExponent(Junction(1e16, 1e18));
    const double np = MillerExponent(Junction(1e18, 1e16));
    EXPECT_GT(pn, 2.0);
    EXPECT_LT(pn, 6.0);
    EXPECT_LT(np, pn);
}

// The smaller gap ionises at lower fields: germanium breaks down below
// silicon, gallium arsenide above it, for the same doping.
TEST(Materials, GermaniumBelowSiliconBelowGalliumArsenide)
{
    for (const double n : {1e15, 1e16}) {
        SCOPED_TRACE(n);
        const double si = IonisationBreakdownVoltage(Junction(n, 1e18, Material::Silicon));
        const double ge = IonisationBreakdownVoltage(Junction(n, 1e18, Material::Germanium));
        const double gaas = IonisationBreakdownVoltage(Junction(n, 1e18, Material::GalliumArsenide));
        EXPECT_LT(ge, si);
        EXPECT_GT(gaas, si);
    }
}

}  // namespace
