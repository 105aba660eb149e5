#pragma once

#include "RealDiodeRun.h"
#include "ShownResults.h"

#include <string>
#include <vector>

// The six charts and the numbers of the real junction, in display units
// (V, A, µm, cm^-3, eV, V/cm, A/cm^2), curve by curve in drawing order.

enum class RealDiodeChart { CurrentVoltage, IdealityFactor, CarrierDensities, BandDiagram, ChargeAndField, Currents };
inline constexpr RealDiodeChart AllRealDiodeCharts[] = {
    RealDiodeChart::CurrentVoltage, RealDiodeChart::IdealityFactor, RealDiodeChart::CarrierDensities,
    RealDiodeChart::BandDiagram,    RealDiodeChart::ChargeAndField, RealDiodeChart::Currents};
inline constexpr int RealDiodeChartCount = 6;

// A range of one axis as the data asks it to be shown.
struct ShownRange {
    double Lower = 0.0;
    double Upper = 0.0;
};

struct RealDiodeChartData {
    ChartData Data;
    ShownRange Left;            // the left axis
    ShownRange Right;           // the right axis, where the chart has one (charge and field)
    int LeftCurves = 0;         // curves 0 … LeftCurves−1 on the left axis, the rest on the right
    ShownRange NearJunction;    // x range of the position charts near the junction (NearJunctionRange)
    ShownRange WholeDevice;     // x range from contact to contact
    ShownRange Voltages;        // x range of the voltage charts: −1 V (n(V): 0 V) to the sweep's end
};

// The x range (µm) of the position charts near the junction, from the ideal
// depletion edges −xp and xn and the lengths of the sides (m): on each side
// the edge and 3 µm beyond it, rounded up to the next of 1, 2, 5 × 10^n µm,
// so that stepping the bias moves the axis only where an edge passes a rung;
// at most out to the contact.
ShownRange NearJunctionRange(double xp, double xn, double lengthP, double lengthN);

// In the order of AllRealDiodeCharts:
// "numerical-current-voltage-log": |I| over V from −1 V to the sweep's end
// (0.8 V or the junction's bias limit, if higher), the points near
//   0 V left out: "numerical", "ideal", "operating point numerical",
//   "operating point ideal";
// "local-ideality-factor": n over V on the forward branch: "n = 1", "n = 2",
//   "numerical", "operating point";
// "carrier-densities": "n equilibrium", "p equilibrium", "n", "p", "edge -xp", "edge xn";
// "band-diagram-under-bias": "ideal Ec", "ideal Ev", "ideal Fermi level n",
//   "ideal Fermi level p", "Ec", "Ev", "Efn", "Efp";
// "charge-and-field": "rho/q", "rho/q depletion approximation" (left, cm^-3),
//   "E", "E depletion approximation" (right, V/cm);
// "currents": "Jn", "Jp", "J = Jn + Jp".
std::vector<RealDiodeChartData> RealDiodeCharts(const RealDiodeResult& result);

// The same charts without curves, before any run.
std::vector<RealDiodeChartData> EmptyRealDiodeCharts();

// numerical_current, ideal_current, current_ratio, ideality_factor,
// numerical_depletion_width, peak_field, with their Japanese names and
// units; a value without meaning (the ratio at 0 V, the ideality factor
// without forward current) is written as `noValue`.
std::vector<ShownValue> RealDiodeValues(const RealDiodeResult& result, const std::string& noValue);
std::vector<ShownValue> RealDiodePlaceholders(const std::string& text);

// The notes on the result, as value lines (source texts, context "Notes"):
// note_reach_through where a side is reached through at the bias;
// note_ideal_beyond_its_constants where a density exceeds the textbook
// constants' range (1E18 cm^-3), which the ideal curves keep.
std::vector<ShownValue> RealDiodeNotes(const RealDiodeResult& result);

// Where the numerical depletion width is read from, for beside the number
// (source text, context "Notes").
std::string DepletionWidthReading();
