#include "InputStep.h"
#include "NumberText.h"
#include "SeparatorGuard.h"

#include <gtest/gtest.h>

#include <ostream>

struct StepCase {
    SteppedInput input;
    const char* text;
    int direction;
    bool coarse;
    const char* stepped;  // nullptr: not a number, nothing to step
};

std::ostream& operator<<(std::ostream& out, const StepCase& c)
{
    return out << "'" << c.text << "' " << (c.direction > 0 ? "up" : "down") << (c.coarse ? " coarse" : "");
}

class InputStepTest : public testing::TestWithParam<StepCase> {};

TEST_P(InputStepTest, StepsToTheNextValueOfItsScale)
{
    const StepCase& c = GetParam();
    const auto stepped = SteppedInputText(c.input, c.text, c.direction, c.coarse);
    if (!c.stepped) {
        EXPECT_FALSE(stepped.has_value()) << *stepped;
        return;
    }
    ASSERT_TRUE(stepped.has_value());
    EXPECT_EQ(*stepped, c.stepped);
}

constexpr auto D = SteppedInput::Density;
constexpr auto A = SteppedInput::Area;
constexpr auto B = SteppedInput::Bias;

INSTANTIATE_TEST_SUITE_P(Densities, InputStepTest,
                         testing::Values(
                             // The 1, 2, 5 ladder in both directions, across decades.
                             StepCase{D, "1E15", +1, false, "2E15"}, StepCase{D, "2E15", +1, false, "5E15"},
                             StepCase{D, "5E15", +1, false, "1E16"}, StepCase{D, "1E16", -1, false, "5E15"},
                             StepCase{D, "5E15", -1, false, "2E15"}, StepCase{D, "2E15", -1, false, "1E15"},
                             StepCase{D, "1E15", -1, false, "5E14"}, StepCase{D, "5E14", -1, false, "2E14"},
                             // Written as plain digits, read as the same value.
                             StepCase{D, "100000000000000", +1, false, "2E14"},
                             StepCase{D, " 2e15 ", +1, false, "5E15"},
                             // Off the ladder: to its neighbours.
                             StepCase{D, "3E15", +1, false, "5E15"}, StepCase{D, "3E15", -1, false, "2E15"},
                             StepCase{D, "9.99E17", +1, false, "1E18"}, StepCase{D, "1.0001E15", -1, false, "1E15"},
                             // Past the ends of the range: the intake clamps what is written.
                             StepCase{D, "1E18", +1, false, "2E18"}, StepCase{D, "1E14", -1, false, "5E13"},
                             // A decade at a time, digits kept.
                             StepCase{D, "2E15", +1, true, "2E16"}, StepCase{D, "2.5E17", -1, true, "2.5E16"},
                             StepCase{D, "1E14", -1, true, "1E13"},
                             // No place on the ladder: left for the intake.
                             StepCase{D, "-5E15", +1, false, "-5E15"}, StepCase{D, "0", -1, false, "0"},
                             StepCase{D, "1E400", +1, false, "1E400"},
                             // A step past the largest double: left for the intake too.
                             StepCase{D, "1E308", +1, true, "1E308"}, StepCase{D, "1.5E308", +1, false, "1.5E308"},
                             // Not a number.
                             StepCase{D, "abc", +1, false, nullptr}, StepCase{D, "", -1, false, nullptr},
                             StepCase{D, "1E15x", +1, true, nullptr}));

INSTANTIATE_TEST_SUITE_P(Areas, InputStepTest,
                         testing::Values(StepCase{A, "1", +1, false, "2"}, StepCase{A, "2", +1, false, "5"},
                                         StepCase{A, "5", +1, false, "10"}, StepCase{A, "10", -1, false, "5"},
                                         StepCase{A, "1", -1, false, "0.5"}, StepCase{A, "0.5", -1, false, "0.2"},
                                         StepCase{A, "0.2", -1, false, "0.1"}, StepCase{A, "0.1", -1, false, "0.05"},
                                         StepCase{A, "50", +1, false, "100"}, StepCase{A, "100", +1, false, "200"},
                                         StepCase{A, "2.5", +1, false, "5"}, StepCase{A, "2.5", -1, false, "2"},
                                         StepCase{A, "1E-1", +1, false, "0.2"}, StepCase{A, "2", +1, true, "20"},
                                         StepCase{A, "0.3", -1, true, "0.03"}, StepCase{A, "-1", +1, false, "-1"},
                                         StepCase{A, "1E308", +1, false, "1E308"},
                                         StepCase{A, "2,5", +1, false, nullptr}));

INSTANTIATE_TEST_SUITE_P(
    Biases, InputStepTest,
    testing::Values(
        // Whole hundredths, written without residue of binary arithmetic.
        StepCase{B, "-1", +1, false, "-0.99"}, StepCase{B, "-0.99", +1, false, "-0.98"},
        StepCase{B, "-0.98", -1, false, "-0.99"}, StepCase{B, "0.29", +1, false, "0.3"},
        StepCase{B, "0.3", -1, false, "0.29"}, StepCase{B, "0.57", +1, false, "0.58"},
        StepCase{B, "0.01", -1, false, "0"}, StepCase{B, "0", -1, false, "-0.01"}, StepCase{B, "-0", +1, false, "0.01"},
        StepCase{B, "0.59", +1, false, "0.6"}, StepCase{B, "-1", -1, false, "-1.01"},
        // Between hundredths: to the next one above or below.
        StepCase{B, "0.123", +1, false, "0.13"}, StepCase{B, "0.123", -1, false, "0.12"},
        StepCase{B, "-0.005", +1, false, "0"}, StepCase{B, "1E-5", -1, false, "0"},
        // A plain tenth with Shift, from on and off the tenths, without residue.
        StepCase{B, "-1", +1, true, "-0.9"}, StepCase{B, "-0.99", +1, true, "-0.89"},
        StepCase{B, "-0.99", -1, true, "-1.09"}, StepCase{B, "0.5", +1, true, "0.6"}, StepCase{B, "0.3", -1, true, "0.2"},
        StepCase{B, "0.123", +1, true, "0.223"}, StepCase{B, "-0.05", +1, true, "0.05"},
        StepCase{B, "0.05", -1, true, "-0.05"},
        StepCase{B, "1E300", -1, false, "1E300"}, StepCase{B, ".", +1, false, "0.01"},
        StepCase{B, "-", +1, false, nullptr}, StepCase{B, "0.5 V", -1, false, nullptr}));

// Every hundredth from -1 V to 1 V, stepped up and back down, reads as the
// text of that hundredth formed from its integer count.
TEST(InputStep, HundredthsAcrossTheWholeRangeStayExact)
{
    for (int k = -100; k < 100; ++k) {
        const std::string from = FormatNumberText(k / 100.0);
        const std::string to = FormatNumberText((k + 1) / 100.0);
        EXPECT_EQ(SteppedInputText(SteppedInput::Bias, from, +1, false), to) << from;
        EXPECT_EQ(SteppedInputText(SteppedInput::Bias, to, -1, false), from) << to;
        EXPECT_LE(to.size(), 5u) << to;
    }
}

TEST(InputStep, FollowsTheDecimalSeparator)
{
    const SeparatorGuard comma(",");
    EXPECT_EQ(SteppedInputText(SteppedInput::Bias, "-0,99", +1, false), "-0,98");
    EXPECT_EQ(SteppedInputText(SteppedInput::Area, "0,2", -1, false), "0,1");
    EXPECT_EQ(SteppedInputText(SteppedInput::Density, "2,5E15", +1, true), "2,5E16");
    EXPECT_EQ(SteppedInputText(SteppedInput::Bias, "-0.99", +1, false), std::nullopt);
}
