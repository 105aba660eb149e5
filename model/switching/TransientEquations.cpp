#include "TransientEquations.h"

#include "Bernoulli.h"
#include "DriftDiffusionInputs.h"
#include "MassMatrix.h"
#include "ScaledJunction.h"

#include <sunmatrix/sunmatrix_band.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using namespace transient;
constexpr int ContactRow = 0;  // y[0]: Vc and the circuit's equation

// The fluxes of cell 0 with their derivatives in the unknowns (ψ, φn, φp) of
// nodes 0 and 1 as potentials, in the Scharfetter–Gummel form of
// DiscreteEquations.h.
struct ContactCell {
    double jn, jp;
    double dn[6], dp[6];  // ∂/∂(ψ0, φn0, φp0, ψ1, φn1, φp1)
};

ContactCell ContactCellFluxes(const ScaledJunction& j, const double* y)
{
    const double psi0 = y[At(0, Psi)], fn0 = y[At(0, Electron)], fp0 = y[At(0, Hole)];
    const double psi1 = y[At(1, Psi)], fn1 = y[At(1, Electron)], fp1 = y[At(1, Hole)];
    const double l0 = j.LogIntrinsicDensity[0];
    const double band = j.LogIntrinsicDensity[1] - l0;
    const double a = psi1 - psi0;
    const BernoulliPair bn = Bernoulli(a + band);
    const BernoulliPair bp = Bernoulli(a - band);
    const double n0 = std::exp((psi0 - fn0) + l0);
    const double p0 = std::exp((fp0 - psi0) + l0);
    const double en = std::expm1(fn0 - fn1);
    const double ep = std::expm1(fp1 - fp0);
    const double kn = j.ElectronDiffusivity[0] / j.Cell[0];
    const double kp = j.HoleDiffusivity[0] / j.Cell[0];
    ContactCell c{};
    // jn = kn·n0·B(−an)·expm1(φn0 − φn1)
    c.jn = kn * n0 * bn.minus * en;
    c.dn[0] = kn * en * n0 * (bn.minus + bn.minusSlope);
    c.dn[1] = kn * n0 * bn.minus;
    c.dn[3] = -kn * en * n0 * bn.minusSlope;
    c.dn[4] = -kn * n0 * bn.minus * (en + 1.0);
    // jp = −kp·p0·B(ap)·expm1(φp1 − φp0)
    c.jp = -kp * p0 * bp.plus * ep;
    c.dp[0] = kp * ep * p0 * (bp.plus + bp.plusSlope);
    c.dp[2] = kp * p0 * bp.plus;
    c.dp[3] = -kp * ep * p0 * bp.plusSlope;
    c.dp[5] = -kp * p0 * bp.plus * (ep + 1.0);
    return c;
}

}  // namespace

TransientEquations::TransientEquations(const ScaledJunction& junction, const DriftDiffusionInputs& inputs, double rho,
                                       double before, double after, double rise)
    : junction_(junction), inputs_(inputs), volume_(RecombinationVolumes(junction, inputs, 0.0)), volumeContact_(0.0),
      rho_(rho), before_(before), after_(after), rise_(rise), size_(UnknownsPerNode * junction.Nodes()),
      offsets_(size_), residual_(size_), jacobian_(size_, ::LowerBands, ::UpperBands)
{
    const DiscreteState state = StateAt(0.0);
    follows_.resize(size_);
    for (int k = 0; k < size_; ++k) follows_[k] = FollowsBias(state, k);
}

DiscreteState TransientEquations::StateAt(double contact)
{
    if (inputs_.Recombination != RecombinationRegion::Everywhere && contact != volumeContact_) {
        volume_ = RecombinationVolumes(junction_, inputs_, contact * junction_.ThermalVoltage);
        volumeContact_ = contact;
    }
    return DiscreteState{junction_, volume_, contact};
}

double TransientEquations::Source(double t) const
{
    if (t <= -rise_ / 2) return before_;
    if (t >= rise_ / 2) return after_;
    return before_ + (after_ - before_) * (1.0 - std::cos(std::numbers::pi * (t / rise_ + 0.5))) / 2;
}

const std::vector<double>& TransientEquations::Offsets(const double* y)
{
    for (int k = 0; k < size_; ++k) offsets_[k] = y[k + 1] - (follows_[k] ? y[0] : 0.0);
    return offsets_;
}

void TransientEquations::FromSolver(const std::vector<double>& offsets, double contact, double* y) const
{
    y[0] = contact;
    for (int k = 0; k < size_; ++k) y[k + 1] = offsets[k] + (follows_[k] ? contact : 0.0);
}

void TransientEquations::ErrorWeights(const double* y, double* w, double tolerance, double floor, double least) const
{
    w[ContactRow] = 1.0 / tolerance;
    for (int i = 0; i < junction_.Nodes(); ++i) {
        const double psi = y[At(i, Psi)], l = junction_.LogIntrinsicDensity[i];
        const double n = std::exp(psi - y[At(i, Electron)] + l), p = std::exp(y[At(i, Hole)] - psi + l);
        w[At(i, Psi)] = 1.0 / tolerance;
        w[At(i, Electron)] = (least + (1.0 - least) * n / (n + floor)) / tolerance;
        w[At(i, Hole)] = (least + (1.0 - least) * p / (p + floor)) / tolerance;
    }
}

void TransientEquations::Residual(double t, const double* y, const double* yp, double* f)
{
    const DiscreteState state = StateAt(y[0]);
    AssembleEquations(state, Offsets(y), residual_, nullptr);
    const MassMatrix mass = AssembleMass(state, offsets_);
    for (int k = 0; k < size_; ++k) f[k + 1] = residual_[k];
    for (int i = 1; i + 1 < junction_.Nodes(); ++i) {
        // F += M·ẏ: −V·∂n/∂t in the electrons' row, V·∂p/∂t in the holes'.
        f[At(i, Electron)] +=
            mass.At(i, Electron, Psi) * yp[At(i, Psi)] + mass.At(i, Electron, Electron) * yp[At(i, Electron)];
        f[At(i, Hole)] += mass.At(i, Hole, Psi) * yp[At(i, Psi)] + mass.At(i, Hole, Hole) * yp[At(i, Hole)];
    }
    const ContactCell cell = ContactCellFluxes(junction_, y);
    const double displacement = -(yp[At(1, Psi)] - yp[At(0, Psi)]) / junction_.Cell[0];
    f[ContactRow] = Source(t) - y[0] - rho_ * (cell.jn + cell.jp + displacement);
}

void TransientEquations::Jacobian(double cj, const double* y, const double* yp, SUNMatrix out)
{
    SUNMatZero(out);
    const DiscreteState state = StateAt(y[0]);
    AssembleEquations(state, Offsets(y), residual_, &jacobian_);
    // The solver's columns are those of y: an offset and its potential
    // differ by Vc alone, which enters only the p contact's rows.
    for (int r = 0; r < size_; ++r)
        for (int c = std::max(0, r - ::LowerBands); c <= std::min(size_ - 1, r + ::UpperBands); ++c)
            if (const double v = jacobian_.At(r, c); v != 0.0) SM_ELEMENT_B(out, r + 1, c + 1) += v;
    for (int unknown = 0; unknown < UnknownsPerNode; ++unknown) SM_ELEMENT_B(out, At(0, unknown), ContactRow) = -1.0;

    const MassMatrix mass = AssembleMass(state, offsets_);
    for (int i = 1; i + 1 < junction_.Nodes(); ++i) {
        const int psi = At(i, Psi), fn = At(i, Electron), fp = At(i, Hole);
        const double mnPsi = mass.At(i, Electron, Psi), mnN = mass.At(i, Electron, Electron);
        const double mpPsi = mass.At(i, Hole, Psi), mpP = mass.At(i, Hole, Hole);
        SM_ELEMENT_B(out, fn, psi) += cj * mnPsi;
        SM_ELEMENT_B(out, fn, fn) += cj * mnN;
        SM_ELEMENT_B(out, fp, psi) += cj * mpPsi;
        SM_ELEMENT_B(out, fp, fp) += cj * mpP;
        // The mass matrix moves with the unknowns: −V·n·(ψ̇ − φ̇n) has the
        // slopes of ln n (1, −1) times itself, V·p·(φ̇p − ψ̇) those of ln p.
        const double electronRate = mnPsi * yp[psi] + mnN * yp[fn];
        const double holeRate = mpPsi * yp[psi] + mpP * yp[fp];
        SM_ELEMENT_B(out, fn, psi) += electronRate;
        SM_ELEMENT_B(out, fn, fn) -= electronRate;
        SM_ELEMENT_B(out, fp, psi) -= holeRate;
        SM_ELEMENT_B(out, fp, fp) += holeRate;
    }

    const ContactCell cell = ContactCellFluxes(junction_, y);
    SM_ELEMENT_B(out, ContactRow, ContactRow) = -1.0;
    for (int m = 0; m < 6; ++m) SM_ELEMENT_B(out, ContactRow, 1 + m) = -rho_ * (cell.dn[m] + cell.dp[m]);
    const double h = junction_.Cell[0];
    SM_ELEMENT_B(out, ContactRow, At(1, Psi)) += cj * rho_ / h;
    SM_ELEMENT_B(out, ContactRow, At(0, Psi)) -= cj * rho_ / h;
}
