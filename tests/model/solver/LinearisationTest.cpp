// What analyses about a solution read of the discrete equations, against
// finite differences: the Jacobian J = ∂F/∂u along random directions, the
// bias slope ∂F/∂V, the mass matrix M = ∂Q/∂u against the carrier densities
// times the control volumes, and the conductance dI/dV against the currents
// solved at two nearby biases.
#include "DiscreteEquations.h"
#include "Linearisation.h"
#include "ScaledJunction.h"
#include "SolverFixture.h"

#include <random>

namespace {

struct LinearCase {
    JunctionCase junction;
    double bias;  // V
    double surfaceRecombination = INFINITY;  // m/s, at both contacts
    friend void PrintTo(const LinearCase& c, std::ostream* os)
    {
        PrintTo(c.junction, os);
        *os << " at " << c.bias << " V, S " << c.surfaceRecombination << " m/s";
    }
};

// Pairs that read every unknown of a node and of both neighbours, the
// reach of the Jacobian's band: g_i = V_i·n_{i−1}·p_{i+1}/(τn·(n_i + p_i + ni)).
// Not a physical rate; it exercises the generation seam's slopes, the hole
// potential of the next node (which follows the bias) among them.
class NeighbourPairs : public GenerationTerm {
public:
    void Add(const DiscreteState& state, const std::vector<double>& u, PairGeneration& pairs) const override
    {
        const ScaledJunction& j = state.Junction;
        for (int i = 1; i + 1 < j.Nodes(); ++i) {
            const Carriers before = CarriersAt(state, u, i - 1);
            const Carriers here = CarriersAt(state, u, i);
            const Carriers after = CarriersAt(state, u, i + 1);
            const double ni = j.IntrinsicDensity[i];
            const double tau = j.ElectronLifetime[i];
            const double denominator = tau * (here.n + here.p + ni);
            const double g = j.Volume[i] * before.n * after.p / denominator;
            pairs.AddPairs(i, g);
            if (!pairs.WantsSlopes()) continue;
            // ∂n/∂ψ = n, ∂n/∂φn = −n, ∂p/∂ψ = −p, ∂p/∂φp = p.
            pairs.AddSlope(i, UnknownIndex(i - 1, Unknown::Potential), g);
            pairs.AddSlope(i, UnknownIndex(i - 1, Unknown::ElectronQuasiFermi), -g);
            pairs.AddSlope(i, UnknownIndex(i + 1, Unknown::Potential), -g);
            pairs.AddSlope(i, UnknownIndex(i + 1, Unknown::HoleQuasiFermi), g);
            pairs.AddSlope(i, UnknownIndex(i, Unknown::Potential), -g * tau * (here.n - here.p) / denominator);
            pairs.AddSlope(i, UnknownIndex(i, Unknown::ElectronQuasiFermi), g * tau * here.n / denominator);
            pairs.AddSlope(i, UnknownIndex(i, Unknown::HoleQuasiFermi), -g * tau * here.p / denominator);
        }
    }
};

std::vector<double> Residual(const DiscreteState& state, const std::vector<double>& u)
{
    std::vector<double> f;
    AssembleEquations(state, u, f, nullptr);
    return f;
}

double MaxAbsDifference(const std::vector<double>& a, const std::vector<double>& b)
{
    double largest = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i) largest = std::max(largest, std::fabs(a[i] - b[i]));
    return largest;
}

std::vector<double> Along(const std::vector<double>& u, const std::vector<double>& v, double h)
{
    std::vector<double> moved = u;
    for (std::size_t i = 0; i < u.size(); ++i) moved[i] += h * v[i];
    return moved;
}

// Σ_c |J_rc·v_c| of each row: the size of the terms J·v sums, which sets
// what the rounding of F and of J·v leaves.
std::vector<double> RowScales(const BandMatrix& jacobian, const std::vector<double>& v)
{
    std::vector<double> scales(v.size(), 0.0);
    for (int row = 0; row < jacobian.Size(); ++row)
        for (int column = std::max(0, row - jacobian.LowerBands());
             column <= std::min(jacobian.Size() - 1, row + jacobian.UpperBands()); ++column)
            scales[row] += std::fabs(jacobian.At(row, column) * v[column]);
    return scales;
}

// (F(u + h·v) − F(u − h·v))/(2h) against J·v, row by row; the central
// difference leaves h²·F''' ≈ 1e-12 of each row's terms.
void ExpectJacobianAlong(const DiscreteState& state, const std::vector<double>& u, const BandMatrix& jacobian,
                         unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> component(-1.0, 1.0);
    std::vector<double> v(u.size());
    for (double& x : v) x = component(random);
    constexpr double h = 1e-6;
    const std::vector<double> plus = Residual(state, Along(u, v, h));
    const std::vector<double> minus = Residual(state, Along(u, v, -h));
    const std::vector<double> product = jacobian.Multiply(v);
    const std::vector<double> scales = RowScales(jacobian, v);
    int wrong = 0;
    for (std::size_t row = 0; row < u.size(); ++row) {
        const double difference = (plus[row] - minus[row]) / (2 * h);
        if (std::fabs(difference - product[row]) > 1e-6 * scales[row] && ++wrong <= 5)
            ADD_FAILURE() << "row " << row << " (node " << row / UnknownsPerNode << ", equation "
                          << row % UnknownsPerNode << "): difference " << difference << ", J·v " << product[row]
                          << ", terms " << scales[row];
    }
    EXPECT_EQ(wrong, 0);
}

class LinearisationAt : public testing::TestWithParam<LinearCase> {
protected:
    void SetUp() override
    {
        inputs = Inputs(GetParam().junction);
        inputs.SurfaceRecombinationP = inputs.SurfaceRecombinationN = GetParam().surfaceRecombination;
        solver = std::make_unique<DriftDiffusionSolver>(inputs);
        solver->MoveTo(GetParam().bias);
    }

    DriftDiffusionInputs inputs;
    std::unique_ptr<DriftDiffusionSolver> solver;
};

TEST_P(LinearisationAt, JacobianMatchesDifferencesOfTheResidual)
{
    const Linearisation l = solver->Linearise();
    ExpectJacobianAlong(solver->State(), solver->Unknowns(), l.Jacobian, 1);
    ExpectJacobianAlong(solver->State(), solver->Unknowns(), l.Jacobian, 2);
}

// The same with a generation term and with a backward-Euler step, whose
// derivatives the assembly adds to the solver's own.
TEST_P(LinearisationAt, JacobianWithGenerationAndTimeStep)
{
    const DiscreteState solved = solver->State();
    const std::vector<double>& u = solver->Unknowns();
    const std::vector<std::shared_ptr<const GenerationTerm>> terms{std::make_shared<NeighbourPairs>()};
    // The step starts from the solution 10 mV lower, a short time before:
    // M/Δt outweighs the steady terms in the rows of the plentiful carriers.
    DriftDiffusionSolver earlier(*solver);
    earlier.MoveTo(GetParam().bias - 0.01);
    const TimeStep step{1e-3, StoredCarriers(earlier.State(), earlier.Unknowns())};
    const DiscreteState withTerm{solved.Junction, solved.RecombinationVolume, solved.Bias, terms};
    const DiscreteState withStep{solved.Junction, solved.RecombinationVolume, solved.Bias, {}, &step};
    for (const DiscreteState* state : {&withTerm, &withStep}) {
        BandMatrix jacobian(static_cast<int>(u.size()), LowerBands, UpperBands);
        std::vector<double> residual;
        AssembleEquations(*state, u, residual, &jacobian);
        // Each moves the residual away from the solution's.
        EXPECT_GT(MaxAbsDifference(residual, Residual(solved, u)), 0.0);
        ExpectJacobianAlong(*state, u, jacobian, 3);
    }
}

// ∂F/∂V against (F(u; V + h) − F(u; V − h))/(2h), with and without the
// generation term, whose pairs read a hole potential that follows the bias.
TEST_P(LinearisationAt, BiasSlopeMatchesDifferencesInTheBias)
{
    const DiscreteState solved = solver->State();
    const std::vector<double>& u = solver->Unknowns();
    const std::vector<std::shared_ptr<const GenerationTerm>> terms{std::make_shared<NeighbourPairs>()};
    for (const bool generation : {false, true}) {
        SCOPED_TRACE(generation ? "with generation" : "without generation");
        const std::span<const std::shared_ptr<const GenerationTerm>> used =
            generation ? std::span(terms) : std::span<const std::shared_ptr<const GenerationTerm>>();
        const DiscreteState state{solved.Junction, solved.RecombinationVolume, solved.Bias, used};
        BandMatrix jacobian(static_cast<int>(u.size()), LowerBands, UpperBands);
        std::vector<double> residual;
        std::vector<double> slope;
        AssembleEquations(state, u, residual, &jacobian, &slope);
        // h²/6 of the slope from the third derivative, the rounding of
        // the rows' larger terms divided by h well below it.
        constexpr double h = 1e-3;
        const std::vector<double> plus = Residual({solved.Junction, solved.RecombinationVolume, solved.Bias + h, used}, u);
        const std::vector<double> minus =
            Residual({solved.Junction, solved.RecombinationVolume, solved.Bias - h, used}, u);
        // What the bias moves in each row: the Jacobian's entries of the
        // unknowns that follow it, and the contact's ψ.
        std::vector<double> ones(u.size(), 0.0);
        for (std::size_t i = 0; i < u.size(); ++i) ones[i] = FollowsBias(state, static_cast<int>(i)) ? 1.0 : 0.0;
        const std::vector<double> scales = RowScales(jacobian, ones);
        // The rounding of the row's own terms, which Σ|J_rc·u_c| bounds
        // (in Poisson's equation the fields (ψ_k+1 − ψ_k)/h outweigh what the
        // holes' density adds), divided by h.
        std::vector<double> magnitudes(u.size());
        for (std::size_t i = 0; i < u.size(); ++i) magnitudes[i] = std::fabs(u[i]);
        const std::vector<double> terms = RowScales(jacobian, magnitudes);
        int wrong = 0;
        for (std::size_t row = 0; row < u.size(); ++row) {
            const double difference = (plus[row] - minus[row]) / (2 * h);
            const double tolerance = 1e-6 * (scales[row] + std::fabs(slope[row])) + 1e-11 * terms[row];
            if (std::fabs(difference - slope[row]) > tolerance && ++wrong <= 5)
                ADD_FAILURE() << "row " << row << ": difference " << difference << ", slope " << slope[row]
                              << ", bias terms " << scales[row] << ", terms " << terms[row];
        }
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(slope[UnknownIndex(0, Unknown::Potential)], -1.0);
    }
}

// M's entries against differences of the carriers the equations store,
// −V_i·n_i and V_i·p_i, with each kind of unknown moved at every node at
// once: a node's carriers depend on its own unknowns alone.
TEST_P(LinearisationAt, MassMatrixMatchesDifferencesOfTheStoredCarriers)
{
    const DiscreteState state = solver->State();
    const std::vector<double>& u = solver->Unknowns();
    const MassMatrix mass = solver->Linearise().Mass;
    const ScaledJunction& j = state.Junction;
    const int nodes = j.Nodes();
    constexpr double h = 1e-6;
    for (int column = 0; column < UnknownsPerNode; ++column) {
        std::vector<double> v(u.size(), 0.0);
        for (int i = 0; i < nodes; ++i) v[UnknownsPerNode * i + column] = 1.0;
        const DiscreteFields plus = EvaluateFields(state, Along(u, v, h));
        const DiscreteFields minus = EvaluateFields(state, Along(u, v, -h));
        int wrong = 0;
        // The contacts hold their unknowns: they store nothing that moves.
        for (int i = 1; i + 1 < nodes; ++i) {
            const double dn = -j.Volume[i] * (plus.Electrons[i] - minus.Electrons[i]) / (2 * h);
            const double dp = j.Volume[i] * (plus.Holes[i] - minus.Holes[i]) / (2 * h);
            const double size = j.Volume[i] * (plus.Electrons[i] + plus.Holes[i]);
            const double expected[3] = {0.0, dn, dp};
            for (int row = 0; row < UnknownsPerNode; ++row)
                if (std::fabs(mass.At(i, row, column) - expected[row]) > 1e-8 * size && ++wrong <= 5)
                    ADD_FAILURE() << "node " << i << " entry (" << row << ", " << column << "): "
                                  << mass.At(i, row, column) << " against " << expected[row];
        }
        EXPECT_EQ(wrong, 0) << "unknown " << column;
    }
    for (int row = 0; row < UnknownsPerNode; ++row)
        for (int column = 0; column < UnknownsPerNode; ++column) {
            EXPECT_EQ(mass.At(0, row, column), 0.0);
            EXPECT_EQ(mass.At(nodes - 1, row, column), 0.0);
        }

    // M·u̇, the time derivative a DAE solver adds, against the stored
    // carriers' difference along a random direction.
    std::mt19937 random(4);
    std::uniform_real_distribution<double> component(-1.0, 1.0);
    std::vector<double> v(u.size());
    for (double& x : v) x = component(random);
    const std::vector<double> plus = StoredCarriers(state, Along(u, v, h));
    const std::vector<double> minus = StoredCarriers(state, Along(u, v, -h));
    const std::vector<double> product = mass.Multiply(v);
    for (int i = 1; i + 1 < nodes; ++i)
        for (const Unknown row : {Unknown::ElectronQuasiFermi, Unknown::HoleQuasiFermi}) {
            const int index = UnknownIndex(i, row);
            // |v| <= 1 moves V·n by at most 2·V·n per unit of h.
            EXPECT_NEAR(product[index], (plus[index] - minus[index]) / (2 * h), 1e-8 * std::fabs(plus[index]))
                << "node " << i;
        }
}

// dI/dV = ∂I/∂V − ∂I/∂u·J⁻¹·∂F/∂V against the currents solved 0.1 mV on
// either side: (I(V + h) − I(V − h))/(2h) leaves (h/Vt)²/6 ≈ 3e-6 of it.
TEST_P(LinearisationAt, ConductanceMatchesTheSolvedCurrents)
{
    const double bias = GetParam().bias;
    constexpr double h = 1e-4;
    DriftDiffusionSolver neighbour(*solver);
    neighbour.MoveTo(bias + h);
    const double above = neighbour.Current();
    neighbour.MoveTo(bias - h);
    const double below = neighbour.Current();
    EXPECT_TRUE(WithinRelative(solver->Conductance(), (above - below) / (2 * h), 1e-4));
}

INSTANTIATE_TEST_SUITE_P(Solver, LinearisationAt,
                         testing::Values(LinearCase{{1e15, 1e15}, 0.0}, LinearCase{{1e15, 1e15}, 0.4},
                                         LinearCase{{1e15, 1e15}, -1.0}, LinearCase{{1e18, 1e14}, 0.55},
                                         LinearCase{{1e14, 1e18}, -0.3}, LinearCase{{1e15, 1e15}, 0.4, 0.0},
                                         LinearCase{{1e18, 1e14}, 0.55, 100.0}));

}  // namespace
