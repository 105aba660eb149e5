#include "JunctionFixture.h"

TEST(BandDiagram, DefaultsAtReverseBias)
{
    const Junction j(1e15, 1e15, 1, -1);
    const PositionProfile& profile = j.model.Profile;
    ASSERT_EQ(profile.ConductionBandEdge.size(), 6001u);
    ASSERT_EQ(profile.ValenceBandEdge.size(), 6001u);
    EXPECT_TRUE(Near(profile.ConductionBandEdge[6000], 0.2653683));
    EXPECT_TRUE(Near(profile.ValenceBandEdge[6000], -0.8546317));
    EXPECT_TRUE(Near(profile.ConductionBandEdge[0], 1.856869));
    EXPECT_TRUE(Near(profile.ValenceBandEdge[0], 0.7368689));
    for (std::size_t i = 0; i < 6001; ++i)
        ASSERT_EQ(profile.ValenceBandEdge[i], profile.ConductionBandEdge[i] - 1.12);

    EXPECT_NEAR(j.fermi.N.Start.X, 1.023e-6, 1e-15);
    EXPECT_NEAR(j.fermi.N.End.X, 3e-6, 1e-15);
    EXPECT_EQ(j.fermi.N.Start.Y, 0.0);
    EXPECT_EQ(j.fermi.N.End.Y, 0.0);
    EXPECT_NEAR(j.fermi.P.Start.X, -3e-6, 1e-15);
    EXPECT_NEAR(j.fermi.P.End.X, -1.024e-6, 1e-15);
    EXPECT_EQ(j.fermi.P.Start.Y, 1.0);
    EXPECT_EQ(j.fermi.P.End.Y, 1.0);
}

TEST(BandDiagram, DefaultsAtTheBiasLimit)
{
    const Junction j(1e15, 1e15, 1, 0.59);
    const PositionProfile& profile = j.model.Profile;
    EXPECT_TRUE(Near(profile.ConductionBandEdge[0] - profile.ConductionBandEdge[6000], 1.500632e-3, 1e-5));
    EXPECT_EQ(j.fermi.P.Start.Y, -0.59);
    EXPECT_NEAR(j.fermi.P.End.X, -0.032e-6, 1e-15);
    EXPECT_NEAR(j.fermi.N.Start.X, 0.031e-6, 1e-15);
}

TEST(BandDiagram, OffsetDependsOnTheDonorDensityOnly)
{
    const struct {
        double donor, acceptor, offset;
    } cases[] = {{1e18, 1e18, 0.08672387}, {1e18, 1e14, 0.08672387}, {1e14, 1e14, 0.3249164}, {1e14, 1e18, 0.3249164}};
    for (const auto& c : cases) {
        const Junction j(c.donor, c.acceptor, 1, 0.2);
        // At the n end of the grid the band is flat unless depletion reaches it.
        const PositionProfile& profile = j.model.Profile;
        EXPECT_TRUE(Near(profile.ConductionBandEdge[6000] + profile.Potential[6000], c.offset));
    }
}

TEST(BandDiagram, SegmentsAtTheEdgesOfTheGrid)
{
    // p side wider than the grid: the p segment has no length; the n side is
    // narrower than a step, so its segment runs from the junction.
    const Junction narrowN(1e18, 1e14, 1, -1);
    EXPECT_EQ(narrowN.fermi.P.Start.X, narrowN.fermi.P.End.X);
    EXPECT_NEAR(narrowN.fermi.P.Start.X, -3e-6, 1e-15);
    EXPECT_NEAR(narrowN.fermi.N.Start.X, 0.0, 1e-15);

    const Junction wideN(1e14, 1e18, 1, -1);
    EXPECT_EQ(wideN.fermi.N.Start.X, wideN.fermi.N.End.X);
    EXPECT_NEAR(wideN.fermi.N.Start.X, 3e-6, 1e-15);
}
