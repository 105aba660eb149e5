#include "DecimalSteps.h"
#include "NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

class RungLadder : public testing::TestWithParam<bool> {};

// Up the ladder each rung is larger and is the double the number texts read
// for it; down again every rung is met in reverse.
TEST_P(RungLadder, ClimbsAndDescendsThroughTheSameReadableValues)
{
    const bool withTwoAndAHalf = GetParam();
    Rung rung{1, -4};
    std::vector<double> up;
    for (int i = 0; i < 40; ++i) {
        const double value = RungValue(rung);
        const std::string text = std::to_string(rung.Units) + "E" + std::to_string(rung.Exponent);
        EXPECT_EQ(value, ParseNumberText(text)) << text;
        if (!up.empty()) {
            EXPECT_GT(value, up.back()) << text;
        }
        up.push_back(value);
        rung = NextRung(rung, withTwoAndAHalf);
    }
    for (auto it = up.rbegin(); it != up.rend(); ++it) {
        rung = PreviousRung(rung, withTwoAndAHalf);
        EXPECT_EQ(RungValue(rung), *it);
    }
    EXPECT_EQ(rung.Units, 1);
    EXPECT_EQ(rung.Exponent, -4);
}

INSTANTIATE_TEST_SUITE_P(DecimalSteps, RungLadder, testing::Bool());

TEST(DecimalSteps, BeyondTheDoublesAsTheNumberTextsRead)
{
    EXPECT_EQ(DecimalToDouble(2, 308), ParseNumberText("2E308"));
    EXPECT_TRUE(std::isinf(DecimalToDouble(-5, 400)) && DecimalToDouble(-5, 400) < 0);
    EXPECT_EQ(DecimalToDouble(1, -400), ParseNumberText("1E-400"));
    EXPECT_EQ(DecimalToDouble(25, -1), 2.5);
}
