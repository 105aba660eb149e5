/*
 * Adds the electron-hole pairs made by impact ionisation, and their derivatives, to the generation
 * at each node. Add walks the cells, takes both carriers' currents from CellCurrentsOf and lets
 * Term turn each into a rate with its slopes. Everything is in scaled units except the call to
 * Rate, which works in V/m and 1/m.
 */
#include "ImpactIonisation.h"

#include "DiscreteEquations.h"
#include "ScaledJunction.h"

#include <cmath>

namespace {

// The slopes of one carrier's α·|j| on a cell, in scaled units.
struct CarrierTerm {
    double value = 0.0;
    double psiLeft = 0.0, psiRight = 0.0, left = 0.0, right = 0.0;
};

// α_s·|j| with α_s = α·L and E∥ = s·E, s = sign(j), E = −a/h in units of Vt/L:
//   ∂/∂ψ_k = α'·|j|·s/h + α·s·∂j/∂ψ_k,  ∂/∂ψ_k+1 = −α'·|j|·s/h + α·s·∂j/∂ψ_k+1,
//   ∂/∂φ = α·s·∂j/∂φ at both nodes, α' = dα_s/dE_s = Vt·dα/dE.
CarrierTerm Term(const IonisationCoefficients& coefficients, Carrier carrier, const CellFlux& flux, double a,
                 double h, const ScaledJunction& j)
{
    CarrierTerm t;
    const double s = flux.Value > 0 ? 1.0 : (flux.Value < 0 ? -1.0 : 0.0);
    // Without current there is no direction to take the field along, so the rate and its slopes
    // stay zero.
    if (s == 0.0) return t;
    // With a = -2 and h = 0.5 the field is 4: a positive current sees +4, a negative one -4, for
    // which Rate returns zero.
    const double along = -s * a / h;  // E∥ in units of Vt/L
    const IonisationRate rate = coefficients.Rate(carrier, along * j.ThermalVoltage / j.Length);
    const double alpha = rate.Alpha * j.Length;
    // The length cancels: α gains a factor L, while the field's unit Vt/L brings Vt/L.
    const double alphaSlope = rate.Slope * j.ThermalVoltage;
    const double magnitude = s * flux.Value;
    t.value = alpha * magnitude;
    t.psiLeft = alphaSlope * magnitude * s / h + alpha * s * flux.PotentialLeft;
    t.psiRight = -alphaSlope * magnitude * s / h + alpha * s * flux.PotentialRight;
    t.left = alpha * s * flux.Left;
    t.right = alpha * s * flux.Right;
    return t;
}

}  // namespace

void ImpactIonisation::Add(const DiscreteState& state, const std::vector<double>& u, PairGeneration& pairs) const
{
    const ScaledJunction& j = state.Junction;
    for (int k = 0; k + 1 < j.Nodes(); ++k) {
        const CellCurrents c = CellCurrentsOf(state, u, k);
        const double h = j.Cell[k];
        const double a = u[UnknownIndex(k + 1, Unknown::Potential)] - u[UnknownIndex(k, Unknown::Potential)];
        const CarrierTerm e = Term(coefficients_, Carrier::Electron, c.Electron, a, h, j);
        const CarrierTerm p = Term(coefficients_, Carrier::Hole, c.Hole, a, h, j);
        const double half = h / 2;
        // Both nodes receive h/2 times the cell's rate, so together they hold the whole cell's
        // pairs.
        for (const int node : {k, k + 1}) {
            pairs.AddPairs(node, half * (e.value + p.value));
            if (!pairs.WantsSlopes()) continue;
            pairs.AddSlope(node, UnknownIndex(k, Unknown::Potential), half * (e.psiLeft + p.psiLeft));
            pairs.AddSlope(node, UnknownIndex(k + 1, Unknown::Potential), half * (e.psiRight + p.psiRight));
            // Each current's quasi-Fermi slopes go to its own carrier's unknowns, while the
            // potential slopes above sum both carriers.
            pairs.AddSlope(node, UnknownIndex(k, Unknown::ElectronQuasiFermi), half * e.left);
            pairs.AddSlope(node, UnknownIndex(k + 1, Unknown::ElectronQuasiFermi), half * e.right);
            pairs.AddSlope(node, UnknownIndex(k, Unknown::HoleQuasiFermi), half * p.left);
            pairs.AddSlope(node, UnknownIndex(k + 1, Unknown::HoleQuasiFermi), half * p.right);
        }
    }
}
