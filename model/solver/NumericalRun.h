#pragma once

#include "DriftDiffusionInputs.h"
#include "DriftDiffusionSolution.h"
#include "ResultTables.h"
#include "ShownResults.h"
#include "SideLengths.h"

#include <string>
#include <vector>

// The drift–diffusion solution as the command line reports it: at the bias
// with its local ideality factor, and on request the sweep beside the ideal
// diode's current.
struct NumericalRun {
    DriftDiffusionInputs Inputs;
    DriftDiffusionSolution AtBias;
    double IdealityFactor = 0.0;  // from the currents 10 mV either side of the bias; NaN without forward current
    std::vector<double> SweepBias;     // V, when asked for: −1 V in 10 mV steps to 0.8 V, or further to the
                                       // bias limit or the bias (SweepEndFor)
    std::vector<double> SweepCurrent;  // A, the solution's
    std::vector<double> IdealCurrent;  // A, the ideal diode's of the same sides (short-base form where a side is
                                       // short, NaN where it reaches through) at the same bias
    ReachThrough Reach;                // the sides reached through at the bias
};

// Throws SideTooShortError for a side of fewer than five Debye lengths,
// ConvergenceError, or BandwellError for inputs the solver rejects.
NumericalRun RunNumerically(const DriftDiffusionInputs& inputs, double bias, bool withSweep);

// numerical_current (A), ideality_factor and numerical_bias (V, the bias
// solved at, which may lie past the ideal diode's bias limit), as number
// texts of the window, then note_reach_through where a side is reached
// through at the bias.
std::vector<ShownValue> NumericalValues(const NumericalRun& run);

// The solver's own inputs as lines of a file's "#" block (without the "# "):
// "p side length [um]: 100", "n side length [um]: …", "recombination:
// everywhere" (or "outside the ideal depletion region").
std::vector<std::string> SolverInputLines(const DriftDiffusionInputs& inputs);

// The start of every CSV file of a solution: the byte-order mark and the "#"
// block of the run, exactly as the program's chart files start (taken from
// their writer so that both stay the same), then the solver's own inputs.
std::string NumericalCsvHead(const DriftDiffusionInputs& inputs, const RunRecord& run);

// The CSV files of the solution, in the conventions of the program's other
// CSV files (byte-order mark, CRLF, the "#" block of the run, shortest
// round-trip numbers), the block followed by the solver's own inputs:
// "bias [V],numerical current [A],ideal current [A]", one row a sweep point;
std::string NumericalCurrentVoltageCsv(const NumericalRun& numerical, const RunRecord& run);
// "x [um],psi [V],n [cm^-3],p [cm^-3],Ec [eV],Ev [eV],Efn [eV],Efp [eV],field [V/cm],
// rho/q [cm^-3],Jn [A/cm^2],Jp [A/cm^2]", one row a mesh node.
std::string NumericalProfilesCsv(const NumericalRun& numerical, const RunRecord& run);
