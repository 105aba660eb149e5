#pragma once

#include "CircuitModelCheck.h"
#include "CircuitModelExtraction.h"
#include "ShownResults.h"

#include <vector>

// The card as value lines, in the program's number texts: spice_is (A),
// spice_n, spice_isr (A), spice_nr, spice_rs (ohm), spice_cjo (pF),
// spice_vj (V), spice_m, spice_tt (ns), spice_bv (V), spice_ibv (A) (the
// two where breakdown was found), spice_eg (eV), spice_xti; with ngspice's
// check also spice_fit_current_error, spice_fit_capacitance_error and
// spice_fit_storage_time_error (%, NAN without a numerical transient).
std::vector<ShownValue> CircuitModelValues(const CircuitModelExtraction& extraction, const CircuitModelCheck* check);
