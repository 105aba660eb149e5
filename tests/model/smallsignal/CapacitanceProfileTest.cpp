// Reading C–V: the doping profile and the intercept of the 1/C² line, exact
// on the depletion approximation's C–V, and on the numerical C–V the doping
// and the built-in potential it was computed for.

#include "CapacitanceProfile.h"
#include "CurrentVoltage.h"
#include "IdealSmallSignal.h"
#include "PotentialProfile.h"
#include "SmallSignalCharts.h"
#include "SmallSignalFixture.h"
#include "SmallSignalSweeps.h"

namespace {

class Profile : public testing::TestWithParam<DopingCase> {};

// On the depletion approximation's C–V, 1/C² is a straight line in V: every
// point reads N_eff = Na·Nd/(Na + Nd) at the depth W = xn + xp of its bias.
TEST_P(Profile, ReadsTheDopingOfTheDepletionApproximation)
{
    const DriftDiffusionInputs in = InputsOf(GetParam());
    const JunctionParameters ideal = IdealParametersOf(in);
    const std::vector<double> biases = CapacitanceSweepBiases(physics::BiasLimitOf(ideal.DiffusionPotential));
    std::vector<double> capacitance;
    for (double v : biases) capacitance.push_back(physics::DepletionCapacitance(in.Constants, ideal, v));
    const MaterialConstants& c = in.Constants;
    const CapacitanceProfile profile =
        ProfileFromCapacitance(biases, capacitance, physics::Permittivity(c), in.JunctionArea, c.ElementaryCharge);

    ASSERT_FALSE(profile.Depth.empty());
    for (std::size_t i = 0; i < profile.Depth.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "point " << i);
        EXPECT_TRUE(WithinRelative(profile.Density[i], EffectiveDoping(in), 1e-9));
        JunctionParameters atBias = ideal;
        atBias.Bias = biases[i + 1];
        JunctionResults widths;
        physics::ComputeDepletionWidths(c, atBias, widths);
        EXPECT_TRUE(WithinRelative(profile.Depth[i], widths.DepletionWidthN + widths.DepletionWidthP, 1e-12));
    }
}

// On the numerical C–V at 1 kHz, N_eff within 2 % wherever the depletion
// region is wider than at −2 V (nearer the junction the carriers' tails
// bend 1/C² away from the straight line).
TEST_P(Profile, ReadsTheDopingOfTheNumericalJunction)
{
    const DriftDiffusionInputs in = InputsOf(GetParam());
    const JunctionParameters ideal = IdealParametersOf(in);
    const CapacitanceVoltageSweep sweep =
        SweepCapacitanceVoltage(in, CapacitanceSweepBiases(physics::BiasLimitOf(ideal.DiffusionPotential)), 1000);
    const MaterialConstants& c = in.Constants;
    const CapacitanceProfile profile = ProfileFromCapacitance(sweep.Bias, sweep.Capacitance, physics::Permittivity(c),
                                                              in.JunctionArea, c.ElementaryCharge);
    const double shallowest = physics::Permittivity(c) * in.JunctionArea /
                              TailCorrectedCapacitance(in, ideal.DiffusionPotential, -2.0);
    int deep = 0;
    for (std::size_t i = 0; i < profile.Depth.size(); ++i) {
        if (profile.Depth[i] <= shallowest) continue;
        ++deep;
        SCOPED_TRACE(testing::Message() << "x = " << profile.Depth[i] * 1e6 << " µm");
        EXPECT_TRUE(WithinRelative(profile.Density[i], EffectiveDoping(in), 0.02));
    }
    EXPECT_GE(deep, 40);
}

// The line fitted to 1/C² over the reverse biases meets the voltage axis at
// Vbi for the depletion approximation, whose 1/Cj² is that straight line,
// and for the full solution of equal dopings at Vbi − 2kT/q: the majority
// carriers' tails at both edges (Sze & Ng, §2.2.2), to 0.1 mV.
TEST_P(Profile, InterceptIsTheBuiltInPotential)
{
    const DriftDiffusionInputs in = InputsOf(GetParam());
    const JunctionParameters ideal = IdealParametersOf(in);
    CapacitanceVoltageSweep sweep =
        SweepCapacitanceVoltage(in, CapacitanceSweepBiases(physics::BiasLimitOf(ideal.DiffusionPotential)), 1000);
    if (GetParam().donorCm3 == GetParam().acceptorCm3) {
        const double tails = 2 * physics::ThermalVoltage(in.Constants);
        EXPECT_NEAR(FitInverseCapacitance(sweep).Intercept, ideal.DiffusionPotential - tails, 1e-4);
    }
    sweep.Capacitance = sweep.DepletionCapacitance;
    const InverseCapacitanceLine line = FitInverseCapacitance(sweep);
    EXPECT_NEAR(line.Intercept, ideal.DiffusionPotential, 1e-9);
    // The slope −2/(q·ε·A²·N_eff) of the same line.
    const MaterialConstants& c = in.Constants;
    const double area = in.JunctionArea;
    EXPECT_TRUE(WithinRelative(line.Slope, -2 / (c.ElementaryCharge * physics::Permittivity(c) * area * area *
                                                 EffectiveDoping(in)),
                               1e-9));
}

INSTANTIATE_TEST_SUITE_P(Junctions, Profile,
                         testing::Values(DopingCase{1e15, 1e15}, DopingCase{1e15, 1e18}, DopingCase{1e18, 1e15},
                                         DopingCase{1e16, 1e16}));

}  // namespace
