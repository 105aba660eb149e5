#pragma once

#include <cmath>

// The Bernoulli function B(x) = x / (exp(x) − 1) of the Scharfetter–Gummel
// fluxes and its derivative, for x and −x at once: B(−x) = B(x) + x and
// B'(−x) = −1 − B'(x). Both are formed from |x|, where the sums have no
// cancellation; near 0 from their Taylor series, where the closed forms
// lose their digits.
struct BernoulliPair {
    double plus;        // B(x)
    double minus;       // B(−x)
    double plusSlope;   // B'(x)
    double minusSlope;  // B'(−x)
};

inline BernoulliPair Bernoulli(double x)
{
    const double t = std::fabs(x);
    double b = 0.0;      // B(t)
    double slope = 0.0;  // B'(t) = B(t)·((1 − B(t))/t − 1)
    if (t < 1e-3) {
        b = 1.0 - t / 2 + t * t / 12 - t * t * t * t / 720;
        slope = -0.5 + t / 6 - t * t * t / 180;
    } else {
        b = t / std::expm1(t);
        slope = b * ((1.0 - b) / t - 1.0);
    }
    const double bNegative = b + t;          // B(−t)
    const double slopeNegative = -1.0 - slope;  // B'(−t)
    if (x >= 0) return {b, bNegative, slope, slopeNegative};
    return {bNegative, b, slopeNegative, slope};
}
