// The storage time against Kingston's long-base formula and the
// charge-control model's closed forms.
#include "SwitchingFixture.h"

#include "SwitchingFigures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace switchingtest;

// Where the stored charge dwarfs the depletion region's and the source
// drives a current that the junction voltage hardly changes (R large against
// the neutral regions, |V_s| large against v_j), the storage phase ends when
// Kingston's erf(√(t_s/τ)) = I_F/(I_F + I_R) says, within 5 %.
class KingstonLimitTest : public testing::TestWithParam<JunctionCase> {};

TEST_P(KingstonLimitTest, StorageTimeIsKingstons)
{
    const JunctionCase c = GetParam();
    const DriftDiffusionInputs inputs = c.inputs();
    const SwitchingFigures f = FiguresOf(RunTransient(inputs, c.circuit), inputs);
    EXPECT_LE(f.ReverseCurrent, 1.01 * f.ForwardCurrent);
    EXPECT_NEAR(f.StorageTime, f.KingstonStorageTime, 0.05 * f.KingstonStorageTime);
}

DriftDiffusionInputs Germanium() { return Junction(Material::Germanium, 1e24, 1e24); }


INSTANTIATE_TEST_SUITE_P(StoreDwarfsTheDepletionRegion, KingstonLimitTest,
                         testing::Values(JunctionCase{"germanium_half", Germanium, {100.0, -50.0, 2000.0}},
                                         JunctionCase{"germanium_equal", Germanium, {100.0, -100.0, 2000.0}}));

// The one-sided silicon junction at the default lifetimes: the charge held in
// the space-charge region (its width changes with v_j, its holes in transit)
// is drawn off first, and t_s exceeds Kingston's value by 1.3 to 2.2 times for
// I_R/I_F from 1 to 5.
class DepletionChargeDelayTest : public testing::TestWithParam<JunctionCase> {};

TEST_P(DepletionChargeDelayTest, StorageTimeExceedsKingstons)
{
    const JunctionCase c = GetParam();
    const DriftDiffusionInputs inputs = c.inputs();
    const SwitchingFigures f = FiguresOf(RunTransient(inputs, c.circuit), inputs);
    const double ratio = f.StorageTime / f.KingstonStorageTime;
    EXPECT_GT(ratio, 1.3);
    EXPECT_LT(ratio, 2.2);
    EXPECT_GT(f.FallTime, 0.0);
    EXPECT_DOUBLE_EQ(f.RecoveryTime, f.StorageTime + f.FallTime);
}

DriftDiffusionInputs OneSidedDefault() { return OneSided(); }

INSTANTIATE_TEST_SUITE_P(
    OneSidedSilicon, DepletionChargeDelayTest,
    testing::Values(JunctionCase{"reverse_equal_forward", OneSidedDefault, {2.0, -0.8, 1000.0}},
                    JunctionCase{"reverse_five_forward", OneSidedDefault, {1.2, -2.4, 1000.0}}));

// With lifetimes 100× the default (through the physical models' lifetime
// inputs) the one-sided junction's store grows 100× over the space-charge
// region's charge, and t_s comes down to within 10 % of Kingston's value
// for the lifetime the models give (8 % at 40 V → −20 V through 4 MΩ, low
// injection; the 5 % of germanium's limit is not reached here).
TEST(LongLifetimeStorageTest, StorageTimeNearsKingstons)
{
    const DriftDiffusionInputs inputs = OneSided(100.0);
    const SwitchingFigures f = FiguresOf(RunTransient(inputs, SwitchingCircuit{40.0, -20.0, 4e6}), inputs);
    EXPECT_NEAR(f.Lifetime, 100 * HoleLifetime(OneSided()), 1e-9 * f.Lifetime);
    EXPECT_GT(f.StorageTime, f.KingstonStorageTime);
    EXPECT_LT(f.StorageTime, 1.1 * f.KingstonStorageTime);
}

// Kingston's formula solves its equation, from a small to a large I_R/I_F.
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
                         ChargeControlAt(t - dt, tau, forward, reverse).Charge) /
                        (2 * dt);
    EXPECT_NEAR(rate, -reverse - ChargeControlAt(t, tau, forward, reverse).Charge / tau, 1e-6 * reverse);
}

}  // namespace
