#pragma once

#include "BreakdownSweep.h"
#include "ResultTables.h"
#include "ShownResults.h"

#include <string>
#include <vector>

// The breakdown as the command line and the saved files report it, in
// display units: breakdown_voltage and ionisation_breakdown_voltage (V),
// breakdown_mechanism (avalanche, zener, mixed), breakdown_temperature_coefficient
// (mV/K), peak_field_at_breakdown and critical_field (V/cm),
// ideal_breakdown_voltage (V), then note_breakdown_reach_through where a side
// set by hand is punched through.
std::vector<ShownValue> BreakdownValues(const BreakdownAnalysis& analysis);

// The CSV files, in the conventions of the program's other CSV files:
// "reverse voltage [V],current [A],multiplication,peak field [V/cm]", one row
// a point of the sweep;
std::string BreakdownCsv(const BreakdownResult& result, const RunRecord& run);
// "doping [cm^-3],numerical BV [V],ideal BV [V],empirical BV [V]", one row a doping.
std::string BreakdownDopingCsv(const std::vector<DopingBreakdown>& points, const RunRecord& run);
