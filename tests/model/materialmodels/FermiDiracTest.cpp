// The Fermi–Dirac integral of order 1/2 against its definition integrated
// numerically, and its limits.
#include "FermiDirac.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using namespace materialmodels;

// (2/√π)·∫₀^∞ √x/(1 + exp(x − η)) dx with x = t², i.e. (4/√π)·∫₀^∞ t²/(1 + exp(t² − η)) dt,
// by Simpson's rule up to where the integrand has fallen below 1e-30 of its size.
double NumericalHalf(double eta)
{
    const double upper = std::sqrt(std::max(eta, 0.0) + 75.0);
    const int intervals = 40000;
    const double h = upper / intervals;
    auto f = [eta](double t) {
        const double e = t * t - eta;
        // t²/(1 + e^e), as t²·e^−e/(1 + e^−e) where e is large.
        return e > 0 ? t * t * std::exp(-e) / (1 + std::exp(-e)) : t * t / (1 + std::exp(e));
    };
    double sum = f(0) + f(upper);
    for (int i = 1; i < intervals; ++i) sum += (i % 2 ? 4 : 2) * f(i * h);
    return 4 / std::sqrt(std::numbers::pi) * sum * h / 3;
}

// F_{−1/2} = (1/√π)·∫₀^∞ x^{−1/2}/(1 + exp(x − η)) dx = (2/√π)·∫₀^∞ 1/(1 + exp(t² − η)) dt,
// the slope of F_{1/2} in η.
double NumericalMinusHalf(double eta)
{
    const double upper = std::sqrt(std::max(eta, 0.0) + 75.0);
    const int intervals = 40000;
    const double h = upper / intervals;
    auto f = [eta](double t) {
        const double e = t * t - eta;
        return e > 0 ? std::exp(-e) / (1 + std::exp(-e)) : 1 / (1 + std::exp(e));
    };
    double sum = f(0) + f(upper);
    for (int i = 1; i < intervals; ++i) sum += (i % 2 ? 4 : 2) * f(i * h);
    return 2 / std::sqrt(std::numbers::pi) * sum * h / 3;
}

TEST(FermiDiracHalf, MatchesTheIntegralFromTheTailIntoTheBand)
{
    for (double eta = -30.0; eta <= 10.0; eta += 0.25) {
        const double expected = NumericalHalf(eta);
        EXPECT_NEAR(std::exp(LogFermiDiracHalf(eta).Value) / expected, 1.0, 1e-3) << "at eta " << eta;
        EXPECT_NEAR(LogFermiDiracHalf(eta).Slope, NumericalMinusHalf(eta) / expected, 1e-3) << "at eta " << eta;
    }
}

// Far below the band the occupation is Boltzmann's: F = e^η·(1 − e^η/2^{3/2} + …).
TEST(FermiDiracHalf, IsBoltzmannFarBelowTheBand)
{
    for (double eta : {-15.0, -20.0, -40.0, -200.0, -700.0}) {
        EXPECT_NEAR(LogFermiDiracHalf(eta).Value - eta, 0.0, 1e-6) << "at eta " << eta;
        EXPECT_NEAR(LogFermiDiracHalf(eta).Slope, 1.0, 1e-6) << "at eta " << eta;
    }
    // The first correction, to its own square.
    const double eta = -8.0;
    EXPECT_NEAR(LogFermiDiracHalf(eta).Value - eta, std::log1p(-std::exp(eta) / std::sqrt(8.0)), 2 * std::exp(2 * eta));
}

// Deep in the band: F → (4/(3√π))·η^{3/2}·(1 + π²/(8η²)), and D/µ → (2/3)·η·kT/q.
TEST(FermiDiracHalf, FollowsSommerfeldDeepInTheBand)
{
    for (double eta : {30.0, 100.0, 1000.0}) {
        const double sommerfeld = 4 / (3 * std::sqrt(std::numbers::pi)) * std::pow(eta, 1.5) *
                                  (1 + std::numbers::pi * std::numbers::pi / (8 * eta * eta));
        EXPECT_NEAR(std::exp(LogFermiDiracHalf(eta).Value) / sommerfeld, 1.0, 1e-5) << "at eta " << eta;
        EXPECT_NEAR(1 / LogFermiDiracHalf(eta).Slope / (2 * eta / 3), 1.0, 2 / (eta * eta)) << "at eta " << eta;
    }
}

}  // namespace
