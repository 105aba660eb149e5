#include "ContactDrive.h"
#include "DriftDiffusionSolver.h"
#include "SwitchingTransient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace {

struct CircuitCase {
    double before, after, ohms;
    friend void PrintTo(const CircuitCase& c, std::ostream* os)
    {
        *os << c.before << " V to " << c.after << " V through " << c.ohms << " ohm";
    }
};

DriftDiffusionInputs DefaultJunction() { return LongJunction(MaterialConstants{}, 1e21, 1e21, 1e-6); }

class SwitchingCircuitTest : public testing::TestWithParam<CircuitCase> {};

// The current the run reads on the n contact's cell (minority fluxes,
// recombination, the electrons' storage rate and the displacement current)
// is the resistor's (Vs − Vc)/R at every step: the discrete equations carry
// the total current from cell to cell, and the circuit's equation closes it
// at the p contact. Before the switch it is the steady solution's current
// through the same resistor.
TEST_P(SwitchingCircuitTest, CurrentIsTheResistorsAndStartsAtTheSteadyOne)
{
    const CircuitCase c = GetParam();
    const DriftDiffusionInputs inputs = DefaultJunction();
    const TransientRun run = RunTransient(inputs, SwitchingCircuit{c.before, c.after, c.ohms});

    DriftDiffusionSolver steady(inputs);
    steady.MoveTo(ContactDrive::ThroughResistor(c.before, c.ohms));
    ASSERT_FALSE(run.Samples.empty());
    EXPECT_NEAR(run.Samples.front().Current, steady.Current(), 0.01 * std::fabs(steady.Current()));

    int checked = 0;
    for (const TransientSample& s : run.Samples) {
        if (s.Time < run.RiseTime / 2) continue;
        const double resistor = (s.SourceVoltage - s.ContactVoltage) / c.ohms;
        // Once the current has fallen to the reverse saturation level, 1 %
        // of it is below the rounding of the contact's potential.
        if (std::fabs(resistor) < 1e-3 * std::fabs(run.Samples.front().Current)) continue;
        ASSERT_NEAR(s.Current, resistor, 0.01 * std::fabs(resistor)) << "at " << s.Time << " s";
        ++checked;
    }
    EXPECT_GT(checked, 10);
}

INSTANTIATE_TEST_SUITE_P(Circuits, SwitchingCircuitTest,
                         testing::Values(CircuitCase{1.0, -1.0, 1000.0}, CircuitCase{1.0, -2.0, 2000.0}));

}  // namespace
