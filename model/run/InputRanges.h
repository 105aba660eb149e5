#pragma once

// The ranges and start values of the four inputs, in the units they are
// typed in: what the intake clamps to, what a fresh window and the command
// line start from, and what the help text names.
struct InputRange {
    double Minimum;
    double Maximum;  // for the bias, the bias limit of each run replaces it
    double Default;
};

namespace inputs {

constexpr InputRange Density{1e14, 1e18, 1e15};  // cm^-3, donors and acceptors alike
// With physical models the densities go up to heavy doping, where the
// textbook constants do not hold and the physical models are made for.
constexpr double PhysicalDensityMaximum = 1e20;  // cm^-3
constexpr InputRange Area{0.1, 100, 1};          // mm^2
constexpr InputRange Bias{-1, 1, -1};            // V, up to each run's bias limit (Vbi cut to hundredths)

// Below this density the echo is written in exponent form, so that it shows
// the value actually used (plain form would show 15 digits of it).
constexpr double DensityPlainFrom = 1e15;  // cm^-3

}  // namespace inputs

