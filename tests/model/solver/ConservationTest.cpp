// What the equations conserve: the device as a whole stays neutral, and
// the total current is the same through every cross-section.
#include "SolverFixture.h"

namespace {

class Conservation : public testing::TestWithParam<JunctionCase> {};

// ∫ρ dx = ε·(E(Wn) − E(−Wp)), and the field vanishes at neutral contacts:
// the charge of the depletion region's two sides cancels.
TEST_P(Conservation, SpaceChargeIntegratesToZero)
{
    const DriftDiffusionInputs inputs = Inputs(GetParam());
    DriftDiffusionSolver solver(inputs);
    for (double bias : {-1.0, 0.0, 0.3}) {
        solver.MoveTo(bias);
        const DriftDiffusionSolution s = solver.Solution();
        double charge = 0.0;
        for (std::size_t i = 0; i < s.Position.size(); ++i) charge += s.SpaceCharge[i] * ControlVolume(s.Position, i);
        const IdealJunction ideal(inputs, bias);
        const double sideCharge =
            inputs.Constants.ElementaryCharge * inputs.AcceptorDensity * ideal.results.DepletionWidthP;
        EXPECT_LE(std::fabs(charge), 1e-6 * sideCharge) << "at " << bias << " V";
    }
}

TEST_P(Conservation, TotalCurrentIsTheSameEverywhere)
{
    const DriftDiffusionInputs inputs = Inputs(GetParam());
    const double saturationDensity = SaturationCurrent(inputs) / inputs.JunctionArea;
    DriftDiffusionSolver solver(inputs);
    for (double bias : {-1.0, -0.2, 0.001, 0.1, 0.3, 0.5, 0.7}) {
        solver.MoveTo(bias);
        const DriftDiffusionSolution s = solver.Solution();
        const double terminal = s.Current / inputs.JunctionArea;
        const double tolerance = 1e-3 * std::fmax(std::fabs(terminal), saturationDensity);
        double worst = 0.0;
        for (std::size_t i = 0; i < s.Position.size(); ++i)
            worst = std::fmax(worst, std::fabs(s.ElectronCurrent[i] + s.HoleCurrent[i] - terminal));
        EXPECT_LE(worst, tolerance) << "at " << bias << " V, J = " << terminal << " A/m^2";
    }
}

INSTANTIATE_TEST_SUITE_P(Solver, Conservation,
                         testing::Values(JunctionCase{1e15, 1e15}, JunctionCase{1e18, 1e14},
                                         JunctionCase{1e14, 1e18}, JunctionCase{1e19, 1e19}));

}  // namespace
