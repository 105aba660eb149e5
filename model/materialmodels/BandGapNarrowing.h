#pragma once

#include "Conditions.h"

// The narrowing of the band gap by heavy doping, ΔEg > 0 (eV), which raises
// the effective intrinsic density: ni,eff² = ni²·exp(ΔEg/kT).

namespace materialmodels {

// ΔEg (eV) in material doped with `density` (m^-3) of donors (nType) or
// acceptors:
//   silicon:            Slotboom and de Graaff, the same for both types;
//   germanium, GaAs:    Jain and Roulston's expression with their
//                       coefficients for n- and p-type material.
double BandGapNarrowing(Material material, bool nType, double density);

}  // namespace materialmodels
