// Failure is reported, never drawn: a bias at which Newton's method does not
// converge raises ConvergenceError naming the bias and the residual, and
// the solver keeps the last solution it did reach.
#include "SolverFixture.h"

#include <limits>
#include <string>
#include <vector>

namespace {

// One Newton iteration per step can never confirm convergence: that takes
// a second update below the tolerance. The first step goes to 0.1 V.
TEST(Convergence, OneIterationPerStepFailsAtTheFirstStep)
{
    SolverSettings starved;
    starved.MaxNewtonIterations = 1;
    starved.MaxStepHalvings = 0;
    DriftDiffusionSolver solver(Inputs({1e15, 1e15}), starved);
    const double equilibriumCurrent = solver.Current();
    try {
        solver.MoveTo(0.3);
        FAIL() << "no error";
    } catch (const ConvergenceError& e) {
        EXPECT_DOUBLE_EQ(e.Bias(), 0.1);
        EXPECT_TRUE(std::isfinite(e.Residual()) && e.Residual() > 0) << e.Residual();
        EXPECT_NE(e.Message().find("0.1 V"), std::string::npos) << e.Message();
        EXPECT_NE(e.Message().find("残差"), std::string::npos) << e.Message();
    }
    // Nothing of the failed attempt is kept: the solver is still in equilibrium.
    EXPECT_EQ(solver.Bias(), 0.0);
    EXPECT_EQ(solver.Current(), equilibriumCurrent);
}

// With halving allowed the step shrinks to 0.1 V / 2^12 and then gives up:
// a bounded number of attempts, no hang.
TEST(Convergence, HalvingIsBounded)
{
    SolverSettings starved;
    starved.MaxNewtonIterations = 1;
    DriftDiffusionSolver solver(Inputs({1e15, 1e15}), starved);
    try {
        solver.MoveTo(-1.0);
        FAIL() << "no error";
    } catch (const ConvergenceError& e) {
        EXPECT_DOUBLE_EQ(e.Bias(), -0.1 / 4096);
    }
    EXPECT_EQ(solver.BiasSteps(), 13);
    EXPECT_EQ(solver.Bias(), 0.0);
}

// A solve from a given start (another solver's solution) reaches the
// solution the continuation reaches, and one that does not converge within
// its budget leaves the solver where it was.
TEST(Convergence, SolveFromAGivenStart)
{
    const DriftDiffusionInputs inputs = Inputs({1e15, 1e17});
    DriftDiffusionSolver continued(inputs);
    continued.MoveTo(-5.0);
    DriftDiffusionSolver started(inputs);
    const double equilibriumCurrent = started.Current();
    std::vector<double> near = continued.Unknowns();
    ASSERT_FALSE(started.MoveToFrom(-5.0, std::vector<double>(near.size() / 2), 40));
    // From equilibrium, 5 V of reverse bias is 190 Vt away: two iterations
    // of at most 4 Vt each cannot get there.
    ASSERT_FALSE(started.MoveToFrom(-5.0, started.Unknowns(), 2));
    EXPECT_EQ(started.Bias(), 0.0);
    EXPECT_EQ(started.Current(), equilibriumCurrent);
    // A start off the solution by a tenth of Vt everywhere converges to it.
    for (double& u : near) u += 0.1;
    ASSERT_TRUE(started.MoveToFrom(-5.0, near, 40));
    EXPECT_EQ(started.Bias(), -5.0);
    EXPECT_NEAR(started.Current(), continued.Current(), 1e-9 * std::fabs(continued.Current()));
    // The continuation goes on from there.
    started.MoveTo(-6.0);
    continued.MoveTo(-6.0);
    EXPECT_NEAR(started.Current(), continued.Current(), 1e-9 * std::fabs(continued.Current()));
}

TEST(Convergence, BiasThatIsNoNumber)
{
    DriftDiffusionSolver solver(Inputs({1e15, 1e15}));
    for (double bias : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        EXPECT_THROW(solver.MoveTo(bias), BandwellError);
}

struct BadInput {
    const char* what;
    void (*spoil)(DriftDiffusionInputs&, SolverSettings&);
};

class RejectedInput : public testing::TestWithParam<BadInput> {};

TEST_P(RejectedInput, IsAnErrorBeforeAnySolving)
{
    DriftDiffusionInputs inputs = Inputs({1e15, 1e15});
    SolverSettings settings;
    GetParam().spoil(inputs, settings);
    EXPECT_THROW(DriftDiffusionSolver(inputs, settings), BandwellError);
}

INSTANTIATE_TEST_SUITE_P(
    Solver, RejectedInput,
    testing::Values(BadInput{"no donors", [](DriftDiffusionInputs& i, SolverSettings&) { i.DonorDensity = 0; }},
                    BadInput{"negative acceptors",
                             [](DriftDiffusionInputs& i, SolverSettings&) { i.AcceptorDensity = -1e21; }},
                    BadInput{"area NaN",
                             [](DriftDiffusionInputs& i, SolverSettings&) {
                                 i.JunctionArea = std::numeric_limits<double>::quiet_NaN();
                             }},
                    BadInput{"infinite p side",
                             [](DriftDiffusionInputs& i, SolverSettings&) {
                                 i.LengthP = std::numeric_limits<double>::infinity();
                             }},
                    BadInput{"no n side", [](DriftDiffusionInputs& i, SolverSettings&) { i.LengthN = 0; }},
                    BadInput{"no mesh", [](DriftDiffusionInputs&, SolverSettings& s) { s.MeshRefinement = 0; }},
                    BadInput{"no iterations",
                             [](DriftDiffusionInputs&, SolverSettings& s) { s.MaxNewtonIterations = 0; }}),
    [](const testing::TestParamInfo<BadInput>& info) {
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// Sides shorter than the depletion region at −10 V: the depletion region
// reaches the contacts, which hold the carriers at equilibrium. The model
// still has its solution.
TEST(Convergence, DepletionReachingTheContacts)
{
    DriftDiffusionInputs inputs = Inputs({1e14, 1e14});
    inputs.LengthP = inputs.LengthN = 1e-6;
    DriftDiffusionSolver solver(inputs);
    solver.MoveTo(-10.0);
    const DriftDiffusionSolution s = solver.Solution();
    EXPECT_LT(s.Current, 0.0);
    for (double n : s.ElectronDensity) ASSERT_TRUE(std::isfinite(n));
    // Depleted from contact to contact: halfway to the p contact there are
    // far fewer holes than acceptors.
    std::size_t halfway = 0;
    while (s.Position[halfway] < -0.5e-6) ++halfway;
    EXPECT_LT(s.HoleDensity[halfway], 1e-3 * inputs.AcceptorDensity);
}

}  // namespace
