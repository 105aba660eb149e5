#pragma once

#include <cmath>

// The Bernoulli function B(x) = x / (exp(x) − 1) of the Scharfetter–Gummel
// fluxes, B(0) = 1, and its derivative B'(x) = B(x)·((1 − B(x))/x − 1).
// Near 0 both come from their Taylor series, where the closed forms lose
// their digits to cancellation.

inline double Bernoulli(double x)
{
    if (std::fabs(x) < 1e-4) return 1.0 - x / 2 + x * x / 12;
    return x / std::expm1(x);
}

inline double BernoulliDerivative(double x)
{
    if (std::fabs(x) < 1e-3) return -0.5 + x / 6 - x * x * x / 180;
    const double b = Bernoulli(x);
    return b * ((1.0 - b) / x - 1.0);
}
