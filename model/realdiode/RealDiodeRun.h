#pragma once

#include "BandDiagram.h"
#include "DriftDiffusionInputs.h"
#include "DriftDiffusionSolution.h"
#include "JunctionDetails.h"
#include "SideLengths.h"

#include <atomic>
#include <functional>
#include <optional>
#include <vector>

// The real junction beside the ideal one: everything the window
// "実際の接合（数値解）" shows for the inputs of one completed calculation,
// computed in one go so that it can run away from the window's thread on its
// own copies of the inputs.

// The window's switches: recombination in the depletion region and the
// lengths of the two sides (0: the long sides of the ideal diode, 5·Ln and
// 5·Lp, with the models' diffusion lengths).
struct RealDiodeOptions {
    RecombinationRegion Recombination = RecombinationRegion::Everywhere;
    double LengthP = 0.0;  // m
    double LengthN = 0.0;  // m
};

struct RealDiodeRequest {
    MaterialConstants Constants;
    JunctionParameters Parameters;  // Nd, Na, A and the bias as the calculation used them
    RealDiodeOptions Options;
    Material Substance = Material::Silicon;  // the material of Constants
    DeviceModels Models;                     // the physical models of the solution
};

// The solver's inputs for a request.
DriftDiffusionInputs SolverInputsOf(const RealDiodeRequest& request);

struct RealDiodeResult {
    RealDiodeRequest Request;
    DriftDiffusionInputs Inputs;
    DriftDiffusionSolution AtBias;
    DriftDiffusionSolution Equilibrium;
    std::vector<double> SweepBias;     // V, −1 V in 10 mV steps to 0.8 V or the bias limit, if higher
    std::vector<double> SweepCurrent;  // A, the solution's
    // A, the ideal diode's of the same sides at the same biases: short-base
    // (coth(W′/L)) where a side's neutral width W′ is below 5 L, NaN where
    // the depletion region reaches a contact.
    std::vector<double> IdealCurrent;
    double IdealCurrentAtBias = 0.0;   // A, the same at the bias
    ReachThrough Reach;                // the sides reached through at the bias
    double IdealityFactor = 0.0;       // from the currents 10 mV either side of the bias; NaN without forward current
    double DepletionWidth = 0.0;       // m, read from the majority-carrier deficit
    double PeakField = 0.0;            // V/m, the largest |E|
    // The ideal junction at the bias: its depletion edges, band diagram,
    // charge and field (the depletion approximation).
    CompletedRun Ideal;
    PositionProfile IdealProfile;
    FermiLines IdealFermi;
};

// How far a solve has come, for a progress bar: bias points done of all.
using SolveProgress = std::function<void(int done, int total)>;

// Sweeps from −1 V to 0.8 V, or to the junction's bias limit where that lies
// higher (SweepBiases), from equilibrium, each point started from the one before,
// with the bias and 10 mV either side of it taken in passing. `cancelled` is
// read before every bias point: once it is set the solve stops and returns
// nothing. Throws SideTooShortError for a side of fewer than five Debye
// lengths, ConvergenceError (naming the bias) or BandwellError as the solver
// does; nothing is made from an unconverged solution.
std::optional<RealDiodeResult> SolveRealDiode(const RealDiodeRequest& request, const std::atomic<bool>& cancelled,
                                              const SolveProgress& progress = {});

// The width of the region without majority carriers: ∫max(0, 1 − p/Na) dx over
// the p side plus ∫max(0, 1 − n/Nd) dx over the n side, each node weighted by
// its control volume. Only a shortfall counts: the extra majority carriers that
// neutralise injected minority ones under forward bias, and the other side's
// majority carriers reaching past the junction (many, where that side is
// heavily doped), take nothing off the width.
double MajorityDeficitWidth(const DriftDiffusionSolution& solution, double donorDensity, double acceptorDensity);
