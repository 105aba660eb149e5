#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Conversions between numbers and the texts the window reads and shows.
// They depend on no C or C++ locale: the one regional setting they follow is
// the decimal separator below.

// Sets the decimal separator from a UTF-8 text: its one character, or "."
// when the text is empty or longer than one character.
void SetDecimalSeparator(const std::string& utf8Text);
const std::string& DecimalSeparator();

// Throws EConvertError for a text that is not a number. A magnitude beyond
// the double range but within the 80-bit extended range becomes an infinity
// of its sign, which the intake's limits then clamp like any value out of
// range; beyond the extended range the text is not a number.
double ParseNumberText(const std::string& text);

// General format with 15 significant digits: plain for decimal exponents
// -3 <= E <= 15, otherwise "1.602E-19".
std::string FormatNumberText(double value);

// The same digits as FormatNumberText, always written in exponent form.
std::string FormatNumberTextExponent(double value);

std::string FormatIntegerText(std::int32_t value);

// The short number texts of the windows beside the main one (their numbers
// panels, readouts and captions): four significant digits, rounded half up,
// without trailing zeros ("1.08E10", "0.5915", "-2.336E-13"), plain or in
// exponent form. A column of numbers keeps one of the two: plain where every
// finite magnitude lies between 0.001 and 9999.5 (or is 0), the exponent
// form where they span more decades. Not-finite values as FormatNumberText.
enum class ShortNotation { Plain, Exponent };
ShortNotation ShortNotationOf(const std::vector<double>& column);
std::string FormatShortNumberText(double value, ShortNotation notation);
// One number alone, in the notation its own column of one would take.
std::string FormatShortNumberText(double value);

// The decimal digits of a finite magnitude: 0.Digits × 10^Exponent, with no
// trailing zeros in Digits, which is empty for zero.
struct DecimalDigits {
    bool Negative = false;
    std::string Digits;
    int Exponent = 0;
};

// The digits the number texts show: 18 significant digits, rounded to
// nearest with ties to even, then 15 with halves up.
DecimalDigits FifteenDigits(double finiteValue);

// Keeps the first `keep` digits, rounding half up in magnitude; keep may be
// 0 or negative when the rounding place lies before the first digit.
void RoundDigits(DecimalDigits& d, int keep);

// Truncation toward zero. Throws BandwellError for a value outside the
// 32-bit range or a not-a-number, which no caller should pass.
std::int32_t TruncateToInt(double value);
