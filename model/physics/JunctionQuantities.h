#pragma once

#include "JunctionRecords.h"

// The quantities a pn-junction course asks for, in the depletion
// approximation, from the records of one completed calculation. SI units;
// the field points from n to p inside the depletion region, so it is ≤ 0
// with the n side at positive positions.

namespace physics {

// The capacitances are +infinity when W is 0 (a bias equal to Vbi).
struct JunctionQuantities {
    double IntrinsicDensity = 0.0;              // ni, m^-3
    double ThermalVoltage = 0.0;                // kT/q, V
    double DepletionWidthN = 0.0;               // xn, m
    double DepletionWidthP = 0.0;               // xp, m
    double DepletionWidth = 0.0;                // W = xn + xp, m
    double MaximumField = 0.0;                  // Emax = ((q·Nd)·xn)/(εr·ε0), V/m, the field's magnitude at x = 0
    double JunctionCapacitance = 0.0;           // Cj = ((εr·ε0)·A)/W, F
    double CapacitancePerArea = 0.0;            // Cj/A = (εr·ε0)/W, F/m^2
    double SaturationCurrent = 0.0;             // Is, A
    double TotalCurrent = 0.0;                  // I, A
    double ElectronDiffusionLength = 0.0;       // Ln, m
    double HoleDiffusionLength = 0.0;           // Lp, m
    double ElectronDiffusionCoefficient = 0.0;  // Dn, m^2/s
    double HoleDiffusionCoefficient = 0.0;      // Dp, m^2/s
};

JunctionQuantities ComputeJunctionQuantities(const MaterialConstants& c, const JunctionParameters& parameters,
                                             const JunctionResults& results);

// Space charge ρ/q (m^-3) at position x (m) on the given side of the grid
// (the junction point belongs to the n side): +Nd for 0 ≤ x < xn, −Na for
// −xp ≤ x < 0, 0 in the neutral regions. A point at xn is neutral, a point
// at −xp depleted.
double SpaceChargeDensity(const JunctionParameters& parameters, const JunctionResults& results, double x,
                          bool nSide);

// The field E(x) (V/m), with the same tie rules:
// n side: −((q·Nd)/(εr·ε0))·(xn − x) for x < xn, else 0;
// p side: −((q·Na)/(εr·ε0))·(x + xp) for x ≥ −xp, else 0.
double ElectricField(const MaterialConstants& c, const JunctionParameters& parameters,
                     const JunctionResults& results, double x, bool nSide);

// Cj (F) at bias v: ((εr·ε0)·A)/W with W = xn + xp at v; +infinity when
// Vbi − v is 0.
double JunctionCapacitanceAt(const MaterialConstants& c, const JunctionParameters& parameters, double v);

}  // namespace physics
