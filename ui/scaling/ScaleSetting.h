#pragma once

#include <QString>

#include <optional>

// The window scale is kept between starts in the settings file
// (settings/SettingsFile.h), beside the language chosen in the menu; it is
// written only when the scale is changed by hand.

// The smallest scale the command line accepts; the largest is LargestScale.
inline constexpr double SmallestScaleArgument = 0.25;

// The scale kept by an earlier start; nothing when none was kept or the kept
// text is not a scale between SmallestScaleArgument and LargestScale.
std::optional<double> RememberedScale();

// Keeps the scale for the next start. Throws BandwellError naming the file
// when it cannot be written.
void RememberScale(double scale);

// The scale the windows start at: the one given on the command line for this
// run, else the remembered one, else 1 (each window then shrinks it to fit
// its screen).
double WantedScale();
// From --scale: for this run only, nothing is written; nothing clears it.
void SetScaleArgument(std::optional<double> scale);
std::optional<double> ScaleArgument();

// The text of --scale as a scale: nothing when it is not a number between
// SmallestScaleArgument and LargestScale.
std::optional<double> ScaleFromText(const QString& text);
// What is wrong with such a text, to show the user.
QString ScaleTextError(const QString& text);
