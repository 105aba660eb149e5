#pragma once

#include "Conditions.h"
#include "DriftDiffusionSolver.h"

#include <optional>
#include <string>
#include <vector>

// The reverse sweep of the junction to and through breakdown, with impact
// ionisation and band-to-band tunnelling in the continuity equations, and
// what it gives: the breakdown voltage by a current criterion and by the
// ionisation integral, the mechanism, the field and the multiplication.
// Voltages here are reverse biases (positive), currents their magnitudes.

struct BreakdownInputs {
    CalculationConditions Conditions;
    double DonorDensity = 0.0;     // m^-3
    double AcceptorDensity = 0.0;  // m^-3
    double JunctionArea = 0.0;     // m^2
    // Side lengths, m; 0: long sides (5·L), grown where the depletion region
    // at breakdown needs more.
    double LengthP = 0.0;
    double LengthN = 0.0;
    bool ImpactIonisation = true;
    bool Tunnelling = true;
    double EndCurrentDensity = 1e5;        // A/m² (10 A/cm²): where the sweep ends
    double CriterionCurrentDensity = 1e4;  // A/m² (1 A/cm²): the breakdown voltage's current
    double MaximumReverseBias = 2000.0;    // V
};

enum class BreakdownMechanism { None, Avalanche, Zener, Mixed };
// "avalanche", "zener", "mixed" ("none" where neither term is on).
const char* MechanismKey(BreakdownMechanism mechanism);

struct BreakdownPoint {
    double ReverseVoltage;     // V
    double Current;            // A, reverse
    double Multiplication;     // M = I/I(without ionisation and tunnelling) at the same voltage
    double PeakField;          // V/m
    double IonisationCurrent;  // A: q·∫G_ii over the device times the area
    double TunnellingCurrent;  // A: q·∫G_btbt
};

struct BreakdownResult {
    std::vector<BreakdownPoint> Curve;
    // The reverse bias where the current density reaches the criterion (NaN
    // where the sweep ended below it).
    double BreakdownVoltage;
    // Where ∫α_eff dx over the field of the solution without generation
    // reaches 1 (NaN beyond the bias limit), and the integral there.
    double IonisationBreakdownVoltage;
    double IonisationIntegralAtBreakdown;
    // The solution without generation there: node positions (m) and field (V/m).
    std::vector<double> Position;
    std::vector<double> FieldAtIonisationBreakdown;
    BreakdownMechanism Mechanism;
    double PeakFieldAtBreakdown;  // V/m, at BreakdownVoltage
    double CriticalField;         // V/m, IdealBreakdown.h
    double IdealBreakdownVoltage;      // V
    double EmpiricalBreakdownVoltage;  // V
    double LengthP, LengthN;           // m, as solved
    // A side set by hand is shorter than its depletion width at breakdown:
    // the lighter side is punched through (reach-through breakdown).
    bool ReachThrough;
};

BreakdownResult SweepToBreakdown(const BreakdownInputs& inputs);

// The whole analysis: the sweep at the temperature and dBV/dT (V/K) from the
// breakdown voltage of a second sweep 10 K higher (lower at the top of the
// range).
struct BreakdownAnalysis {
    BreakdownResult Result;
    double TemperatureCoefficient;  // V/K; NaN where the second sweep did not converge
    std::optional<ConvergenceError> TemperatureCoefficientFailure;  // that sweep's error, when it did not converge
};
BreakdownAnalysis AnalyseBreakdown(const BreakdownInputs& inputs);

// The ionisation breakdown voltage alone (no current continuation).
double IonisationBreakdownVoltage(const BreakdownInputs& inputs);

// BV against the lighter side's doping: 1E14 to 1E18 cm⁻³ in half decades
// (9 points), the heavier side as in `inputs` (at least the lighter's).
struct DopingBreakdown {
    double Doping;          // m^-3
    double Numerical;       // V: the ionisation breakdown voltage
    double Ideal;           // V: εs·Ec²/(2qN)
    double Empirical;       // V: Sze's line
};
std::vector<DopingBreakdown> BreakdownAgainstDoping(const BreakdownInputs& inputs);
