#pragma once

#include "JunctionRecords.h"

// The textbook's breakdown of a one-sided abrupt junction, beside the
// numerical one (Sze and Ng, Physics of Semiconductor Devices, 3rd ed.,
// section 2.4.2). N is the lighter side's doping, m^-3; fields in V/m.

// The critical field Ec = 4e5/(1 − ⅓·log10(N/1e16 cm⁻³)) V/cm, silicon's
// fit of the peak field at avalanche breakdown.
double CriticalField(double lighterDoping);

// The depletion approximation's breakdown voltage at the critical field,
// BV = εs·Ec²/(2·q·N): the triangle of peak Ec on the lighter side.
double IdealBreakdownVoltage(const MaterialConstants& constants, double lighterDoping);

// Sze's empirical line BV = 60·(Eg/1.1)^{3/2}·(N/1e16 cm⁻³)^{−3/4} V (Eg in eV),
// fitted to the ionisation coefficients known in 1966.
double EmpiricalBreakdownVoltage(double bandGap, double lighterDoping);
