#pragma once

#include <optional>
#include <string>

// Stepping an input text by the arrow keys or the mouse wheel: the value of
// the text moves one step up or down and is written back in the form the
// field's echo shows, for the ordinary intake to read.
enum class SteppedInput { Density, Area, Bias };

// The text one step up (direction +1) or down (-1) from `text`, or nothing
// when the text is not a number.
// - Bias: whole hundredths of a volt, to the next such value above or below
//   (coarse: plus or minus 0.1 V from the value as it stands); written as a
//   number text ("-0.98").
// - Density and area: along 1, 2, 5 × 10^n (coarse: times or divided by ten);
//   densities written in exponent form ("5E14"), the area as a number text
//   ("0.5").
// A value that has no place on its scale (a density or area of 0 or less or
// infinite, a bias beyond ±1E12) comes back as it is: the intake then clamps
// it.
std::optional<std::string> SteppedInputText(SteppedInput input, const std::string& text, int direction, bool coarse);
