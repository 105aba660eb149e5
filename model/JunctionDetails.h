#pragma once

#include "CalculationRun.h"
#include "ShownResults.h"

#include <string>
#include <vector>

// The quantities a pn-junction course asks for, and the charge, field and
// capacitance curves, all from the records of one completed calculation.

// What the details need of a completed run; copied when the run completes, so
// that a later run which stops at a bad text cannot change it.
struct CompletedRun {
    MaterialConstants Constants;
    JunctionParameters Parameters;
    JunctionResults Results;
    std::vector<double> SweepVoltage;  // V
};

CompletedRun SnapshotOf(const JunctionModel& model);

// SI units. The capacitances are +infinity when W is 0 (a bias equal to Vbi).
struct JunctionQuantities {
    double IntrinsicDensity = 0.0;              // ni, m^-3
    double ThermalVoltage = 0.0;                // kT/q, V
    double DepletionWidthN = 0.0;               // xn, m
    double DepletionWidthP = 0.0;               // xp, m
    double DepletionWidth = 0.0;                // W, m
    double MaximumField = 0.0;                  // Emax, V/m
    double JunctionCapacitance = 0.0;           // Cj, F
    double CapacitancePerArea = 0.0;            // Cj/A, F/m^2
    double SaturationCurrent = 0.0;             // Is, A
    double TotalCurrent = 0.0;                  // I, A
    double ElectronDiffusionLength = 0.0;       // Ln, m
    double HoleDiffusionLength = 0.0;           // Lp, m
    double ElectronDiffusionCoefficient = 0.0;  // Dn, m^2/s
    double HoleDiffusionCoefficient = 0.0;      // Dp, m^2/s
};

JunctionQuantities ComputeJunctionQuantities(const CompletedRun& run);

// The keys, Japanese names and display units of the quantities, in the order
// they are shown, copied and printed.
struct DetailQuantity {
    const char* Key;
    const char* Name;
    const char* Unit;
};
const std::vector<DetailQuantity>& DetailQuantities();

// The quantities as number texts in display units; an infinite capacitance is
// written as infinityText ("∞" in the window, "inf" on the command line).
std::vector<ShownValue> JunctionDetailValues(const CompletedRun& run, const std::string& infinityText);

// The same for the model a completed run has just written, e.g. on the command line.
std::vector<ShownValue> JunctionDetailValues(const JunctionModel& model, const std::string& infinityText);

// The same names and units with every text replaced, e.g. "—" before any run.
std::vector<ShownValue> JunctionDetailPlaceholders(const std::string& text);

// Where the 1/Cj² line meets the voltage axis, from its slope between its first
// and last point; it lies at Vbi. Nothing when the line has fewer than two points.
struct LineIntercept {
    bool Exists = false;
    double Voltage = 0.0;  // V
};

// The positions the space-charge and field charts cover, in metres: the
// potential's grid (-3 µm … 3 µm), widened where a depletion edge lies beyond
// it so that each edge has a tenth of W of neutral region past it.
struct DetailPositionSpan {
    double Lower = 0.0;
    double Upper = 0.0;
};
DetailPositionSpan DetailPositionSpanOf(const CompletedRun& run);

// The four charts, in display units:
// "space-charge": ρ(x)/q in cm^-3 over x in µm on the position grid, continued
// at the grid's step over the whole DetailPositionSpanOf;
// "field": E(x) in V/cm over x in µm;
// "capacitance": Cj in pF over the sweep voltages with Vbi - V > 0;
// "inverse-capacitance-squared": 1/Cj² in pF^-2 over the same voltages, and
// the intercept with the voltage axis as a curve of one point.
std::vector<ChartData> JunctionDetailCharts(const CompletedRun& run);
std::vector<ChartData> JunctionDetailCharts(const JunctionModel& model);

// The intercept of the 1/Cj² line, as the last chart marks it.
LineIntercept InverseCapacitanceIntercept(const CompletedRun& run);

// Space charge ρ/q (m^-3) and field (V/m) at position x (m) on the given side
// of the grid (the junction point belongs to the n side), with the grid's tie
// rules: a point at xn is neutral, a point at -xp is depleted.
double SpaceChargeDensity(const CompletedRun& run, double x, bool nSide);
double ElectricField(const CompletedRun& run, double x, bool nSide);

// Cj (F) at bias v, +infinity when Vbi - v is 0.
double JunctionCapacitanceAt(const CompletedRun& run, double v);
