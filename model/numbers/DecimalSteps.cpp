#include "DecimalSteps.h"

#include <charconv>
#include <limits>
#include <string>
#include <system_error>

double DecimalToDouble(long long units, int exponent)
{
    const std::string text = std::to_string(units) + "e" + std::to_string(exponent);
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Out of range: too large (the exponent is positive) or too small for any double.
    if (error == std::errc::result_out_of_range && exponent > 0)
        return units < 0 ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    if (error == std::errc::result_out_of_range) return units < 0 ? -0.0 : 0.0;
    return value;
}

Rung NextRung(Rung rung, bool withTwoAndAHalf)
{
    switch (rung.Units) {
    case 1: return {2, rung.Exponent};
    case 2: return withTwoAndAHalf ? Rung{25, rung.Exponent - 1} : Rung{5, rung.Exponent};
    case 25: return {5, rung.Exponent + 1};
    default: return {1, rung.Exponent + 1};
    }
}

Rung PreviousRung(Rung rung, bool withTwoAndAHalf)
{
    switch (rung.Units) {
    case 5: return withTwoAndAHalf ? Rung{25, rung.Exponent - 1} : Rung{2, rung.Exponent};
    case 25: return {2, rung.Exponent + 1};
    case 2: return {1, rung.Exponent};
    default: return {5, rung.Exponent - 1};
    }
}
