#include "BandGapNarrowing.h"

#include "ParameterUnits.h"

#include <cmath>

namespace materialmodels {

namespace {


// J. W. Slotboom and H. C. de Graaff, "Bandgap narrowing in silicon bipolar
// transistors", IEEE Trans. Electron Devices 24, 1123–1125 (1977):
//   ΔEg = E0·(ln(N/N0) + √(ln²(N/N0) + C)),
// E0 = 6.92 mV, N0 = 1.3E17 cm^-3, C = 0.5 (29 mV at 1E18 cm^-3).
constexpr double SlotboomEnergy = 6.92e-3;
constexpr double SlotboomDensity = 1.3e17;
constexpr double SlotboomConstant = 0.5;

// S. C. Jain and D. J. Roulston, "A simple expression for band gap
// narrowing (BGN) in heavily doped Si, Ge, GaAs and GexSi1−x strained
// layers", Solid-State Electron. 34, 453–465 (1991):
//   ΔEg = A·N^(1/3) + B·N^(1/4) + C·N^(1/2)   (N in cm^-3, ΔEg in eV),
// C the sum of the majority and minority band's impurity terms.
struct JainRoulstonSet {
    double A, B, C;
};
// Germanium: the coefficients of Sentaurus Device's JainRoulston defaults
// for Ge, A 7.30E-9, B 2.57E-7, C 2.29E-12 + 2.03E-12 (n-type) and A 8.21E-9,
// B 2.91E-7, C 3.58E-12 + 2.19E-12 (p-type).
constexpr JainRoulstonSet GermaniumN{7.30e-9, 2.57e-7, 2.29e-12 + 2.03e-12};
constexpr JainRoulstonSet GermaniumP{8.21e-9, 2.91e-7, 3.58e-12 + 2.19e-12};
// Gallium arsenide: the coefficients Levinshtein, Rumyantsev and Shur's
// Handbook Series on Semiconductor Parameters gives from Jain and Roulston
// in the form A·(N/1E18)^(1/3) + … with meV: n-type A 16.3, B 7.47, C 90.65;
// p-type A 9.71, B 12.19, C 3.88 (converted here to N in cm^-3 and eV).
constexpr double PerUnit = 1e-3;  // eV per meV
const JainRoulstonSet GalliumArsenideN{16.3 * PerUnit / 1e6, 7.47 * PerUnit / std::pow(1e18, 0.25),
                                       90.65 * PerUnit / 1e9};
const JainRoulstonSet GalliumArsenideP{9.71 * PerUnit / 1e6, 12.19 * PerUnit / std::pow(1e18, 0.25),
                                       3.88 * PerUnit / 1e9};

double JainRoulston(const JainRoulstonSet& s, double perCm3)
{
    return s.A * std::cbrt(perCm3) + s.B * std::sqrt(std::sqrt(perCm3)) + s.C * std::sqrt(perCm3);
}

}  // namespace

double BandGapNarrowing(Material material, bool nType, double density)
{
    const double perCm3 = density / PerCubicCentimetre;
    if (!(perCm3 > 0)) return 0.0;
    switch (material) {
    case Material::Germanium: return JainRoulston(nType ? GermaniumN : GermaniumP, perCm3);
    case Material::GalliumArsenide: return JainRoulston(nType ? GalliumArsenideN : GalliumArsenideP, perCm3);
    case Material::Silicon: break;
    }
    const double f = std::log(perCm3 / SlotboomDensity);
    const double root = std::sqrt(f * f + SlotboomConstant);
    // Below N0 the sum cancels: f + √(f² + C) = C/(√(f² + C) − f).
    return SlotboomEnergy * (f >= 0 ? f + root : SlotboomConstant / (root - f));
}

}  // namespace materialmodels
