#include "ContactDrive.h"
#include "DriftDiffusionSolver.h"
#include "SwitchingFigures.h"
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

namespace {

// A figure of the transient against its analytic counterpart.
struct FiguresCase {
    const char* name;
    double donors, acceptors;  // m^-3
    SwitchingCircuit circuit;
    friend void PrintTo(const FiguresCase& c, std::ostream* os) { *os << c.name; }
};

class SwitchingFiguresTest : public testing::TestWithParam<FiguresCase> {};

// In low injection each neutral region's store before the switch is what
// its minority current at the depletion edge feeds against recombination:
// Q = τp·I_p + τn·I_n (less the 1/cosh(5) that reaches the 5 L contacts).
TEST(SwitchingFiguresTest, StoredChargeBeforeTheSwitchIsTheChargeControlOne)
{
    const DriftDiffusionInputs inputs = LongJunction(MaterialConstants{}, 1e21, 1e21, 1e-6);
    const TransientRun run = RunTransient(inputs, SwitchingCircuit{1.0, -1.0, 10000.0});
    const SwitchingFigures f = FiguresOf(run, inputs);
    EXPECT_NEAR(f.StoredCharge, f.ChargeControlCharge, 0.03 * f.ChargeControlCharge);
    // The edge currents are the terminal current's parts (recombination in
    // the depletion region aside).
    EXPECT_NEAR(run.Samples.front().HoleCurrentAtEdge + run.Samples.front().ElectronCurrentAtEdge, f.ForwardCurrent,
                0.05 * f.ForwardCurrent);
}

// The one-sided junction stores its charge in the lighter side, and the
// charge held in the space-charge region delays the storage phase's end
// beyond Kingston's long-base value; the figures are ordered as they must be.
TEST_P(SwitchingFiguresTest, StorageTimeExceedsKingstonsByTheDepletionRegionsCharge)
{
    const FiguresCase c = GetParam();
    const DriftDiffusionInputs inputs = LongJunction(MaterialConstants{}, c.donors, c.acceptors, 1e-6);
    const TransientRun run = RunTransient(inputs, c.circuit);
    const SwitchingFigures f = FiguresOf(run, inputs);
    // I_F is the steady current through the resistor; right after the
    // switch the store holds the junction forward, the neutral regions'
    // resistance now against the current: I_R lies below (V_F − V_s2)/R.
    EXPECT_NEAR(f.ForwardCurrent, std::fabs(run.InitialCurrent), 0.01 * f.ForwardCurrent);
    EXPECT_LT(f.ReverseCurrent, (run.InitialContactVoltage - c.circuit.SourceAfter) / c.circuit.Resistance);
    EXPECT_GT(f.ReverseCurrent, -c.circuit.SourceAfter / c.circuit.Resistance);
    const double ratio = f.StorageTime / f.KingstonStorageTime;
    EXPECT_GT(ratio, 1.3);
    EXPECT_LT(ratio, 2.2);
    EXPECT_GT(f.FallTime, 0.0);
    EXPECT_DOUBLE_EQ(f.RecoveryTime, f.StorageTime + f.FallTime);
}

INSTANTIATE_TEST_SUITE_P(Junctions, SwitchingFiguresTest,
                         testing::Values(FiguresCase{"silicon_pplus_n", 1e21, 1e24, {1.0, -1.0, 1000.0}}));

// Kingston's formula at its limits: erf(√(t_s/τ)) = I_F/(I_F + I_R).
TEST(KingstonStorageTimeTest, SolvesItsEquation)
{
    for (const double ratio : {0.1, 1.0, 5.0}) {
        const double ts = KingstonStorageTime(60e-6, 1.0, ratio);
        EXPECT_NEAR(std::erf(std::sqrt(ts / 60e-6)), 1.0 / (1.0 + ratio), 1e-12) << ratio;
    }
}

// The charge-control store after the switch empties at τ·ln(1 + I_F/I_R),
// at the rate −I_R − Q/τ.
TEST(ChargeControlTest, EmptiesAtItsClosedForm)
{
    const double tau = 60e-6, forward = 1e-3, reverse = 2e-3;
    const double empty = tau * std::log(1 + forward / reverse);
    EXPECT_NEAR(ChargeControlAt(0.0, tau, forward, reverse).Charge, tau * forward, 1e-20);
    EXPECT_LT(ChargeControlAt(0.999 * empty, tau, forward, reverse).Charge, 1e-3 * tau * forward);
    EXPECT_EQ(ChargeControlAt(1.001 * empty, tau, forward, reverse).Charge, 0.0);
    const double t = 0.3 * empty, dt = 1e-12;
    const double rate = (ChargeControlAt(t + dt, tau, forward, reverse).Charge -
                         ChargeControlAt(t - dt, tau, forward, reverse).Charge) / (2 * dt);
    EXPECT_NEAR(rate, -reverse - ChargeControlAt(t, tau, forward, reverse).Charge / tau, 1e-6 * reverse);
}

// The figures are the equations', not the error control's: a tenfold
// tighter tolerance moves t_s and t_rr by less than 1 %.
TEST(SwitchingRefinementTest, TighterToleranceKeepsTheTimes)
{
    const DriftDiffusionInputs inputs = LongJunction(MaterialConstants{}, 1e21, 1e21, 1e-6);
    const SwitchingCircuit circuit{1.0, -1.0, 1000.0};
    TransientSettings tight;
    tight.Tolerance = TransientSettings{}.Tolerance / 10;
    const SwitchingFigures coarse = FiguresOf(RunTransient(inputs, circuit), inputs);
    const SwitchingFigures fine = FiguresOf(RunTransient(inputs, circuit, tight), inputs);
    EXPECT_NEAR(coarse.StorageTime, fine.StorageTime, 0.01 * fine.StorageTime);
    EXPECT_NEAR(coarse.RecoveryTime, fine.RecoveryTime, 0.01 * fine.RecoveryTime);
}

}  // namespace
