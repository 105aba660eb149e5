#pragma once

#include "BandMatrix.h"
#include "DiscreteEquations.h"

#include <sundials/sundials_matrix.h>

#include <vector>

struct DriftDiffusionInputs;
struct ScaledJunction;

// Where a node's unknown sits in the unknowns y of TransientEquations: y[0]
// is the p contact's potential, then the solver's order (ψ, φn, φp per node).
namespace transient {
constexpr int Psi = 0;
constexpr int Electron = 1;
constexpr int Hole = 2;
constexpr int At(int node, int unknown) { return 1 + UnknownsPerNode * node + unknown; }
}  // namespace transient

// The switching circuit's differential-algebraic equations F(t, y, ẏ) = 0 in
// the form SUNDIALS IDA integrates, in the units of ScaledJunction.
//
// The unknowns y: first the p contact's potential Vc, then the solver's
// unknowns node by node (DiscreteEquations.h), except that the quasi-Fermi
// potentials the solver keeps as offsets from the bias (every hole's but at
// the n contact, the electrons' at the p contact) are held as the potentials
// themselves. In these unknowns the bias enters no equation but the contact
// rows of the p contact, so the Jacobian stays banded, and the stored
// carriers V·n, V·p depend on the unknowns of their node alone: the mass
// matrix needs no column for the bias (in the solver's offsets every hole's
// store would move with V̇c, ∂Q/∂Vc = V·p in each hole row).
//
// The first equation is the circuit's, at the p contact's cell:
//   λ(t) − Vc − ρ·(jn + jp − d/dt (ψ1 − ψ0)/h0) = 0,  λ = Vs/Vt, ρ = R·A·(current unit)/Vt,
// the conduction and the displacement current of cell 0 (scaled, ε·∂E/∂t is
// −d/dt of ψ's slope, the length unit being the Debye length). The rest are
// the solver's equations with F += M·ẏ, the stored carriers' rates.
class TransientEquations {
public:
    static constexpr int LowerBands = ::LowerBands;  // the solver's, shifted by one with y
    static constexpr int UpperBands = 6;             // the circuit's row reaches φp of node 1

    // The source steps from `before` to `after` (units of Vt) as a half
    // cosine over −rise/2 … rise/2. `inputs` choose where the junction
    // recombines (and must outlive the equations).
    TransientEquations(const ScaledJunction& junction, const DriftDiffusionInputs& inputs, double rho, double before,
                       double after, double rise);

    int Size() const { return size_ + 1; }
    double Source(double t) const;  // λ(t)
    // The discrete state at the contact potential `contact` (kept until the
    // next call). Where the depletion region does not recombine its extent
    // follows the contact's potential, as in the steady solver (outside the
    // Jacobian): with the extent of the start the reverse-biased run would
    // go on generating between the forward and the reverse depletion edges
    // and settle far above the steady reverse current it must reach.
    DiscreteState StateAt(double contact);
    // The solver's unknowns from y (kept until the next call).
    const std::vector<double>& Offsets(const double* y);
    // y from the solver's unknowns at the contact potential `contact`.
    void FromSolver(const std::vector<double>& offsets, double contact, double* y) const;

    // IDA's error weights: 1/tolerance on Vc and every ψ; on a quasi-Fermi
    // potential that times least + (1 − least)·c/(c + floor), its carrier's
    // share above the floor. δc/c = ±δφ, so a carrier below the floor (swept
    // out of a reverse-biased region, where its potential is ill-determined
    // and carries no charge or current) is held only to tolerance/least: a
    // potential held to nothing drifts from step to step until its density
    // under- or overflows and the Newton corrections no longer converge.
    void ErrorWeights(const double* y, double* w, double tolerance, double floor, double least) const;
    void Residual(double t, const double* y, const double* yp, double* f);
    // ∂F/∂y + cj·∂F/∂ẏ into a SUNDIALS band matrix of Size(), UpperBands, LowerBands.
    void Jacobian(double cj, const double* y, const double* yp, SUNMatrix out);

private:
    const ScaledJunction& junction_;
    const DriftDiffusionInputs& inputs_;
    std::vector<double> volume_;
    double volumeContact_;  // the contact potential volume_ belongs to
    double rho_, before_, after_, rise_;
    int size_;
    std::vector<char> follows_;
    std::vector<double> offsets_;
    std::vector<double> residual_;
    BandMatrix jacobian_;
};
