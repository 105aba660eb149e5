#pragma once

#include "RealDiodeCharts.h"
#include "ShownResults.h"
#include "SmallSignalRun.h"

#include <string>
#include <vector>

// The small-signal page's charts and numbers, in display units (V, pF, S, Hz,
// µm, cm^-3), curve by curve in drawing order, in the real junction's chart
// records (RealDiodeCharts.h).

enum class SmallSignalChart { CapacitanceVoltage, InverseCapacitanceSquared, Conductance, Capacitance, DopingProfile };
inline constexpr int SmallSignalChartCount = 5;

// The straight line fitted by least squares to 1/C² against V over the
// sweep's biases of no forward bias, 1/C² = Slope·(V − Intercept). For an
// abrupt junction 1/C² = 2·(Vbi − V)/(q·ε·A²·N_eff) in the depletion
// approximation (Sze & Ng, §2.3.4), so the intercept V0 with the voltage axis
// reads Vbi; the majority carriers' tails make it Vbi − 2kT/q for the full
// solution. Both NaN with fewer than two such biases.
struct InverseCapacitanceLine {
    double Slope;      // F^-2 per V
    double Intercept;  // V0, V
};
InverseCapacitanceLine FitInverseCapacitance(const CapacitanceVoltageSweep& sweep);

// In the order of SmallSignalChart, each with the operating point (the
// analysis's bias, and for the frequency charts its frequency) marked:
// "small-signal-capacitance-voltage": C over V from −10 V to the bias limit
//   at the analysis's frequency, on a logarithmic axis up to a decade above
//   the numerical curve: "numerical",
//   "ideal Cj + Cd", "ideal depletion Cj", "ideal diffusion Cd",
//   "operating point";
// "small-signal-inverse-capacitance-squared": 1/C² in pF^-2 over V:
//   "numerical", "depletion approximation", "fitted line" (from the lowest
//   bias to V0), "intercept" (V0, 0), "operating point";
// "small-signal-conductance": G over f from 1 Hz to 10 GHz at the bias, both
//   axes logarithmic: "numerical", "ideal long diode", "operating point";
// "small-signal-capacitance": C over f likewise: "numerical",
//   "ideal long diode", "operating point";
// "small-signal-doping-profile": N from C–V over the depth x = ε·A/C in µm:
//   "from C-V", "doping" (Na·Nd/(Na + Nd), the lighter side's doping of a
//   one-sided junction).
std::vector<RealDiodeChartData> SmallSignalCharts(const SmallSignalRun& run);

// The same charts without curves, before any run.
std::vector<RealDiodeChartData> EmptySmallSignalCharts();

// At the bias and frequency: ac_capacitance, ac_conductance (SmallSignalValues),
// then the ideal junction's ideal_depletion_capacitance (Cj),
// ideal_diffusion_capacitance (Cd) and ideal_capacitance (Cj + Cd) in pF,
// cv_intercept (V0) and diffusion_potential (Vbi) in V, with their Japanese
// names (context "ValueNames"); an intercept without meaning is written as
// `noValue`.
std::vector<ShownValue> SmallSignalNumbers(const SmallSignalRun& run, const std::string& noValue);
std::vector<ShownValue> SmallSignalPlaceholders(const std::string& text);
