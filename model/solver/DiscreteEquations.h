#pragma once

#include "BandMatrix.h"
#include "GenerationTerm.h"
#include "MassMatrix.h"
#include "ScaledJunction.h"

#include <memory>
#include <span>
#include <vector>

// The box (finite-volume) discretisation of Poisson's equation and the two
// continuity equations on the mesh, in the units of ScaledJunction.
//
// Unknowns, three per node and interleaved so that the Jacobian is banded:
// ψ, then the electron and hole
// quasi-Fermi potentials φn, φp, each stored as its offset from the
// potential of the contact where its carrier is the majority (φn from the n
// contact's 0, φp from the p contact's bias; each offset is zero at both
// contacts). Where a carrier is plentiful its quasi-Fermi potential then
// stays near that contact's, and the small differences that carry the
// current keep their digits; where it changes by up to the bias, the
// carrier is scarce and the rounding of the bias carries no weight.
//
// With the junction's fields (ScaledJunction) at node i: ni = exp(l_i) the
// effective intrinsic density, τn, τp the lifetimes, V_i the control volume,
// W_i its part that recombines; on cell k: Dn, Dp and the length h_k.
//
//   n = ni·exp(ψ − φn),  p = ni·exp(φp − ψ)
//   Poisson at node i:   Σ (ψ_k+1 − ψ_k)/h_k over its two cells + (p − n)·V_i + ∫N = 0
//   electrons:           jn(i+½) − jn(i−½) − r·W_i + g_i − Q'n_i = 0   (dJn/dx = q·(R − G + ∂n/∂t))
//   holes:               jp(i+½) − jp(i−½) + r·W_i − g_i + Q'p_i = 0   (dJp/dx = −q·(R − G + ∂p/∂t))
//   r = (n·p − ni²) / (τp·(n + ni) + τn·(p + ni)), Shockley–Read–Hall with a midgap trap
//   g_i: the pairs the generation terms generate in V_i per unit time (none by default)
//   Q'n_i = V_i·∂n/∂t, Q'p_i = V_i·∂p/∂t: zero in a steady state
//
// The Scharfetter–Gummel fluxes on a cell of length h with a = ψ_k+1 − ψ_k,
// written with the quasi-Fermi potentials so that no drift cancels a
// diffusion (a zero current is exactly zero, a small one keeps its digits):
//   jn = (Dn/h)·n_k·B(−an)·expm1(φn_k − φn_k+1)   (Jn = q·µn·n·E + q·Dn·dn/dx)
//   jp = −(Dp/h)·p_k·B(ap)·expm1(φp_k+1 − φp_k)  (Jp = q·µp·p·E − q·Dp·dp/dx)
// with an = a + (l_k+1 − l_k) and ap = a − (l_k+1 − l_k): a varying ni acts
// on each carrier as a potential of its own (an = ap = a for a uniform one).
// Both are the classic n_k+1·B(an) − n_k·B(−an) forms rearranged exactly.
// The contact nodes hold their values: ψ of the neutral equilibrium and
// φn = φp = the contact's potential.
//
// What analyses build on (each reproduces the steady state with ohmic
// contacts when unused):
//  - DiscreteState::Generation: terms adding g_i (GenerationTerm.h);
//  - AssembleEquations' biasSlope: ∂F/∂V, the residual's derivative in the
//    p contact's potential, for small-signal solves (below) and for
//    back-solves of a changed source;
//  - StoredCarriers Q(u) and AssembleMass M = ∂Q/∂u: the time derivatives
//    enter as F(u) + M(u)·u̇ (the form of a DAE solver such as IDA), or,
//    with DiscreteState::Step, as the backward-Euler step F(u) + (Q(u) − Q_prev)/Δt;
//  - TerminalCurrentDensity's slopes: δj = ∂j/∂u·δu + ∂j/∂V·δV of the
//    steady current, which a driven contact (ContactDrive.h) adds as one
//    more equation.
//
// The small-signal system about a steady solution, for δV·exp(jωt) on the p
// contact (SmallSignalResponse.h solves it):
//   (J + jω·M)·δu = −(∂F/∂V + jω·∂Q/∂V)·δV
//   δj = ∂j/∂u·δu + ∂j/∂V·δV + jω·(∂S/∂u·δu + ∂S/∂V·δV)
//   S = Σ V_i·n_i − (ψ_N−1 − ψ_N−2)/h over the nodes between the contacts
// The hole offsets follow the bias (FollowsBias), so the stored holes move
// with V itself: ∂Q/∂V is the sum of M's columns of those unknowns.
// TerminalCurrentDensity is the steady current; the identity it is built on
// drops the electrons the continuity equations store, so the total current
// on the last cell adds their rate, Σ V_i·∂n_i/∂t (minus the electron rows
// of Q'), and the cell's displacement current ε·∂E/∂t: S's time derivative.
// Under DiscreteState::Step it is still the steady form.

constexpr int UnknownsPerNode = 3;
// Each equation couples its node with the two next to it. The hole
// equation reaches back to the ψ of the node before (5 places) and every
// equation forward to the same unknown of the node after (3 places); one
// more upper band lets a generation term of a node read every unknown of
// both neighbours (impact ionisation reads the fluxes of both cells): the
// electron equation then reaches φp of the node after (4 places). The band's
// extra zeros leave the LU factors as they were.
constexpr int LowerBands = 5;
constexpr int UpperBands = 4;

enum class Unknown { Potential = 0, ElectronQuasiFermi = 1, HoleQuasiFermi = 2 };
inline int UnknownIndex(int node, Unknown unknown) { return UnknownsPerNode * node + static_cast<int>(unknown); }

// One backward-Euler step of length Length (in the junction's time unit)
// from stored carriers Previous (StoredCarriers at the step's start).
struct TimeStep {
    double Length = 0.0;
    std::vector<double> Previous;
};

struct DiscreteState {
    const ScaledJunction& Junction;
    const std::vector<double>& RecombinationVolume;
    double Bias;  // the p contact's potential, in units of Vt
    std::span<const std::shared_ptr<const GenerationTerm>> Generation = {};
    const TimeStep* Step = nullptr;  // none: the steady state
};

// The unknowns at equilibrium before Poisson's equation is solved: neutral
// everywhere, both quasi-Fermi potentials 0.
std::vector<double> NeutralGuess(const ScaledJunction& junction);

// The residual F of every equation and, when given, its derivatives with
// respect to the unknowns (`jacobian`) and to state.Bias (`biasSlope`).
void AssembleEquations(const DiscreteState& state, const std::vector<double>& unknowns,
                       std::vector<double>& residual, BandMatrix* jacobian,
                       std::vector<double>* biasSlope = nullptr);

// Puts the contact values of the bias into the unknowns.
void ApplyContacts(const DiscreteState& state, std::vector<double>& unknowns);

// Whether the quasi-Fermi potential of unknown `index` is its offset from
// the bias: then it moves with the bias, and ∂F/∂V of every equation but the
// contacts' is the sum of the Jacobian's columns of these unknowns.
bool FollowsBias(const DiscreteState& state, int index);

// n and p at a node, in the density unit.
struct Carriers {
    double n;
    double p;
};
Carriers CarriersAt(const DiscreteState& state, const std::vector<double>& unknowns, int node);

// The carriers the continuity equations store, row by row: −V_i·n_i in the
// electron equation's row and V_i·p_i in the hole equation's (with the signs
// of the equations above, the time derivative adds Q'(u) = M·u̇ to F);
// zero in Poisson's and the contacts' rows.
std::vector<double> StoredCarriers(const DiscreteState& state, const std::vector<double>& unknowns);
// M = ∂Q/∂u, one 3 × 3 block per node.
MassMatrix AssembleMass(const DiscreteState& state, const std::vector<double>& unknowns);

// Carrier densities, quasi-Fermi potentials and rates, node by node and cell
// by cell, in scaled units.
struct DiscreteFields {
    std::vector<double> ElectronQuasiFermi;  // φn
    std::vector<double> HoleQuasiFermi;      // φp
    std::vector<double> Electrons;           // n
    std::vector<double> Holes;               // p
    std::vector<double> Recombination;       // r at each node
    std::vector<double> IonisedDoping;       // Nd+ − Na− over each control volume (the doping without the models)
    std::vector<double> ElectronFlux;        // jn on each cell
    std::vector<double> HoleFlux;            // jp on each cell
};
DiscreteFields EvaluateFields(const DiscreteState& state, const std::vector<double>& unknowns);

// The total current density through the device, jn + jp on the cell next to
// the n contact where the equations hold, formed as the electrons leaving
// at the p contact plus the recombination less the generation between the
// contacts plus the holes leaving at the n contact (see the .cpp); when
// given, its derivatives with respect to the unknowns and to state.Bias.
// Only where nothing changes with time: the stored electrons' rate and the
// displacement current are not in it (see the small-signal system above).
double TerminalCurrentDensity(const DiscreteState& state, const std::vector<double>& unknowns,
                              std::vector<double>* slope = nullptr, double* biasSlope = nullptr);

// The Scharfetter–Gummel fluxes of cell k (nodes k, k + 1) with their
// derivatives in ψ and the carrier's quasi-Fermi offset at both nodes, as the
// assembly forms them: for terms that read the currents (impact ionisation).
struct CellFlux {
    double Value;
    double PotentialLeft, PotentialRight;  // ∂/∂ψ_k, ∂/∂ψ_k+1
    double Left, Right;                    // ∂/∂(the carrier's offset) at k, k + 1
};
struct CellCurrents {
    CellFlux Electron;  // jn
    CellFlux Hole;      // jp
};
CellCurrents CellCurrentsOf(const DiscreteState& state, const std::vector<double>& unknowns, int cell);
