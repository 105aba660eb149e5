#pragma once

#include "BandMatrix.h"
#include "MassMatrix.h"

#include <vector>

// The discrete equations F(u; V) = 0 of DiscreteEquations.h linearised at a
// solution, in the units of ScaledJunction: u the unknowns, V the p contact's
// potential (units of Vt), j the terminal current density. At ω = 0 a
// small signal δV gives J·δu = −∂F/∂V·δV and δj = ∂j/∂u·δu + ∂j/∂V·δV; at
// ω > 0 the stored carriers add their terms (DiscreteEquations.h, the
// small-signal system).
struct Linearisation {
    BandMatrix Jacobian;               // J = ∂F/∂u as assembled
    BandMatrix Factors;                // J's LU factors: Factors.SolveFactored(b) turns b into J⁻¹·b
    std::vector<double> BiasSlope;     // ∂F/∂V
    MassMatrix Mass;                   // M = ∂Q/∂u (DiscreteEquations.h: StoredCarriers)
    std::vector<double> CurrentSlope;  // ∂j/∂u
    double CurrentBiasSlope = 0.0;     // ∂j/∂V

    // dj/dV along the steady solutions, ω = 0: ∂j/∂V − ∂j/∂u·J⁻¹·∂F/∂V.
    double Conductance() const;
};
