#pragma once

#include "BandwellError.h"
#include "BreakdownSweep.h"
#include "Conditions.h"
#include "DepletionCapacitanceFit.h"
#include "DeviceModels.h"
#include "DriftDiffusionInputs.h"
#include "ForwardFit.h"
#include "SmallSignalSweeps.h"
#include "SpiceModelCard.h"
#include "TemperatureFit.h"

#include <optional>
#include <string>
#include <vector>

// The circuit simulator's model card of a junction, extracted from the
// program's own numerical solutions of it: the forward I–V (IS, N, ISR, NR,
// RS), the small-signal C–V at 1 kHz (CJO, VJ, M, TT), the breakdown sweep
// (BV, IBV) and the forward I–V 25 K either side of the temperature (XTI).
// SI units.
struct CircuitModelRequest {
    CalculationConditions Conditions;
    double DonorDensity = 0.0;     // m^-3
    double AcceptorDensity = 0.0;  // m^-3
    double JunctionArea = 0.0;     // m^2
    DeviceModels Models;           // the drift–diffusion solution's
    RecombinationRegion Recombination = RecombinationRegion::Everywhere;
    double LengthP = 0.0;  // m; 0: the long side, 5·Ln
    double LengthN = 0.0;  // m; 0: 5·Lp
    bool Breakdown = true;  // BV and IBV from the breakdown sweep; left off the card when false
};

// The drift–diffusion inputs of the request at a temperature (K), the
// sides' lengths those at the request's own temperature.
DriftDiffusionInputs CircuitModelInputs(const CircuitModelRequest& request, double temperature);

constexpr double CapacitanceFrequency = 1000.0;  // Hz, of the C–V the capacitances are fitted to
constexpr double TemperatureStep = 25.0;         // K, of the IS fits that give XTI

struct CircuitModelExtraction {
    CircuitModelRequest Request;
    DriftDiffusionInputs Inputs;
    SpiceModelCard Card;
    // The forward sweep (V, A) and its fit; the ideal region within it.
    std::vector<double> ForwardBias;
    std::vector<double> ForwardCurrent;
    double HighInjectionBias = 0.0;  // V
    ForwardFit Forward;
    // The C–V at CapacitanceFrequency: reverse biases to −10 V, low forward
    // ones up to FC·Vbi and the ideal region's; the depletion part C − TT·G.
    CapacitanceVoltageSweep CapacitanceVoltage;
    std::vector<double> DepletionPart;  // F, at each bias of the sweep
    DepletionCapacitanceFit Depletion;
    // C_d/g_d of the ideal region, the card's TT (≈ τ/2 for a long base).
    double SmallSignalTransitTime = 0.0;
    // The breakdown sweep's voltage and the current there (NaN where none).
    double BreakdownVoltage = 0.0;
    double BreakdownCurrent = 0.0;
    // The breakdown sweep's message where it did not converge: the card
    // then goes without BV and IBV.
    std::optional<BandwellError> BreakdownFailure;
    // IS at T and at T ± 25 K where those lie within the temperature range.
    std::vector<SaturationAtTemperature> Saturation;
};

// Throws ConvergenceError, SideTooShortError or BandwellError as the solver
// and the fits do, except for a breakdown sweep that does not converge
// (BreakdownFailure).
CircuitModelExtraction ExtractCircuitModel(const CircuitModelRequest& request);

// The card's comment lines: the junction, the conditions and the models in
// force, and where each group of parameters came from (ASCII).
std::vector<std::string> CardComments(const CircuitModelExtraction& extraction);

// The card's text with its comments.
std::string CircuitModelCardText(const CircuitModelExtraction& extraction);
