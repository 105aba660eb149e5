// The small-signal admittance of the drift–diffusion junction against what
// its own DC solutions and the junction's analytic limits say it must be.

#include "CurrentVoltage.h"
#include "IdealSmallSignal.h"
#include "SmallSignalFixture.h"
#include "SmallSignalSweeps.h"

#include <complex>
#include <numbers>

namespace {

// Low enough that the conductance, not ωC, dominates also in reverse bias
// (there G/ωC is about 30 at 0.01 Hz), and that every frequency dependence
// of the long diode is gone.
constexpr double LowFrequency = 0.01;  // Hz
constexpr double BiasStep = 1e-3;      // V, of the central differences

double Omega(double frequency) { return 2 * std::numbers::pi * frequency; }

// ---- The limit ω → 0 against the DC solutions ---------------------------------

struct LowFrequencyCase {
    DopingCase Doping;
    double Bias;
    friend void PrintTo(const LowFrequencyCase& c, std::ostream* os)
    {
        PrintTo(c.Doping, os);
        *os << " at " << c.Bias << " V";
    }
};

class LowFrequencyLimit : public testing::TestWithParam<LowFrequencyCase> {};

// G(ω → 0) = dI/dV of the DC solutions, and in reverse bias and at 0 V
// C(ω → 0) = dQ/dV with Q the holes (or, the device being neutral, the
// electrons) of the whole device: the charge that the contact's current
// brings in and takes out again each cycle.
TEST_P(LowFrequencyLimit, MatchesTheDcSolutions)
{
    const DriftDiffusionInputs in = InputsOf(GetParam().Doping);
    DriftDiffusionSolver solver(in);
    solver.MoveTo(GetParam().Bias);
    const Admittance y = SmallSignalResponse(solver, in.JunctionArea).At(LowFrequency);
    const Neighbours dc(solver, in, BiasStep);

    EXPECT_TRUE(WithinRelative(y.Conductance, dc.CurrentSlope(), 5e-3, 1e-3 * Omega(LowFrequency) * y.Capacitance));
    if (GetParam().Bias > 0) return;
    EXPECT_TRUE(WithinRelative(y.Capacitance, dc.HoleSlope(), 5e-3));
    EXPECT_TRUE(WithinRelative(y.Capacitance, dc.ElectronSlope(), 5e-3));
}

INSTANTIATE_TEST_SUITE_P(Junctions, LowFrequencyLimit,
                         testing::Values(LowFrequencyCase{{1e15, 1e15}, -5.0}, LowFrequencyCase{{1e15, 1e15}, -1.0},
                                         LowFrequencyCase{{1e15, 1e15}, 0.0}, LowFrequencyCase{{1e15, 1e15}, 0.3},
                                         LowFrequencyCase{{1e15, 1e15}, 0.5}, LowFrequencyCase{{1e15, 1e18}, -2.0},
                                         LowFrequencyCase{{1e15, 1e18}, 0.0}, LowFrequencyCase{{1e15, 1e18}, 0.45},
                                         LowFrequencyCase{{1e18, 1e15}, -2.0}, LowFrequencyCase{{1e17, 1e17}, -1.0}));

// ---- Reverse bias: the depletion region's capacitance -----------------------

struct ReverseCase {
    DopingCase Doping;
    double Bias;
    double Tolerance;
    friend void PrintTo(const ReverseCase& c, std::ostream* os)
    {
        PrintTo(c.Doping, os);
        *os << " at " << c.Bias << " V";
    }
};

class ReverseBias : public testing::TestWithParam<ReverseCase> {};

// C = ε·A/W with the width that the carriers' tails shorten by 2Vt: closely
// for equal dopings, within 3 % for one-sided junctions, whose heavy side's
// edge is no abrupt step on the light side's scale.
TEST_P(ReverseBias, IsTheDepletionCapacitanceWithTheTails)
{
    const DriftDiffusionInputs in = InputsOf(GetParam().Doping);
    const double vbi = IdealParametersOf(in).DiffusionPotential;
    DriftDiffusionSolver solver(in);
    solver.MoveTo(GetParam().Bias);
    const Admittance y = SmallSignalResponse(solver, in.JunctionArea).At(1000);
    EXPECT_TRUE(WithinRelative(y.Capacitance, TailCorrectedCapacitance(in, vbi, GetParam().Bias), GetParam().Tolerance));
}

INSTANTIATE_TEST_SUITE_P(
    Junctions, ReverseBias,
    testing::Values(ReverseCase{{1e15, 1e15}, -0.5, 5e-3}, ReverseCase{{1e15, 1e15}, -1.0, 5e-3},
                    ReverseCase{{1e15, 1e15}, -2.0, 5e-3}, ReverseCase{{1e15, 1e15}, -10.0, 5e-3},
                    ReverseCase{{1e16, 1e16}, -1.0, 5e-3}, ReverseCase{{1e17, 1e17}, -5.0, 5e-3},
                    ReverseCase{{1e15, 1e18}, -1.0, 0.03}, ReverseCase{{1e18, 1e15}, -1.0, 0.03},
                    ReverseCase{{1e16, 1e18}, -1.0, 0.03}));

// The default junction at −1 V within 3 % of the junction details' Cj, the
// depletion approximation without the tails.
TEST(ReverseBiasDefaults, IsNearTheDetailsCapacitance)
{
    const DriftDiffusionInputs in = InputsOf({1e15, 1e15});
    DriftDiffusionSolver solver(in);
    solver.MoveTo(-1.0);
    const Admittance y = SmallSignalResponse(solver, in.JunctionArea).At(1000);
    EXPECT_TRUE(
        WithinRelative(y.Capacitance, physics::DepletionCapacitance(in.Constants, IdealParametersOf(in), -1.0), 0.03));
}

// Swapping the dopings mirrors the junction: the same capacitance, though
// electrons and holes swap their roles (and their mobilities differ).
TEST(ReverseBiasSwapped, GivesTheSameCapacitance)
{
    for (const DopingCase c : {DopingCase{1e15, 1e18}, DopingCase{1e15, 1e16}}) {
        for (double bias : {-0.5, -2.0, -10.0}) {
            SCOPED_TRACE(testing::Message() << "Nd " << c.donorCm3 << " Na " << c.acceptorCm3 << " at " << bias);
            double capacitance[2];
            for (int swapped = 0; swapped < 2; ++swapped) {
                const DriftDiffusionInputs in =
                    InputsOf(swapped ? DopingCase{c.acceptorCm3, c.donorCm3} : c);
                DriftDiffusionSolver solver(in);
                solver.MoveTo(bias);
                capacitance[swapped] = SmallSignalResponse(solver, in.JunctionArea).At(1000).Capacitance;
            }
            EXPECT_TRUE(WithinRelative(capacitance[1], capacitance[0], 5e-3));
        }
    }
}

// In reverse bias G is a small part of |Y| at 1 kHz, yet read on the cell
// next to the grounded contact it keeps its digits: it equals dI/dV plus
// what the neutral regions' resistance R takes from the capacitive current,
// R·(ωC)², which grows as ω² (checked over a decade: ×100 within 1 %).
TEST(ReverseConductance, IsSmallAndKeepsItsDigits)
{
    const DriftDiffusionInputs in = InputsOf({1e15, 1e15});
    DriftDiffusionSolver solver(in);
    solver.MoveTo(-1.0);
    SmallSignalResponse response(solver, in.JunctionArea);
    const Admittance y = response.At(1000);
    EXPECT_LE(y.Conductance, 1e-2 * std::hypot(y.Conductance, Omega(1000) * y.Capacitance));
    const double dcSlope = Neighbours(solver, in, BiasStep).CurrentSlope();
    const double seriesPart1k = y.Conductance - dcSlope;
    const double seriesPart10k = response.At(10000).Conductance - dcSlope;
    EXPECT_GT(seriesPart1k, 0.0);
    EXPECT_TRUE(WithinRelative(seriesPart10k, 100 * seriesPart1k, 0.01));
}

// ---- Forward bias: the long diode --------------------------------------------

// The one-sided junction of the long-diode lesson: Na = 1E18, Nd = 1E15, long
// sides, recombination off in the depletion region, so that the holes
// injected into the n side carry the whole current.
DriftDiffusionInputs LongDiode()
{
    DriftDiffusionInputs in = InputsOf({1e15, 1e18});
    in.Recombination = RecombinationRegion::OutsideIdealDepletion;
    return in;
}

double HoleLifetime(const MaterialConstants& c)
{
    return c.HoleDiffusionLength * c.HoleDiffusionLength / c.HoleDiffusionCoefficient;
}

// G(ω) = Re[G0·√(1 + jωτp)] with G0 = G(ω → 0), from ωτp = 0.01 to 10. (At
// ωτp = 100 the numerical G lies 7 % above it at 0.45 V: the neutral n
// region's resistance in series with jωCj.)
TEST(LongDiode, ConductanceFollowsTheDiffusionAdmittance)
{
    const DriftDiffusionInputs in = LongDiode();
    const double tau = HoleLifetime(in.Constants);
    DriftDiffusionSolver solver(in);
    for (double bias : {0.4, 0.45}) {
        solver.MoveTo(bias);
        SmallSignalResponse response(solver, in.JunctionArea);
        const double g0 = response.At(LowFrequency).Conductance;
        for (double omegaTau : {0.01, 0.1, 1.0, 3.0, 10.0}) {
            SCOPED_TRACE(testing::Message() << bias << " V, ωτp = " << omegaTau);
            const double ideal = (g0 * std::sqrt(std::complex<double>(1.0, omegaTau))).real();
            EXPECT_TRUE(WithinRelative(response.At(omegaTau / tau / (2 * std::numbers::pi)).Conductance, ideal, 0.02));
        }
    }
}

// C − Cj = τp·I/(2Vt) where the diffusion part is at least 15 times the
// depletion part; and the stored charge's slope dQ/dV − Cj is twice it, the
// long diode's factor ½: the holes stored far from the junction follow the
// signal late and give back part of their charge out of phase. (Above
// 0.47 V the n region's resistance R takes its share of the signal:
// C − Cj falls below τp·I/(2Vt) by about (1 + R·G)², 11 % at 0.5 V.)
TEST(LongDiode, DiffusionCapacitanceIsHalfTheStoredChargesSlope)
{
    const DriftDiffusionInputs in = LongDiode();
    const JunctionParameters ideal = IdealParametersOf(in);
    const double tau = HoleLifetime(in.Constants);
    const double vt = physics::ThermalVoltage(in.Constants);
    DriftDiffusionSolver solver(in);
    for (double bias : {0.45, 0.46, 0.47}) {
        SCOPED_TRACE(testing::Message() << bias << " V");
        solver.MoveTo(bias);
        const Admittance y = SmallSignalResponse(solver, in.JunctionArea).At(LowFrequency);
        const double depletion = physics::DepletionCapacitance(in.Constants, ideal, bias);
        const double diffusion = y.Capacitance - depletion;
        ASSERT_GE(diffusion, 15 * depletion);
        EXPECT_TRUE(WithinRelative(diffusion, tau * solver.Current() / (2 * vt), 0.03));
        const double stored = Neighbours(solver, in, BiasStep).HoleSlope() - depletion;
        EXPECT_TRUE(WithinRelative(stored, 2 * diffusion, 0.03));
    }
}

}  // namespace
