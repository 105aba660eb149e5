#pragma once

#include <vector>

// The circuit simulator's depletion capacitance below FC·VJ (ngspice's
// diode, Sze & Ng §2.3.4 for the grading):
//   Cj(V) = CJO / (1 − V/VJ)^M,
// CJO the capacitance at 0 V (F), VJ the junction potential (V), M the
// grading coefficient (½ for the abrupt junction, ⅓ for the linear one).
struct DepletionCapacitanceFit {
    double ZeroBiasCapacitance = 0.0;  // CJO, F
    double JunctionPotential = 0.0;    // VJ, V
    double GradingCoefficient = 0.0;   // M
    double RmsError = 0.0;             // of ln C over the points fitted
};

// The fit minimising the squares of ln C − ln Cj(V) over the points given
// (biases below VJ, capacitances positive, at least three): for a trial VJ
// the problem is the straight line ln C = ln CJO − M·ln(1 − V/VJ); VJ is
// sought by golden section between just above the highest bias and 5 V
// above it. Throws BandwellError for fewer than three points or a
// capacitance that is not positive.
DepletionCapacitanceFit FitDepletionCapacitance(const std::vector<double>& bias, const std::vector<double>& capacitance);

// Cj(V), F, for V below VJ.
double DepletionCapacitanceAt(const DepletionCapacitanceFit& fit, double bias);
