/*
 * Computes the ionisation coefficient and its field derivative for one carrier in a material. The
 * constructor fixes the temperature factor once; each Rate call then picks the parameters for the
 * carrier and field and evaluates the exponential law with them.
 */
#include "IonisationCoefficients.h"

#include <cmath>

namespace {

struct Chynoweth {
    double a;  // 1/m
    double b;  // V/m
    double m;
};

constexpr double PerCm = 100.0;    // 1/cm in 1/m
constexpr double VPerCm = 100.0;   // V/cm in V/m
constexpr double OpticalPhonon = 0.063;  // eV, silicon
constexpr double BoltzmannEv = 8.617333e-5;  // eV/K

Chynoweth Parameters(Material material, Carrier carrier, double field)
{
    switch (material) {
    case Material::Silicon:
        if (carrier == Carrier::Electron) return {7.03e5 * PerCm, 1.231e6 * VPerCm, 1.0};
        // The hole set depends on the field, so it has to be picked anew at each evaluation.
        if (field < 4e5 * VPerCm) return {1.582e6 * PerCm, 2.036e6 * VPerCm, 1.0};
        return {6.71e5 * PerCm, 1.693e6 * VPerCm, 1.0};
    case Material::Germanium:
        if (carrier == Carrier::Electron) return {8.04e6 * PerCm, 1.4e6 * VPerCm, 1.0};
        return {6.39e6 * PerCm, 1.27e6 * VPerCm, 1.0};
    case Material::GalliumArsenide:
        if (carrier == Carrier::Electron) return {2.994e5 * PerCm, 6.85e5 * VPerCm, 1.6};
        return {2.215e5 * PerCm, 6.57e5 * VPerCm, 1.75};
    }
    // With a = 0 the rate and slope are zero, and b and m of 1 keep the formula defined.
    return {0.0, 1.0, 1.0};
}

}  // namespace

IonisationCoefficients::IonisationCoefficients(Material material, double temperature)
    : material_(material),
      gamma_(material == Material::Silicon ? std::tanh(OpticalPhonon / (2 * BoltzmannEv * ReferenceTemperature)) /
                                                 std::tanh(OpticalPhonon / (2 * BoltzmannEv * temperature))
                                           : 1.0)
{
}

IonisationRate IonisationCoefficients::Rate(Carrier carrier, double field) const
{
    // Written as a negation so that NaN also returns zero; it also keeps the divisions by the
    // field from meeting zero.
    if (!(field > 0)) return {0.0, 0.0};
    const Chynoweth c = Parameters(material_, carrier, field);
    // α = γ·a·exp(−(γ·b/E)^m),  dα/dE = α·m·(γ·b/E)^m / E.
    const double ratio = std::pow(gamma_ * c.b / field, c.m);
    // Silicon electrons with γ = 1 at 1.231e8 V/m: ratio 1, so α = 7.03e7/e, about 2.59e7 per
    // metre.
    const double alpha = gamma_ * c.a * std::exp(-ratio);
    return {alpha, alpha * c.m * ratio / field};
}
