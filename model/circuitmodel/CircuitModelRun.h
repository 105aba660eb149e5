#pragma once

#include "BandwellError.h"
#include "CircuitModelCheck.h"
#include "CircuitModelExtraction.h"
#include "RealDiodeCharts.h"
#include "ShownResults.h"

#include <optional>
#include <string>
#include <vector>

// The circuit-model page's analysis: the card of the junction, the
// numerical switching transient of the check's circuit, and ngspice's curves
// with the fit errors when ngspice ran.
struct CircuitModelRun {
    CircuitModelExtraction Extraction;
    NumericalSwitching Switching;
    std::optional<CircuitModelCheck> Check;
    std::optional<BandwellError> SpiceFailure;  // why there is no check
};

// Throws what ExtractCircuitModel throws; a failed ngspice run or numerical
// transient is kept in the run, not thrown.
CircuitModelRun RunCircuitModel(const CircuitModelRequest& request, const SpiceRunner& spice);

enum class CircuitModelChart { CurrentVoltage, CapacitanceVoltage, Switching };
inline constexpr int CircuitModelChartCount = 3;

// In the order of CircuitModelChart, display units:
// "circuit-model-current-voltage": |I| [A] over V [V] of the forward sweep:
//   "numerical", "ngspice", "fit region" (the ideal region's two ends);
// "circuit-model-capacitance-voltage": C [pF] over V [V] up to FC·VJ:
//   "numerical", "depletion part" (C − TT·G), "ngspice";
// "circuit-model-switching": i [mA] over t [µs] from the switch:
//   "numerical", "ngspice".
std::vector<RealDiodeChartData> CircuitModelCharts(const CircuitModelRun& run);
std::vector<RealDiodeChartData> EmptyCircuitModelCharts();

// The card's values (CircuitModelValues) with every row always there: BV
// and IBV, and the three fit errors with ngspice's storage time beside the
// numerical one (µs), `noValue` where there is none.
std::vector<ShownValue> CircuitModelNumbers(const CircuitModelRun& run, const std::string& noValue);
std::vector<ShownValue> CircuitModelPlaceholders(const std::string& text);

// The text of circuit-model-values.txt: the numbers' value lines, then the
// junction: donor_density, acceptor_density (cm^-3), junction_area (mm^2).
std::string CircuitModelValuesFile(const CircuitModelRun& run);
