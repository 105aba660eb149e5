#include "BandwellError.h"
#include "NumberText.h"
#include "ProcessLocaleGuard.h"
#include "SeparatorGuard.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale>
#include <random>
#include <regex>
#include <iomanip>
#include <array>
#include <cstdint>

namespace {

std::string RejectionMessage(const std::string& text)
{
    try {
        ParseNumberText(text);
    } catch (const EConvertError& e) {
        return e.what();
    }
    return "accepted";
}

const double inf = std::numeric_limits<double>::infinity();

}  // namespace

struct ParseCase {
    const char* text;
    double value;
    friend void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class ParseValid : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseValid, GivesItsValue)
{
    const ParseCase c = GetParam();
    const double parsed = ParseNumberText(c.text);
    EXPECT_EQ(parsed, c.value) << '"' << c.text << '"';
    EXPECT_EQ(std::signbit(parsed), std::signbit(c.value)) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    NumberText, ParseValid,
    testing::Values(ParseCase{"1E15", 1e15}, ParseCase{"  2e15  ", 2e15}, ParseCase{"+5", 5},
                    ParseCase{"-1.5", -1.5}, ParseCase{"2.50", 2.5}, ParseCase{"1E+3", 1000},
                    ParseCase{"1e-3", 0.001}, ParseCase{"0.00001", 1e-5},
                    // Either side of the separator may be empty, but not both.
                    ParseCase{".", 0}, ParseCase{"-.", -0.0}, ParseCase{"5.", 5}, ParseCase{".5", 0.5},
                    ParseCase{"-0", -0.0},
                    // An empty exponent means 0.
                    ParseCase{"1E", 1}, ParseCase{"2e+", 2}, ParseCase{"3e-", 3},
                    // Exponent digits are read while the exponent is below 500.
                    ParseCase{"1E0000000005", 1e5}, ParseCase{"0E4999", 0}, ParseCase{"1E-400", 0},
                    ParseCase{"1E-4999", 0}, ParseCase{"4.9406564584124654E-324", 4.9406564584124654E-324},
                    // Beyond the double range but inside the extended range: infinite.
                    ParseCase{"1E400", inf}, ParseCase{"1E499", inf}, ParseCase{"1E1000", inf},
                    ParseCase{"-1E4000", -inf}, ParseCase{"1.1E4932", inf},
                    // Just beyond the largest double (1.797…E308), below 1E310.
                    ParseCase{"1.8E308", inf}, ParseCase{"-2E308", -inf}, ParseCase{"1E309", inf},
                    ParseCase{"1.7976931348623157E308", 1.7976931348623157E308},
                    ParseCase{"000000000000000000001", 1},
                    ParseCase{"123456789012345678901234567890", 1.2345678901234568e29},
                    ParseCase{"0.000000000000000000000000000001", 1e-30}));

class ParseInvalid : public testing::TestWithParam<const char*> {};

TEST_P(ParseInvalid, IsRejectedWithTheWholeText)
{
    const std::string text = GetParam();
    EXPECT_EQ(RejectionMessage(text), "'" + text + "' is not a valid floating point value");
}

INSTANTIATE_TEST_SUITE_P(NumberText, ParseInvalid,
                         testing::Values("", "   ", "+", "-", "E5", "e", "abc", "\t1", "1\t", " 1 \t", "1a",
                                         "1 000", "1,5", "1.2.3", "1..", "--1", "+-1", "1E--1", "1E+-1",
                                         "1E5000", "1E-5000", "1E50000", "2E4932", "1E4933", "-1E4933",
                                         "INF", "inf", "NAN", "nan", "0x10", "0x1p3", "1e5 5",
                                         "\xEF\xBC\x91", "1\xEF\xBC\x90", "'%s'", "%s%n", "<b>x</b>",
                                         "\xE3\x80\x80" "1", "1\xC2\xA0",
                                         // No blank after a sign or around the exponent's letter.
                                         "- 1", "+ 5", "1 E5", "1E 5", "1E+ 5", "1 e-5"));

// The largest extended value is 1.18973149535723176502126…E4932: the texts
// either side of its 21st digit.
TEST(NumberText, EdgeOfTheExtendedRange)
{
    EXPECT_EQ(ParseNumberText("1.18973149535723176502E4932"), inf);
    EXPECT_EQ(ParseNumberText("-1.18973149535723176502E4932"), -inf);
    EXPECT_EQ(RejectionMessage("1.18973149535723176503E4932"),
              "'1.18973149535723176503E4932' is not a valid floating point value");
    EXPECT_EQ(RejectionMessage("-1.18973149535723176503E4932"),
              "'-1.18973149535723176503E4932' is not a valid floating point value");
}

TEST(NumberText, MessageKeepsTheTextVerbatim)
{
    EXPECT_EQ(RejectionMessage("'%s'"), "''%s'' is not a valid floating point value");
    EXPECT_EQ(RejectionMessage("  "), "'  ' is not a valid floating point value");
    EXPECT_EQ(RejectionMessage("ドナー"), "'ドナー' is not a valid floating point value");
}

struct FormatCase {
    double value;
    const char* text;
    friend void PrintTo(const FormatCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class Format : public testing::TestWithParam<FormatCase> {};

TEST_P(Format, GivesItsText)
{
    EXPECT_EQ(FormatNumberText(GetParam().value), GetParam().text) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(
    NumberText, Format,
    testing::Values(FormatCase{1e15, "1E15"}, FormatCase{1e18, "1E18"}, FormatCase{2.5e17, "2.5E17"},
                    FormatCase{1e14, "100000000000000"}, FormatCase{5e14, "500000000000000"},
                    FormatCase{999999999999999.9, "1E15"}, FormatCase{1.602e-19, "1.602E-19"},
                    FormatCase{-2.5e-14, "-2.5E-14"}, FormatCase{123456789012345678.0, "1.23456789012346E17"},
                    FormatCase{1, "1"}, FormatCase{-1, "-1"}, FormatCase{0.0, "0"}, FormatCase{-0.0, "0"},
                    FormatCase{0.1, "0.1"}, FormatCase{0.69, "0.69"}, FormatCase{2.0 / 3.0, "0.666666666666667"},
                    FormatCase{0.0001, "0.0001"}, FormatCase{0.00001, "1E-5"}, FormatCase{0.59, "0.59"},
                    FormatCase{-0.001, "-0.001"}, FormatCase{1e-3, "0.001"},
                    // 0.47 is stored below 0.47; the 18-digit step must not expose it.
                    FormatCase{47 * 0.01, "0.47"}, FormatCase{0.1 + 0.2, "0.3"},
                    // Halves up at the 16th digit, carried through nines.
                    FormatCase{1.0000000000000005, "1"}, FormatCase{0.1234567890123456, "0.123456789012346"},
                    FormatCase{99999999999999.99, "100000000000000"}, FormatCase{123456.789, "123456.789"},
                    FormatCase{1.5e-300, "1.5E-300"}, FormatCase{1.7976931348623157e308, "1.79769313486232E308"},
                    FormatCase{4.9406564584124654e-324, "4.94065645841247E-324"},
                    // 16th to 18th digits on the rounding edge: the stored values lie
                    // just below …2250 and …0815, so 18 digits keep "…22499" and
                    // "…08149", while 17 would round them up to a half.
                    FormatCase{0.5107602064296225, "0.510760206429622"},
                    FormatCase{0.5182447518380815, "0.518244751838081"},
                    // An exact half after an even 15th digit rounds up.
                    FormatCase{1234567890123425.0, "1.23456789012343E15"},
                    FormatCase{-1234567890123425.0, "-1.23456789012343E15"},
                    FormatCase{inf, "INF"}, FormatCase{-inf, "-INF"}));

TEST(NumberText, ExponentFormKeepsFifteenDigits)
{
    EXPECT_EQ(FormatNumberTextExponent(5.5e14), "5.5E14");
    EXPECT_EQ(FormatNumberTextExponent(9.999e14), "9.999E14");
    EXPECT_EQ(FormatNumberTextExponent(999999999999999.9), "1E15");
    EXPECT_EQ(FormatNumberTextExponent(123456789012345.67), "1.23456789012346E14");
    EXPECT_EQ(FormatNumberTextExponent(1), "1E0");
}

TEST(NumberText, IntegersAndTruncation)
{
    EXPECT_EQ(FormatIntegerText(0), "0");
    EXPECT_EQ(FormatIntegerText(1), "1");
    EXPECT_EQ(FormatIntegerText(-1), "-1");
    EXPECT_EQ(FormatIntegerText(std::numeric_limits<std::int32_t>::min()), "-2147483648");

    EXPECT_EQ(TruncateToInt(9.99), 9);
    EXPECT_EQ(TruncateToInt(-0.5), 0);
    EXPECT_EQ(TruncateToInt(-1.7), -1);
    EXPECT_EQ(TruncateToInt(2147483647.9), 2147483647);
    EXPECT_EQ(TruncateToInt(-2147483648.9), std::numeric_limits<std::int32_t>::min());
    EXPECT_THROW(TruncateToInt(2147483648.0), BandwellError);
    EXPECT_THROW(TruncateToInt(-2147483649.0), BandwellError);
    EXPECT_THROW(TruncateToInt(std::nan("")), BandwellError);
}

TEST(NumberText, SeparatorIsOneCharacterOrElseAFullStop)
{
    const struct {
        const char* setting;
        const char* expected;
    } cases[] = {{",", ","}, {"", "."}, {",,", "."}, {"\xD9\xAB", "\xD9\xAB"}, {"\xD9\xAB.", "."}, {"\xD9", "."}};
    for (const auto& c : cases) {
        SeparatorGuard guard(c.setting);
        EXPECT_EQ(DecimalSeparator(), c.expected) << c.setting;
    }
}

TEST(NumberText, CommaSeparatorParsesAndFormats)
{
    SeparatorGuard guard(",");
    EXPECT_EQ(ParseNumberText("2,5"), 2.5);
    EXPECT_EQ(ParseNumberText(","), 0.0);
    EXPECT_EQ(RejectionMessage("2.5"), "'2.5' is not a valid floating point value");
    EXPECT_EQ(FormatNumberText(2.5), "2,5");
    EXPECT_EQ(FormatNumberText(1.602e-19), "1,602E-19");
    EXPECT_EQ(FormatNumberText(2.0 / 3.0), "0,666666666666667");
}

TEST(NumberText, MultiByteSeparator)
{
    SeparatorGuard guard("\xD9\xAB");  // U+066B ARABIC DECIMAL SEPARATOR
    EXPECT_EQ(ParseNumberText("2\xD9\xAB" "5"), 2.5);
    EXPECT_EQ(FormatNumberText(-0.25), "-0\xD9\xAB" "25");
    EXPECT_EQ(RejectionMessage("2\xD9"), "'2\xD9' is not a valid floating point value");
    EXPECT_EQ(RejectionMessage("2.5"), "'2.5' is not a valid floating point value");
}

// The toolkit switches the C library to the user's locale; the number texts
// must still follow only their own separator.
TEST(NumberText, IgnoresTheProcessLocale)
{
    const ProcessLocaleGuard german("de_DE.UTF-8");
    ASSERT_TRUE(german.Taken()) << "the locale de_DE.UTF-8 is not installed (scripts/setup.sh generates it)";
    const std::locale previousGlobal = std::locale::global(std::locale("de_DE.UTF-8"));
    ASSERT_EQ(std::strtod("2,5", nullptr), 2.5) << "the locale did not take effect";

    EXPECT_EQ(ParseNumberText("2.5"), 2.5);
    EXPECT_EQ(RejectionMessage("2,5"), "'2,5' is not a valid floating point value");
    EXPECT_EQ(FormatNumberText(2.5), "2.5");
    EXPECT_EQ(FormatNumberText(1.23456789e-7), "1.23456789E-7");
    EXPECT_EQ(FormatNumberText(1234567.0), "1234567");
    {
        SeparatorGuard guard(",");
        EXPECT_EQ(ParseNumberText("1234,5"), 1234.5);
        EXPECT_EQ(FormatNumberText(1234.5), "1234,5");
    }

    std::locale::global(previousGlobal);
}

// A text read by the grammar of a number text with "." as separator, written
// apart from the parser: blanks only at the two ends, an optional sign,
// digits with at most one separator and at least a digit or the separator,
// and an optional exponent letter with an optional sign and digits (read while
// the exponent is below 500). The value
// comes from std::from_chars where it lies in the double range.
struct GrammarReading {
    bool inGrammar = false;
    bool inRange = false;
    double value = 0;
};

GrammarReading ReadByGrammar(const std::string& text)
{
    static const std::regex grammar(R"( *([+-]?)([0-9]*)(\.?)([0-9]*)(?:[eE]([+-]?)([0-9]*))? *)");
    std::smatch m;
    GrammarReading reading;
    if (!std::regex_match(text, m, grammar) || (m[2].length() == 0 && m[3].length() == 0)) return reading;
    // The exponent's digits are read while it is below 500; a digit left over makes no number.
    const std::string exponentDigits = m[6].str();
    long exponentRead = 0;
    for (std::size_t k = 0; k < exponentDigits.size(); ++k) {
        if (exponentRead >= 500) return reading;
        exponentRead = exponentRead * 10 + (exponentDigits[k] - '0');
    }
    reading.inGrammar = true;
    if (exponentDigits.size() > 6) return reading;  // far outside the double range either way
    const std::string canonical = "0" + m[2].str() + "." + m[4].str() + "0e" + m[5].str() +
                                  (exponentDigits.empty() ? "0" : exponentDigits);
    double value = 0;
    const auto result = std::from_chars(canonical.data(), canonical.data() + canonical.size(), value);
    if (result.ec != std::errc() || result.ptr != canonical.data() + canonical.size()) return reading;
    reading.inRange = true;
    reading.value = m[1].str() == "-" ? -value : value;
    return reading;
}

// The text's digits must be the value's 15-digit rounding made another way:
// the 18-digit decimal of the value as a whole number, rounded by integer
// arithmetic with halves up.
double FifteenDigitValue(double value)
{
    std::array<char, 64> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                   std::chars_format::scientific, 17).ptr;
    const std::string text(buffer.data(), end);  // "[-]d.ddddddddddddddddde±x"
    const bool negative = text[0] == '-';
    const std::size_t ePos = text.find('e');
    std::string digits = text.substr(negative ? 1 : 0, ePos - (negative ? 1 : 0));
    digits.erase(1, 1);
    int exponent = std::stoi(text.substr(ePos + 1));
    std::uint64_t eighteen = std::stoull(digits);
    std::uint64_t fifteen = (eighteen + 500) / 1000;
    if (fifteen == 1000000000000000ULL) {
        fifteen /= 10;
        ++exponent;
    }
    const std::string rounded = (negative ? "-" : "") + std::to_string(fifteen) + "e" + std::to_string(exponent - 14);
    double result = 0;
    std::from_chars(rounded.data(), rounded.data() + rounded.size(), result);
    return result;
}

// Random texts of the characters a number is made of, and random doubles.
TEST(NumberText, RandomTextsAndValues)
{
    std::mt19937_64 random(20261215);
    const std::string alphabet = "0123456789+-.,eE \t1x";
    int accepted = 0;
    for (int n = 0; n < 20000; ++n) {
        std::string text;
        const int length = std::uniform_int_distribution<int>(0, 12)(random);
        for (int i = 0; i < length; ++i)
            text += alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
        const GrammarReading expected = ReadByGrammar(text);
        try {
            const double value = ParseNumberText(text);
            ++accepted;
            EXPECT_FALSE(std::isnan(value)) << text;
            EXPECT_TRUE(expected.inGrammar) << '"' << text << "\" accepted";
            if (expected.inRange) {
                EXPECT_EQ(value, expected.value) << text;
                EXPECT_EQ(std::signbit(value), std::signbit(expected.value)) << text;
            }
        } catch (const EConvertError& e) {
            EXPECT_EQ(std::string(e.what()), "'" + text + "' is not a valid floating point value");
            EXPECT_FALSE(expected.inRange) << '"' << text << "\" rejected";
        }
    }
    EXPECT_GT(accepted, 1000);  // the table reaches the accepted texts too

    const double largest = 1.79769313486231E308;
    for (int n = 0; n < 20000; ++n) {
        const double value = std::bit_cast<double>(random());
        if (!std::isfinite(value) || std::fabs(value) > largest || value == 0) continue;
        const std::string text = FormatNumberText(value);
        EXPECT_EQ(FormatNumberText(ParseNumberText(text)), text) << value;
        double shown = 0;
        std::from_chars(text.data(), text.data() + text.size(), shown);
        EXPECT_EQ(shown, FifteenDigitValue(value)) << std::setprecision(17) << value << " shown as " << text;
    }

    for (int n = 0; n < 20000; ++n) {
        std::string digits;
        const int length = std::uniform_int_distribution<int>(1, 25)(random);
        for (int i = 0; i < length; ++i) digits += static_cast<char>('0' + random() % 10);
        const int pointAt = std::uniform_int_distribution<int>(0, length)(random);
        const int exponent = std::uniform_int_distribution<int>(-330, 330)(random);
        const std::string text = digits.substr(0, pointAt) + "." + digits.substr(pointAt) + "E" +
                                 std::to_string(exponent);
        double exact = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), exact);
        if (result.ec != std::errc()) continue;  // outside the double range
        const double parsed = ParseNumberText(text);
        const double below = std::nextafter(exact, -inf);
        const double above = std::nextafter(exact, inf);
        EXPECT_TRUE(parsed == exact || parsed == below || parsed == above) << text;
    }
}

// The short texts of the windows beside the main one: four significant
// digits rounded half up, trailing zeros dropped, read back within half a
// unit of the fourth digit; plain or exponent form as the column decides.
struct ShortCase {
    double Value;
    const char* Plain;     // nullptr: the value alone takes the exponent form
    const char* Exponent;
};

class ShortNumberTexts : public testing::TestWithParam<ShortCase> {};

TEST_P(ShortNumberTexts, FourDigitsInTheColumnsNotation)
{
    const ShortCase& k = GetParam();
    const bool plain = k.Plain != nullptr;
    EXPECT_EQ(ShortNotationOf({k.Value}), plain ? ShortNotation::Plain : ShortNotation::Exponent);
    if (plain) {
        EXPECT_EQ(FormatShortNumberText(k.Value, ShortNotation::Plain), k.Plain);
    }
    EXPECT_EQ(FormatShortNumberText(k.Value, ShortNotation::Exponent), k.Exponent);
    EXPECT_EQ(FormatShortNumberText(k.Value), plain ? k.Plain : k.Exponent);
    for (ShortNotation notation : {ShortNotation::Plain, ShortNotation::Exponent}) {
        const double back = ParseNumberText(FormatShortNumberText(k.Value, notation));
        EXPECT_LE(std::fabs(back - k.Value), 5e-4 * std::fabs(k.Value)) << FormatShortNumberText(k.Value, notation);
    }
}

INSTANTIATE_TEST_SUITE_P(
    NumberText, ShortNumberTexts,
    testing::Values(ShortCase{1.08e10, nullptr, "1.08E10"},  // ni of silicon at 300 K
                    ShortCase{0.591500631809546, "0.5915", "5.915E-1"},
                    ShortCase{57.6506283511644, "57.65", "5.765E1"},
                    ShortCase{46668206.4064759, nullptr, "4.667E7"},
                    ShortCase{-2.33592932562739e-13, nullptr, "-2.336E-13"},
                    ShortCase{0.0258614232209738, "0.02586", "2.586E-2"},
                    ShortCase{9999.4, "9999", "9.999E3"},
                    ShortCase{9999.5, nullptr, "1E4"},  // rounds up past the plain range
                    ShortCase{0.00099996, "0.001", "1E-3"},
                    ShortCase{0.000999, nullptr, "9.99E-4"},
                    ShortCase{2.0, "2", "2E0"},
                    ShortCase{1.99996, "2", "2E0"}));

// A column takes the exponent form as soon as one of its numbers leaves the
// plain range; infinities and zeros do not decide.
TEST(ShortNumberTexts, ColumnNotation)
{
    EXPECT_EQ(ShortNotationOf({0.5915, 57.65, 0.0, 400}), ShortNotation::Plain);
    EXPECT_EQ(ShortNotationOf({0.5915, 1.08e10}), ShortNotation::Exponent);
    EXPECT_EQ(ShortNotationOf({0.5915, std::numeric_limits<double>::infinity()}), ShortNotation::Plain);
    EXPECT_EQ(ShortNotationOf({}), ShortNotation::Plain);
}
