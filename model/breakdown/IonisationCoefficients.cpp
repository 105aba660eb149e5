#include "IonisationCoefficients.h"

#include <algorithm>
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

Chynoweth Parameters(Material material, Carrier carrier)
{
    switch (material) {
    case Material::Silicon:
        if (carrier == Carrier::Electron) return {7.03e5 * PerCm, 1.231e6 * VPerCm, 1.0};
        return {1.582e6 * PerCm, 2.036e6 * VPerCm, 1.0};
    case Material::Germanium:
        if (carrier == Carrier::Electron) return {8.04e6 * PerCm, 1.4e6 * VPerCm, 1.0};
        return {6.39e6 * PerCm, 1.27e6 * VPerCm, 1.0};
    case Material::GalliumArsenide:
        if (carrier == Carrier::Electron) return {2.994e5 * PerCm, 6.85e5 * VPerCm, 1.6};
        return {2.215e5 * PerCm, 6.57e5 * VPerCm, 1.75};
    }
    return {0.0, 1.0, 1.0};
}

// Silicon's holes above E0 = 4e5 V/cm.
constexpr Chynoweth SiliconHolesHighField{6.71e5 * PerCm, 1.693e6 * VPerCm, 1.0};

// The width, in ln α, of the smooth minimum that joins silicon's two hole
// ranges: it moves α by at most Join·ln 2 (0.7 %) at the crossing and
// spreads the change of slope over about 1 % of the field.
constexpr double Join = 0.01;

// ln α = ln(γ·a) − (γ·b/E)^m and d ln α/dE = m·(γ·b/E)^m/E of one range.
struct LogRate {
    double value;
    double slope;
};
LogRate LogOf(const Chynoweth& c, double gamma, double field)
{
    const double ratio = std::pow(gamma * c.b / field, c.m);
    return {std::log(gamma * c.a) - ratio, c.m * ratio / field};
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
    if (!(field > 0)) return {0.0, 0.0};
    // α = γ·a·exp(−(γ·b/E)^m),  dα/dE = α·m·(γ·b/E)^m / E.
    const LogRate low = LogOf(Parameters(material_, carrier), gamma_, field);
    if (material_ != Material::Silicon || carrier == Carrier::Electron) {
        const double alpha = std::exp(low.value);
        return {alpha, alpha * low.slope};
    }
    // Silicon's holes: the two ranges' lines of ln α against 1/E cross at
    // 3.999e5 V/cm, where the lower one holds on each side; a switch at E0
    // would leave α a 0.1 % step and its slope a 20 % one, about which
    // Newton's method circles when the peak field of a junction lies there.
    // The smooth minimum ln α = m − Join·ln(1 + exp(−|ln α1 − ln α2|/Join)),
    // m = min(ln α1, ln α2), with the slope weighted as the two terms are.
    const LogRate high = LogOf(SiliconHolesHighField, gamma_, field);
    const double lower = std::min(low.value, high.value);
    const double gap = std::fabs(low.value - high.value) / Join;
    const double other = std::exp(-gap);
    const double logAlpha = lower - Join * std::log1p(other);
    const double lowerSlope = low.value <= high.value ? low.slope : high.slope;
    const double otherSlope = low.value <= high.value ? high.slope : low.slope;
    const double slope = (lowerSlope + other * otherSlope) / (1 + other);
    const double alpha = std::exp(logAlpha);
    return {alpha, alpha * slope};
}
