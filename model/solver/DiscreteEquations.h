#pragma once

#include "BandMatrix.h"
#include "ScaledJunction.h"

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
//   n = exp(ψ − φn),  p = exp(φp − ψ)
//   Poisson at node i:   Σ (ψ_k+1 − ψ_k)/h_k over its two cells + (p − n)·V_i + ∫N = 0
//   electrons:           jn(i+½) − jn(i−½) − r·V_i = 0   (dJn/dx = q·R)
//   holes:               jp(i+½) − jp(i−½) + r·V_i = 0   (dJp/dx = −q·R)
//   r = (n·p − 1) / (τp·(n + 1) + τn·(p + 1)), Shockley–Read–Hall with a midgap trap
//
// The Scharfetter–Gummel fluxes on a cell of length h with a = ψ_k+1 − ψ_k,
// written with the quasi-Fermi potentials so that no drift cancels a
// diffusion (a zero current is exactly zero, a small one keeps its digits):
//   jn = (Dn/h)·n_k·B(−a)·expm1(φn_k − φn_k+1)   (Jn = q·µn·n·E + q·Dn·dn/dx)
//   jp = −(Dp/h)·p_k·B(a)·expm1(φp_k+1 − φp_k)  (Jp = q·µp·p·E − q·Dp·dp/dx)
// Both are the classic n_k+1·B(a) − n_k·B(−a) forms rearranged exactly.
// The contact nodes hold their values: ψ of the neutral equilibrium and
// φn = φp = the contact's potential.

constexpr int UnknownsPerNode = 3;
// Each equation couples its node with the two next to it. The hole
// equation reaches back to the ψ of the node before (5 places) and every
// equation forward to the same unknown of the node after (3 places).
constexpr int LowerBands = 5;
constexpr int UpperBands = 3;

struct DiscreteState {
    const ScaledJunction& Junction;
    const std::vector<double>& RecombinationVolume;
    double Bias;  // in units of Vt
};

// The unknowns at equilibrium before Poisson's equation is solved: neutral
// everywhere, both quasi-Fermi potentials 0.
std::vector<double> NeutralGuess(const ScaledJunction& junction);

// The residual of every equation and, when `jacobian` is given, its
// derivatives with respect to the unknowns.
void AssembleEquations(const DiscreteState& state, const std::vector<double>& unknowns,
                       std::vector<double>& residual, BandMatrix* jacobian);

// Puts the contact values of the bias into the unknowns.
void ApplyContacts(const DiscreteState& state, std::vector<double>& unknowns);

// Carrier densities, quasi-Fermi potentials and rates, node by node and cell
// by cell, in scaled units.
struct DiscreteFields {
    std::vector<double> ElectronQuasiFermi;  // φn
    std::vector<double> HoleQuasiFermi;      // φp
    std::vector<double> Electrons;           // n
    std::vector<double> Holes;               // p
    std::vector<double> Recombination;       // r at each node
    std::vector<double> ElectronFlux;        // jn on each cell
    std::vector<double> HoleFlux;            // jp on each cell
};
DiscreteFields EvaluateFields(const DiscreteState& state, const std::vector<double>& unknowns);

// The total current density on the cell next to the n contact.
double TerminalCurrentDensity(const DiscreteState& state, const std::vector<double>& unknowns);
