#pragma once

#include "JunctionRecords.h"

// The depletion approximation on a fixed grid from -3 µm to +3 µm. Potentials
// are in V with the neutral n region at 0 V; the neutral p region lies at
// −(Vbi − V), below it for any bias up to Vbi.

namespace physics {

constexpr double GridStart = -3e-6;  // m
constexpr double GridStep = 1e-9;    // m
constexpr double GridSpan = 6e-6;    // m
// The grid point at position 0, the first of the n side.
constexpr int JunctionIndex = static_cast<int>(-GridStart / GridStep);
static_assert(JunctionIndex * GridStep + GridStart == 0.0, "the junction lies on a grid point");

// The number of grid points, trunc(GridSpan/GridStep + 1), and the position
// of point i, i·GridStep + GridStart (the product first, never a running sum).
int GridPointCount();
inline double GridPosition(int index) { return index * GridStep + GridStart; }

// The widths of the depletion region on each side, in m, both ≥ 0 and 0 only
// at V = Vbi, with the sum Na + Nd formed in that order:
// xn = sqrt(((((2·εr)·ε0)·Na)·(Vbi − V)) / q / Nd / (Na + Nd))
// xp = sqrt(((((2·εr)·ε0)·Nd)·(Vbi − V)) / q / Na / (Na + Nd))
void ComputeDepletionWidths(const MaterialConstants& c, const JunctionParameters& parameters,
                            JunctionResults& results);

// The parabolas of the potential in the depletion region, from the widths.
struct PotentialShape {
    double Xn = 0.0;                // m
    double Xp = 0.0;                // m
    double NSideDrop = 0.0;         // Vn = ((((q·Nd)·xn)·xn)·0.5)/εr/ε0, V: the part of the step on the n side
    double NCurvature = 0.0;        // −(((q·Nd)·0.5)/εr/ε0), V/m^2
    double PCurvature = 0.0;        // ((q·Na)·0.5)/εr/ε0, V/m^2
    double NeutralPPotential = 0.0; // −(Vbi − V), V
};
PotentialShape PotentialShapeOf(const MaterialConstants& c, const JunctionParameters& parameters,
                                const JunctionResults& results);

// The potential at x (m) on the given side of the grid, in V:
// n side: 0 for x ≥ xn (a point at xn is neutral), else
//   (x − 2·xn)·(x·NCurvature) − Vn = −(q·Nd/(2·εr·ε0))·(x − xn)²;
// p side: −(Vbi − V) for x < −xp, else (a point at −xp is depleted)
//   (x + 2·xp)·(x·PCurvature) − Vn = (q·Na/(2·εr·ε0))·(x + xp)² − (Vbi − V).
// Both parabolas give −Vn at x = 0.
double PotentialAt(const PotentialShape& shape, double x, bool nSide);

// Fills Position and Potential and finds NEdgeIndex (the last grid point
// inside the n-side depletion region; JunctionIndex when there is none, at
// V = Vbi) and PEdgeIndex (the last grid point of the neutral p region, 0 if
// none).
void ComputePotentialProfile(const MaterialConstants& c, const JunctionParameters& parameters,
                             const JunctionResults& results, PositionProfile& profile);

}  // namespace physics
