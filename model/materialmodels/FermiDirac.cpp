#include "FermiDirac.h"

#include <cmath>
#include <numbers>

namespace materialmodels {

namespace {

// H. M. Antia, "Rational function approximations for Fermi-Dirac
// integrals", Astrophys. J. Suppl. Ser. 84, 101–108 (1993): the order-1/2
// integral ∫₀^∞ √x/(1 + exp(x − η)) dx in its most precise form, relative
// error below 1e-12:
//   η < 2:  exp(η)·P(z)/Q(z) with z = exp(η), degrees 7 and 7;
//   η ≥ 2:  η^{3/2}·P(w)/Q(w) with w = 1/η², degrees 10 and 11.
// Coefficients from the constant term up.
constexpr double LowNumerator[] = {5.75834152995465e6, 1.30964880355883e7, 1.07608632249013e7, 3.93536421893014e6,
                                   6.42493233715640e5, 4.16031909245777e4, 7.77238678539648e2, 1.0};
constexpr double LowDenominator[] = {6.49759261942269e6, 1.70750501625775e7, 1.69288134856160e7,
                                     7.95192647756086e6, 1.83167424554505e6, 1.95155948326832e5,
                                     8.17922106644547e3, 9.02129136642157e1};
constexpr double HighNumerator[] = {4.85378381173415e-14, 1.64429113030738e-11, 3.76794942277806e-9,
                                    4.69233883900644e-7,  3.40679845803144e-5,  1.32212995937796e-3,
                                    2.60768398973913e-2,  2.48653216266227e-1,  1.08037861921488e0,
                                    1.91247528779676e0,   1.0};
constexpr double HighDenominator[] = {7.28067571760518e-14, 2.45745452167585e-11, 5.62152894375277e-9,
                                      6.96888634549649e-7,  5.02360015186394e-5,  1.92040136756592e-3,
                                      3.66887808002874e-2,  3.24095226486468e-1,  1.16434871200131e0,
                                      1.34981244060549e0,   2.01311836975930e-1,  -2.14562434782759e-2};
constexpr double Switch = 2.0;

// ln(2/√π): the integral above is Γ(3/2) = √π/2 times F.
const double LogNormalisation = std::log(2.0 / std::sqrt(std::numbers::pi));

// A polynomial and its derivative at x (Horner).
struct PolynomialValue {
    double value;
    double slope;
};
template <std::size_t N>
PolynomialValue Evaluate(const double (&c)[N], double x)
{
    double value = 0.0;
    double slope = 0.0;
    for (std::size_t k = N; k-- > 0;) {
        slope = slope * x + value;
        value = value * x + c[k];
    }
    return {value, slope};
}

}  // namespace

LogFermiHalf LogFermiDiracHalf(double eta)
{
    if (eta < Switch) {
        // ln F = η + ln(2/√π) + ln P(z) − ln Q(z); d/dη = 1 + z·(P'/P − Q'/Q).
        const double z = std::exp(eta);
        const PolynomialValue p = Evaluate(LowNumerator, z);
        const PolynomialValue q = Evaluate(LowDenominator, z);
        return {eta + LogNormalisation + std::log(p.value / q.value),
                1.0 + z * (p.slope / p.value - q.slope / q.value)};
    }
    // ln F = (3/2)·ln η + ln(2/√π) + ln P(w) − ln Q(w), w = η⁻²;
    // d/dη = 3/(2η) − (2/η³)·(P'/P − Q'/Q).
    const double w = 1.0 / (eta * eta);
    const PolynomialValue p = Evaluate(HighNumerator, w);
    const PolynomialValue q = Evaluate(HighDenominator, w);
    return {1.5 * std::log(eta) + LogNormalisation + std::log(p.value / q.value),
            1.5 / eta - 2.0 * w / eta * (p.slope / p.value - q.slope / q.value)};
}

}  // namespace materialmodels
