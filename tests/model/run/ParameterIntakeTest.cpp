#include "BandwellError.h"
#include "MemoryWindow.h"
#include "NumberText.h"
#include "ParameterIntake.h"
#include "SeparatorGuard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace {

struct Fields {
    std::vector<std::string> writes;
    MemoryField edit{"edit", writes};
    MemoryField echo{"echo", writes};
};

// The intake reports a clamp exactly when the value used is not the number
// typed, with the text typed, the value used as the limit it was brought to,
// and the side of the range it lay beyond.
void ExpectReported(const std::string& typed, double used, const std::optional<InputClamp>& clamped,
                    ClampReason above)
{
    const double number = ParseNumberText(typed);
    if (number == used || (std::isnan(number) && std::isnan(used))) {
        EXPECT_FALSE(clamped.has_value());
        return;
    }
    ASSERT_TRUE(clamped.has_value());
    EXPECT_EQ(clamped->Typed, typed);
    EXPECT_EQ(clamped->Used, used);
    EXPECT_EQ(clamped->Limit, used);
    EXPECT_EQ(clamped->Reason, number > used ? above : ClampReason::BelowMinimum);
}

}  // namespace

struct IntakeCase {
    const char* typed;
    double value;      // in the typed unit
    const char* echo;
    friend void PrintTo(const IntakeCase& c, std::ostream* os) { *os << '"' << c.typed << '"'; }
};

class DensityIntake : public testing::TestWithParam<IntakeCase> {};

TEST_P(DensityIntake, ClampsAndEchoesTheValueUsed)
{
    Fields f;
    f.edit.Put(GetParam().typed);
    std::optional<InputClamp> clamped = InputClamp{"earlier", 1, ClampReason::AboveMaximum, 1};
    const double n = ReadDensityInput(f.edit, f.echo, &clamped);
    EXPECT_EQ(n, GetParam().value * 1e6);
    ExpectReported(GetParam().typed, GetParam().value, clamped, ClampReason::AboveMaximum);
    EXPECT_EQ(f.edit.Text(), GetParam().echo);
    EXPECT_EQ(f.echo.Text(), GetParam().echo);
    EXPECT_EQ(f.writes, (std::vector<std::string>{"edit", "echo"}));
}

INSTANTIATE_TEST_SUITE_P(
    ParameterIntake, DensityIntake,
    testing::Values(IntakeCase{"1E15", 1e15, "1E15"}, IntakeCase{"  2e15  ", 2e15, "2E15"},
                    IntakeCase{"99999999999999", 1e14, "1E14"}, IntakeCase{"1e14", 1e14, "1E14"},
                    IntakeCase{"-5E15", 1e14, "1E14"}, IntakeCase{".", 1e14, "1E14"},
                    // Between 1e14 and 1e15 the echo shows the value actually used, in exponent form.
                    IntakeCase{"5.5E14", 5.5e14, "5.5E14"}, IntakeCase{"9.999E14", 9.999e14, "9.999E14"},
                    IntakeCase{"3E14", 3e14, "3E14"}, IntakeCase{"500000000000000", 5e14, "5E14"},
                    IntakeCase{"999999999999999.9", 999999999999999.9, "1E15"},
                    IntakeCase{"1000000000000000", 1e15, "1E15"}, IntakeCase{"2.5E17", 2.5e17, "2.5E17"},
                    IntakeCase{"1E18", 1e18, "1E18"}, IntakeCase{"2E18", 1e18, "1E18"},
                    IntakeCase{"1E400", 1e18, "1E18"}, IntakeCase{"-1E400", 1e14, "1E14"},
                    IntakeCase{"1E-400", 1e14, "1E14"},
                    // Beyond the largest double: infinite, so clamped to the top.
                    IntakeCase{"2E308", 1e18, "1E18"},
                    // An exact half after an even 15th digit: the echo rounds it up.
                    IntakeCase{"1234567890123425", 1234567890123425.0, "1.23456789012343E15"}));

class AreaIntake : public testing::TestWithParam<IntakeCase> {};

TEST_P(AreaIntake, ClampsAndEchoesTheValueUsed)
{
    Fields f;
    f.edit.Put(GetParam().typed);
    std::optional<InputClamp> clamped = InputClamp{"earlier", 1, ClampReason::AboveMaximum, 1};
    EXPECT_EQ(ReadAreaInput(f.edit, f.echo, &clamped), GetParam().value * 1e-6);
    ExpectReported(GetParam().typed, GetParam().value, clamped, ClampReason::AboveMaximum);
    EXPECT_EQ(f.edit.Text(), GetParam().echo);
    EXPECT_EQ(f.echo.Text(), GetParam().echo);
    EXPECT_EQ(f.writes, (std::vector<std::string>{"edit", "echo"}));
}

INSTANTIATE_TEST_SUITE_P(
    ParameterIntake, AreaIntake,
    testing::Values(IntakeCase{"1", 1, "1"}, IntakeCase{"0.05", 0.1, "0.1"}, IntakeCase{"0.1", 0.1, "0.1"},
                    IntakeCase{"100", 100, "100"}, IntakeCase{"250", 100, "100"}, IntakeCase{"-1", 0.1, "0.1"},
                    IntakeCase{"2.50", 2.5, "2.5"}, IntakeCase{"1E-1", 0.1, "0.1"}, IntakeCase{".", 0.1, "0.1"},
                    IntakeCase{"1E400", 100, "100"}, IntakeCase{"-1E400", 0.1, "0.1"},
                    IntakeCase{"3.14159265358979323", 3.14159265358979323, "3.14159265358979"}));

struct BiasCase {
    const char* typed;
    double limit;
    double value;
    const char* echo;
    friend void PrintTo(const BiasCase& c, std::ostream* os) { *os << '"' << c.typed << "\" up to " << c.limit; }
};

class BiasIntake : public testing::TestWithParam<BiasCase> {};

TEST_P(BiasIntake, ClampsToTheLimitPassedIn)
{
    Fields f;
    f.edit.Put(GetParam().typed);
    std::optional<InputClamp> clamped = InputClamp{"earlier", 1, ClampReason::AboveMaximum, 1};
    const double v = ReadBiasInput(f.edit, f.echo, GetParam().limit, &clamped);
    EXPECT_EQ(v, GetParam().value);
    ExpectReported(GetParam().typed, GetParam().value, clamped, ClampReason::AboveBiasLimit);
    EXPECT_EQ(f.edit.Text(), GetParam().echo);
    EXPECT_EQ(f.echo.Text(), GetParam().echo);
    EXPECT_EQ(f.writes, (std::vector<std::string>{"echo", "edit"}));
}

INSTANTIATE_TEST_SUITE_P(
    ParameterIntake, BiasIntake,
    testing::Values(BiasCase{"5", 0.59, 0.59, "0.59"}, BiasCase{"0.6", 0.59, 0.59, "0.59"},
                    BiasCase{"0.59", 0.59, 0.59, "0.59"}, BiasCase{"-1.5", 0.59, -1, "-1"},
                    BiasCase{"-1", 0.59, -1, "-1"}, BiasCase{"0.00001", 0.59, 0.00001, "1E-5"},
                    BiasCase{"-0", 0.59, -0.0, "0"}, BiasCase{".", 0.59, 0, "0"},
                    BiasCase{"1e-3", 0.59, 0.001, "0.001"}, BiasCase{"0.7", 0.94, 0.7, "0.7"},
                    BiasCase{"0.7", 0.47, 0.47, "0.47"}, BiasCase{"1E400", 0.59, 0.59, "0.59"},
                    BiasCase{"-1E400", 0.59, -1, "-1"}, BiasCase{"-2E308", 0.59, -1, "-1"},
                    BiasCase{"2E308", 0.59, 0.59, "0.59"}));

TEST(ParameterIntake, BadTextWritesNothing)
{
    const char* texts[] = {"", "abc", "1,5", " \t1"};
    for (const char* text : texts) {
        Fields f;
        f.edit.Put(text);
        f.echo.Put("before");
        EXPECT_THROW(ReadDensityInput(f.edit, f.echo), EConvertError);
        EXPECT_THROW(ReadAreaInput(f.edit, f.echo), EConvertError);
        EXPECT_THROW(ReadBiasInput(f.edit, f.echo, 0.59), EConvertError);
        EXPECT_TRUE(f.writes.empty());
        EXPECT_EQ(f.edit.Text(), text);
        EXPECT_EQ(f.echo.Text(), "before");
    }
}

TEST(ParameterIntake, EchoUsesTheCurrentSeparator)
{
    const SeparatorGuard comma(",");
    Fields f;
    f.edit.Put("2,5E17");
    EXPECT_EQ(ReadDensityInput(f.edit, f.echo), 2.5e23);
    EXPECT_EQ(f.echo.Text(), "2,5E17");
    f.edit.Put("5,5E14");
    EXPECT_EQ(ReadDensityInput(f.edit, f.echo), 5.5e20);
    EXPECT_EQ(f.edit.Text(), "5,5E14");
    f.edit.Put("2.5");
    EXPECT_THROW(ReadAreaInput(f.edit, f.echo), EConvertError);
}

// The echo is read back by the next press: it must give the same value.
TEST(ParameterIntake, EchoReadsBackToTheSameValue)
{
    const char* typed[] = {"5.5E14", "1.23456789E14", "9.999E14", "123456789012345", "3.3E17", "1E18"};
    for (const char* text : typed) {
        Fields f;
        f.edit.Put(text);
        const double first = ReadDensityInput(f.edit, f.echo);
        EXPECT_EQ(ReadDensityInput(f.edit, f.echo), first) << text;
    }
}
