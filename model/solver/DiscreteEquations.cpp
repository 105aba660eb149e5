#include "DiscreteEquations.h"

#include "BandwellError.h"
#include "Bernoulli.h"
#include "CarrierStatistics.h"
#include "Mobility.h"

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

// Densities, recombination and doping charge at one node with their
// derivatives. sn = ∂ln n/∂ψ = −∂ln n/∂φn and sp = ∂ln p/∂φp = −∂ln p/∂ψ
// (1 for Boltzmann's statistics); gn, gp = ln(n/e^x), the degeneracy's
// share of each band's exponent (0 for Boltzmann's); r the recombination
// rate; c the ionised doping charge of the control volume.
struct NodeValues {
    double n, p;
    double sn = 1.0, sp = 1.0, gn = 0.0, gp = 0.0;
    double r, drPsi, drElectron, drHole;
    double c = 0.0, dcPsi = 0.0, dcElectron = 0.0, dcHole = 0.0;
};

// The textbook node: Boltzmann's statistics, full ionisation,
// Shockley–Read–Hall recombination.
NodeValues TextbookNode(const ScaledJunction& j, double psi, double electronFermi, double holeFermi, int i)
{
    const double logNi = j.LogIntrinsicDensity[i];
    const double ni = j.IntrinsicDensity[i];
    const double tn = j.ElectronLifetime[i];
    const double tp = j.HoleLifetime[i];
    NodeValues v;
    v.n = std::exp((psi - electronFermi) + logNi);
    v.p = std::exp((holeFermi - psi) + logNi);
    // n·p − ni² = ni²·expm1(φp − φn): exactly zero in equilibrium.
    const double ni2 = ni * ni;
    const double excess = std::expm1(holeFermi - electronFermi) * ni2;
    const double denominator = tp * (v.n + ni) + tn * (v.p + ni);
    v.r = excess / denominator;
    const double d2 = denominator * denominator;
    // ∂excess/∂φp = n·p = excess + ni², ∂excess/∂φn = −(excess + ni²);
    // ∂den/∂ψ = τp·n − τn·p, ∂den/∂φn = −τp·n, ∂den/∂φp = τn·p.
    v.drPsi = -excess * (tp * v.n - tn * v.p) / d2;
    v.drElectron = (-(excess + ni2) * denominator + excess * tp * v.n) / d2;
    v.drHole = ((excess + ni2) * denominator - excess * tn * v.p) / d2;
    v.c = j.DopingCharge[i];
    return v;
}

// The node with the models of DeviceFields. With Fermi–Dirac statistics
// n·p = γn·γp·ni²·exp(φp − φn), so the excess over equilibrium is
//   n·p − γn·γp·ni² = −n·p·expm1(φn − φp),
// zero in equilibrium whatever the statistics, with
//   ∂/∂ψ = −E·n·p·(sn − sp), ∂/∂φn = n·p·(sn·E − E − 1), ∂/∂φp = n·p·(E + 1 − sp·E),
// E = expm1(φn − φp). Shockley–Read–Hall r = excess/(τp·(n + ni) + τn·(p + ni))
// (a midgap trap); Auger (Cn·n + Cp·p)·excess; the ionised doping
// Nd·fD(ηn) − Na·fA(ηp) with ηn = ψ − φn + l − ln Nc, ηp = φp − ψ + l − ln Nv.
NodeValues ModelNode(const ScaledJunction& j, double psi, double electronFermi, double holeFermi, int i)
{
    const DeviceFields& d = j.Device;
    const double logNi = j.LogIntrinsicDensity[i];
    const double ni = j.IntrinsicDensity[i];
    const double tn = j.ElectronLifetime[i];
    const double tp = j.HoleLifetime[i];
    const double xn = (psi - electronFermi) + logNi;
    const double xp = (holeFermi - psi) + logNi;
    const BandOccupation electrons = OccupationOf(d.FermiDirac, xn, d.LogConductionDensity, d.InverseConductionDensity);
    const BandOccupation holes = OccupationOf(d.FermiDirac, xp, d.LogValenceDensity, d.InverseValenceDensity);
    NodeValues v;
    v.n = electrons.Density;
    v.p = holes.Density;
    v.sn = electrons.Slope;
    v.sp = holes.Slope;
    v.gn = electrons.LogGamma;
    v.gp = holes.LogGamma;

    const double np = v.n * v.p;
    const double e = std::expm1(electronFermi - holeFermi);
    const double excess = -np * e;
    const double exPsi = -e * np * (v.sn - v.sp);
    const double exElectron = np * (v.sn * e - e - 1);
    const double exHole = np * (e + 1 - v.sp * e);

    const double denominator = tp * (v.n + ni) + tn * (v.p + ni);
    const double dePsi = tp * v.n * v.sn - tn * v.p * v.sp;
    const double deElectron = -tp * v.n * v.sn;
    const double deHole = tn * v.p * v.sp;
    const double d2 = denominator * denominator;
    v.r = excess / denominator;
    v.drPsi = (exPsi * denominator - excess * dePsi) / d2;
    v.drElectron = (exElectron * denominator - excess * deElectron) / d2;
    v.drHole = (exHole * denominator - excess * deHole) / d2;

    if (d.Auger) {
        const double c = d.AugerElectron * v.n + d.AugerHole * v.p;
        const double cPsi = d.AugerElectron * v.n * v.sn - d.AugerHole * v.p * v.sp;
        const double cElectron = -d.AugerElectron * v.n * v.sn;
        const double cHole = d.AugerHole * v.p * v.sp;
        v.r += c * excess;
        v.drPsi += cPsi * excess + c * exPsi;
        v.drElectron += cElectron * excess + c * exElectron;
        v.drHole += cHole * excess + c * exHole;
    }

    if (d.IncompleteIonisation) {
        const LevelOccupation donor = IonisedLevel(xn - d.LogConductionDensity, d.DonorLevel);
        const LevelOccupation acceptor = IonisedLevel(xp - d.LogValenceDensity, d.AcceptorLevel);
        const double nd = d.Donors[i];
        const double na = d.Acceptors[i];
        // ∂ηn/∂ψ = 1, ∂ηn/∂φn = −1; ∂ηp/∂ψ = −1, ∂ηp/∂φp = 1.
        v.c = nd * donor.Fraction - na * acceptor.Fraction;
        v.dcPsi = nd * donor.Slope + na * acceptor.Slope;
        v.dcElectron = -nd * donor.Slope;
        v.dcHole = -na * acceptor.Slope;
    } else {
        v.c = j.DopingCharge[i];
    }
    return v;
}

NodeValues AtNode(const DiscreteState& s, const std::vector<double>& u, int i)
{
    const ScaledJunction& j = s.Junction;
    const double psi = u[Index(i, Psi)];
    const double electronFermi = ElectronReference(s, i) + u[Index(i, ElectronRow)];
    const double holeFermi = HoleReference(s, i) + u[Index(i, HoleRow)];
    return j.Device.Any() ? ModelNode(j, psi, electronFermi, holeFermi, i)
                          : TextbookNode(j, psi, electronFermi, holeFermi, i);
}

// The Scharfetter–Gummel fluxes of cell k with their derivatives, in the
// quasi-Fermi form of the header.
struct CellFluxes {
    // The Psi members are derivatives by ψ at the cell's left and right node; jnLeft and jnRight
    // are by φn, jpLeft and jpRight by φp.
    double jn, jnPsiLeft, jnPsiRight, jnLeft, jnRight;
    double jp, jpPsiLeft, jpPsiRight, jpLeft, jpRight;
};

// Velocity saturation of a cell's diffusivity (Mobility.h) at its field
// F = |a|/h, and the logarithm's derivative in a: d ln/d ln F divided by a.
struct Saturation {
    double factor;
    double logSlope;
};
Saturation SaturationOf(double a, double logStep, double logCriticalStep, double beta)
{
    const materialmodels::SaturationFactor s = materialmodels::VelocitySaturationFactor(logStep - logCriticalStep, beta);
    return {s.Factor, s.LogSlope / a};
}

CellFluxes OnCell(const DiscreteState& s, const std::vector<double>& u, const NodeValues& left,
                  const NodeValues& right, int k)
{
    const ScaledJunction& j = s.Junction;
    const DeviceFields& d = j.Device;
    const double a = u[Index(k + 1, Psi)] - u[Index(k, Psi)];
    // The step of ln ni: zero, and both arguments a, for a uniform ni. A
    // degenerate band adds the step of its ln γ to its carrier's.
    const double band = j.LogIntrinsicDensity[k + 1] - j.LogIntrinsicDensity[k];
    const double an =
        d.FermiDirac ? a + ((j.LogIntrinsicDensity[k + 1] + right.gn) - (j.LogIntrinsicDensity[k] + left.gn))
                     : a + band;
    const double ap =
        d.FermiDirac ? a - ((j.LogIntrinsicDensity[k + 1] + right.gp) - (j.LogIntrinsicDensity[k] + left.gp))
                     : a - band;
    const BernoulliPair bn = Bernoulli(an);
    const BernoulliPair bp = an == ap ? bn : Bernoulli(ap);
    const double en = std::expm1((u[Index(k, ElectronRow)] - u[Index(k + 1, ElectronRow)]) +
                                 (ElectronReference(s, k) - ElectronReference(s, k + 1)));
    const double ep = std::expm1((u[Index(k + 1, HoleRow)] - u[Index(k, HoleRow)]) +
                                 (HoleReference(s, k + 1) - HoleReference(s, k)));
    double kn = j.ElectronDiffusivity[k] / j.Cell[k];
    double kp = j.HoleDiffusivity[k] / j.Cell[k];

    CellFluxes f;
    if (!d.Any()) {
        f.jn = kn * left.n * bn.minus * en;
        f.jnPsiLeft = kn * en * left.n * (bn.minus + bn.minusSlope);
        f.jnPsiRight = -kn * en * left.n * bn.minusSlope;
        f.jnLeft = kn * bn.minus * left.n;
        f.jnRight = -kn * right.n * bn.plus;

        f.jp = -kp * left.p * bp.plus * ep;
        f.jpPsiLeft = kp * ep * left.p * (bp.plus + bp.plusSlope);
        f.jpPsiRight = -kp * ep * left.p * bp.plusSlope;
        f.jpLeft = kp * bp.plus * left.p;
        f.jpRight = -kp * right.p * bp.minus;
        return f;
    }

    Saturation electronSaturation{1.0, 0.0};
    Saturation holeSaturation{1.0, 0.0};
    if (d.FieldMobility && a != 0.0) {
        const double logStep = std::log(std::fabs(a));
        electronSaturation = SaturationOf(a, logStep, d.LogElectronCriticalStep[k], d.ElectronBeta);
        holeSaturation = SaturationOf(a, logStep, d.LogHoleCriticalStep[k], d.HoleBeta);
        kn *= electronSaturation.factor;
        kp *= holeSaturation.factor;
    }
    // With sn, sp the nodes' slopes of ln n and ln p: ∂an/∂ψ_k = −sn_k,
    // ∂an/∂ψ_k+1 = sn_k+1, ∂an/∂φn_k = sn_k − 1, ∂an/∂φn_k+1 = 1 − sn_k+1, and
    // for ap the same with sp and the signs of ψ; the flux's slope in its
    // argument is ∂jn/∂an = −kn·n_k·en·B'(−an), ∂jp/∂ap = −kp·p_k·ep·B'(ap).
    const double jnArgument = -kn * en * left.n * bn.minusSlope;
    const double jpArgument = -kp * ep * left.p * bp.plusSlope;
    f.jn = kn * left.n * bn.minus * en;
    f.jnPsiLeft = kn * en * left.n * (bn.minus + bn.minusSlope) * left.sn;
    f.jnPsiRight = jnArgument * right.sn;
    f.jnLeft = kn * bn.minus * left.n * (en + 1 - left.sn * en) + jnArgument * (left.sn - 1);
    f.jnRight = -kn * right.n * bn.plus + jnArgument * (1 - right.sn);

    f.jp = -kp * left.p * bp.plus * ep;
    f.jpPsiLeft = kp * ep * left.p * (bp.plus + bp.plusSlope) * left.sp;
    f.jpPsiRight = jpArgument * right.sp;
    f.jpLeft = kp * bp.plus * left.p * (ep + 1 - left.sp * ep) + jpArgument * (left.sp - 1);
    f.jpRight = -kp * right.p * bp.minus + jpArgument * (1 - right.sp);

    // The saturated diffusivity depends on a = ψ_k+1 − ψ_k.
    f.jnPsiRight += f.jn * electronSaturation.logSlope;
    f.jnPsiLeft -= f.jn * electronSaturation.logSlope;
    f.jpPsiRight += f.jp * holeSaturation.logSlope;
    f.jpPsiLeft -= f.jp * holeSaturation.logSlope;
    return f;
}

// Adds to the residual and, when asked for, to the Jacobian and to ∂F/∂V.
class Assembly {
public:
    Assembly(const DiscreteState& state, std::vector<double>& residual, BandMatrix* jacobian,
             std::vector<double>* biasSlope)
        : state_(state), residual_(residual), jacobian_(jacobian), biasSlope_(biasSlope)
    {
    }
    void Value(int row, double value) { residual_[row] += value; }
    void Slope(int row, int column, double value)
    {
        if (jacobian_) jacobian_->At(row, column) += value;
        if (biasSlope_ && FollowsBias(state_, column)) (*biasSlope_)[row] += value;
    }

private:
    const DiscreteState& state_;
    std::vector<double>& residual_;
    BandMatrix* jacobian_;
    std::vector<double>* biasSlope_;
};

// The assembly's pairs: into both continuity equations of the node.
class PairsIntoEquations final : public PairGeneration {
public:
    PairsIntoEquations(const DiscreteState& state, std::vector<double>& residual, BandMatrix* jacobian,
                       std::vector<double>* biasSlope)
        : out_(state, residual, jacobian, biasSlope), jacobian_(jacobian), wantsSlopes_(jacobian || biasSlope)
    {
    }
    void AddPairs(int node, double pairs) override
    {
        out_.Value(Index(node, ElectronRow), pairs);
        out_.Value(Index(node, HoleRow), -pairs);
    }
    void AddSlope(int node, int unknown, double slope) override
    {
        for (const int row : {Index(node, ElectronRow), Index(node, HoleRow)})
            if (jacobian_ && !jacobian_->InBand(row, unknown))
                throw BandwellError("生成項の微分がヤコビ行列の帯の外にあります");
        out_.Slope(Index(node, ElectronRow), unknown, slope);
        out_.Slope(Index(node, HoleRow), unknown, -slope);
    }
    bool WantsSlopes() const override { return wantsSlopes_; }

private:
    Assembly out_;
    BandMatrix* jacobian_;
    bool wantsSlopes_;
};

// The pairs of the nodes between the contacts, summed, with the slopes of
// the sum: what the generation takes from the terminal current.
class PairsInTotal final : public PairGeneration {
public:
    PairsInTotal(const DiscreteState& state, std::vector<double>* slope, double* biasSlope)
        : state_(state), slope_(slope), biasSlope_(biasSlope)
    {
    }
    void AddPairs(int node, double pairs) override
    {
        if (Inside(node)) total_ += pairs;
    }
    void AddSlope(int node, int unknown, double slope) override
    {
        if (!Inside(node)) return;
        if (slope_) (*slope_)[unknown] += slope;
        if (biasSlope_ && FollowsBias(state_, unknown)) *biasSlope_ += slope;
    }
    bool WantsSlopes() const override { return slope_ || biasSlope_; }
    double Total() const { return total_; }

private:
    bool Inside(int node) const { return node > 0 && node + 1 < state_.Junction.Nodes(); }

    const DiscreteState& state_;
    std::vector<double>* slope_;
    double* biasSlope_;
    double total_ = 0.0;
};

// Whether `unknown` at contact node `node` is the minority carrier's
// potential of a contact with a finite surface recombination velocity.
bool FreeAtContact(const DiscreteState& s, int node, int unknown)
{
    if (node == 0) return unknown == ElectronRow && std::isfinite(s.Junction.PContactVelocity);
    return unknown == HoleRow && std::isfinite(s.Junction.NContactVelocity);
}

// The minority carriers leaving through a contact of finite surface
// recombination velocity S. At the p contact, whose holes and ψ hold their
// contact values, n = n0·exp(ψ − ψc − V − u) with u the electron offset
// (φn = V + u there) and ψc + V the contact's ψ; electrons leaving towards
// −x carry jn(−½) = S·(n − n0) = S·n0·expm1(ψ − ψc − V − u), which the
// electron equation jn(½) − jn(−½) − r·W + g = 0 takes off. At the n contact
// p = p0·exp(u − (ψ − ψn)), holes leaving towards +x carry
// jp(N − ½) = S·p0·expm1(u − (ψ − ψn)), added to the hole equation
// jp(N − ½) − jp(N − 3/2) + r·W − g = 0. Both vanish in equilibrium exactly.
void AddSurfaceRecombination(const DiscreteState& s, const std::vector<double>& u, Assembly& out)
{
    const ScaledJunction& j = s.Junction;
    if (std::isfinite(j.PContactVelocity)) {
        const double n0 = std::exp(j.PContactPotential + j.LogIntrinsicDensity[0]);
        const double excess = std::expm1(u[Index(0, Psi)] - j.PContactPotential - s.Bias - u[Index(0, ElectronRow)]);
        const double n = n0 * (excess + 1);
        out.Value(Index(0, ElectronRow), -j.PContactVelocity * n0 * excess);
        out.Slope(Index(0, ElectronRow), Index(0, Psi), -j.PContactVelocity * n);
        out.Slope(Index(0, ElectronRow), Index(0, ElectronRow), j.PContactVelocity * n);
    }
    if (std::isfinite(j.NContactVelocity)) {
        const int last = j.Nodes() - 1;
        const double p0 = std::exp(j.LogIntrinsicDensity[last] - j.NContactPotential);
        const double excess = std::expm1(u[Index(last, HoleRow)] - (u[Index(last, Psi)] - j.NContactPotential));
        const double p = p0 * (excess + 1);
        out.Value(Index(last, HoleRow), j.NContactVelocity * p0 * excess);
        out.Slope(Index(last, HoleRow), Index(last, HoleRow), j.NContactVelocity * p);
        out.Slope(Index(last, HoleRow), Index(last, Psi), -j.NContactVelocity * p);
    }
}

}  // namespace

bool FollowsBias(const DiscreteState& state, int index)
{
    const int node = index / UnknownsPerNode;
    const int unknown = index % UnknownsPerNode;
    if (unknown == HoleRow) return node + 1 < state.Junction.Nodes();
    return unknown == ElectronRow && node == 0;
}

std::vector<double> NeutralGuess(const ScaledJunction& junction)
{
    std::vector<double> u(UnknownsPerNode * junction.Nodes(), 0.0);
    // n − p = N with n·p = ni²: ψ = asinh(N/(2·ni)).
    for (int i = 0; i < junction.Nodes(); ++i)
        u[Index(i, Psi)] =
            std::asinh(junction.DopingCharge[i] / junction.Volume[i] / 2 / junction.IntrinsicDensity[i]);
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

Carriers CarriersAt(const DiscreteState& state, const std::vector<double>& unknowns, int node)
{
    const NodeValues v = AtNode(state, unknowns, node);
    return {v.n, v.p};
}

void AssembleEquations(const DiscreteState& state, const std::vector<double>& u, std::vector<double>& residual,
                       BandMatrix* jacobian, std::vector<double>* biasSlope)
{
    const ScaledJunction& j = state.Junction;
    const int nodes = j.Nodes();
    residual.assign(u.size(), 0.0);
    if (jacobian) jacobian->SetZero();
    if (biasSlope) biasSlope->assign(u.size(), 0.0);
    Assembly out(state, residual, jacobian, biasSlope);

    NodeValues left = AtNode(state, u, 0);
    for (int i = 0; i < nodes; ++i) {
        const NodeValues& v = left;
        const double volume = j.Volume[i];
        const double w = state.RecombinationVolume[i];
        out.Value(Index(i, Psi), (v.p - v.n) * volume + v.c);
        if (j.Device.Any()) {
            out.Slope(Index(i, Psi), Index(i, Psi), -(v.p * v.sp + v.n * v.sn) * volume + v.dcPsi);
            out.Slope(Index(i, Psi), Index(i, ElectronRow), v.n * v.sn * volume + v.dcElectron);
            out.Slope(Index(i, Psi), Index(i, HoleRow), v.p * v.sp * volume + v.dcHole);
        } else {
            out.Slope(Index(i, Psi), Index(i, Psi), -(v.p + v.n) * volume);
            out.Slope(Index(i, Psi), Index(i, ElectronRow), v.n * volume);
            out.Slope(Index(i, Psi), Index(i, HoleRow), v.p * volume);
        }

        out.Value(Index(i, ElectronRow), -v.r * w);
        out.Slope(Index(i, ElectronRow), Index(i, Psi), -v.drPsi * w);
        out.Slope(Index(i, ElectronRow), Index(i, ElectronRow), -v.drElectron * w);
        out.Slope(Index(i, ElectronRow), Index(i, HoleRow), -v.drHole * w);
        out.Value(Index(i, HoleRow), v.r * w);
        out.Slope(Index(i, HoleRow), Index(i, Psi), v.drPsi * w);
        out.Slope(Index(i, HoleRow), Index(i, ElectronRow), v.drElectron * w);
        out.Slope(Index(i, HoleRow), Index(i, HoleRow), v.drHole * w);
        if (i + 1 == nodes) break;

        // The cell to the right: what leaves node i enters node i + 1.
        const NodeValues right = AtNode(state, u, i + 1);
        const int k = i;
        const CellFluxes f = OnCell(state, u, v, right, k);
        const double field = (u[Index(k + 1, Psi)] - u[Index(k, Psi)]) / j.Cell[k];
        const double g = 1.0 / j.Cell[k];
        for (int side = 0; side < 2; ++side) {
            const int node = k + side;
            const double sign = side == 0 ? 1.0 : -1.0;
            out.Value(Index(node, Psi), sign * field);
            out.Slope(Index(node, Psi), Index(k, Psi), -sign * g);
            out.Slope(Index(node, Psi), Index(k + 1, Psi), sign * g);

            out.Value(Index(node, ElectronRow), sign * f.jn);
            out.Slope(Index(node, ElectronRow), Index(k, Psi), sign * f.jnPsiLeft);
            out.Slope(Index(node, ElectronRow), Index(k + 1, Psi), sign * f.jnPsiRight);
            out.Slope(Index(node, ElectronRow), Index(k, ElectronRow), sign * f.jnLeft);
            out.Slope(Index(node, ElectronRow), Index(k + 1, ElectronRow), sign * f.jnRight);

            out.Value(Index(node, HoleRow), sign * f.jp);
            out.Slope(Index(node, HoleRow), Index(k, Psi), sign * f.jpPsiLeft);
            out.Slope(Index(node, HoleRow), Index(k + 1, Psi), sign * f.jpPsiRight);
            out.Slope(Index(node, HoleRow), Index(k, HoleRow), sign * f.jpLeft);
            out.Slope(Index(node, HoleRow), Index(k + 1, HoleRow), sign * f.jpRight);
        }
        left = right;
    }

    if (!state.Generation.empty()) {
        PairsIntoEquations pairs(state, residual, jacobian, biasSlope);
        for (const auto& term : state.Generation) term->Add(state, u, pairs);
    }

    if (state.Step) {
        // (Q(u) − Q_prev)/Δt and its derivative M/Δt.
        const std::vector<double> stored = StoredCarriers(state, u);
        for (std::size_t row = 0; row < u.size(); ++row)
            out.Value(static_cast<int>(row), (stored[row] - state.Step->Previous[row]) / state.Step->Length);
        const MassMatrix mass = AssembleMass(state, u);
        for (int i = 0; i < nodes; ++i)
            for (int row = 0; row < UnknownsPerNode; ++row)
                for (int column = 0; column < UnknownsPerNode; ++column)
                    if (const double m = mass.At(i, row, column); m != 0.0)
                        out.Slope(Index(i, row), Index(i, column), m / state.Step->Length);
    }

    // The contacts: each unknown equals its contact value; only ψ at the p
    // contact moves with the bias. A minority carrier with a finite surface
    // recombination velocity keeps its continuity equation over the contact's
    // half control volume instead, with the flux through the surface.
    std::vector<double> contact = u;
    ApplyContacts(state, contact);
    for (int node : {0, nodes - 1}) {
        for (int unknown = 0; unknown < UnknownsPerNode; ++unknown) {
            const int row = Index(node, unknown);
            if (FreeAtContact(state, node, unknown)) continue;
            residual[row] = u[row] - contact[row];
            if (jacobian) jacobian->SetIdentityRow(row);
            if (biasSlope) (*biasSlope)[row] = row == Index(0, Psi) ? -1.0 : 0.0;
        }
    }
    AddSurfaceRecombination(state, u, out);
}

std::vector<double> StoredCarriers(const DiscreteState& state, const std::vector<double>& u)
{
    const int nodes = state.Junction.Nodes();
    std::vector<double> stored(u.size(), 0.0);
    for (int i = 1; i + 1 < nodes; ++i) {
        const NodeValues v = AtNode(state, u, i);
        stored[Index(i, ElectronRow)] = -state.Junction.Volume[i] * v.n;
        stored[Index(i, HoleRow)] = state.Junction.Volume[i] * v.p;
    }
    return stored;
}

MassMatrix AssembleMass(const DiscreteState& state, const std::vector<double>& u)
{
    const int nodes = state.Junction.Nodes();
    MassMatrix mass(nodes);
    // ∂n/∂ψ = sn·n, ∂n/∂φn = −sn·n; ∂p/∂ψ = −sp·p, ∂p/∂φp = sp·p (sn = sp = 1
    // for Boltzmann's statistics).
    for (int i = 1; i + 1 < nodes; ++i) {
        const NodeValues v = AtNode(state, u, i);
        const double volume = state.Junction.Volume[i];
        mass.At(i, ElectronRow, Psi) = -volume * v.n * v.sn;
        mass.At(i, ElectronRow, ElectronRow) = volume * v.n * v.sn;
        mass.At(i, HoleRow, Psi) = -volume * v.p * v.sp;
        mass.At(i, HoleRow, HoleRow) = volume * v.p * v.sp;
    }
    return mass;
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
    f.IonisedDoping.resize(nodes);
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
        f.IonisedDoping[i] = values[i].c;
    }
    for (int k = 0; k + 1 < nodes; ++k) {
        const CellFluxes c = OnCell(state, u, values[k], values[k + 1], k);
        f.ElectronFlux[k] = c.jn;
        f.HoleFlux[k] = c.jp;
    }
    return f;
}

double TerminalCurrentDensity(const DiscreteState& state, const std::vector<double>& u, std::vector<double>* slope,
                              double* biasSlope)
{
    // J = jn(½) + Σ (r·W_i − g_i) + jp(N − 3/2): the electron equations summed
    // over the nodes between the contacts telescope jn(N − 3/2) into the
    // electrons leaving at the p contact plus what recombines, so J is the
    // total current on the cell next to the n contact. Each term is a
    // minority flux or a rate, known to its own digits; the majority fluxes,
    // known only to the absolute accuracy of Newton's method, would drown a
    // current of 1e-40 A (77 K) in their rounding.
    const ScaledJunction& j = state.Junction;
    const int nodes = j.Nodes();
    if (slope) slope->assign(u.size(), 0.0);
    if (biasSlope) *biasSlope = 0.0;
    auto add = [&](int column, double value) {
        if (slope) (*slope)[column] += value;
        if (biasSlope && FollowsBias(state, column)) *biasSlope += value;
    };

    NodeValues left = AtNode(state, u, 0);
    NodeValues right = AtNode(state, u, 1);
    const CellFluxes first = OnCell(state, u, left, right, 0);
    double current = first.jn;
    add(Index(0, Psi), first.jnPsiLeft);
    add(Index(1, Psi), first.jnPsiRight);
    add(Index(0, ElectronRow), first.jnLeft);
    add(Index(1, ElectronRow), first.jnRight);
    for (int i = 1; i + 1 < nodes; ++i) {
        const NodeValues& v = right;
        const double w = state.RecombinationVolume[i];
        current += v.r * w;
        add(Index(i, Psi), v.drPsi * w);
        add(Index(i, ElectronRow), v.drElectron * w);
        add(Index(i, HoleRow), v.drHole * w);
        left = right;
        right = AtNode(state, u, i + 1);
    }
    const CellFluxes last = OnCell(state, u, left, right, nodes - 2);
    current += last.jp;
    add(Index(nodes - 2, Psi), last.jpPsiLeft);
    add(Index(nodes - 1, Psi), last.jpPsiRight);
    add(Index(nodes - 2, HoleRow), last.jpLeft);
    add(Index(nodes - 1, HoleRow), last.jpRight);

    if (!state.Generation.empty()) {
        std::vector<double> pairSlope;
        double pairBiasSlope = 0.0;
        if (slope) pairSlope.assign(u.size(), 0.0);
        PairsInTotal pairs(state, slope ? &pairSlope : nullptr, biasSlope ? &pairBiasSlope : nullptr);
        for (const auto& term : state.Generation) term->Add(state, u, pairs);
        current -= pairs.Total();
        if (slope)
            for (std::size_t i = 0; i < u.size(); ++i) (*slope)[i] -= pairSlope[i];
        if (biasSlope) *biasSlope -= pairBiasSlope;
    }
    return current;
}

CellCurrents CellCurrentsOf(const DiscreteState& state, const std::vector<double>& u, int cell)
{
    const CellFluxes f = OnCell(state, u, AtNode(state, u, cell), AtNode(state, u, cell + 1), cell);
    return {{f.jn, f.jnPsiLeft, f.jnPsiRight, f.jnLeft, f.jnRight}, {f.jp, f.jpPsiLeft, f.jpPsiRight, f.jpLeft, f.jpRight}};
}
