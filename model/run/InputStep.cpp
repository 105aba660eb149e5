#include "InputStep.h"

#include "BandwellError.h"
#include "DecimalSteps.h"
#include "NumberText.h"

#include <algorithm>
#include <cmath>

namespace {

// Beyond this magnitude a step of a hundredth no longer changes the value a
// double holds.
constexpr double LargestSteppedBias = 1e12;

// Hundredths of a volt, counted as whole numbers so that -0.99 + 0.01 is
// exactly the double nearest -0.98 rather than a sum of two rounded values.
double StepBias(double volts, int direction)
{
    const double units = volts * 100.0;
    const double nearest = std::nearbyint(units);
    // A value within rounding of a step counts as on it.
    const bool onStep = std::fabs(units - nearest) <= 1e-9 * std::max(1.0, std::fabs(units));
    const double next = onStep ? nearest + direction : direction > 0 ? std::ceil(units) : std::floor(units);
    return next / 100.0;
}

// The coarse step is a plain tenth of a volt from wherever the value stands,
// as a spin box steps; the number text's fifteen digits drop the residue of
// the binary sum (-0.99 + 0.1 is written "-0.89").
double StepBiasCoarse(double volts, int direction) { return volts + direction * 0.1; }

// The texts of `value` times ten to the power `shift`, with the decimal digits
// unchanged: the exponent of its exponent form is moved.
std::string ShiftDecade(double value, int shift)
{
    const std::string text = FormatNumberTextExponent(value);
    const std::size_t e = text.find('E');
    return text.substr(0, e + 1) + std::to_string(std::stoi(text.substr(e + 1)) + shift);
}

std::string StepOneTwoFive(double value, int direction, bool coarse)
{
    if (coarse) return ShiftDecade(value, direction);
    const int decade = static_cast<int>(std::floor(std::log10(value)));
    // The rungs around the value's decade, from below (up) or from above
    // (down); log10 may be one off near a power of ten, which the
    // neighbouring decades cover.
    Rung rung = direction > 0 ? Rung{1, decade - 1} : Rung{5, decade + 2};
    constexpr int RungsAround = 12;
    for (int tried = 0; tried < RungsAround; ++tried) {
        const double candidate = RungValue(rung);
        if (direction > 0 ? candidate > value : candidate < value)
            return std::to_string(rung.Units) + "E" + std::to_string(rung.Exponent);
        rung = direction > 0 ? NextRung(rung, false) : PreviousRung(rung, false);
    }
    throw BandwellError("no step found for " + FormatNumberText(value));
}

}  // namespace

std::optional<std::string> SteppedInputText(SteppedInput input, const std::string& text, int direction, bool coarse)
{
    double value = 0.0;
    try {
        value = ParseNumberText(text);
    } catch (const EConvertError&) {
        // Not a number: the field keeps its text and nothing is stepped.
        return std::nullopt;
    }
    direction = direction >= 0 ? 1 : -1;
    const bool placeable = input == SteppedInput::Bias ? std::fabs(value) <= LargestSteppedBias
                                                       : std::isfinite(value) && value > 0.0;
    if (!placeable) return text;

    if (input == SteppedInput::Bias)
        return FormatNumberText(coarse ? StepBiasCoarse(value, direction) : StepBias(value, direction));
    const double stepped = ParseNumberText(StepOneTwoFive(value, direction, coarse));
    // A step past the largest double would be written "INF", which no intake reads.
    if (!std::isfinite(stepped)) return text;
    return input == SteppedInput::Density ? FormatNumberTextExponent(stepped) : FormatNumberText(stepped);
}
