/*
 * Checks the depletion widths, edge indices and potential of a junction on a grid of 6001 points:
 * against tabulated figures, at the point where the bias uses up the whole diffusion potential,
 * and as invariants over 300 random junctions. A Junction holds a computed model once it is
 * constructed, so those cases only read it. The zero-drop case runs the two stages itself, widths
 * first, because the profile takes them from the results. Point 3000 is the junction, with the p
 * side below it and the n side above.
 */
#include "JunctionFixture.h"

#include <random>

using physics::BiasLimitOf;
using physics::ComputeDepletionWidths;
using physics::ComputePotentialProfile;
using physics::JunctionIndex;

struct ProfileCase {
    const char* name;
    double donor, acceptor, bias;
    double xn, xp;  // to ten digits, from the widths' formula evaluated in 30-digit decimals
    // The p edge is the last point left of -xp and the n edge the last point before xn, held at 0
    // and 6000 when a side outgrows the grid. With 1 nm steps and both widths 1023.09 nm, point
    // 1976 lies at -1024 nm and point 4023 at 1023 nm.
    int pEdge, nEdge;
    double first, junction, last;  // Potential at points 0, 3000 and 6000
    friend void PrintTo(const ProfileCase& c, std::ostream* os) { *os << c.name; }
};

class PotentialProfileCases : public testing::TestWithParam<ProfileCase> {};

TEST_P(PotentialProfileCases, WidthsEdgesAndPotential)
{
    const ProfileCase c = GetParam();
    const Junction j(c.donor, c.acceptor, 1, c.bias);
    const PositionProfile& profile = j.model.Profile;
    // The sizes are asserted, not just expected, because the fixed indices up to 6000 below are
    // read without a bounds check.
    ASSERT_EQ(profile.Position.size(), 6001u);
    ASSERT_EQ(profile.Potential.size(), 6001u);
    EXPECT_TRUE(Near(j.model.Results.DepletionWidthN, c.xn, 1e-9));
    EXPECT_TRUE(Near(j.model.Results.DepletionWidthP, c.xp, 1e-9));
    EXPECT_EQ(profile.PEdgeIndex, c.pEdge);
    EXPECT_EQ(profile.NEdgeIndex, c.nEdge);
    EXPECT_TRUE(Near(profile.Potential[0], c.first, 1e-5));
    EXPECT_TRUE(Near(profile.Potential[3000], c.junction, 1e-5));
    EXPECT_TRUE(Near(profile.Potential[6000], c.last, 1e-5));
}

// The case name becomes part of the test name, so it must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    PotentialProfile, PotentialProfileCases,
    testing::Values(
        ProfileCase{"Defaults", 1e15, 1e15, -1, 1.023093655e-6, 1.023093655e-6, 1976, 4023, -1.591501, -0.7957503, 0},
        ProfileCase{"AtTheLimit", 1e15, 1e15, 0.59, 31.41586758e-9, 31.41586758e-9, 2968, 3031, -1.500632e-3,
                    -0.7503160e-3, 0},
        // n side narrower than one step, p side wider than the grid.
        ProfileCase{"OneSidedN", 1e18, 1e14, -1, 0.4743283761e-9, 4.743283761e-6, 0, 3000, -1.47956, -1.710426e-4, 0},
        ProfileCase{"OneSidedP", 1e14, 1e18, -1, 4.743283761e-6, 0.4743283761e-9, 2999, 6000, -1.710597, -1.710426,
                    -0.2310374},
        ProfileCase{"BothWiderThanTheGrid", 1e14, 1e14, -1, 3.111899290e-6, 3.111899290e-6, 0, 6000,
                    -1.471452, -0.7362022, -9.519205e-4}),
    [](const testing::TestParamInfo<ProfileCase>& info) { return std::string(info.param.name); });

TEST(PotentialProfile, NarrowSideLeavesPositivePositionsNeutral)
{
    const Junction j(1e18, 1e14, 1, -1);
    // The n side is depleted for only 0.474 nm, so the first point right of the junction, at 1 nm,
    // is already neutral and must be exactly 0, not merely close to it.
    for (int i = 3001; i <= 6000; ++i) ASSERT_EQ(j.model.Profile.Potential[i], 0.0) << i;
}

// Possible only when the bias limit equals Vbi, as for a Vbi of 0.55, whose
// double lies just above 55/100.
TEST(PotentialProfile, BiasEqualToTheDiffusionPotential)
{
    JunctionModel model;
    JunctionParameters& p = model.Parameters;
    p.DonorDensity = p.AcceptorDensity = 1e21;
    p.DiffusionPotential = 0.55;
    p.Bias = BiasLimitOf(p.DiffusionPotential);
    ASSERT_EQ(p.Bias, p.DiffusionPotential);
    ComputeDepletionWidths(model.Constants, p, model.Results);
    ComputePotentialProfile(model.Constants, p, model.Results, model.Profile);
    EXPECT_EQ(model.Results.DepletionWidthN, 0.0);
    EXPECT_EQ(model.Results.DepletionWidthP, 0.0);
    for (double v : model.Profile.Potential) ASSERT_EQ(v, 0.0);
    EXPECT_EQ(model.Profile.PEdgeIndex, 2999);
    EXPECT_EQ(model.Profile.NEdgeIndex, JunctionIndex);
}

// Charge neutrality, the total drop and the index order over many junctions.
TEST(PotentialProfile, InvariantsOverManyJunctions)
{
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> decade(14.0, 18.0);
    std::uniform_real_distribution<double> fraction(0.0, 1.0);
    const MaterialConstants c;
    const double permittivity = c.RelativePermittivity * c.VacuumPermittivity;
    for (int n = 0; n < 300; ++n) {
        const double donor = std::pow(10.0, decade(random));
        const double acceptor = std::pow(10.0, decade(random));
        // A first junction at zero bias is built only to learn Vbi, which sets the range the
        // random bias is drawn from.
        const double vbi = Junction(donor, acceptor, 1, 0).model.Parameters.DiffusionPotential;
        // Every tenth junction asks for 1 V, which exceeds Vbi even at the highest densities
        // drawn, so the clamp to the bias limit is exercised as well.
        const double bias = n % 10 == 0 ? 1.0 : -1 + fraction(random) * (1 + vbi);
        const Junction j(donor, acceptor, 1, bias);
        const JunctionParameters& p = j.model.Parameters;
        const JunctionResults& r = j.model.Results;
        const PositionProfile& profile = j.model.Profile;
        // The drop uses the bias the model kept, which may be lower than the one requested.
        const double drop = p.DiffusionPotential - p.Bias;
        ASSERT_GE(drop, 0.0);

        EXPECT_NEAR(p.DonorDensity * r.DepletionWidthN, p.AcceptorDensity * r.DepletionWidthP,
                    1e-12 * p.DonorDensity * r.DepletionWidthN);
        const double q = c.ElementaryCharge;
        // Each side drops q N w^2 / (2 eps), the area under its triangular field, and the two
        // sides together must take up the whole of Vbi - V.
        const double total = q * p.DonorDensity * r.DepletionWidthN * r.DepletionWidthN / (2 * permittivity) +
                             q * p.AcceptorDensity * r.DepletionWidthP * r.DepletionWidthP / (2 * permittivity);
        EXPECT_NEAR(total, drop, 1e-12);

        for (std::size_t i = 1; i < profile.Position.size(); ++i) ASSERT_LT(profile.Position[i - 1], profile.Position[i]);
        // With zero width the n edge is the junction point itself, at position 0, and the strict
        // comparison with the width would fail.
        if (r.DepletionWidthN > 0) {
            EXPECT_LT(profile.PEdgeIndex, JunctionIndex);
            EXPECT_GE(profile.NEdgeIndex, JunctionIndex);
            EXPECT_LT(profile.Position[profile.NEdgeIndex], r.DepletionWidthN);
        }
        // The profile is monotone: from -(Vbi - V) on the p side up to 0.
        for (std::size_t i = 1; i < profile.Potential.size(); ++i)
            ASSERT_GE(profile.Potential[i] + 1e-15, profile.Potential[i - 1]) << i;
        // An edge at index 0 means the p side may reach past the grid, so point 0 shows only part
        // of the drop: -1.471452 in the case BothWiderThanTheGrid. Otherwise point 0 is neutral
        // and carries the full drop exactly.
        if (profile.PEdgeIndex > 0) {
            EXPECT_EQ(profile.Potential[0], -drop);
        }
        if (profile.NEdgeIndex < 6000) {
            EXPECT_EQ(profile.Potential[6000], 0.0);
        }
    }
}
