// The Bernoulli function of the Scharfetter–Gummel fluxes, B(x) = x/(exp(x) − 1),
// and its derivative against a reference in long double: the power series
// Σ Bₙxⁿ/n! (Bernoulli numbers) where the closed form cancels, the closed form
// elsewhere. The cases sit on both sides of the point where the function
// switches from its series to its closed form, at tiny and at huge |x|.
#include "Bernoulli.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Bₙ/n! for n = 0 … 14; the odd ones past n = 1 are zero.
constexpr long double Series[15] = {1.0L, -1.0L / 2, 1.0L / 12, 0, -1.0L / 720, 0, 1.0L / 30240, 0,
                                    -1.0L / 1209600, 0, 1.0L / 47900160, 0, -691.0L / 1307674368000.0L, 0,
                                    1.0L / 74724249600.0L};

struct Reference {
    long double value;  // B(x)
    long double slope;  // B'(x)
};

Reference ReferenceBernoulli(long double x)
{
    if (std::fabs(x) < 0.5L) {
        // Radius of convergence 2π: at |x| < 0.5 the terms past x¹⁴ are below
        // long double's resolution.
        long double value = 0, slope = 0, power = 1;
        for (int n = 0; n < 15; ++n) {
            value += Series[n] * power;
            if (n + 1 < 15) slope += (n + 1) * Series[n + 1] * power;
            power *= x;
        }
        return {value, slope};
    }
    const long double em1 = std::expm1(x);
    // d/dx x/(exp(x) − 1) = (exp(x) − 1 − x exp(x))/(exp(x) − 1)²
    //                     = (1 − x − x/(exp(x) − 1))/(exp(x) − 1),
    // which keeps the square of exp(700) out (Valgrind computes long double
    // in double's range).
    return {x / em1, (1 - x - x / em1) / em1};
}

bool Near(double value, long double reference, double relative)
{
    return std::fabs(static_cast<long double>(value) - reference) <= relative * std::fabs(reference);
}

TEST(Bernoulli, MatchesTheSeriesAndTheClosedForm)
{
    for (double x : {0.0, 1e-12, -1e-12, 1e-6, -1e-6, 9.99e-4, -9.99e-4, 1.001e-3, -1.001e-3, 0.3, -0.3, 1.0, -1.0,
                     5.0, -5.0, 40.0, -40.0, 700.0, -700.0}) {
        SCOPED_TRACE(x);
        const BernoulliPair b = Bernoulli(x);
        const Reference plus = ReferenceBernoulli(x);
        const Reference minus = ReferenceBernoulli(-static_cast<long double>(x));
        EXPECT_TRUE(Near(b.plus, plus.value, 1e-14)) << b.plus << " against " << static_cast<double>(plus.value);
        EXPECT_TRUE(Near(b.minus, minus.value, 1e-14)) << b.minus << " against " << static_cast<double>(minus.value);
        // The slope's closed form loses digits to 1 − B just above the switch.
        EXPECT_TRUE(Near(b.plusSlope, plus.slope, 1e-11))
            << b.plusSlope << " against " << static_cast<double>(plus.slope);
        EXPECT_TRUE(Near(b.minusSlope, minus.slope, 1e-11))
            << b.minusSlope << " against " << static_cast<double>(minus.slope);
    }
}

}  // namespace
