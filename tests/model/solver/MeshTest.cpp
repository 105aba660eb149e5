// The discretisation: a mesh of half the step gives the same current, and
// the mirror image of a junction gives the same current as the junction.
#include "SolverFixture.h"

namespace {

class MeshRefinement : public testing::TestWithParam<JunctionCase> {};

TEST_P(MeshRefinement, HalvingEveryCellChangesTheCurrentByLessThanAThousandth)
{
    const DriftDiffusionInputs inputs = Inputs(GetParam());
    SolverSettings fine;
    fine.MeshRefinement = 2;
    DriftDiffusionSolver coarseSolver(inputs);
    DriftDiffusionSolver fineSolver(inputs, fine);
    ASSERT_EQ(fineSolver.MeshNodes(), 2 * coarseSolver.MeshNodes() - 1);
    for (double bias : {-1.0, 0.05, 0.3, 0.55, 0.8}) {
        coarseSolver.MoveTo(bias);
        fineSolver.MoveTo(bias);
        EXPECT_TRUE(WithinRelative(coarseSolver.Current(), fineSolver.Current(), 1e-3)) << "at " << bias << " V";
    }
}

INSTANTIATE_TEST_SUITE_P(Solver, MeshRefinement,
                         testing::Values(JunctionCase{1e15, 1e15}, JunctionCase{1e14, 1e14},
                                         JunctionCase{1e18, 1e14}, JunctionCase{1e17, 1e16}));

// With equal diffusion coefficients and lengths for both carriers, x → −x
// with electrons and holes exchanged maps the junction Nd, Na onto the
// junction Na, Nd: the current is the same.
TEST(MirroredJunction, SameCurrent)
{
    MaterialConstants c;
    c.ElectronDiffusionCoefficient = c.HoleDiffusionCoefficient = 0.002;
    c.ElectronDiffusionLength = c.HoleDiffusionLength = 0.0003;
    DriftDiffusionSolver junction(LongJunction(c, 1e23, 1e21, 1e-6));
    DriftDiffusionSolver mirrored(LongJunction(c, 1e21, 1e23, 1e-6));
    for (double bias : {-1.0, 0.2, 0.5, 0.7}) {
        junction.MoveTo(bias);
        mirrored.MoveTo(bias);
        EXPECT_TRUE(WithinRelative(mirrored.Current(), junction.Current(), 1e-9)) << "at " << bias << " V";
    }
}

}  // namespace
