#include "AxisLabelText.h"

#include "NumberText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// A decimal value 0.d1d2…dk × 10^Exponent; no trailing zeros in Digits,
// which is empty for zero.
struct Decimal {
    bool Negative = false;
    std::string Digits;
    int Exponent = 0;
};

// Keeps the first `keep` digits (keep may be 0 or negative: the rounding
// position lies before the first digit), rounding half away from zero.
void RoundToDigits(Decimal& d, int keep)
{
    if (d.Digits.empty()) return;
    if (keep < 0) {
        d.Digits.clear();
        return;
    }
    if (keep == 0) {
        if (d.Digits[0] >= '5') {
            d.Digits = "1";
            ++d.Exponent;
        } else {
            d.Digits.clear();
        }
        return;
    }
    if (static_cast<std::size_t>(keep) >= d.Digits.size()) return;
    const bool roundUp = d.Digits[keep] >= '5';
    d.Digits.resize(keep);
    if (roundUp) {
        int i = keep - 1;
        while (i >= 0 && d.Digits[i] == '9') {
            d.Digits[i] = '0';
            --i;
        }
        if (i < 0) {
            d.Digits.insert(d.Digits.begin(), '1');
            ++d.Exponent;
        } else {
            ++d.Digits[i];
        }
    }
    while (!d.Digits.empty() && d.Digits.back() == '0') d.Digits.pop_back();
}

// The value to 15 significant digits: 18 digits of the binary value first,
// then 15 with halves away from zero, as the number texts do.
Decimal ToDecimal(double value)
{
    Decimal d;
    d.Negative = std::signbit(value);
    if (value == 0.0) return d;
    std::array<char, 64> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                         std::chars_format::scientific, 17);
    if (ec != std::errc()) return d;
    const std::string text(buffer.data(), end);  // "d.ddddddddddddddddde±x"
    const std::size_t ePos = text.find('e');
    d.Digits = text.substr(0, 1) + text.substr(2, ePos - 2);
    d.Exponent = std::atoi(text.c_str() + ePos + 1) + 1;
    RoundToDigits(d, 15);
    return d;
}

constexpr int MaxDecimals = 3;

std::string FixedText(double value, int minDecimals, const std::string& separator)
{
    Decimal d = ToDecimal(value);
    RoundToDigits(d, d.Exponent + MaxDecimals);
    if (d.Digits.empty()) d.Negative = false;  // no "-0.00"

    const int size = static_cast<int>(d.Digits.size());
    std::string integerPart;
    std::string fraction;
    if (d.Exponent <= 0) {
        integerPart = "0";
        fraction = std::string(static_cast<std::size_t>(-d.Exponent), '0') + d.Digits;
    } else if (d.Exponent >= size) {
        integerPart = d.Digits + std::string(static_cast<std::size_t>(d.Exponent - size), '0');
    } else {
        integerPart = d.Digits.substr(0, static_cast<std::size_t>(d.Exponent));
        fraction = d.Digits.substr(static_cast<std::size_t>(d.Exponent));
    }
    if (d.Digits.empty()) fraction.clear();
    if (fraction.size() < static_cast<std::size_t>(minDecimals)) fraction.resize(static_cast<std::size_t>(minDecimals), '0');

    std::string text = d.Negative ? "-" : "";
    text += integerPart;
    if (!fraction.empty()) text += separator + fraction;
    return text;
}

std::string ScientificText(double value, const std::string& separator)
{
    Decimal d = ToDecimal(value);
    RoundToDigits(d, 2);
    if (d.Digits.empty()) return "0E+0";
    const int exponent = d.Exponent - 1;
    std::string text = d.Negative ? "-" : "";
    text += d.Digits[0];
    if (d.Digits.size() > 1) text += separator + d.Digits[1];
    text += exponent < 0 ? "E-" : "E+";
    text += std::to_string(std::abs(exponent));
    return text;
}

struct PatternName {
    AxisLabelPattern Pattern;
    std::string_view Text;
};

constexpr PatternName PatternNames[] = {
    {AxisLabelPattern::FixedTwoToThree, "#,##0.00#"},
    {AxisLabelPattern::FixedOneToThree, "#,##0.0##"},
    {AxisLabelPattern::FixedUpToThree, "#,##0.###"},
    {AxisLabelPattern::Scientific, "#.#E+##"},
};

}  // namespace

std::string_view AxisLabelPatternText(AxisLabelPattern pattern)
{
    for (const auto& name : PatternNames)
        if (name.Pattern == pattern) return name.Text;
    return {};
}

std::optional<AxisLabelPattern> AxisLabelPatternFromText(std::string_view text)
{
    for (const auto& name : PatternNames)
        if (name.Text == text) return name.Pattern;
    return std::nullopt;
}

std::string FormatAxisLabel(double value, AxisLabelPattern pattern, const std::string& decimalSeparator)
{
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    switch (pattern) {
    case AxisLabelPattern::FixedTwoToThree: return FixedText(value, 2, decimalSeparator);
    case AxisLabelPattern::FixedOneToThree: return FixedText(value, 1, decimalSeparator);
    case AxisLabelPattern::FixedUpToThree: return FixedText(value, 0, decimalSeparator);
    case AxisLabelPattern::Scientific: return ScientificText(value, decimalSeparator);
    }
    return {};
}

std::string FormatAxisLabel(double value, AxisLabelPattern pattern)
{
    return FormatAxisLabel(value, pattern, DecimalSeparator());
}
