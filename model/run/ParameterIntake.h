#pragma once

#include "DeviceModels.h"
#include "InputRanges.h"
#include "TextField.h"

#include <optional>
#include <string>

// The intake of the four input texts: each parses its field, clamps the value
// into its range, writes the value actually used back as echo texts, and
// returns it in SI units. A text that is not a number throws EConvertError
// before anything is written.

// Why the intake used another value than the one typed.
enum class ClampReason {
    BelowMinimum,    // below the input's range (or not a number the range can hold, as -inf)
    AboveMaximum,    // above the input's range
    AboveBiasLimit,  // a bias above the limit of the run: Vbi cut down to whole hundredths
};

// What the intake reports of a value it brought into its range, in the unit
// typed. A text whose value the echo's fifteen digits only round is no clamp.
struct InputClamp {
    std::string Typed;   // the field's text as typed
    double Used = 0.0;   // the value used, as its echo shows it
    ClampReason Reason = ClampReason::BelowMinimum;
    double Limit = 0.0;  // the end of the range it was brought to, or the bias limit
};

// Each intake sets *clamped to what it did when it brought the value into its
// range and resets it otherwise; nothing is reported without a place for it.

// Density typed in cm^-3, clamped to inputs::Density (1e14 … 1e18, or up to
// `maximum` cm^-3); returns m^-3.
double ReadDensityInput(TextField& edit, TextField& echo, std::optional<InputClamp>* clamped = nullptr,
                        double maximum = inputs::Density.Maximum);

// The largest density the intake takes under these models (cm^-3):
// inputs::Density.Maximum, or inputs::PhysicalDensityMaximum with any
// physical model on.
double DensityMaximumFor(const DeviceModels& models);

// Area typed in mm^2, clamped to inputs::Area (0.1 … 100); returns m^2.
double ReadAreaInput(TextField& edit, TextField& echo, std::optional<InputClamp>* clamped = nullptr);

// Bias in V, clamped to -1 … biasLimit (inputs::Bias); writes the echo label before the edit field.
double ReadBiasInput(TextField& edit, TextField& echo, double biasLimit, std::optional<InputClamp>* clamped = nullptr);
