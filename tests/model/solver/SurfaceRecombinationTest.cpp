// The minority carriers' surface recombination velocity S at the contacts.
// A uniform rate G in a diode far shorter than its diffusion lengths: each
// neutral region of width W′ with D·n'' = −G, no excess at the depletion
// edge and −D·n'(W′) = S·n(W′) at its contact gives n = (G/D)·(a·x − x²/2)
// from the edge, of which the edge collects G·a with
//   a/W′ = (1 + s/2)/(1 + s),  s = S·W′/D,
// all of the side's pairs without surface recombination (s = 0), half with
// the ideal ohmic contact (s → ∞). The depletion region collects all of its
// pairs.
#include "DiscreteEquations.h"
#include "ScaledJunction.h"
#include "SolverFixture.h"

#include <cmath>

namespace {

class UniformPairs : public GenerationTerm {
public:
    explicit UniformPairs(double rate) : rate_(rate) {}
    void Add(const DiscreteState& state, const std::vector<double>&, PairGeneration& pairs) const override
    {
        const ScaledJunction& j = state.Junction;
        for (int i = 0; i < j.Nodes(); ++i) pairs.AddPairs(i, rate_ / j.RecombinationRate * j.Volume[i]);
    }

private:
    double rate_;
};

// s of each side's contact: S = s·D/W′ of its minority carrier.
struct ContactCase {
    double sP;
    double sN;
    friend void PrintTo(const ContactCase& c, std::ostream* os) { *os << "s_p " << c.sP << ", s_n " << c.sN; }
};

class SurfaceCollection : public testing::TestWithParam<ContactCase> {};

double CollectedFraction(double s) { return std::isinf(s) ? 0.5 : (1 + s / 2) / (1 + s); }

// Sides of 20 µm, diffusion lengths of 300 and 400 µm and G = 1e18 cm^-3 s^-1
// as in the uniform generation's test of the ohmic contact.
TEST_P(SurfaceCollection, ShortCircuitCurrentOfUniformGeneration)
{
    DriftDiffusionInputs inputs = Inputs({1e15, 1e15});
    inputs.LengthP = inputs.LengthN = 20e-6;
    constexpr double rate = 1e24;  // m^-3 s^-1
    inputs.Generation.push_back(std::make_shared<UniformPairs>(rate));
    const IdealJunction ideal(inputs, 0.0);
    const double neutralP = inputs.LengthP - ideal.results.DepletionWidthP;
    const double neutralN = inputs.LengthN - ideal.results.DepletionWidthN;
    const MaterialConstants& c = inputs.Constants;
    inputs.SurfaceRecombinationP = GetParam().sP * c.ElectronDiffusionCoefficient / neutralP;
    inputs.SurfaceRecombinationN = GetParam().sN * c.HoleDiffusionCoefficient / neutralN;
    DriftDiffusionSolver solver(inputs);
    const double collected = ideal.results.DepletionWidthP + ideal.results.DepletionWidthN +
                             neutralP * CollectedFraction(GetParam().sP) +
                             neutralN * CollectedFraction(GetParam().sN);
    EXPECT_TRUE(WithinRelative(solver.Current(), -c.ElementaryCharge * rate * inputs.JunctionArea * collected, 0.01));
}

INSTANTIATE_TEST_SUITE_P(Solver, SurfaceCollection,
                         testing::Values(ContactCase{0, 0}, ContactCase{1, 1}, ContactCase{0, INFINITY},
                                         ContactCase{INFINITY, 4}, ContactCase{1e4, 1e4}));

// In the dark a contact without surface recombination takes no minority
// carriers: the p side's electron current, which the ideal contact
// makes the long-base diode's coth(W′/L) times larger, falls to tanh(W′/L)
// of it, and the forward current with both contacts closed is far below the
// ohmic one. A velocity far above D/W′ is the ohmic contact again.
TEST(SurfaceRecombination, DarkCurrentBetweenClosedAndOhmicContacts)
{
    DriftDiffusionInputs inputs = Inputs({1e15, 1e15});
    inputs.LengthP = inputs.LengthN = 20e-6;
    DriftDiffusionSolver ohmic(inputs);
    DriftDiffusionInputs closed = inputs;
    closed.SurfaceRecombinationP = closed.SurfaceRecombinationN = 0;
    DriftDiffusionSolver closedSolver(closed);
    DriftDiffusionInputs fast = inputs;
    fast.SurfaceRecombinationP = fast.SurfaceRecombinationN = 1e7;  // m/s, 1e5 · D/W′
    DriftDiffusionSolver fastSolver(fast);
    for (double bias : {0.3, 0.5}) {
        ohmic.MoveTo(bias);
        closedSolver.MoveTo(bias);
        fastSolver.MoveTo(bias);
        EXPECT_GT(closedSolver.Current(), 0);
        EXPECT_LT(closedSolver.Current(), 0.05 * ohmic.Current()) << bias;
        EXPECT_TRUE(WithinRelative(fastSolver.Current(), ohmic.Current(), 1e-3)) << bias;
    }
}

}  // namespace
