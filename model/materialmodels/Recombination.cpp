#include "Recombination.h"

#include "ParameterUnits.h"

#include "Material.h"

namespace materialmodels {

namespace {

constexpr double Cm6 = 1e-12;               // m^6 per cm^6

// Silicon's doping-dependent lifetime, τ = τmax/(1 + N/Nref): the defaults
// of the Scharfetter relation for silicon in Synopsys' Sentaurus Device
// User Guide, τmax = 1E-5 s (electrons) and 3E-6 s (holes), Nref = 1E16 cm^-3,
// exponent 1, τmin 0.
constexpr double SiliconElectronLifetime = 1e-5;
constexpr double SiliconHoleLifetime = 3e-6;
constexpr double SiliconLifetimeReference = 1e16 * PerCubicCentimetre;

}  // namespace

double UndopedLifetime(Material material, Carrier carrier)
{
    if (material == Material::Silicon)
        return carrier == Carrier::Electron ? SiliconElectronLifetime : SiliconHoleLifetime;
    const MaterialRecord& record = MaterialRecordOf(material);
    return carrier == Carrier::Electron ? record.ElectronLifetime : record.HoleLifetime;
}

double DopingLifetime(Material material, Carrier, double lifetime0, double impurities)
{
    if (material != Material::Silicon) return lifetime0;
    return lifetime0 / (1.0 + impurities / SiliconLifetimeReference);
}

AugerCoefficients AugerCoefficientsOf(Material material)
{
    switch (material) {
    case Material::Germanium:
        // Levinshtein, Rumyantsev and Shur (eds.), Handbook Series on
        // Semiconductor Parameters, vol. 1 (World Scientific 1996): about
        // 1E-30 cm^6/s for both processes.
        return {1e-30 * Cm6, 1e-30 * Cm6};
    case Material::GalliumArsenide:
        // The same handbook's order for gallium arsenide, 1E-30 cm^6/s, which
        // is also Sentaurus Device's default for it.
        return {1e-30 * Cm6, 1e-30 * Cm6};
    case Material::Silicon: break;
    }
    // J. Dziewior and W. Schmid, "Auger coefficients for highly doped and
    // highly excited silicon", Appl. Phys. Lett. 31, 346 (1977):
    // Cn = 2.8E-31, Cp = 0.99E-31 cm^6/s at 300 K.
    return {2.8e-31 * Cm6, 0.99e-31 * Cm6};
}

}  // namespace materialmodels
