#pragma once

#include "DriftDiffusionInputs.h"
#include "ResultTables.h"
#include "ShownResults.h"
#include "SwitchingFigures.h"
#include "SwitchingTransient.h"

#include <atomic>
#include <optional>
#include <string>
#include <vector>

// The switching transient as the command line and the page report it: the
// run, its figures and the charge-control model beside them.
struct SwitchingRun {
    DriftDiffusionInputs Inputs;
    TransientRun Transient;
    SwitchingFigures Figures;
};

// The largest resistance the circuit takes, Ω: beyond it the run lasts far
// past any lifetime at reverse saturation currents.
constexpr double MaximumSwitchingResistance = 1e9;

// Throws BandwellError for a resistance that is not above 0 and at most
// MaximumSwitchingResistance, sources that are not finite or are equal.
void CheckSwitchingCircuit(const SwitchingCircuit& circuit);

// Checks the circuit, runs the transient (with the carriers of every step
// when `withProfiles`) and its figures. Throws as CheckSwitchingCircuit,
// RunTransient and FiguresOf do.
SwitchingRun RunSwitching(const DriftDiffusionInputs& inputs, const SwitchingCircuit& circuit, bool withProfiles);
// The same, none once `cancelled` is set.
std::optional<SwitchingRun> RunSwitching(const DriftDiffusionInputs& inputs, const SwitchingCircuit& circuit,
                                         bool withProfiles, const std::atomic<bool>& cancelled);

// storage_time, fall_time, recovery_time, kingston_storage_time (ns),
// stored_charge (pC), forward_current, reverse_current (mA), as number texts
// of the window; a time the run does not have is "—" (RealDiodeNoValue).
std::vector<ShownValue> SwitchingValues(const SwitchingFigures& figures);

// switching.csv in the conventions of the solution's files (NumericalCsvHead,
// then the circuit): "time [ns],current [mA],junction voltage [V],stored
// charge [pC],charge-control current [mA]", one row per time step from the
// start before the switch; the charge-control current is the long-base
// model's for the run's I_F and I_R (ChargeControlAt).
std::string SwitchingCsv(const SwitchingRun& switching, const RunRecord& run);
