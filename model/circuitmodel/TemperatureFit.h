#pragma once

#include <vector>

// The saturation current's temperature exponent XTI of the circuit
// simulator's diode (SPICE 3's diode temperature update, ngspice's too):
//   IS(T) = IS(T0)·exp((T/T0 − 1)·EG/(N·Vt(T)))·(T/T0)^(XTI/N),
// Vt(T) = k·T/q. With EG and N held, ln IS(T) − ln IS(T0) − (T/T0 − 1)·EG/(N·Vt)
// is XTI/N times ln(T/T0): XTI is the least-squares slope through the origin
// over the temperatures given. Temperatures in K, currents in A, EG in eV,
// k/q in V/K.
struct SaturationAtTemperature {
    double Temperature;  // K
    double Current;      // IS, A
};
double FitTemperatureExponent(const SaturationAtTemperature& reference, const std::vector<SaturationAtTemperature>& others,
                              double emission, double bandGap, double boltzmannOverCharge);
