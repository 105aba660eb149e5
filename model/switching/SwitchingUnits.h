#pragma once

// The display units of the switching transient's values, tables and charts,
// per SI unit.
namespace switching_units {
constexpr double Nanoseconds = 1e9;    // per second
constexpr double Microseconds = 1e6;   // per second
constexpr double Picocoulombs = 1e12;  // per coulomb
constexpr double Milliamperes = 1e3;   // per ampere
}  // namespace switching_units
