#pragma once

#include <vector>

// The forward current of the circuit simulator's diode, fitted to a
// numerical forward I–V (SI units):
//   I = IS·(exp(Vd/(N·Vt)) − 1) + ISR·(exp(Vd/(NR·Vt)) − 1),  Vd = V − I·RS,
// the diffusion and the recombination current behind a series resistance
// (ngspice's diode, level 1, without high-injection knee).
struct ForwardFit {
    double SaturationCurrent = 0.0;     // IS, A
    double EmissionCoefficient = 1.0;   // N
    double RecombinationCurrent = 0.0;  // ISR, A; 0 where no recombination current shows
    double RecombinationEmission = 2.0; // NR
    double SeriesResistance = 0.0;      // RS, Ω
    // The ideal region the IS and N fit was made over: the indices of its
    // first and last point in the sweep given, and their biases (V).
    int First = 0;
    int Last = 0;
    double LowBias = 0.0;
    double HighBias = 0.0;
    // No stretch below high injection spans three decades: the region was
    // sought over the whole sweep and reaches above it.
    bool AboveHighInjection = false;
    double Decades = 0.0;  // of current the region spans
};

// The ideal region is the stretch of the sweep below `highInjectionBias`
// that spans three decades of current and over which the local ideality
// factor (LocalIdealityFactor) varies least (or, of those within 0.005 of
// the least spread, the highest), among the stretches whose local factors
// all stay below 1.5 (the diffusion current's, not the recombination
// current's, n ≈ 2) where there are such, else among all. Where no stretch
// below high injection spans three decades, the same over the whole sweep
// (AboveHighInjection); where none does anywhere, the whole forward sweep.
// IS and N: the least-squares line of ln(I/(1 − exp(−V/Vt))) on V there.
// ISR and NR: the same line through what is left of the current below the
// region where that is more than a tenth of the current (none: ISR = 0).
// RS: the least-squares slope through the origin of the voltage the
// exponentials leave over, V − Vd(I), against I at the points above the region.
// Biases ascending; throws BandwellError for fewer than three positive
// currents.
ForwardFit FitForwardCurrent(const std::vector<double>& bias, const std::vector<double>& current,
                             double thermalVoltage, double highInjectionBias);

// The current of the fitted diode at the terminal voltage V (A), solving
// V = Vd + I·RS for Vd by bisection.
double ForwardFitCurrent(const ForwardFit& fit, double thermalVoltage, double bias);
