#pragma once

#include "DriftDiffusionInputs.h"

#include <vector>

// The positions (m) of the mesh nodes from -LengthP to LengthN, increasing,
// with a node at the junction (0). Finest at the junction, at a fraction of
// the Debye length of the lighter side, and growing geometrically towards
// both contacts (see the .cpp for the rule); each cell then split into `refinement` equal parts.
std::vector<double> JunctionMesh(const DriftDiffusionInputs& inputs, int refinement);

// sqrt(εr·ε0·Vt / (q·N)), m: the length over which a majority-carrier
// density of N screens a charge.
double DebyeLength(const MaterialConstants& c, double density);
