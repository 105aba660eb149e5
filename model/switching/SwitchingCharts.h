#pragma once

#include "RealDiodeCharts.h"
#include "ShownResults.h"
#include "SwitchingRun.h"

#include <string>
#include <vector>

// The switching page's charts and numbers, in display units (µs, mA, V, pC,
// µm, cm^-3), curve by curve in drawing order, in the real junction's chart
// records (RealDiodeCharts.h).

enum class SwitchingChart { CurrentAndVoltage, StoredCharge, MinorityProfiles };
inline constexpr int SwitchingChartCount = 3;
// The minority-carrier profiles drawn: before the switch, at 1/5 … 5/5 of
// t_s, halfway through the fall and at t_rr.
inline constexpr int SwitchingProfileCount = 8;

// In the order of SwitchingChart, over the time from a tenth of t_rr before
// the switch to three times t_rr after it (the whole run without a recovery):
// "switching-current-voltage": "current" and "charge control" (the long-base
//   model's i(t), dashed) in mA, "storage time" (t_s) and "recovery time"
//   (t_rr) marked on the current, on the left axis; "junction voltage" in V
//   on the right;
// "switching-stored-charge": "stored charge" Q(t) and "charge control"
//   τ·(I_F + I_R)·e^(−t/τ) − τ·I_R in pC;
// "switching-minority-profiles": x in µm over the whole device, the
//   minority carriers in cm^-3 on a logarithmic axis (n(x) on the p side,
//   p(x) on the n side), "profile 1" … "profile 8" at the times above.
// The run must keep its profiles (RunSwitching withProfiles).
std::vector<RealDiodeChartData> SwitchingCharts(const SwitchingRun& run);

// The same charts without curves, before any run.
std::vector<RealDiodeChartData> EmptySwitchingCharts();

// The times of the profiles (s, from the switch); without a recovery seven
// times spread evenly to the run's `end` (s) after the one before the switch.
std::vector<double> SwitchingProfileTimes(const SwitchingFigures& figures, double end);

// SwitchingValues, then charge_control_charge (τp·I_p + τn·I_n before the
// switch, pC), with their Japanese names (context "ValueNames").
std::vector<ShownValue> SwitchingNumbers(const SwitchingFigures& figures);
std::vector<ShownValue> SwitchingPlaceholders(const std::string& text);

// The text of switching-values.txt: SwitchingNumbers, then the circuit and
// the junction it was run for: source_before, source_after (V), resistance
// (Ω), donor_density, acceptor_density (cm^-3), junction_area (mm^2).
std::string SwitchingValuesFile(const SwitchingRun& run);
