#pragma once

#include "CapacitanceProfile.h"
#include "DriftDiffusionInputs.h"
#include "ResultTables.h"
#include "ShownResults.h"
#include "SmallSignalResponse.h"
#include "SmallSignalSweeps.h"

#include <atomic>
#include <optional>
#include <string>
#include <vector>

// The small-signal analysis as the command line reports it: the admittance
// at the bias and a frequency, and on request the C–V sweep, the frequency
// sweep at the bias and the C–V doping profile, each beside the ideal
// junction's.
struct SmallSignalRun {
    DriftDiffusionInputs Inputs;
    double Bias = 0.0;  // V
    Admittance AtBias;
    CapacitanceVoltageSweep CapacitanceVoltage;  // −10 V … the bias limit, at the frequency
    AdmittanceSpectrum Spectrum;                 // 1 Hz … 10 GHz, at the bias
    CapacitanceProfile Profile;                  // from the reverse-bias part of the C–V sweep
    double EffectiveDoping = 0.0;                // Na·Nd/(Na + Nd), m^-3: what the profile reads for uniform sides
};

// The bias (V) and frequency (Hz) of the analysis; the sweeps only when
// `withSweeps`. Throws ConvergenceError, SideTooShortError (SideLengths.h)
// or BandwellError for inputs the solver rejects.
SmallSignalRun RunSmallSignal(const DriftDiffusionInputs& inputs, double bias, double frequency, bool withSweeps);
// With the sweeps, stopping at the next bias of the C–V sweep once
// `cancelled` is set: then none.
std::optional<SmallSignalRun> RunSmallSignal(const DriftDiffusionInputs& inputs, double bias, double frequency,
                                             const std::atomic<bool>& cancelled);

// What the real junction's small-signal page analyses: the junction and bias
// of a completed calculation (Nd, Na, A and the bias as the calculation used
// them), with long sides (LongJunction), at a frequency.
struct SmallSignalRequest {
    MaterialConstants Constants;
    JunctionParameters Parameters;
    double Frequency = 1000.0;  // Hz
};
// RunSmallSignal with the sweeps for the request; none once `cancelled` is set.
std::optional<SmallSignalRun> SolveSmallSignal(const SmallSignalRequest& request, const std::atomic<bool>& cancelled);

// ac_capacitance (pF) and ac_conductance (S), as number texts of the window.
std::vector<ShownValue> SmallSignalValues(const SmallSignalRun& run);

// The CSV files, in the conventions of the solution's files (NumericalCsvHead,
// then the frequency or the bias they were taken at):
// "bias [V],numerical capacitance [pF],depletion capacitance [pF],ideal diffusion capacitance [pF]";
std::string CapacitanceVoltageCsv(const SmallSignalRun& smallSignal, const RunRecord& run);
// "frequency [Hz],conductance [S],capacitance [pF],ideal conductance [S],ideal capacitance [pF]";
std::string AdmittanceFrequencyCsv(const SmallSignalRun& smallSignal, const RunRecord& run);
// "x [um],N from C-V [cm^-3],doping [cm^-3]", the doping Na·Nd/(Na + Nd).
std::string DopingProfileCsv(const SmallSignalRun& smallSignal, const RunRecord& run);
