// The figures are the equations', not the error control's, and the run ends
// where the steady solution is.
#include "SwitchingFixture.h"

#include "ContactDrive.h"
#include "DriftDiffusionSolver.h"
#include "SwitchingFigures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace switchingtest;

// A tenfold tighter tolerance moves t_s and t_rr by less than 1 %.
TEST(SwitchingToleranceTest, TighterToleranceKeepsTheTimes)
{
    const DriftDiffusionInputs inputs = DefaultJunction();
    const SwitchingCircuit circuit;
    TransientSettings tight;
    tight.Tolerance = TransientSettings{}.Tolerance / 10;
    const SwitchingFigures coarse = FiguresOf(RunTransient(inputs, circuit), inputs);
    const SwitchingFigures fine = FiguresOf(RunTransient(inputs, circuit, tight), inputs);
    EXPECT_NEAR(coarse.StorageTime, fine.StorageTime, 0.01 * fine.StorageTime);
    EXPECT_NEAR(coarse.RecoveryTime, fine.RecoveryTime, 0.01 * fine.RecoveryTime);
}

class SwitchingEndStateTest : public testing::TestWithParam<JunctionCase> {};

// The last state is the steady solution at the final source through the same
// resistor: its contact voltage and its carriers wherever they hold a
// thousandth of the lighter doping.
TEST_P(SwitchingEndStateTest, EndStateIsTheSteadyOne)
{
    const JunctionCase c = GetParam();
    const DriftDiffusionInputs inputs = c.inputs();
    const TransientRun run = RunTransient(inputs, c.circuit, TransientSettings{}, true);
    DriftDiffusionSolver steady(inputs);
    steady.MoveTo(ContactDrive::ThroughResistor(c.circuit.SourceAfter, c.circuit.Resistance));
    const DriftDiffusionSolution dc = steady.Solution();
    EXPECT_NEAR(run.Samples.back().Current, dc.Current, 1e-3 * std::fabs(dc.Current));
    EXPECT_NEAR(run.Samples.back().ContactVoltage, steady.Bias(), 1e-3 * std::fabs(steady.Bias()));
    const CarrierSnapshot& last = run.Profiles.back();
    const double floor = 1e-3 * std::min(inputs.DonorDensity, inputs.AcceptorDensity);
    for (std::size_t i = 0; i < dc.Position.size(); ++i) {
        if (dc.HoleDensity[i] > floor) {
            ASSERT_NEAR(last.Holes[i], dc.HoleDensity[i], 1e-3 * dc.HoleDensity[i]) << "at " << dc.Position[i] << " m";
        }
        if (dc.ElectronDensity[i] > floor) {
            ASSERT_NEAR(last.Electrons[i], dc.ElectronDensity[i], 1e-3 * dc.ElectronDensity[i])
                << "at " << dc.Position[i] << " m";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Junctions, SwitchingEndStateTest,
                         testing::Values(JunctionCase{"silicon_default", DefaultJunction, {1.0, -1.0, 1000.0}},
                                         JunctionCase{"silicon_pplus_n", [] { return OneSided(); }, {1.0, -1.0, 1000.0}}));

}  // namespace
