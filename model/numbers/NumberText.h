#pragma once

#include <cstdint>
#include <string>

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
