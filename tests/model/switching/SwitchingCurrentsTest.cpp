// The circuit around the junction: the current the run reads inside the
// device is the resistor's, and the currents before and after the switch are
// those of the steady junction through the same resistor.
#include "SwitchingFixture.h"

#include "ContactDrive.h"
#include "DriftDiffusionSolver.h"
#include "SwitchingFigures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace switchingtest;

class SwitchingCurrentsTest : public testing::TestWithParam<JunctionCase> {};

// The current read on the n contact's cell (minority fluxes, recombination,
// the electrons' storage rate and the displacement current) is the
// resistor's (Vs − Vc)/R at every step: the discrete equations carry the
// total current from cell to cell and the circuit's equation closes it at the
// p contact. It is compared while 1 % of it stands above what the error
// control leaves in Vc (tolerance·Vt/R).
TEST_P(SwitchingCurrentsTest, CurrentIsTheResistorsAtEveryStep)
{
    const JunctionCase c = GetParam();
    const DriftDiffusionInputs inputs = c.inputs();
    const TransientRun run = RunTransient(inputs, c.circuit);
    const double vt = physics::ThermalVoltage(inputs.Constants);
    const double resolved = 100 * TransientSettings{}.Tolerance * vt / c.circuit.Resistance;
    int checked = 0;
    for (const TransientSample& s : run.Samples) {
        const double resistor = (s.SourceVoltage - s.ContactVoltage) / c.circuit.Resistance;
        if (std::fabs(resistor) < resolved) continue;
        ASSERT_NEAR(s.Current, resistor, 0.01 * std::fabs(resistor)) << "at " << s.Time << " s";
        ++checked;
    }
    EXPECT_GT(checked, 10);
}

// I_F = (V_s1 − V_F)/R with V_F the steady solution's contact voltage through
// the same resistor. Just after the switch the store still holds the
// junction forward: I_R lies above |V_s2|/R (a junction at 0 V) and below
// (V_F − V_s2)/R, as the neutral regions' resistance now stands against it.
TEST_P(SwitchingCurrentsTest, ForwardAndReverseCurrentsAreTheCircuits)
{
    const JunctionCase c = GetParam();
    const DriftDiffusionInputs inputs = c.inputs();
    const TransientRun run = RunTransient(inputs, c.circuit);
    const SwitchingFigures f = FiguresOf(run, inputs);

    DriftDiffusionSolver steady(inputs);
    steady.MoveTo(ContactDrive::ThroughResistor(c.circuit.SourceBefore, c.circuit.Resistance));
    const double forward = (c.circuit.SourceBefore - steady.Bias()) / c.circuit.Resistance;
    EXPECT_NEAR(f.ForwardCurrent, forward, 0.01 * forward);
    EXPECT_GT(f.ReverseCurrent, -c.circuit.SourceAfter / c.circuit.Resistance);
    EXPECT_LT(f.ReverseCurrent, (steady.Bias() - c.circuit.SourceAfter) / c.circuit.Resistance);
}

INSTANTIATE_TEST_SUITE_P(
    Circuits, SwitchingCurrentsTest,
    testing::Values(JunctionCase{"silicon_default", DefaultJunction, {1.0, -1.0, 1000.0}},
                    JunctionCase{"silicon_default", DefaultJunction, {1.0, -2.0, 2000.0}},
                    JunctionCase{"silicon_pplus_n", [] { return OneSided(); }, {2.0, -3.0, 1000.0}}));

// A run whose steps all converge but whose current has not settled by the
// last lifetime allowed (here before the least length of a run) says so, with
// both currents, instead of blaming a time step.
TEST(SwitchingUnsettledTest, RunStoppedBeforeSettlingNamesTheCurrents)
{
    TransientSettings settings;
    settings.MaximumLifetimes = settings.MinimumLifetimes / 2;
    std::string message;
    try {
        RunTransient(DefaultJunction(), SwitchingCircuit{}, settings);
    } catch (const BandwellError& error) {
        message = error.Message();
    }
    EXPECT_NE(message.find("落ち着きません"), std::string::npos) << message;
    EXPECT_EQ(message.find("時間刻み"), std::string::npos) << message;
}

}  // namespace
