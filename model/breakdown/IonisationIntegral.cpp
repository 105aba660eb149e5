/*
 * Sums the ionisation integral of a junction over cells, p side first, to tell how near it is to
 * avalanche breakdown. The field profile comes either from the solver's solution, turned from
 * scaled to SI units, or from the triangle of the depletion approximation, and both go through the
 * same summation. A bisection over the reverse bias finds where the triangle's integral reaches 1.
 */
#include "IonisationIntegral.h"

#include "CurrentVoltage.h"
#include "DiscreteEquations.h"
#include "DriftDiffusionSolver.h"
#include "ScaledJunction.h"

#include <cmath>

double IonisationIntegral(const IonisationCoefficients& coefficients, const std::vector<double>& cellLengths,
                          const std::vector<double>& cellFields)
{
    double inner = 0.0;  // ∫_a^x (αn − αp)
    double integral = 0.0;
    for (std::size_t k = 0; k < cellLengths.size(); ++k) {
        const double field = std::fabs(cellFields[k]);
        const double an = coefficients.Alpha(Carrier::Electron, field);
        const double ap = coefficients.Alpha(Carrier::Hole, field);
        const double h = cellLengths[k];
        // Uses `inner` up to the cell's left edge plus half of this cell, so it must come before
        // `inner` is advanced. With αn = αp = 1E6 m⁻¹ the exponent stays 0 and 1 µm of such cells
        // sums to 1.
        integral += an * std::exp(-(inner + (an - ap) * h / 2)) * h;
        inner += (an - ap) * h;
    }
    return integral;
}

double IonisationIntegralOf(const DriftDiffusionSolver& solver, const IonisationCoefficients& coefficients)
{
    const ScaledJunction& j = solver.Junction();
    const std::vector<double>& u = solver.Unknowns();
    std::vector<double> lengths(j.Nodes() - 1);
    std::vector<double> fields(j.Nodes() - 1);
    for (int k = 0; k + 1 < j.Nodes(); ++k) {
        // Cell lengths are fractions of Length and potentials multiples of the thermal voltage;
        // both scales are undone here because α takes the field in SI units.
        lengths[k] = j.Cell[k] * j.Length;
        fields[k] = -(u[UnknownIndex(k + 1, Unknown::Potential)] - u[UnknownIndex(k, Unknown::Potential)]) /
                    j.Cell[k] * j.ThermalVoltage / j.Length;
    }
    return IonisationIntegral(coefficients, lengths, fields);
}

double DepletionDiffusionPotential(const MaterialConstants& constants, double donors, double acceptors)
{
    JunctionParameters p;
    p.DonorDensity = donors;
    p.AcceptorDensity = acceptors;
    return physics::DiffusionPotential(constants, p);
}

DepletionEdges DepletionEdgesAt(const MaterialConstants& constants, double donors, double acceptors, double potential)
{
    // W = √(2εs·(Vbi + Vr)·(Na + Nd)/(q·Na·Nd)), xn = W·Na/(Na + Nd), xp = W·Nd/(Na + Nd).
    const double sum = donors + acceptors;
    const double w = std::sqrt(2 * physics::Permittivity(constants) * potential * sum /
                               (constants.ElementaryCharge * donors * acceptors));
    // The lighter side gets the wider share, so that Na·xp = Nd·xn: with Nd = 9·Na, xp is 0.9·W.
    return {w * donors / sum, w * acceptors / sum};
}

double DepletionIonisationIntegral(const IonisationCoefficients& coefficients, const MaterialConstants& constants,
                                   double donors, double acceptors, double potential, int cells)
{
    // The triangle: |E| = q·Na·(x + xp)/εs on the p side, q·Nd·(xn − x)/εs on the n side.
    const DepletionEdges e = DepletionEdgesAt(constants, donors, acceptors, potential);
    const double eps = physics::Permittivity(constants);
    const double q = constants.ElementaryCharge;
    const double h = (e.P + e.N) / cells;
    std::vector<double> lengths(cells, h);
    std::vector<double> fields(cells);
    for (int k = 0; k < cells; ++k) {
        // The middle of cell k; the cells run from −xp to xn, the direction the inner integral
        // needs.
        const double x = -e.P + (k + 0.5) * h;
        fields[k] = x < 0 ? q * acceptors * (x + e.P) / eps : q * donors * (e.N - x) / eps;
    }
    return IonisationIntegral(coefficients, lengths, fields);
}

double DepletionIonisationBreakdown(const IonisationCoefficients& coefficients, const MaterialConstants& constants,
                                    double donors, double acceptors, double vbi, double limit)
{
    auto integral = [&](double v) { return DepletionIonisationIntegral(coefficients, constants, donors, acceptors, vbi + v); };
    if (integral(limit) < 1.0) return limit;
    double low = 0.0;
    double high = limit;
    // Relies on the integral growing with the bias. If it is already 1 at zero bias, `low` stays 0
    // and the width always equals `high`, so only the count of 60 ends the loop.
    for (int k = 0; k < 60 && high - low > 1e-6 * high; ++k) {
        const double mid = (low + high) / 2;
        (integral(mid) < 1.0 ? low : high) = mid;
    }
    return (low + high) / 2;
}
