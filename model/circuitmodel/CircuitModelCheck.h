#pragma once

#include "BandwellError.h"
#include "CircuitModelExtraction.h"
#include "NgspiceDeck.h"
#include "SwitchingFigures.h"
#include "SwitchingTransient.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The extracted card against the numerical solutions it came from, with the
// circuit simulator's curves: forward I–V, reverse C–V, storage time, BV.

// The switching circuit of the check: 5 V to −1 V through 10 kΩ. The
// forward current is some three times the reverse one, where the storage
// time is long enough to read and the charge-control model's
// TT·ln(1 + I_F/I_R) comes close to the long-base diode's (Kingston's
// erf(√(t_s/τ)) = I_F/(I_F + I_R) gives 0.61·τ at I_F/I_R = 2.7,
// τ/2·ln 3.7 = 0.65·τ); about 0.4 mA keeps the default junction of 1 mm²
// and 1E15 cm⁻³ below high injection, which 1 kΩ would reach.
SwitchingCircuit CheckCircuit();

// The numerical transient of that circuit, or why there is none: the check
// reports a transient that fails instead of stopping.
struct NumericalSwitching {
    std::optional<TransientRun> Run;
    std::optional<SwitchingFigures> Figures;
    std::optional<BandwellError> Failure;  // the solver's error when there is no run
};
NumericalSwitching RunCheckSwitching(const CircuitModelExtraction& extraction);

// What the netlist asks for: the forward sweep's biases, the reverse C–V
// biases of the extraction's sweep, a reverse sweep to 1.2·BV (or −20 V),
// the switching circuit's ramp and a stop at three recovery times of the
// numerical run (or 8·TT without one, 8·L²/D of the longer-lived minority
// carriers where TT is not positive).
SpiceCheckPlan CheckPlan(const CircuitModelExtraction& extraction, const NumericalSwitching& switching);

// Runs ngspice on a netlist and returns the texts of SpiceOutputFiles, in
// their order; throws BandwellError with ngspice's message when it is
// missing, fails or times out.
using SpiceRunner = std::function<std::vector<std::string>(const std::string& netlist)>;

struct CircuitModelCheck {
    SpiceCurves Spice;
    // %: 100 × the RMS and the largest |ln(I_spice/I_numerical)| over the
    // ideal region of the forward fit.
    double CurrentError = 0.0;
    double CurrentLargestError = 0.0;
    // %: 100 × the RMS and the largest |C_spice/C_numerical − 1| over the reverse biases.
    double CapacitanceError = 0.0;
    double CapacitanceLargestError = 0.0;
    // %: 100 × (t_s,spice/t_s,numerical − 1); NaN without a numerical run.
    double StorageTimeError = 0.0;
    // V: where ngspice's reverse current reaches IBV (NaN where it does not).
    double SpiceBreakdownVoltage = 0.0;
};

CircuitModelCheck CompareWithSpice(const CircuitModelExtraction& extraction, const NumericalSwitching& switching,
                                   const SpiceCurves& spice);

// Plan, run and compare in one.
CircuitModelCheck CheckWithSpice(const CircuitModelExtraction& extraction, const NumericalSwitching& switching,
                                 const SpiceRunner& run);
