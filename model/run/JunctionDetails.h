#pragma once

#include "CalculationRun.h"
#include "JunctionQuantities.h"
#include "ShownResults.h"

#include <string>
#include <vector>

// The details of one completed calculation as they are shown: the
// quantities as number texts with Japanese names and display units, and the
// charge, field and capacitance curves in display units.

// What the details need of a completed run; copied when the run completes, so
// that a later run which stops at a bad text cannot change it.
struct CompletedRun {
    MaterialConstants Constants;
    JunctionParameters Parameters;
    JunctionResults Results;
    std::vector<double> SweepVoltage;  // V
    // The material and temperature the constants are for.
    CalculationConditions Conditions;
    // The physical models the drift–diffusion solutions of the run use.
    DeviceModels Models;
};

CompletedRun SnapshotOf(const JunctionModel& model);

// The quantities of the run (SI units).
physics::JunctionQuantities ComputeJunctionQuantities(const CompletedRun& run);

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
// "capacitance": Cj in pF over the sweep voltages with Vbi - V > 0, and the
//   "operating point" at the run's bias where Vbi - V > 0 there;
// "inverse-capacitance-squared": 1/Cj² in pF^-2 over the same voltages, and
// the intercept with the voltage axis as a curve of one point.
std::vector<ChartData> JunctionDetailCharts(const CompletedRun& run);
std::vector<ChartData> JunctionDetailCharts(const JunctionModel& model);

// The intercept of the 1/Cj² line, as the last chart marks it.
LineIntercept InverseCapacitanceIntercept(const CompletedRun& run);
