#pragma once

#include "Conditions.h"
#include "Mobility.h"

// The recombination parameters that depend on the doping: the
// Shockley–Read–Hall lifetimes and the Auger coefficients. SI units.

namespace materialmodels {

// The Shockley–Read–Hall lifetime where the impurities have the total
// density N (m^-3), from τ0, the lifetime of undoped material (s), by the
// relation Scharfetter's form gives it, τ = τ0/(1 + N/Nref). Silicon only:
// the others have no published doping law here and keep τ0.
double DopingLifetime(Material material, Carrier carrier, double lifetime0, double impurities);
// τ0 of silicon for that relation (s); for the other materials the
// material's own lifetime (Material.h).
double UndopedLifetime(Material material, Carrier carrier);

// The Auger coefficients Cn (eeh process) and Cp (ehh), m^6/s:
//   R = (Cn·n + Cp·p)·(n·p − ni²).
struct AugerCoefficients {
    double Electron;
    double Hole;
};
AugerCoefficients AugerCoefficientsOf(Material material);

}  // namespace materialmodels
