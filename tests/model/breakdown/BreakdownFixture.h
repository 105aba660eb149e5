#pragma once

#include "BreakdownSweep.h"
#include "IonisationCoefficients.h"
#include "Material.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

// A junction in the window's units: densities in cm^-3, area 1 mm².
inline BreakdownInputs Junction(double donorCm3, double acceptorCm3, Material material = Material::Silicon)
{
    BreakdownInputs in;
    in.Conditions.Substance = material;
    in.DonorDensity = donorCm3 * 1e6;
    in.AcceptorDensity = acceptorCm3 * 1e6;
    in.JunctionArea = 1e-6;
    return in;
}

// The hole form of the ionisation integral, ∫ αp(x)·exp(−∫_x^b (αp − αn)) dx,
// by the trapezoid rule on the nodes' fields from the n side back: the model
// takes the electron form cell by cell, and both reach 1 at the same field.
inline double HoleIonisationIntegral(const IonisationCoefficients& c, const std::vector<double>& x,
                                     const std::vector<double>& field)
{
    double inner = 0.0;
    double integral = 0.0;
    for (std::size_t i = x.size() - 1; i-- > 0;) {
        const double h = x[i + 1] - x[i];
        const double e0 = std::fabs(field[i]);
        const double e1 = std::fabs(field[i + 1]);
        const double d0 = c.Alpha(Carrier::Hole, e0) - c.Alpha(Carrier::Electron, e0);
        const double d1 = c.Alpha(Carrier::Hole, e1) - c.Alpha(Carrier::Electron, e1);
        const double f1 = c.Alpha(Carrier::Hole, e1) * std::exp(-inner);
        inner += (d0 + d1) * h / 2;
        const double f0 = c.Alpha(Carrier::Hole, e0) * std::exp(-inner);
        integral += (f0 + f1) * h / 2;
    }
    return integral;
}

// The depletion approximation's triangle at reverse bias V (with Vbi) on
// 4000 nodes, and the bias where the hole form of its integral reaches 1.
inline double TriangleIntegral(const BreakdownInputs& in, double reverse)
{
    const MaterialConstants k = ConstantsFor(in.Conditions);
    const double eps = k.RelativePermittivity * k.VacuumPermittivity;
    const double vt = k.BoltzmannConstant * k.Temperature / k.ElementaryCharge;
    const double ni = k.IntrinsicDensity;
    const double vbi = vt * std::log(in.DonorDensity * in.AcceptorDensity / (ni * ni));
    const double na = in.AcceptorDensity;
    const double nd = in.DonorDensity;
    const double w = std::sqrt(2 * eps * (vbi + reverse) * (na + nd) / (k.ElementaryCharge * na * nd));
    const double xp = w * nd / (na + nd);
    std::vector<double> x(4001);
    std::vector<double> e(4001);
    for (std::size_t i = 0; i < x.size(); ++i) {
        x[i] = -xp + w * static_cast<double>(i) / 4000;
        e[i] = x[i] < 0 ? k.ElementaryCharge * na * (x[i] + xp) / eps : k.ElementaryCharge * nd * (w - xp - x[i]) / eps;
    }
    return HoleIonisationIntegral(IonisationCoefficients(in.Conditions.Substance, in.Conditions.Temperature), x, e);
}

inline double TriangleBreakdown(const BreakdownInputs& in)
{
    double low = 0.0;
    double high = 3000.0;
    for (int k = 0; k < 50; ++k) {
        const double mid = (low + high) / 2;
        (TriangleIntegral(in, mid) < 1.0 ? low : high) = mid;
    }
    return (low + high) / 2;
}

inline testing::AssertionResult Within(double actual, double expected, double relative)
{
    if (std::fabs(actual - expected) <= relative * std::fabs(expected)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " is not within " << relative << " of " << expected << " (off by "
                                       << (actual - expected) / expected << ")";
}
