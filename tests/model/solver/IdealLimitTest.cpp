// Where the ideal diode's assumptions hold, the drift–diffusion solution
// must give its results: the Shockley current once the depletion region
// does not recombine, the depletion width with its majority-carrier tails,
// and quasi-Fermi levels split by the bias across the depletion region.
#include "SolverFixture.h"

#include <algorithm>

namespace {

class ShockleyLimit : public testing::TestWithParam<JunctionCase> {};

// At low bias the recombination current of the depletion region still
// shows (about 0.1 % at 0.3 V); at 0.4 V the ohmic drop of the 2 mm long
// neutral regions takes about 1 % of the current of the defaults. A
// lighter side of 1e14 cm^-3 would drop tens of millivolts there and is
// no ideal diode at 0.4 V.
TEST_P(ShockleyLimit, CurrentWithoutDepletionRecombination)
{
    DriftDiffusionInputs inputs = Inputs(GetParam());
    inputs.Recombination = RecombinationRegion::OutsideIdealDepletion;
    DriftDiffusionSolver solver(inputs);
    for (double bias : {0.30, 0.35, 0.40}) {
        solver.MoveTo(bias);
        EXPECT_TRUE(WithinRelative(solver.Current(), IdealJunction(inputs, bias).ShockleyCurrent(), 0.02))
            << "at " << bias << " V";
    }
}

INSTANTIATE_TEST_SUITE_P(Solver, ShockleyLimit,
                         testing::Values(JunctionCase{1e15, 1e15}, JunctionCase{1e18, 1e15},
                                         JunctionCase{1e15, 1e18}));

// The width of the region without majority carriers, read from the
// solution: ∫(Na − p + n)/Na dx over the p side plus ∫(Nd − n + p)/Nd dx
// over the n side. The minority carriers are counted against the deficit
// because under forward bias the injected ones are neutralised by as many
// extra majority carriers: counted alone, those would shorten the width by
// about 1 % at 0.3 V. Poisson's equation with Boltzmann tails gives
// W = W_ideal·√(1 − 2·Vt/(Vbi − V)): each side loses Vt of its potential step
// to the tail of its majority carriers.
TEST(DepletionWidth, MajorityDeficitFollowsTheTailCorrection)
{
    const DriftDiffusionInputs inputs = Inputs({1e15, 1e15});
    const double vt = ThermalVoltage(inputs.Constants);
    DriftDiffusionSolver solver(inputs);
    for (double bias : {-1.0, 0.0, 0.3}) {
        solver.MoveTo(bias);
        const DriftDiffusionSolution s = solver.Solution();
        double width = 0.0;
        for (std::size_t i = 0; i < s.Position.size(); ++i) {
            const double x = s.Position[i];
            const double deficit =
                x < 0   ? (inputs.AcceptorDensity - s.HoleDensity[i] + s.ElectronDensity[i]) / inputs.AcceptorDensity
                : x > 0 ? (inputs.DonorDensity - s.ElectronDensity[i] + s.HoleDensity[i]) / inputs.DonorDensity
                        : 1.0;  // the junction itself: no majority carriers of either side's doping
            width += deficit * ControlVolume(s.Position, i);
        }
        const IdealJunction ideal(inputs, bias);
        const double idealWidth = ideal.results.DepletionWidthN + ideal.results.DepletionWidthP;
        const double expected = idealWidth * std::sqrt(1 - 2 * vt / (ideal.Vbi() - bias));
        EXPECT_TRUE(WithinRelative(width, expected, 0.01)) << "at " << bias << " V";
    }
}

// Under low forward bias both quasi-Fermi levels stay flat through the
// depletion region: at the junction they lie the bias apart.
TEST(QuasiFermiLevels, SplitByTheBiasAcrossTheDepletionRegion)
{
    const DriftDiffusionInputs inputs = Inputs({1e15, 1e15});
    DriftDiffusionSolver solver(inputs);
    for (double bias : {0.1, 0.3, 0.4}) {
        solver.MoveTo(bias);
        const DriftDiffusionSolution s = solver.Solution();
        const std::size_t junction =
            std::find(s.Position.begin(), s.Position.end(), 0.0) - s.Position.begin();
        ASSERT_LT(junction, s.Position.size());
        EXPECT_NEAR(s.ElectronQuasiFermi[junction] - s.HoleQuasiFermi[junction], bias, 0.002 * bias)
            << "at " << bias << " V";
    }
}

}  // namespace
