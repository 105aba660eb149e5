#pragma once

#include "DriftDiffusionInputs.h"
#include "JunctionRecords.h"

#include <atomic>
#include <optional>
#include <vector>

class DriftDiffusionSolver;

// The small-signal sweeps of the drift–diffusion junction, each with the
// ideal junction's values at the same points (IdealSmallSignal.h). SI units.

// 71 biases from −10 V up to the bias limit (V), each index × step − 10 V
// with the step (limit + 10 V)/70.
std::vector<double> CapacitanceSweepBiases(double biasLimit);

// 61 frequencies from 1 Hz to 10 GHz, six a decade: 10^(k/6) Hz.
std::vector<double> SweepFrequencies();

// The ideal junction of the solver's inputs: Nd, Na, A and Vbi.
JunctionParameters IdealParametersOf(const DriftDiffusionInputs& inputs);

struct CapacitanceVoltageSweep {
    double Frequency = 0.0;                    // Hz
    std::vector<double> Bias;                  // V, ascending
    std::vector<double> Capacitance;           // F, numerical
    std::vector<double> Conductance;           // S, numerical
    std::vector<double> DepletionCapacitance;  // F, the depletion approximation's Cj
    std::vector<double> DiffusionCapacitance;  // F, the long-base diode's τ·G/2
};

// C and G at each bias (V, ascending) and the frequency (Hz). The DC
// solutions are reached from equilibrium up to the highest bias, then down
// bias by bias, the direction in which each next solution is the smoother
// extrapolation. Throws ConvergenceError or BandwellError as the solver does.
CapacitanceVoltageSweep SweepCapacitanceVoltage(const DriftDiffusionInputs& inputs, const std::vector<double>& biases,
                                                double frequency);
// The same, stopping at the next bias once `cancelled` is set: then none.
std::optional<CapacitanceVoltageSweep> SweepCapacitanceVoltage(const DriftDiffusionInputs& inputs,
                                                               const std::vector<double>& biases, double frequency,
                                                               const std::atomic<bool>& cancelled);

struct AdmittanceSpectrum {
    double Bias = 0.0;                      // V
    std::vector<double> Frequency;          // Hz
    std::vector<double> Conductance;        // S, numerical
    std::vector<double> Capacitance;        // F, numerical
    std::vector<double> IdealConductance;   // S, the long-base diode's
    std::vector<double> IdealCapacitance;   // F, the long-base diode's with the depletion capacitance
};

// G and C at each frequency (Hz) at the solver's present bias; `inputs`
// those the solver was made with.
AdmittanceSpectrum SweepFrequency(const DriftDiffusionSolver& solver, const DriftDiffusionInputs& inputs,
                                  const std::vector<double>& frequencies);
