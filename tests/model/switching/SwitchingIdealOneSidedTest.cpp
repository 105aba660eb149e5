// The one-sided junction p⁺n 1E18/1E17 cm⁻³ with the ideal diode's
// assumptions (long sides, textbook models, no recombination inside the
// depletion approximation's region at the bias), switched 5 V → −1 V through
// 10 kΩ as the circuit model's check does: the region that does not
// recombine widens with the reverse bias, and the run must end at the ideal
// diode's saturation current.
#include "SwitchingFixture.h"

#include "SwitchingFigures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace switchingtest;

DriftDiffusionInputs IdealOneSided()
{
    DriftDiffusionInputs inputs = Junction(Material::Silicon, 1e23, 1e24);
    inputs.Recombination = RecombinationRegion::OutsideIdealDepletion;
    return inputs;
}

const TransientRun& IdealRun()
{
    static const TransientRun run = RunTransient(IdealOneSided(), SwitchingCircuit{5.0, -1.0, 10000.0});
    return run;
}

// In low injection (p at the n edge some 1E-3 of the donors) the store before
// the switch is what the edge currents feed against recombination in the long
// sides, Q = τp·I_p + τn·I_n (less the 1/cosh(5) that reaches the contacts).
TEST(SwitchingIdealOneSidedTest, StoreBeforeTheSwitchIsTheChargeControlOne)
{
    const DriftDiffusionInputs inputs = IdealOneSided();
    const TransientRun& run = IdealRun();
    const SwitchingFigures f = FiguresOf(run, inputs);
    const TransientSample& s = run.Samples.front();
    const double control = HoleLifetime(inputs) * s.HoleCurrentAtEdge + ElectronLifetime(inputs) * s.ElectronCurrentAtEdge;
    EXPECT_NEAR(f.StoredCharge, control, 0.03 * control);
    // Without recombination in the depletion region the edge currents are
    // the whole forward current.
    EXPECT_NEAR(s.HoleCurrentAtEdge + s.ElectronCurrentAtEdge, f.ForwardCurrent, 0.01 * f.ForwardCurrent);
}

// At −1 V (e^(−V/Vt) ≈ 1E-17, the resistor's drop 1E-11 V) the run ends at
// minus the ideal diode's saturation current of long sides, nothing generated
// in the widened depletion region:
//   Is = q·A·ni²·(Dp/(Lp·Nd) + Dn/(Ln·Na))   (Shockley; coth(5) = 1 + 1E-4).
TEST(SwitchingIdealOneSidedTest, RunEndsAtTheIdealSaturationCurrent)
{
    const DriftDiffusionInputs inputs = IdealOneSided();
    const MaterialConstants& c = inputs.Constants;
    const double ni = c.IntrinsicDensity;
    const double saturation =
        c.ElementaryCharge * inputs.JunctionArea * ni * ni *
        (c.HoleDiffusionCoefficient / (c.HoleDiffusionLength * inputs.DonorDensity) +
         c.ElectronDiffusionCoefficient / (c.ElectronDiffusionLength * inputs.AcceptorDensity));
    const TransientRun& run = IdealRun();
    EXPECT_NEAR(run.Samples.back().Current, -saturation, 0.03 * saturation);
}

}  // namespace
