#pragma once

#include "FermiDirac.h"

#include <cmath>

// The occupation of a band and of a dopant level at one node, shared by the
// discrete equations and the neutral contacts, in the junction's units.

// A band's carrier density from its exponent x: for electrons
// x = ψ − φn + l, for holes x = φp − ψ + l (l = ln ni,eff), with
// Boltzmann's density e^x or, with Fermi–Dirac statistics, Nb·F(x − ln Nb).
struct BandOccupation {
    double Density;
    double Slope;     // d ln(density)/dx: 1 for Boltzmann, F'/F for Fermi–Dirac
    double LogGamma;  // ln(density) − x: 0 for Boltzmann, ln(F(η)/e^η) ≤ 0 for Fermi–Dirac
};

// Far below the band (z = e^η < 1E-4, as in every nondegenerate region)
// the series F = z − z²/2^{3/2} + z³/3^{3/2} − … gives
//   ln γ = ln(F/z) = −a·z + c·z² + O(z³),  a = 2^{−3/2}, c = 3^{−3/2} − a²/2,
// and its exact slope d ln F/dη = 1 − a·z + 2c·z²; the z³ left out is below
// 1E-13 of γ there, and the one exponential e^x is Boltzmann's own.
constexpr double DegenerateBelow = 1e-4;
constexpr double FermiSeriesFirst = 0.35355339059327376;  // 2^{−3/2}
constexpr double FermiSeriesSecond = 0.19245008972987526 - 0.0625;  // 3^{−3/2} − 2^{−3}/2

inline BandOccupation OccupationOf(bool fermiDirac, double x, double logBandDensity, double inverseBandDensity)
{
    const double boltzmann = std::exp(x);
    if (!fermiDirac) return {boltzmann, 1.0, 0.0};
    const double eta = x - logBandDensity;
    // e^η = e^x/Nb.
    const double z = boltzmann * inverseBandDensity;
    if (z < DegenerateBelow) {
        const double logGamma = z * (-FermiSeriesFirst + FermiSeriesSecond * z);
        const double slope = 1.0 + z * (-FermiSeriesFirst + 2 * FermiSeriesSecond * z);
        // γ = exp(ln γ) = 1 + ln γ + (ln γ)²/2 to the same order.
        return {boltzmann * (1.0 + logGamma * (1.0 + 0.5 * logGamma)), slope, logGamma};
    }
    const materialmodels::LogFermiHalf f = materialmodels::LogFermiDiracHalf(eta);
    return {std::exp(logBandDensity + f.Value), f.Slope, f.Value - eta};
}

// The ionised fraction of a dopant level, 1/(1 + exp(η + level)) with
// level = ln g + ΔE/kT, and its derivative in η, −f·(1 − f), written so that
// neither overflows.
struct LevelOccupation {
    double Fraction;
    double Slope;
};

inline LevelOccupation IonisedLevel(double eta, double level)
{
    const double y = eta + level;
    if (y > 0) {
        const double e = std::exp(-y);
        const double f = e / (1 + e);
        return {f, -f / (1 + e)};
    }
    const double e = std::exp(y);
    const double f = 1 / (1 + e);
    return {f, -f * e / (1 + e)};
}
