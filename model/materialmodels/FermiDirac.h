#pragma once

// The Fermi–Dirac integral of order 1/2 that gives the carrier density of a
// parabolic band, n = Nc·F(η) with η = (E_F − Ec)/kT, in the normalisation
// F(η) = (2/√π)·∫₀^∞ √x/(1 + exp(x − η)) dx, so that F(η) → exp(η) where the
// band is far from degenerate (Boltzmann's n = Nc·exp(η)).

namespace materialmodels {

// ln F(η), and d ln F/dη = F'(η)/F(η) = F_{−1/2}(η)/F_{1/2}(η). Computed as
// logarithms so that neither a far negative η (F below the doubles) nor a
// large one overflows.
struct LogFermiHalf {
    double Value;
    double Slope;
};
LogFermiHalf LogFermiDiracHalf(double eta);

// The generalised Einstein relation of a degenerate band, D/µ = (kT/q)·F/F',
// is 1/Slope: 1 for Boltzmann, (2/3)·η deep in the band.

}  // namespace materialmodels
