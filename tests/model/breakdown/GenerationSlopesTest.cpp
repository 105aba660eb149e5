// The generation terms' slopes against central differences of their pairs
// along random directions, on solutions where each generates: impact
// ionisation across a reverse-biased 1E16 junction, tunnelling across a
// 1E19 one; the field along the current, which takes ionisation out of a
// forward-biased junction; and nothing generated at equilibrium.
#include "BandToBandTunnelling.h"
#include "BreakdownFixture.h"
#include "DiscreteEquations.h"
#include "DriftDiffusionSolver.h"
#include "ImpactIonisation.h"
#include "ScaledJunction.h"

#include <memory>
#include <random>

namespace {

// Pairs and slopes as dense arrays.
class Collect final : public PairGeneration {
public:
    Collect(int nodes, bool slopes) : pairs(nodes, 0.0), slopes_(slopes)
    {
        if (slopes) slope.assign(nodes, std::vector<double>(UnknownsPerNode * nodes, 0.0));
    }
    void AddPairs(int node, double value) override { pairs[node] += value; }
    void AddSlope(int node, int unknown, double value) override { slope[node][unknown] += value; }
    bool WantsSlopes() const override { return slopes_; }
    std::vector<double> pairs;
    std::vector<std::vector<double>> slope;

private:
    bool slopes_;
};

struct SlopeCase {
    const char* name;
    double donorCm3, acceptorCm3, bias;
    bool tunnelling;
    friend void PrintTo(const SlopeCase& c, std::ostream* os) { *os << c.name; }
};

class TermSlopes : public testing::TestWithParam<SlopeCase> {};

TEST_P(TermSlopes, MatchDifferencesOfThePairs)
{
    const SlopeCase& c = GetParam();
    const MaterialConstants k = ConstantsFor({});
    DriftDiffusionSolver solver(LongJunction(k, c.donorCm3 * 1e6, c.acceptorCm3 * 1e6, 1e-6));
    solver.MoveTo(c.bias);
    std::shared_ptr<GenerationTerm> term;
    if (c.tunnelling)
        term = std::make_shared<BandToBandTunnelling>(k.BandGap);
    else
        term = std::make_shared<ImpactIonisation>(IonisationCoefficients(Material::Silicon, 300.0));
    const DiscreteState state = solver.State();
    const std::vector<double>& u = solver.Unknowns();
    const int nodes = solver.Junction().Nodes();
    Collect at(nodes, true);
    term->Add(state, u, at);
    double largest = 0.0;
    for (double g : at.pairs) largest = std::max(largest, std::fabs(g));
    ASSERT_GT(largest, 0.0);
    std::mt19937 random(7);
    std::uniform_real_distribution<double> component(-1.0, 1.0);
    std::vector<double> v(u.size());
    for (double& x : v) x = component(random);
    constexpr double h = 1e-6;
    std::vector<double> plus = u, minus = u;
    for (std::size_t i = 0; i < u.size(); ++i) {
        plus[i] += h * v[i];
        minus[i] -= h * v[i];
    }
    Collect up(nodes, false), down(nodes, false);
    term->Add(state, plus, up);
    term->Add(state, minus, down);
    // α of a field against the current is zero, so α(E∥)·|j| has a kink
    // where a cell's current changes sign, and a difference across it is the
    // mean of two one-sided slopes. Where a carrier is plentiful its small
    // current is carried by an offset step far below h, and one side of the
    // step reverses it: such a node is compared with the difference on the
    // side that keeps every sign (error O(h)). A node with a current
    // reversed on each side is left out: at the depletion region's edges,
    // where the step also reverses the plentiful carrier's current, a few
    // per cent of all pairs (1.7 % for n+p 1E17 at −10 V, 0.3 % for p+n
    // 1E16 at −40 V); the slopes are checked on the rest.
    auto sign = [](double x) { return (x > 0) - (x < 0); };
    auto reversedAt = [&](const std::vector<double>& w, int cell) {
        if (c.tunnelling) return false;
        const CellCurrents a = CellCurrentsOf(state, u, cell);
        const CellCurrents b = CellCurrentsOf(state, w, cell);
        return sign(a.Electron.Value) != sign(b.Electron.Value) || sign(a.Hole.Value) != sign(b.Hole.Value);
    };
    double total = 0.0;
    double leftOut = 0.0;
    int wrong = 0;
    for (int i = 1; i + 1 < nodes; ++i) {
        total += std::fabs(at.pairs[i]);
        const bool upReversed = reversedAt(plus, i - 1) || reversedAt(plus, i);
        const bool downReversed = reversedAt(minus, i - 1) || reversedAt(minus, i);
        double product = 0.0;
        double scale = 0.0;
        for (std::size_t col = 0; col < u.size(); ++col) {
            product += at.slope[i][col] * v[col];
            scale += std::fabs(at.slope[i][col] * v[col]);
        }
        double difference = (up.pairs[i] - down.pairs[i]) / (2 * h);
        double tolerance = 1e-5;
        if (upReversed && downReversed) {
            leftOut += std::fabs(at.pairs[i]);
            continue;
        }
        if (upReversed || downReversed) {
            difference = upReversed ? (at.pairs[i] - down.pairs[i]) / h : (up.pairs[i] - at.pairs[i]) / h;
            tolerance = 1e-3;
        }
        if (std::fabs(difference - product) > tolerance * scale + 1e-9 * largest && ++wrong <= 5)
            ADD_FAILURE() << "node " << i << ": difference " << difference << ", slopes " << product;
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_LE(leftOut, 0.05 * total);
}

INSTANTIATE_TEST_SUITE_P(Silicon, TermSlopes,
                         testing::Values(SlopeCase{"impact ionisation, p+n 1e16 at -40 V", 1e16, 1e18, -40.0, false},
                                         SlopeCase{"impact ionisation, n+p 1e17 at -10 V", 1e18, 1e17, -10.0, false},
                                         SlopeCase{"tunnelling, 1e19/1e19 at -0.5 V", 1e19, 1e19, -0.5, true}));

// Forward, the currents diffuse against the junction's field: ionisation in
// the field along them generates nothing, and the current stays that of the
// junction without it.
TEST(FieldAlongTheCurrent, ForwardCurrentUnchanged)
{
    const MaterialConstants k = ConstantsFor({});
    DriftDiffusionInputs plain = LongJunction(k, 1e17 * 1e6, 1e18 * 1e6, 1e-6);
    DriftDiffusionInputs ionising = plain;
    ionising.Generation.push_back(std::make_shared<ImpactIonisation>(IonisationCoefficients(Material::Silicon, 300.0)));
    for (const double bias : {0.3, 0.5}) {
        DriftDiffusionSolver a(plain);
        DriftDiffusionSolver b(ionising);
        a.MoveTo(bias);
        b.MoveTo(bias);
        EXPECT_TRUE(Within(b.Current(), a.Current(), 1e-9)) << bias << " V";
    }
}

// At rest neither term generates, however high the field (1E19 both sides:
// over 1e6 V/cm without bias). The equilibrium comes from Newton's method on
// the coupled equations, so its quasi-Fermi offsets are zero only to
// rounding, and the factor D of tunnelling,
// ∝ expm1(φp − φn), is that small, not zero: both terms' pairs at rest must lie
// below a millionth of a millionth of what they generate at −0.5 V, where
// D ≈ −1.
TEST(Equilibrium, NothingGenerated)
{
    const MaterialConstants k = ConstantsFor({});
    DriftDiffusionSolver solver(LongJunction(k, 1e19 * 1e6, 1e19 * 1e6, 1e-6));
    const BandToBandTunnelling tunnelling(k.BandGap);
    const ImpactIonisation ionisation(IonisationCoefficients(Material::Silicon, 300.0));
    auto total = [&](const GenerationTerm& term) {
        Collect pairs(solver.Junction().Nodes(), false);
        term.Add(solver.State(), solver.Unknowns(), pairs);
        double sum = 0.0;
        for (double g : pairs.pairs) sum += std::fabs(g);
        return sum;
    };
    const double tunnelledAtRest = total(tunnelling);
    const double ionisedAtRest = total(ionisation);
    solver.MoveTo(-0.5);
    EXPECT_LT(tunnelledAtRest, 1e-12 * total(tunnelling));
    EXPECT_LT(ionisedAtRest, 1e-12 * total(ionisation));
}

}  // namespace
