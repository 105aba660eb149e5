#pragma once

#include "BreakdownSweep.h"
#include "JunctionRecords.h"
#include "RealDiodeCharts.h"
#include "ShownResults.h"

#include <atomic>
#include <optional>
#include <string>
#include <vector>

// The breakdown page of the real junction: what it solves, its four charts
// and its numbers, in display units (V, A, V/cm, µm, cm^-3).

// The junction of a completed calculation (Nd, Na, A, the material and
// temperature) with the models its solutions use, long sides grown to hold
// the depletion region at breakdown, both generation terms on.
struct BreakdownRequest {
    CalculationConditions Conditions;
    JunctionParameters Parameters;
    DeviceModels Models;
};

struct BreakdownPageRun {
    BreakdownRequest Request;
    BreakdownAnalysis Analysis;
    std::vector<DopingBreakdown> AgainstDoping;
    double SaturationCurrent = 0.0;  // A, the ideal diode's Is
};

BreakdownInputs BreakdownInputsOf(const BreakdownRequest& request);

// The analysis (AnalyseBreakdown) and BV against the doping; none once
// `cancelled` is set (read between the sweeps). Throws ConvergenceError or
// BandwellError as the sweep does.
std::optional<BreakdownPageRun> SolveBreakdownPage(const BreakdownRequest& request, const std::atomic<bool>& cancelled);

enum class BreakdownChart { CurrentVoltage, FieldProfile, Multiplication, AgainstDoping };
inline constexpr int BreakdownChartCount = 4;

// In the order of BreakdownChart:
// "breakdown-current-voltage": |I| over the reverse bias |V| to and through
//   the knee, log: "numerical", "ideal saturation current" (Is, flat),
//   "breakdown voltage" (the point at BV and the criterion's current);
// "breakdown-field-profile": |E| in V/cm over x in µm at the ionisation
//   breakdown voltage: "field at BV", "critical field" (Ec, flat);
// "breakdown-multiplication": M = I/I(no generation) over |V|, log:
//   "multiplication", "breakdown voltage" (a vertical line at BV);
// "breakdown-voltage-doping": BV over the lighter side's doping, both log:
//   "numerical", "ideal" (εs·Ec²/(2qN)), "empirical" (Sze's line),
//   "this junction" (its lighter doping and BV).
std::vector<RealDiodeChartData> BreakdownCharts(const BreakdownPageRun& run);
std::vector<RealDiodeChartData> EmptyBreakdownCharts();

// BreakdownValues with the mechanism in words (context "ValueNames") and a
// temperature coefficient that is unknown written as `noValue`.
std::vector<ShownValue> BreakdownNumbers(const BreakdownPageRun& run, const std::string& noValue);
std::vector<ShownValue> BreakdownPlaceholders(const std::string& text);
