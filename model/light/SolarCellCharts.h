#pragma once

#include "RealDiodeCharts.h"
#include "ShownResults.h"
#include "SolarCell.h"

#include <string>
#include <vector>

// The light page's charts and numbers, in display units (V, mA, mW, nm,
// µm, cm^-3 s^-1), curve by curve in drawing order, in the real junction's
// chart records (RealDiodeCharts.h).

enum class SolarCellChart { CurrentVoltage, PowerVoltage, QuantumEfficiency, Generation };
inline constexpr int SolarCellChartCount = 4;

// In the order of SolarCellChart:
// "solar-cell-current-voltage": I over V from −1 V to past V_oc, linear, the home
//   range the fourth quadrant (from a little below 0 V to past V_oc, from
//   below −I_sc to a little above 0): "light", "dark", "ideal light",
//   "ideal dark", "maximum power rectangle" (0 V to V_mp, 0 to I_mp: its
//   left, top and right sides, the bottom lying on the axis), "maximum power
//   point";
// "solar-cell-power-voltage": the delivered power −V·I over V from 0 V to past
//   V_oc: "numerical", "ideal", "maximum power point";
// "solar-cell-quantum-efficiency": EQE, IQE and the absorbed fraction
//   (1 − R)(1 − e^{−αW}) over the wavelength in nm, and the ideal EQE of the
//   long-base model: "EQE", "IQE", "absorbed fraction", "ideal EQE"; its x
//   range (in Voltages) the wavelengths';
// "solar-cell-generation": G(x) over the position in µm from contact to contact,
//   logarithmic: "G", "depletion region" (from −xp to xn at 0 V along the top
//   of the home range, for a fill down to the axis).
std::vector<RealDiodeChartData> SolarCellCharts(const SolarCellRun& run);

// The same charts without curves, before any run.
std::vector<RealDiodeChartData> EmptySolarCellCharts();

// The panel's numbers: SolarCellValues' short_circuit_current,
// open_circuit_voltage, fill_factor, max_power, efficiency, each followed by
// its ideal counterpart (ideal_short_circuit_current,
// ideal_open_circuit_voltage, ideal_fill_factor, ideal_max_power,
// ideal_efficiency), then incident_power (mW on the junction's area), with
// their Japanese names (context "ValueNames"); a value without meaning (no
// V_oc without light) is written as `noValue`.
std::vector<ShownValue> SolarCellNumbers(const SolarCellRun& run, const std::string& noValue);
std::vector<ShownValue> SolarCellPlaceholders(const std::string& text);
