#include "Mobility.h"

#include "ParameterUnits.h"

#include "ModelChoiceError.h"

#include <algorithm>
#include <cmath>

namespace materialmodels {

namespace {

constexpr double SquareCentimetres = 1e-4;   // m² per cm²
constexpr double CentimetresPerSecond = 1e-2;  // m/s per cm/s

// G. Masetti, M. Severi and S. Solmi, "Modeling of carrier mobility against
// carrier concentration in arsenic-, phosphorus-, and boron-doped silicon",
// IEEE Trans. Electron Devices 30, 764–769 (1983), Table I (cm²/V·s, cm^-3):
//   µ = µmin1·exp(−Pc/N) + (µL − µmin2)/(1 + (N/Cr)^α) − µ1/(1 + (Cs/N)^β),
// with the lattice mobility µL = µmax·(T/300)^−ζ, ζ = 2.5 for electrons and
// 2.2 for holes (the temperature law of the Masetti model in Synopsys'
// Sentaurus Device User Guide).
struct MasettiSet {
    double MuMax, MuMin1, MuMin2, Mu1, Pc, Cr, Cs, Alpha, Beta, Zeta;
};
constexpr MasettiSet MasettiArsenic{1417.0, 52.2, 52.2, 43.4, 0.0, 9.68e16, 3.43e20, 0.680, 2.0, 2.5};
constexpr MasettiSet MasettiPhosphorus{1414.0, 68.5, 68.5, 56.1, 0.0, 9.20e16, 3.41e20, 0.711, 1.98, 2.5};
constexpr MasettiSet MasettiBoron{470.5, 44.9, 0.0, 29.0, 9.23e16, 2.23e17, 6.10e20, 0.719, 2.0, 2.2};

double Masetti(const MasettiSet& s, double perCm3, double temperature)
{
    const double lattice = s.MuMax * std::pow(temperature / ReferenceTemperature, -s.Zeta);
    const double clustered = s.Pc > 0 ? s.MuMin1 * std::exp(-s.Pc / perCm3) : s.MuMin1;
    return clustered + (lattice - s.MuMin2) / (1.0 + std::pow(perCm3 / s.Cr, s.Alpha)) -
           s.Mu1 / (1.0 + std::pow(s.Cs / perCm3, s.Beta));
}

// The Caughey–Thomas form with temperature laws for each parameter,
//   µ = µmin + (µL − µmin)/(1 + (N/Nref)^α),
//   µL = µL300·(T/300)^γL, µmin = µmin300·(T/300)^γmin,
//   Nref = Nref300·(T/300)^γref, α = α300·(T/300)^γα  (cm²/V·s, cm^-3).
struct CaugheyThomasSet {
    double MuL, GammaL, MuMin, GammaMin, Nref, GammaRef, Alpha, GammaAlpha;
};

// Germanium: V. Palankovski and R. Quay, Analysis and Simulation of
// Heterostructure Devices (Springer 2004), the low-field mobility of the
// basic materials (also V. Palankovski, thesis, TU Wien 2000): electrons
// µL 3800, γ −1.66, µmin 850, Cref 2.6E17, α 0.56; holes µL 1800, γ −2.33,
// µmin 300, Cref 1E17, α 1.0; µmin, Cref and α without temperature laws.
// They state the set for 200 K and above; below, the lattice term's T^−γ
// law is carried on.
constexpr CaugheyThomasSet GermaniumElectrons{3800.0, -1.66, 850.0, 0.0, 2.6e17, 0.0, 0.56, 0.0};
constexpr CaugheyThomasSet GermaniumHoles{1800.0, -2.33, 300.0, 0.0, 1.0e17, 0.0, 1.0, 0.0};

// Gallium arsenide: M. Sotoodeh, A. H. Khalid and A. A. Rezazadeh,
// "Empirical low-field mobility model for III–V compounds applicable in
// device simulation codes", J. Appl. Phys. 87, 2890–2900 (2000), Table I:
//   µ = µmin + (µmax·(300/T)^θ1 − µmin)/(1 + (N/(Nref·(T/300)^θ2))^λ),
// electrons µmax 9400, µmin 500, Nref 6.0E16, λ 0.394, θ1 2.1, θ2 3.0;
// holes µmax 491.5, µmin 20, Nref 1.48E17, λ 0.38, θ1 2.2, θ2 3.0.
constexpr CaugheyThomasSet GalliumArsenideElectrons{9400.0, -2.1, 500.0, 0.0, 6.0e16, 3.0, 0.394, 0.0};
constexpr CaugheyThomasSet GalliumArsenideHoles{491.5, -2.2, 20.0, 0.0, 1.48e17, 3.0, 0.38, 0.0};

double CaugheyThomas(const CaugheyThomasSet& s, double perCm3, double temperature)
{
    const double t = temperature / ReferenceTemperature;
    const double lattice = s.MuL * std::pow(t, s.GammaL);
    const double minimum = s.MuMin * std::pow(t, s.GammaMin);
    const double reference = s.Nref * std::pow(t, s.GammaRef);
    const double alpha = s.Alpha * std::pow(t, s.GammaAlpha);
    return minimum + (lattice - minimum) / (1.0 + std::pow(perCm3 / reference, alpha));
}

// Silicon's velocity saturation: C. Jacoboni, C. Canali, G. Ottaviani and
// A. Alberigi Quaranta, "A review of some charge transport properties of
// silicon", Solid-State Electron. 20, 77–89 (1977):
//   electrons vsat = 1.53E9·T^−0.87 cm/s, β = 2.57E-2·T^0.66;
//   holes     vsat = 1.62E8·T^−0.52 cm/s, β = 0.46·T^0.17.
// Their β falls below 1 in the cold (electrons below 256 K, holes below
// 96 K), where µ(F) − µ0 grows as F^β, faster than any linear law at zero
// field: the discrete equations' ψ, rounded, would then shake the minority
// fluxes beyond Newton's tolerance. β is held at 1 there, the mobility's
// fall with the field kept Lipschitz at F = 0.
constexpr double SmallestBeta = 1.0;
struct SaturationSet {
    double Velocity, VelocityExponent, Beta, BetaExponent;
};
constexpr SaturationSet SiliconElectronSaturation{1.53e9, -0.87, 2.57e-2, 0.66};
constexpr SaturationSet SiliconHoleSaturation{1.62e8, -0.52, 0.46, 0.17};

}  // namespace

double DopingMobility(Material material, Carrier carrier, Dopant donor, double impurities, double temperature)
{
    // The fits are in cm^-3; below one impurity per cm³ they have long reached µL.
    const double perCm3 = std::max(impurities / PerCubicCentimetre, 1.0);
    const bool electron = carrier == Carrier::Electron;
    double mobility = 0.0;
    switch (material) {
    case Material::Silicon:
        mobility = Masetti(electron ? (donor == Dopant::Arsenic ? MasettiArsenic : MasettiPhosphorus) : MasettiBoron,
                           perCm3, temperature);
        break;
    case Material::Germanium:
        mobility = CaugheyThomas(electron ? GermaniumElectrons : GermaniumHoles, perCm3, temperature);
        break;
    case Material::GalliumArsenide:
        mobility = CaugheyThomas(electron ? GalliumArsenideElectrons : GalliumArsenideHoles, perCm3, temperature);
        break;
    }
    return mobility * SquareCentimetres;
}

bool HasFieldMobility(Material material) { return material == Material::Silicon; }

VelocitySaturation VelocitySaturationOf(Material material, Carrier carrier, double temperature)
{
    if (!HasFieldMobility(material))
        throw ModelChoiceError(BANDWELL_TRANSLATABLE("Messages", "電界による移動度の低下はシリコンにだけあります: %1"),
                               MaterialKey(material));
    const SaturationSet& s = carrier == Carrier::Electron ? SiliconElectronSaturation : SiliconHoleSaturation;
    return {s.Velocity * std::pow(temperature, s.VelocityExponent) * CentimetresPerSecond,
            std::max(SmallestBeta, s.Beta * std::pow(temperature, s.BetaExponent))};
}

SaturationFactor VelocitySaturationFactor(double logFieldRatio, double beta)
{
    const double x = std::exp(beta * logFieldRatio);
    const double slope = -x / (1.0 + x);
    if (x < 1e-2) {
        // (1 + x)^(−s) = 1 − s·x + s(s+1)/2·x² − s(s+1)(s+2)/6·x³ + s(s+1)(s+2)(s+3)/24·x⁴, s = 1/β.
        const double s = 1.0 / beta;
        return {1.0 - s * x * (1.0 - (s + 1) / 2 * x * (1.0 - (s + 2) / 3 * x * (1.0 - (s + 3) / 4 * x))), slope};
    }
    return {std::exp(-std::log1p(x) / beta), slope};
}

}  // namespace materialmodels
