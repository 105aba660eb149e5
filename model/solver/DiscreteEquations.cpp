/*
 * Builds the residual and Jacobian of the scaled semiconductor equations and reads densities and
 * currents off a set of unknowns. AtNode gives the densities and recombination of one node, and
 * OnCell the two fluxes between neighbours. AssembleEquations, EvaluateFields and
 * TerminalCurrentDensity share both, so the reported values follow the same formulas as the solved
 * ones. The derivatives are written out by hand and have to change together with the values they
 * belong to.
 */
#include "DiscreteEquations.h"

#include "Bernoulli.h"

#include <cmath>

namespace {

constexpr int Psi = 0;
constexpr int ElectronRow = 1;
constexpr int HoleRow = 2;

// Equations are numbered like unknowns: the hole entry of node 2 is 3·2 + 2 = 8 as a row and as a
// column.
int Index(int node, int unknown) { return UnknownsPerNode * node + unknown; }

// The quasi-Fermi potentials are the offsets plus these references: the
// n contact's potential (0) for the electrons and the p contact's (the bias)
// for the holes, each but at the opposite contact.
double ElectronReference(const DiscreteState& s, int node) { return node == 0 ? s.Bias : 0.0; }
// Each reference jumps by the bias in the cell next to the opposite contact, so a difference of
// quasi-Fermi potentials needs the difference of the references besides that of the offsets.
double HoleReference(const DiscreteState& s, int node) { return node + 1 == s.Junction.Nodes() ? 0.0 : s.Bias; }

// Densities and recombination at one node with the derivatives of r.
struct NodeValues {
    double n, p;
    double r, drPsi, drElectron, drHole;
};

NodeValues AtNode(const DiscreteState& s, const std::vector<double>& u, int i)
{
    const ScaledJunction& j = s.Junction;
    const double psi = u[Index(i, Psi)];
    const double electronFermi = ElectronReference(s, i) + u[Index(i, ElectronRow)];
    const double holeFermi = HoleReference(s, i) + u[Index(i, HoleRow)];
    NodeValues v;
    v.n = std::exp(psi - electronFermi);
    v.p = std::exp(holeFermi - psi);
    // n·p − 1 = expm1(φp − φn): exactly zero in equilibrium.
    const double excess = std::expm1(holeFermi - electronFermi);
    // The densities are never negative, so positive lifetimes keep this above zero even where both
    // carriers have vanished.
    const double denominator = j.HoleLifetime * (v.n + 1) + j.ElectronLifetime * (v.p + 1);
    v.r = excess / denominator;
    const double d2 = denominator * denominator;
    // ∂excess/∂φp = n·p = excess + 1, ∂excess/∂φn = −(excess + 1);
    // ∂den/∂ψ = τp·n − τn·p, ∂den/∂φn = −τp·n, ∂den/∂φp = τn·p.
    v.drPsi = -excess * (j.HoleLifetime * v.n - j.ElectronLifetime * v.p) / d2;
    // The references do not depend on the unknowns, so derivatives by φn and φp are also those by
    // the stored offsets.
    v.drElectron = (-(excess + 1) * denominator + excess * j.HoleLifetime * v.n) / d2;
    v.drHole = ((excess + 1) * denominator - excess * j.ElectronLifetime * v.p) / d2;
    return v;
}

// The Scharfetter–Gummel fluxes of cell k with their derivatives, in the
// quasi-Fermi form of the header.
struct CellFluxes {
    // The Psi members are derivatives by ψ at the cell's left and right node; jnLeft and jnRight
    // are by φn, jpLeft and jpRight by φp.
    double jn, jnPsiLeft, jnPsiRight, jnLeft, jnRight;
    double jp, jpPsiLeft, jpPsiRight, jpLeft, jpRight;
};

CellFluxes OnCell(const DiscreteState& s, const std::vector<double>& u, const NodeValues& left,
                  const NodeValues& right, int k)
{
    const ScaledJunction& j = s.Junction;
    const double a = u[Index(k + 1, Psi)] - u[Index(k, Psi)];
    const BernoulliPair b = Bernoulli(a);
    const double bPlus = b.plus;
    const double bMinus = b.minus;
    const double dbPlus = b.plusSlope;
    const double dbMinus = b.minusSlope;
    // Offsets and references are subtracted separately, so equal references cancel exactly and a
    // small offset difference is not rounded against the bias; expm1 then keeps its digits.
    const double en = std::expm1((u[Index(k, ElectronRow)] - u[Index(k + 1, ElectronRow)]) +
                                 (ElectronReference(s, k) - ElectronReference(s, k + 1)));
    const double ep = std::expm1((u[Index(k + 1, HoleRow)] - u[Index(k, HoleRow)]) +
                                 (HoleReference(s, k + 1) - HoleReference(s, k)));
    const double kn = j.ElectronDiffusivity / j.Cell[k];
    const double kp = j.HoleDiffusivity / j.Cell[k];

    CellFluxes f;
    f.jn = kn * left.n * bMinus * en;
    // Raising the left ψ raises n_k and lowers a, and with it raises −a, so the B' term enters
    // with a plus; the right ψ acts through a alone.
    f.jnPsiLeft = kn * en * left.n * (bMinus + dbMinus);
    f.jnPsiRight = -kn * en * left.n * dbMinus;
    // Raising φn_k lowers n_k but raises the exponential: −en + (en + 1) = 1, so en drops out.
    f.jnLeft = kn * bMinus * left.n;
    // Follows from n_k·exp(φn_k − φn_k+1)·B(−a) = n_k+1·B(a), which brings in the right node's
    // density.
    f.jnRight = -kn * right.n * bPlus;

    f.jp = -kp * left.p * bPlus * ep;
    f.jpPsiLeft = kp * ep * left.p * (bPlus + dbPlus);
    f.jpPsiRight = -kp * ep * left.p * dbPlus;
    f.jpLeft = kp * bPlus * left.p;
    f.jpRight = -kp * right.p * bMinus;
    return f;
}

}  // namespace

std::vector<double> NeutralGuess(const ScaledJunction& junction)
{
    std::vector<double> u(UnknownsPerNode * junction.Nodes(), 0.0);
    // Neutrality asks for n − p = 2·sinh(ψ) = N, with N the doping charge per volume, hence ψ =
    // asinh(N/2). It holds for either sign of N, and N = 0 gives ψ = 0.
    for (int i = 0; i < junction.Nodes(); ++i)
        u[Index(i, Psi)] = std::asinh(junction.DopingCharge[i] / junction.Volume[i] / 2);
    return u;
}

// Node 0 is the p contact, whose ψ moves with the bias, while the n contact's stays fixed. The
// offsets are zero because the references already hold the contacts' potentials. Inner nodes are
// left as they are.
void ApplyContacts(const DiscreteState& state, std::vector<double>& unknowns)
{
    const int last = state.Junction.Nodes() - 1;
    unknowns[Index(0, Psi)] = state.Junction.PContactPotential + state.Bias;
    unknowns[Index(last, Psi)] = state.Junction.NContactPotential;
    for (int node : {0, last}) {
        unknowns[Index(node, ElectronRow)] = 0.0;
        unknowns[Index(node, HoleRow)] = 0.0;
    }
}

void AssembleEquations(const DiscreteState& state, const std::vector<double>& u, std::vector<double>& residual,
                       BandMatrix* jacobian)
{
    const ScaledJunction& j = state.Junction;
    const int nodes = j.Nodes();
    residual.assign(u.size(), 0.0);
    if (jacobian) jacobian->SetZero();
    auto add = [jacobian](int row, int column, double value) {
        if (jacobian) jacobian->At(row, column) += value;
    };

    // The right node's values are handed on at the end of each step, so each node's exponentials
    // are evaluated once.
    NodeValues left = AtNode(state, u, 0);
    for (int i = 0; i < nodes; ++i) {
        const NodeValues& v = left;
        const double volume = j.Volume[i];
        // Recombination has a volume of its own, so it can be switched off in part of the mesh
        // while the charge keeps the full V_i.
        const double w = state.RecombinationVolume[i];
        residual[Index(i, Psi)] += (v.p - v.n) * volume + j.DopingCharge[i];
        add(Index(i, Psi), Index(i, Psi), -(v.p + v.n) * volume);
        add(Index(i, Psi), Index(i, ElectronRow), v.n * volume);
        add(Index(i, Psi), Index(i, HoleRow), v.p * volume);

        residual[Index(i, ElectronRow)] -= v.r * w;
        add(Index(i, ElectronRow), Index(i, Psi), -v.drPsi * w);
        add(Index(i, ElectronRow), Index(i, ElectronRow), -v.drElectron * w);
        add(Index(i, ElectronRow), Index(i, HoleRow), -v.drHole * w);
        residual[Index(i, HoleRow)] += v.r * w;
        add(Index(i, HoleRow), Index(i, Psi), v.drPsi * w);
        add(Index(i, HoleRow), Index(i, ElectronRow), v.drElectron * w);
        add(Index(i, HoleRow), Index(i, HoleRow), v.drHole * w);
        if (i + 1 == nodes) break;

        // The cell to the right: what leaves node i enters node i + 1.
        const NodeValues right = AtNode(state, u, i + 1);
        const int k = i;
        const CellFluxes f = OnCell(state, u, v, right, k);
        const double field = (u[Index(k + 1, Psi)] - u[Index(k, Psi)]) / j.Cell[k];
        const double g = 1.0 / j.Cell[k];
        // The same flux is added to the left node and subtracted from the right one, so nothing is
        // lost between neighbouring boxes.
        for (int side = 0; side < 2; ++side) {
            const int node = k + side;
            const double sign = side == 0 ? 1.0 : -1.0;
            residual[Index(node, Psi)] += sign * field;
            add(Index(node, Psi), Index(k, Psi), -sign * g);
            add(Index(node, Psi), Index(k + 1, Psi), sign * g);

            residual[Index(node, ElectronRow)] += sign * f.jn;
            add(Index(node, ElectronRow), Index(k, Psi), sign * f.jnPsiLeft);
            add(Index(node, ElectronRow), Index(k + 1, Psi), sign * f.jnPsiRight);
            add(Index(node, ElectronRow), Index(k, ElectronRow), sign * f.jnLeft);
            add(Index(node, ElectronRow), Index(k + 1, ElectronRow), sign * f.jnRight);

            residual[Index(node, HoleRow)] += sign * f.jp;
            add(Index(node, HoleRow), Index(k, Psi), sign * f.jpPsiLeft);
            add(Index(node, HoleRow), Index(k + 1, Psi), sign * f.jpPsiRight);
            add(Index(node, HoleRow), Index(k, HoleRow), sign * f.jpLeft);
            add(Index(node, HoleRow), Index(k + 1, HoleRow), sign * f.jpRight);
        }
        left = right;
    }

    // The contacts: each unknown equals its contact value.
    std::vector<double> contact = u;
    ApplyContacts(state, contact);
    // This has to follow the loop, as it replaces the sums the loop has put into the end rows. An
    // identity row is the derivative of u − contact, and the residual is zero once ApplyContacts
    // has run on u.
    for (int node : {0, nodes - 1}) {
        for (int unknown = 0; unknown < UnknownsPerNode; ++unknown) {
            const int row = Index(node, unknown);
            residual[row] = u[row] - contact[row];
            if (jacobian) jacobian->SetIdentityRow(row);
        }
    }
}

DiscreteFields EvaluateFields(const DiscreteState& state, const std::vector<double>& u)
{
    const int nodes = state.Junction.Nodes();
    DiscreteFields f;
    f.ElectronQuasiFermi.resize(nodes);
    f.HoleQuasiFermi.resize(nodes);
    f.Electrons.resize(nodes);
    f.Holes.resize(nodes);
    f.Recombination.resize(nodes);
    f.ElectronFlux.resize(nodes - 1);
    f.HoleFlux.resize(nodes - 1);
    std::vector<NodeValues> values(nodes);
    for (int i = 0; i < nodes; ++i) {
        values[i] = AtNode(state, u, i);
        f.ElectronQuasiFermi[i] = ElectronReference(state, i) + u[Index(i, ElectronRow)];
        f.HoleQuasiFermi[i] = HoleReference(state, i) + u[Index(i, HoleRow)];
        f.Electrons[i] = values[i].n;
        f.Holes[i] = values[i].p;
        // Where recombination is switched off the rate is zero; a node
        // whose control volume is partly inside counts in proportion.
        f.Recombination[i] = values[i].r * (state.RecombinationVolume[i] / state.Junction.Volume[i]);
    }
    // Runs after the node loop because each cell needs the values of both its ends; there is one
    // cell fewer than nodes.
    for (int k = 0; k + 1 < nodes; ++k) {
        const CellFluxes c = OnCell(state, u, values[k], values[k + 1], k);
        f.ElectronFlux[k] = c.jn;
        f.HoleFlux[k] = c.jp;
    }
    return f;
}

double TerminalCurrentDensity(const DiscreteState& state, const std::vector<double>& u)
{
    // The last cell joins the last two nodes. In a solved state the recombination terms of the
    // electron and hole equations cancel in their sum, so jn + jp is the same on every cell up to
    // the solver's remaining error.
    const int k = state.Junction.Nodes() - 2;
    const NodeValues left = AtNode(state, u, k);
    const NodeValues right = AtNode(state, u, k + 1);
    const CellFluxes c = OnCell(state, u, left, right, k);
    return c.jn + c.jp;
}
