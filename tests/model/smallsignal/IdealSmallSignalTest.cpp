// The ideal junction's small-signal values against the ideal diode's own
// current and stored charge and the long diode's high-frequency limit.

#include "CurrentVoltage.h"
#include "IdealSmallSignal.h"
#include "JunctionQuantities.h"
#include "SmallSignalFixture.h"
#include "SmallSignalSweeps.h"

#include <numbers>

namespace {

// The junction's parameters at a bias, with its ideal currents.
struct IdealAt {
    MaterialConstants c;
    JunctionParameters p;
    JunctionResults r;

    IdealAt(const DopingCase& doping, double bias) : p(IdealParametersOf(InputsOf(doping)))
    {
        p.Bias = bias;
        physics::ComputeOperatingPoint(c, p, r);
    }
    double HoleLifetime() const { return c.HoleDiffusionLength * c.HoleDiffusionLength / c.HoleDiffusionCoefficient; }
    double ElectronLifetime() const
    {
        return c.ElectronDiffusionLength * c.ElectronDiffusionLength / c.ElectronDiffusionCoefficient;
    }
    // The charge-control model's stored minority charge, τp·Ip + τn·In (C).
    double StoredCharge() const { return HoleLifetime() * r.DiffusionCurrentP + ElectronLifetime() * r.DiffusionCurrentN; }
};

// The central differences' step (V) and how close they come: (Step/Vt)²/6
// from the curvature of exp(V/Vt), and in reverse bias the digits that
// exp(V/Vt) − 1 loses next to −1.
constexpr double Step = 1e-4;
constexpr double DifferenceTolerance = 3e-5;

struct IdealCase {
    DopingCase Doping;
    double Bias;
    friend void PrintTo(const IdealCase& c, std::ostream* os)
    {
        PrintTo(c.Doping, os);
        *os << " at " << c.Bias << " V";
    }
};

class IdealLowFrequency : public testing::TestWithParam<IdealCase> {};

// At ω → 0 the long diode's G is the ideal diode's dI/dV and its C the
// depletion capacitance plus half the slope of the stored charge τp·Ip + τn·In.
TEST_P(IdealLowFrequency, IsTheIdealDiodesSlopes)
{
    const IdealAt below(GetParam().Doping, GetParam().Bias - Step);
    const IdealAt above(GetParam().Doping, GetParam().Bias + Step);
    const IdealAt at(GetParam().Doping, GetParam().Bias);
    const double currentSlope = (above.r.TotalCurrent - below.r.TotalCurrent) / (2 * Step);
    const double storedSlope = (above.StoredCharge() - below.StoredCharge()) / (2 * Step);
    const double depletion = physics::JunctionCapacitanceAt(at.c, at.p, GetParam().Bias);

    const double diffusion = physics::DiffusionCapacitance(at.c, at.p, GetParam().Bias);
    EXPECT_TRUE(WithinRelative(diffusion, storedSlope / 2, DifferenceTolerance));
    const physics::IdealAdmittance y = physics::LongDiodeAdmittance(at.c, at.p, GetParam().Bias, 1e-3);
    EXPECT_TRUE(WithinRelative(y.Conductance, currentSlope, DifferenceTolerance));
    EXPECT_TRUE(WithinRelative(y.Capacitance, depletion + diffusion, 1e-6));
}

INSTANTIATE_TEST_SUITE_P(Junctions, IdealLowFrequency,
                         testing::Values(IdealCase{{1e15, 1e15}, -0.5}, IdealCase{{1e15, 1e15}, 0.0},
                                         IdealCase{{1e15, 1e15}, 0.4}, IdealCase{{1e15, 1e18}, 0.5},
                                         IdealCase{{1e17, 1e15}, 0.3}));

// For ωτ ≫ 1 each side's √(1 + jωτ) tends to (1 + j)·√(ωτ/2): G and the
// minority carriers' ωC grow alike as √ω.
TEST(IdealHighFrequency, GrowsAsTheSquareRootOfTheFrequency)
{
    const IdealAt at({1e15, 1e16}, 0.4);
    const double f = 1e6 / (2 * std::numbers::pi * std::min(at.HoleLifetime(), at.ElectronLifetime()));
    const double omega = 2 * std::numbers::pi * f;
    const double vt = physics::ThermalVoltage(at.c);
    // Each side's dI/dV: its share of exp(V/Vt)·Is over Vt.
    const double factor = physics::BiasFactor(at.c, 0.4) + 1;
    const double holes = factor * at.r.DiffusionCurrentP / physics::BiasFactor(at.c, 0.4) / vt;
    const double electrons = factor * at.r.DiffusionCurrentN / physics::BiasFactor(at.c, 0.4) / vt;
    const double root = holes * std::sqrt(omega * at.HoleLifetime() / 2) +
                        electrons * std::sqrt(omega * at.ElectronLifetime() / 2);

    const physics::IdealAdmittance y = physics::LongDiodeAdmittance(at.c, at.p, 0.4, f);
    EXPECT_TRUE(WithinRelative(y.Conductance, root, 1e-3));
    EXPECT_TRUE(WithinRelative(omega * (y.Capacitance - physics::JunctionCapacitanceAt(at.c, at.p, 0.4)), root, 1e-3));
}

}  // namespace
