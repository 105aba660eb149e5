#pragma once

#include "ResultTables.h"
#include "ShownResults.h"
#include "SolarCell.h"

#include <string>
#include <vector>

// The solar cell's numbers and CSV files as the command line writes them.

// short_circuit_current (mA), open_circuit_voltage (V), fill_factor,
// max_power (mW), efficiency (%), ideal_short_circuit_current (mA),
// ideal_open_circuit_voltage (V), as the program's number texts.
std::vector<ShownValue> SolarCellValues(const SolarCellRun& cell);

// In the conventions of the program's other CSV files (byte-order mark,
// CRLF, the "#" block of the run followed by the light and the contacts):
// "bias [V],light current [A],dark current [A],ideal light current [A]";
std::string LightCurrentVoltageCsv(const SolarCellRun& cell, const RunRecord& run);
// "wavelength [nm],EQE,IQE,absorbed fraction";
std::string QuantumEfficiencyCsv(const SolarCellRun& cell, const RunRecord& run);
// "x [um],G [cm^-3 s^-1]" on the solver's mesh.
std::string GenerationCsv(const SolarCellRun& cell, const RunRecord& run);
