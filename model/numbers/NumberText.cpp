#include "NumberText.h"

#include "BandwellError.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

std::string decimalSeparator = ".";

// Number of bytes of the UTF-8 sequence that starts with this byte, 0 when
// the byte cannot start one.
std::size_t Utf8SequenceLength(unsigned char lead)
{
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The largest extended-format value, 1.18973149535723176502…E4932, as
// 0.d1d2… × 10^4933.
constexpr long long ExtendedMaxDecimalExponent = 4933;
const std::string ExtendedMaxDigits = "118973149535723176502";

std::string ExponentForm(const DecimalDigits& d)
{
    std::string text = d.Negative ? "-" : "";
    text += d.Digits[0];
    if (d.Digits.size() > 1) text += decimalSeparator + d.Digits.substr(1);
    text += 'E';
    text += std::to_string(d.Exponent - 1);
    return text;
}

std::string PlainForm(const DecimalDigits& d)
{
    std::string text = d.Negative ? "-" : "";
    const int k = static_cast<int>(d.Digits.size());
    if (d.Exponent >= 1) {
        if (k <= d.Exponent) {
            text += d.Digits + std::string(d.Exponent - k, '0');
        } else {
            text += d.Digits.substr(0, d.Exponent) + decimalSeparator + d.Digits.substr(d.Exponent);
        }
    } else {
        text += "0" + decimalSeparator + std::string(-d.Exponent, '0') + d.Digits;
    }
    return text;
}

std::string SpecialText(double value)
{
    if (std::isnan(value)) return "NAN";
    return value < 0 ? "-INF" : "INF";
}

}  // namespace

void SetDecimalSeparator(const std::string& utf8Text)
{
    const bool oneCharacter =
        !utf8Text.empty() && Utf8SequenceLength(static_cast<unsigned char>(utf8Text[0])) == utf8Text.size();
    decimalSeparator = oneCharacter ? utf8Text : ".";
}

const std::string& DecimalSeparator() { return decimalSeparator; }

double ParseNumberText(const std::string& text)
{
    const std::size_t n = text.size();
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < n && text[i] == ' ') ++i;
    };

    skipBlanks();
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    std::string mantissa;  // every digit before and after the separator
    bool tookSomething = false;
    while (i < n && IsDigit(text[i])) {
        mantissa += text[i++];
        tookSomething = true;
    }
    long long fractionDigits = 0;
    if (text.compare(i, decimalSeparator.size(), decimalSeparator) == 0) {
        i += decimalSeparator.size();
        tookSomething = true;
        while (i < n && IsDigit(text[i])) {
            mantissa += text[i++];
            ++fractionDigits;
        }
    }
    if (!tookSomething) throw EConvertError(text);

    long long exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        while (i < n && IsDigit(text[i]) && exponent < 500) exponent = exponent * 10 + (text[i++] - '0');
        if (negativeExponent) exponent = -exponent;
    }

    skipBlanks();
    if (i != n) throw EConvertError(text);

    const std::size_t firstSignificant = mantissa.find_first_not_of('0');
    if (firstSignificant == std::string::npos) return negative ? -0.0 : 0.0;
    const std::string digits = mantissa.substr(firstSignificant);
    const long long scale = exponent - fractionDigits;
    // The magnitude is 0.d1d2… × 10^decimalExponent.
    const long long decimalExponent = scale + static_cast<long long>(digits.size());

    // The value lives in the range of the 80-bit extended format: beyond it
    // the text is not a number; beyond the double range it is infinite.
    if (decimalExponent > ExtendedMaxDecimalExponent ||
        (decimalExponent == ExtendedMaxDecimalExponent &&
         digits.compare(0, ExtendedMaxDigits.size(), ExtendedMaxDigits) > 0))
        throw EConvertError(text);
    const double infinity = std::numeric_limits<double>::infinity();
    double value = 0.0;
    if (decimalExponent > 310) {
        value = infinity;
    } else if (decimalExponent >= -330) {
        const std::string canonical = digits + "e" + std::to_string(scale);
        const auto [end, ec] = std::from_chars(canonical.data(), canonical.data() + canonical.size(), value);
        if (ec == std::errc::result_out_of_range) value = decimalExponent > 0 ? infinity : 0.0;
    }
    return negative ? -value : value;
}

std::string FormatNumberText(double value)
{
    if (!std::isfinite(value)) return SpecialText(value);
    if (value == 0.0) return "0";
    const DecimalDigits d = FifteenDigits(value);
    return (d.Exponent >= -3 && d.Exponent <= 15) ? PlainForm(d) : ExponentForm(d);
}

std::string FormatNumberTextExponent(double value)
{
    if (!std::isfinite(value)) return SpecialText(value);
    if (value == 0.0) return "0";
    return ExponentForm(FifteenDigits(value));
}

namespace {

constexpr int ShortDigits = 4;

DecimalDigits ShortDigitsOf(double value)
{
    DecimalDigits d = FifteenDigits(value);
    RoundDigits(d, ShortDigits);
    while (!d.Digits.empty() && d.Digits.back() == '0') d.Digits.pop_back();
    return d;
}

}  // namespace

ShortNotation ShortNotationOf(const std::vector<double>& column)
{
    for (double value : column) {
        if (!std::isfinite(value) || value == 0.0) continue;
        // 0.Digits × 10^Exponent: plain from 0.001 (−2) to 9999 (4) once rounded.
        const DecimalDigits d = ShortDigitsOf(value);
        if (d.Exponent < -2 || d.Exponent > 4) return ShortNotation::Exponent;
    }
    return ShortNotation::Plain;
}

std::string FormatShortNumberText(double value, ShortNotation notation)
{
    if (!std::isfinite(value)) return SpecialText(value);
    if (value == 0.0) return "0";
    const DecimalDigits d = ShortDigitsOf(value);
    return notation == ShortNotation::Plain ? PlainForm(d) : ExponentForm(d);
}

std::string FormatShortNumberText(double value) { return FormatShortNumberText(value, ShortNotationOf({value})); }

std::string FormatIntegerText(std::int32_t value)
{
    std::array<char, 16> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), end);
}

DecimalDigits FifteenDigits(double value)
{
    DecimalDigits result;
    result.Negative = std::signbit(value);
    if (value == 0.0) return result;

    std::array<char, 64> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                         std::chars_format::scientific, 17);
    if (ec != std::errc()) throw BandwellError("Number formatting failed");
    const std::string text(buffer.data(), end);  // "d.ddddddddddddddddde±x"
    const std::size_t ePos = text.find('e');
    result.Digits = text.substr(0, 1) + text.substr(2, ePos - 2);
    result.Exponent = std::atoi(text.c_str() + ePos + 1) + 1;
    RoundDigits(result, 15);
    return result;
}

void RoundDigits(DecimalDigits& d, int keep)
{
    if (keep < 0) d.Digits.clear();
    if (keep <= 0) {
        // Rounding before the first digit: 0.5 and more of the place become one unit of it.
        const bool up = keep == 0 && !d.Digits.empty() && d.Digits[0] >= '5';
        d.Digits = up ? "1" : "";
        if (up) ++d.Exponent;
        return;
    }
    if (static_cast<std::size_t>(keep) < d.Digits.size()) {
        const bool up = d.Digits[keep] >= '5';
        d.Digits.resize(keep);
        int i = keep - 1;
        while (up && i >= 0 && d.Digits[i] == '9') d.Digits[i--] = '0';
        if (up && i < 0) {
            d.Digits.insert(d.Digits.begin(), '1');
            ++d.Exponent;
        } else if (up) {
            ++d.Digits[i];
        }
    }
    while (!d.Digits.empty() && d.Digits.back() == '0') d.Digits.pop_back();
}

std::int32_t TruncateToInt(double value)
{
    // The open interval (-2^31 - 1, 2^31) holds every double that truncates into int32.
    if (!(value > -2147483649.0 && value < 2147483648.0))
        throw BandwellError("Integer conversion out of range: " + FormatNumberText(value));
    return static_cast<std::int32_t>(value);
}
