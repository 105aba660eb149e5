#pragma once

#include <vector>

// C–V doping profiling: the doping at the edge of a depletion region read
// from how its capacitance changes with the reverse bias. For a one-sided
// abrupt junction with its depletion region in the lighter side,
// C = ε·A/W and W² = 2ε·(Vbi − V)/(q·N), so that, with the reverse bias
// VR = −V,
//   N(x) = 2 / (q·ε·A²·d(1/C²)/dVR)   at the depth x = ε·A/C
// (Sze & Ng, Physics of Semiconductor Devices, 3rd ed., §2.3.4). For a
// junction with both sides uniform the same reading gives Na·Nd/(Na + Nd).
struct CapacitanceProfile {
    std::vector<double> Depth;    // x = ε·A/C, m
    std::vector<double> Density;  // N(x), m^-3
};

// The profile from a C–V curve (biases in V, ascending, capacitances in F),
// at every point whose neighbours on both sides are at no forward bias, with
// d(1/C²)/dV the central difference of the neighbours; the deepest first.
// `permittivity` ε (F/m), `area` A (m²), `charge` q (C).
CapacitanceProfile ProfileFromCapacitance(const std::vector<double>& bias, const std::vector<double>& capacitance,
                                          double permittivity, double area, double charge);
