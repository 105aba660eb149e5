#pragma once

#include "JunctionRecords.h"

// The ideal (Shockley) diode with long neutral regions.

constexpr double SweepStart = -1.0;   // V
constexpr double SweepStep = 0.001;   // V

// Stores Vbi in parameters.DiffusionPotential and returns the bias limit:
// Vbi cut toward zero to whole hundredths of a volt, never above Vbi.
double ComputeDiffusionPotential(const MaterialConstants& c, JunctionParameters& parameters);

// The bias limit for a diffusion potential (Vbi > 0).
double BiasLimitOf(double diffusionPotential);

// The 1 mV sweep from -1 V to the largest whole millivolt not above Vbi.
void ComputeIvSweep(const MaterialConstants& c, const JunctionParameters& parameters, IvSweep& sweep);

// TotalCurrent and its two diffusion components at parameters.Bias.
void ComputeOperatingPoint(const MaterialConstants& c, const JunctionParameters& parameters,
                           JunctionResults& results);
