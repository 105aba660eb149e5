#pragma once

#include <optional>
#include <string>
#include <string_view>

// The texts of the chart axis labels, as plain functions without Qt.
//
// The four label patterns of the original charts. The comma of the fixed-point
// patterns asks for thousands grouping, which no label of these axes reaches:
// no thousands separator is ever written.
enum class AxisLabelPattern {
    FixedTwoToThree,  // "#,##0.00#": -1 -> "-1.00", 0.125 -> "0.125"
    FixedOneToThree,  // "#,##0.0##": -3 -> "-3.0", 0.001 -> "0.001"
    FixedUpToThree,   // "#,##0.###": -3 -> "-3", 0.25 -> "0.25"
    Scientific,       // "#.#E+##":   1e-15 -> "1E-15", 12 -> "1.2E+1", 0 -> "0E+0"
};

// The pattern text as written in the chart settings ("#,##0.00#" …).
std::string_view AxisLabelPatternText(AxisLabelPattern pattern);
// The pattern for one of the four pattern texts; nothing for any other text.
std::optional<AxisLabelPattern> AxisLabelPatternFromText(std::string_view text);

// The label text of a value. The value is first taken to 15 significant
// digits, then rounded half away from zero: the fixed patterns to three
// decimals, the scientific pattern to two significant digits. A value that
// rounds to zero has no sign ("0.00", never "-0.00"). decimalSeparator (UTF-8)
// stands where the pattern has its ".". Not-a-number reads "NaN", infinities
// "INF" and "-INF".
std::string FormatAxisLabel(double value, AxisLabelPattern pattern, const std::string& decimalSeparator);

// The same with the decimal separator of the number texts (DecimalSeparator()
// of model/numbers/NumberText.h), read at the call.
std::string FormatAxisLabel(double value, AxisLabelPattern pattern);
