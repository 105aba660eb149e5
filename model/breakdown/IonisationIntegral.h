#pragma once

#include "IonisationCoefficients.h"
#include "JunctionRecords.h"

#include <vector>

class DriftDiffusionSolver;

// The ionisation integral of a field profile across the junction,
//   I = ∫ αn(x)·exp(−∫_a^x (αn − αp) dx′) dx  (p side at a, n side at b),
// which reaches 1 where the multiplication of the carriers entering the
// depletion region grows without bound: avalanche breakdown. (The hole form
// ∫ αp·exp(−∫_x^b (αp − αn)) dx reaches 1 at the same field.) α of the
// field's magnitude: across a reverse-biased depletion region both
// carriers drift along the field. Cell by cell, α of the cell's field and
// the inner integral taken to the cell's middle.
double IonisationIntegral(const IonisationCoefficients& coefficients, const std::vector<double>& cellLengths,
                          const std::vector<double>& cellFields);

// The integral of the solver's present solution, the field −dψ/dx of each cell.
double IonisationIntegralOf(const DriftDiffusionSolver& solver, const IonisationCoefficients& coefficients);

// The depletion approximation of the abrupt junction, for estimates and sizes.
struct DepletionEdges {
    double P;  // xp, m
    double N;  // xn, m
};
// Vbi of the junction (the ideal model's, V).
double DepletionDiffusionPotential(const MaterialConstants& constants, double donors, double acceptors);
// xp and xn where the junction holds `potential` (Vbi plus the reverse bias, V).
DepletionEdges DepletionEdgesAt(const MaterialConstants& constants, double donors, double acceptors, double potential);
// The integral on the triangle field of the depletion approximation at
// `potential`, on `cells` equal cells.
double DepletionIonisationIntegral(const IonisationCoefficients& coefficients, const MaterialConstants& constants,
                                   double donors, double acceptors, double potential, int cells = 400);
// The reverse bias (V) where that integral reaches 1, by bisection up to
// `limit` (the limit where it stays below 1).
double DepletionIonisationBreakdown(const IonisationCoefficients& coefficients, const MaterialConstants& constants,
                                    double donors, double acceptors, double vbi, double limit);
