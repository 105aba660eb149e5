#pragma once

#include "JunctionRecords.h"

// The depletion approximation on a fixed grid from -3 µm to +3 µm.

constexpr double GridStart = -3e-6;  // m
constexpr double GridStep = 1e-9;    // m
constexpr double GridSpan = 6e-6;    // m
constexpr int JunctionIndex = 3000;

void ComputeDepletionWidths(const MaterialConstants& c, const JunctionParameters& parameters,
                            JunctionResults& results);

// Fills Position and Potential and finds NEdgeIndex and PEdgeIndex.
void ComputePotentialProfile(const MaterialConstants& c, const JunctionParameters& parameters,
                             const JunctionResults& results, PositionProfile& profile);
