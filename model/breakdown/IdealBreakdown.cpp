/*
 * Evaluates closed formulas for the critical field and two breakdown voltages from the lighter
 * side's doping.
 */
#include "IdealBreakdown.h"

#include <cmath>

namespace {
constexpr double PerCm3 = 1e6;  // cm^-3 in m^-3
}

double CriticalField(double lighterDoping)
{
    // At 1e22 m^-3 the logarithm is 0, giving 4e7 V/m; the denominator reaches zero at 1e25.
    return 4e5 / (1.0 - std::log10(lighterDoping / (1e16 * PerCm3)) / 3.0) * 100.0;
}

double IdealBreakdownVoltage(const MaterialConstants& constants, double lighterDoping)
{
    const double ec = CriticalField(lighterDoping);
    return physics::Permittivity(constants) * ec * ec / (2 * constants.ElementaryCharge * lighterDoping);
}

double EmpiricalBreakdownVoltage(double bandGap, double lighterDoping)
{
    return 60.0 * std::pow(bandGap / 1.1, 1.5) * std::pow(lighterDoping / (1e16 * PerCm3), -0.75);
}
