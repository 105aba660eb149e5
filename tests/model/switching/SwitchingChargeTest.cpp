// The stored charge against the charge-control model and against the
// carriers' own balance.
#include "SwitchingFixture.h"

#include "SwitchingFigures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace switchingtest;

// In low injection each neutral region's store before the switch is what its
// minority current at the depletion edge feeds against recombination: with
// long sides Q = τp·I_p + τn·I_n (less the 1/cosh(5) that reaches the 5 L
// contacts); with sides W = L/10 the carriers cross to the contact long before
// they recombine, the profile is the straight line of the short base and
// Q = I·W²/(2D) on each side.
TEST(SwitchingStoredChargeTest, LongSidesHoldTheChargeControlStore)
{
    const DriftDiffusionInputs inputs = DefaultJunction();
    const TransientRun run = RunTransient(inputs, SwitchingCircuit{1.0, -1.0, 10000.0});
    const SwitchingFigures f = FiguresOf(run, inputs);
    const TransientSample& s = run.Samples.front();
    const double control = HoleLifetime(inputs) * s.HoleCurrentAtEdge + ElectronLifetime(inputs) * s.ElectronCurrentAtEdge;
    EXPECT_NEAR(f.StoredCharge, control, 0.03 * control);
    // The edge currents are the terminal current's parts (recombination in
    // the depletion region aside).
    EXPECT_NEAR(s.HoleCurrentAtEdge + s.ElectronCurrentAtEdge, f.ForwardCurrent, 0.05 * f.ForwardCurrent);
}

TEST(SwitchingStoredChargeTest, ShortSidesHoldTheShortBaseStore)
{
    DriftDiffusionInputs inputs = DefaultJunction();
    const MaterialConstants& c = inputs.Constants;
    inputs.LengthP = c.ElectronDiffusionLength / 10;
    inputs.LengthN = c.HoleDiffusionLength / 10;
    const TransientRun run = RunTransient(inputs, SwitchingCircuit{1.0, -1.0, 10000.0});
    const TransientSample& s = run.Samples.front();
    // W: the whole sides; the depletion region at the forward bias takes
    // 0.25 µm of their 40 and 30 µm, below 2 % of W².
    const double wp = inputs.LengthP, wn = inputs.LengthN;
    const double shortBase = s.HoleCurrentAtEdge * wn * wn / (2 * c.HoleDiffusionCoefficient) +
                             s.ElectronCurrentAtEdge * wp * wp / (2 * c.ElectronDiffusionCoefficient);
    EXPECT_NEAR(s.StoredCharge, shortBase, 0.05 * shortBase);
}

// The storage phase conserves charge: the charge that flowed through the
// circuit is the change of the minority carriers on each side of the
// junction (holes right of it, electrons left, counted node by node over the
// control volumes the equations use, the depletion region included), less the
// change of the depletion region's charge (the displacement current at the
// junction), plus what recombined and what left at the contacts:
//   ∫i dt = ΔQ − ΔQ_dep + ∫(q·A·∫(R − G) dx + I_minority,contacts) dt.
TEST(SwitchingChargeBalanceTest, StoragePhaseConservesCharge)
{
    const DriftDiffusionInputs inputs = DefaultJunction();
    const TransientRun run = RunTransient(inputs, SwitchingCircuit{}, TransientSettings{}, true);
    const SwitchingFigures f = FiguresOf(run, inputs);
    const std::vector<double>& x = run.Position;
    const double q = inputs.Constants.ElementaryCharge;
    auto minority = [&](const CarrierSnapshot& c) {
        double sum = 0.0;
        for (std::size_t i = 1; i + 1 < x.size(); ++i) {
            const double volume = (x[i + 1] - x[i - 1]) / 2;
            sum += x[i] < 0 ? volume * (c.Electrons[i] - run.EquilibriumElectrons[i])
                            : volume * (c.Holes[i] - run.EquilibriumHoles[i]);
        }
        return q * inputs.JunctionArea * sum;
    };
    double flowed = 0.0, lost = 0.0;
    std::size_t k = 1;
    for (; k < run.Samples.size() && run.Samples[k - 1].Time < f.StorageTime; ++k) {
        const TransientSample &a = run.Samples[k - 1], &b = run.Samples[k];
        const double dt = b.Time - a.Time;
        flowed += (a.Current + b.Current) / 2 * dt;
        lost += (a.Recombined + a.MinorityAtContacts + b.Recombined + b.MinorityAtContacts) / 2 * dt;
    }
    const std::size_t end = k - 1;
    const double stored = minority(run.Profiles[end]) - minority(run.Profiles.front());
    const double depletion = run.Samples[end].DepletionCharge - run.Samples.front().DepletionCharge;
    EXPECT_NEAR(flowed, stored - depletion + lost, 0.01 * f.StoredCharge)
        << "flowed " << flowed << " stored " << stored << " depletion " << depletion << " lost " << lost;
}

// Turned on from reverse bias the store fills as the charge-control model
// has it, dQ/dt = I − Q/τ on each side, in low injection (10 kΩ, as for the
// store before the switch): with I each side's edge current as the run has
// it, Q(t) = ∫ I(t')·e^(−(t − t')/τ) dt'; after the first tenth of a
// lifetime, in which the depletion region charges through the resistor, with
// the final I too: Q = τ·I·(1 − e^(−t/τ)).
// The run ends at the forward current of the steady solution through the
// same circuit.
TEST(SwitchingTurnOnTest, StoreFillsAsTheChargeControlModelHasIt)
{
    const DriftDiffusionInputs inputs = DefaultJunction();
    const TransientRun on = RunTransient(inputs, SwitchingCircuit{-1.0, 1.0, 10000.0});
    const TransientRun off = RunTransient(inputs, SwitchingCircuit{1.0, -1.0, 10000.0});
    const TransientSample& steady = off.Samples.front();
    EXPECT_NEAR(on.Samples.back().Current, steady.Current, 1e-3 * steady.Current);
    const double tauP = HoleLifetime(inputs), tauN = ElectronLifetime(inputs);
    // The convolution step by step: over each step the edge current is
    // taken linear and the store decays by e^(−Δt/τ).
    double holes = 0.0, electrons = 0.0;
    int checked = 0;
    for (std::size_t k = 1; k < on.Samples.size(); ++k) {
        const TransientSample &a = on.Samples[k - 1], &b = on.Samples[k];
        const double dt = b.Time - a.Time;
        auto feed = [dt](double stored, double tau, double from, double to) {
            // ∫0^Δt (from + (to − from)·s/Δt)·e^(−(Δt − s)/τ) ds
            const double constant = tau * -std::expm1(-dt / tau);
            const double ramp = tau - tau * constant / dt;
            return stored * std::exp(-dt / tau) + from * constant + (to - from) * ramp;
        };
        holes = feed(holes, tauP, std::max(0.0, a.HoleCurrentAtEdge), std::max(0.0, b.HoleCurrentAtEdge));
        electrons =
            feed(electrons, tauN, std::max(0.0, a.ElectronCurrentAtEdge), std::max(0.0, b.ElectronCurrentAtEdge));
        if (b.Time <= 0) continue;
        ASSERT_NEAR(b.StoredCharge, holes + electrons, 0.02 * steady.StoredCharge) << "at " << b.Time << " s";
        if (b.Time > 0.1 * tauP) {
            const double constant = tauP * steady.HoleCurrentAtEdge * -std::expm1(-b.Time / tauP) +
                                    tauN * steady.ElectronCurrentAtEdge * -std::expm1(-b.Time / tauN);
            ASSERT_NEAR(b.StoredCharge, constant, 0.02 * steady.StoredCharge) << "at " << b.Time << " s";
        }
        ++checked;
    }
    EXPECT_GT(checked, 10);
}

}  // namespace
