#pragma once

// The published parameter tables are in cm-based units; the models compute in SI.
namespace materialmodels {

inline constexpr double PerCubicCentimetre = 1e6;  // m^-3 per cm^-3

}  // namespace materialmodels
