#pragma once

#include "CurrentVoltage.h"

#include <cmath>
#include <optional>

// A donor density in cm^-3 which, beside 1e15 cm^-3 acceptors, gives a
// diffusion potential equal to the double of 0.55 V. That double lies above
// 0.55, so the bias limit equals Vbi and a bias above it is clamped to exactly
// Vbi: no depletion region at all. Found by stepping through the doubles from
// the textbook estimate ni²/Na·exp(Vbi/Vt); Vbi grows by a fortieth of its last
// place per step, so the search cannot jump over the target.
inline std::optional<double> DonorForWholeHundredthVbi()
{
    const MaterialConstants c;
    const double target = 0.55;
    const double vt = static_cast<double>((1.381e-23L * 300) / 1.602e-19L);
    double donor = static_cast<double>(1.08e10L * 1.08e10L / 1e15L * std::exp(static_cast<long double>(target / vt)));
    JunctionParameters p;
    p.AcceptorDensity = 1e21;
    for (int step = 0; step < 1000000; ++step) {
        p.DonorDensity = donor * 1e6;
        physics::ComputeDiffusionPotential(c, p);
        if (p.DiffusionPotential == target) return donor;
        donor = std::nextafter(donor, p.DiffusionPotential < target ? 1e300 : 0.0);
    }
    return std::nullopt;
}
