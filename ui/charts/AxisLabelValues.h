#pragma once

#include "charts/AxisLabelText.h"
#include "DecimalSteps.h"

#include <vector>

// Where the labels of an axis go, as plain functions without Qt: only at
// values that the axis's label pattern writes exactly, so that every label,
// read back, is its tick's value and neighbouring labels never read the same.
// Every value returned is the double nearest to its decimal value.

// A linear axis: the whole multiples of Step from the last one at or below
// `lower` to the first one at or above `upper` (one beyond each end of the
// range where the range does not end on a label).
struct LinearLabels {
    double Step = 0.0;
    std::vector<double> Values;
};

// The step is taken from the ladder 1, 2, 5 × 10^n (also 2.5 × 10^n for the
// fixed patterns): the rung nearest `wantedStep` by its mantissa, raised to
// at least `smallestStep` (0: none), then raised until the pattern writes
// every label within [lower, upper] exactly (three decimals for the fixed
// patterns, two significant digits for the scientific one). Empty when the
// range or the step is not usable (not finite, wantedStep not above 0).
LinearLabels LinearLabelValues(double lower, double upper, double wantedStep, double smallestStep,
                               AxisLabelPattern pattern);

// A base-10 logarithmic axis (0 < lower < upper), in its two modes:
// - a range that holds two powers of ten or more is labelled at every power
//   within it, with sub-ticks at 2 … 9 times the powers, the decades cut by the
//   ends of the range included;
// - a range that holds one power of ten or none is labelled at the values of
//   the finest of these mantissa sets that keeps the labels apart: {1, 2, 5},
//   {1, 2, … 9}, {1, 1.5, 2, … 9.5}, {1, 1.1, … 9.9} times the powers (all
//   written exactly by "#.#E+##"); with {1, 2, 5} the other whole mantissas
//   are its sub-ticks, with a finer set there are none.
// Labels and sub-ticks lie within [lower, upper], ascending.
struct LogLabels {
    std::vector<double> Labels;
    std::vector<double> SubTicks;
};
LogLabels LogLabelValues(double lower, double upper);

// The room the labels of a logarithmic axis have, in pixels: the axis's
// length and one label's extent along it (its height on a vertical axis).
// Zero for either: no room known, nothing thinned.
struct LogLabelRoom {
    double AxisPixels = 0.0;
    double LabelPixels = 0.0;
    bool operator==(const LogLabelRoom&) const = default;
};

// Sub-ticks of a thinned axis at least this far apart, or none.
constexpr double LeastSubTickPixels = 3.0;

// How a logarithmic axis whose decades crowd is thinned: labels at the powers
// whose exponent is a multiple of LabelDecades, sub-ticks at those between
// whose exponent is a multiple of SubTickDecades (0: none). LabelDecades 1 is
// the axis as LogLabelValues labels it.
struct LogThinning {
    int LabelDecades = 1;
    int SubTickDecades = 0;
    bool operator==(const LogThinning&) const = default;
};

// Where a decade has room for its label, or the range holds fewer than two
// powers of ten, nothing is thinned. Where decades
// crowd (a junction at 77 K spans some 70 of them over one chart's height),
// LabelDecades is the first of 2, 5, 10, 20, 50, … that keeps neighbouring
// labels at least one label's extent apart, and SubTickDecades the finest
// step of the same ladder that divides it and keeps its marks
// LeastSubTickPixels apart.
LogThinning LogThinningFor(double lower, double upper, const LogLabelRoom& room);

// LogLabelValues thinned: every label at a whole power, written exactly.
LogLabels LogLabelValues(double lower, double upper, const LogThinning& thinning);
