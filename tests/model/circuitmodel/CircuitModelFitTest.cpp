// The fits against curves made from their own closed forms: each must give
// back the parameters the curve was made with.
#include "DepletionCapacitanceFit.h"
#include "ForwardFit.h"
#include "SpiceModelCard.h"
#include "TemperatureFit.h"
#include "TransitTimeFit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

constexpr double Vt = 0.025852;

struct ForwardCase {
    const char* name;
    double is, n, isr, nr, rs;
};

class ForwardFitTest : public testing::TestWithParam<ForwardCase> {};

// A diode of the fitted form swept in 10 mV steps up to 0.9 V; high
// injection set where the series resistance starts to bend the line.
TEST_P(ForwardFitTest, GivesBackTheDiodeItWasMadeFrom)
{
    const ForwardCase& c = GetParam();
    ForwardFit truth;
    truth.SaturationCurrent = c.is;
    truth.EmissionCoefficient = c.n;
    truth.RecombinationCurrent = c.isr;
    truth.RecombinationEmission = c.nr;
    truth.SeriesResistance = c.rs;
    std::vector<double> bias, current;
    for (int i = 1; i <= 90; ++i) {
        bias.push_back(i * 0.01);
        current.push_back(ForwardFitCurrent(truth, Vt, bias.back()));
    }
    const ForwardFit fit = FitForwardCurrent(bias, current, Vt, 0.75);
    // The region's currents span three decades and lie below high injection.
    EXPECT_GE(std::log10(current[fit.Last] / current[fit.First]), 3.0);
    EXPECT_LE(fit.HighBias, 0.75);
    // IS and N of the region: the series resistance and the recombination
    // current bend it by less than a part in a thousand there.
    EXPECT_NEAR(fit.EmissionCoefficient, c.n, 2e-3 * c.n);
    EXPECT_NEAR(std::log(fit.SaturationCurrent / c.is), 0.0, 0.03);
    if (c.isr > 0) {
        EXPECT_NEAR(fit.RecombinationEmission, c.nr, 0.05 * c.nr);
        EXPECT_NEAR(std::log(fit.RecombinationCurrent / c.isr), 0.0, 0.2);
    } else {
        EXPECT_EQ(fit.RecombinationCurrent, 0.0);
    }
    EXPECT_NEAR(fit.SeriesResistance, c.rs, 0.05 * c.rs + 1e-3);
    // The fitted diode reproduces the curve over the region.
    for (int i = fit.First; i <= fit.Last; ++i)
        EXPECT_NEAR(ForwardFitCurrent(fit, Vt, bias[i]) / current[i], 1.0, 5e-3) << bias[i];
}

INSTANTIATE_TEST_SUITE_P(Diodes, ForwardFitTest,
                         testing::Values(ForwardCase{"ideal", 1e-14, 1.0, 0.0, 2.0, 0.0},
                                         ForwardCase{"series_resistance", 1e-14, 1.0, 0.0, 2.0, 2.0},
                                         ForwardCase{"recombination", 1e-15, 1.02, 1e-11, 2.0, 0.05},
                                         ForwardCase{"emission_above_one", 1e-13, 1.2, 0.0, 2.0, 5.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// High injection from the start (a junction near intrinsic): the region is
// sought over the whole sweep, and says so.
TEST(ForwardFitTest, ReachesAboveHighInjectionWhereNothingLiesBelowIt)
{
    ForwardFit truth;
    truth.SaturationCurrent = 1e-12;
    std::vector<double> bias, current;
    for (int i = 1; i <= 60; ++i) {
        bias.push_back(i * 0.01);
        current.push_back(ForwardFitCurrent(truth, Vt, bias.back()));
    }
    const ForwardFit fit = FitForwardCurrent(bias, current, Vt, -0.1);
    EXPECT_TRUE(fit.AboveHighInjection);
    EXPECT_NEAR(fit.EmissionCoefficient, 1.0, 1e-3);
    EXPECT_FALSE(FitForwardCurrent(bias, current, Vt, 0.75).AboveHighInjection);
}

// Fewer than three decades anywhere: the whole sweep, its span told;
// fewer than three currents: nothing to fit.
TEST(ForwardFitTest, TakesTheWholeSweepShortOfThreeDecadesAndRefusesTwoPoints)
{
    // A decade each 0.1 V, with the −1 of the diode's exponential.
    std::vector<double> bias{0.1, 0.2, 0.3, 0.4}, current;
    for (const double v : bias) current.push_back(1e-10 * std::pow(10.0, v / 0.1) * -std::expm1(-v / Vt));
    const ForwardFit fit = FitForwardCurrent(bias, current, Vt, 0.75);
    EXPECT_EQ(fit.First, 0);
    EXPECT_EQ(fit.Last, 3);
    EXPECT_NEAR(fit.Decades, 3.0, 1e-9);
    EXPECT_NEAR(fit.EmissionCoefficient, 0.1 / (Vt * std::log(10.0)), 1e-9);
    EXPECT_THROW(FitForwardCurrent({0.1, 0.2}, {1e-9, 2e-9}, Vt, 0.75), std::runtime_error);
}

struct CapacitanceCase {
    const char* name;
    double cjo, vj, m;
};

class DepletionFitTest : public testing::TestWithParam<CapacitanceCase> {};

TEST_P(DepletionFitTest, GivesBackCjoVjAndM)
{
    const CapacitanceCase& c = GetParam();
    std::vector<double> bias, capacitance;
    for (int i = -20; i <= 4; ++i) {
        bias.push_back(0.1 * c.vj * (i > 0 ? i : 5 * i));
        capacitance.push_back(c.cjo / std::pow(1 - bias.back() / c.vj, c.m));
    }
    const DepletionCapacitanceFit fit = FitDepletionCapacitance(bias, capacitance);
    EXPECT_NEAR(fit.ZeroBiasCapacitance, c.cjo, 1e-6 * c.cjo);
    EXPECT_NEAR(fit.JunctionPotential, c.vj, 1e-5);
    EXPECT_NEAR(fit.GradingCoefficient, c.m, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Junctions, DepletionFitTest,
                         testing::Values(CapacitanceCase{"abrupt", 1e-10, 0.85, 0.5},
                                         CapacitanceCase{"linearly_graded", 3e-12, 0.6, 1.0 / 3},
                                         CapacitanceCase{"hyperabrupt", 5e-11, 1.2, 0.9}),
                         [](const auto& info) { return std::string(info.param.name); });

// C = Cj + TT·G: the slope through the origin gives TT back exactly.
TEST(TransitTimeFitTest, IsTheSlopeOfTheDiffusionCapacitanceOnTheConductance)
{
    const double tt = 3e-5;
    const std::vector<double> g{1e-4, 1e-3, 1e-2}, cj{1e-9, 1.1e-9, 1.2e-9};
    std::vector<double> c;
    for (std::size_t i = 0; i < g.size(); ++i) c.push_back(cj[i] + tt * g[i]);
    EXPECT_NEAR(FitTransitTime(c, cj, g), tt, 1e-12 * tt);
}

// IS(T) made with the simulator's own temperature law gives XTI back.
TEST(TemperatureFitTest, GivesBackTheExponentOfTheSimulatorsLaw)
{
    const double kq = 1.381e-23 / 1.602e-19, eg = 1.12, n = 1.05, xti = 3.0;
    const SaturationAtTemperature reference{300.0, 1e-14};
    std::vector<SaturationAtTemperature> others;
    for (const double t : {275.0, 325.0})
        others.push_back({t, 1e-14 * std::exp((t / 300 - 1) * eg / (n * kq * t)) * std::pow(t / 300, xti / n)});
    EXPECT_NEAR(FitTemperatureExponent(reference, others, n, eg, kq), xti, 1e-9);
}

// Six significant digits, in the simulator's plain exponent form, every
// parameter read back as it was put.
TEST(SpiceModelCardTest, WritesEveryParameterWithSixDigits)
{
    SpiceModelCard card;
    card.IS = 1.234567891e-14;
    card.CJO = 9.876543e-11;
    card.BV = 14.86681;
    card.IBV = 0.01;
    const std::string text = ModelCardText(card, {"junction"});
    EXPECT_EQ(text.rfind("* junction\n.model DBANDWELL D(", 0), 0u) << text;
    EXPECT_NE(text.find(" IS=1.23457e-14 "), std::string::npos) << text;
    EXPECT_NE(text.find(" CJO=9.87654e-11 "), std::string::npos) << text;
    EXPECT_NE(text.find(" BV=14.8668 "), std::string::npos) << text;
    card.BV = NAN;
    EXPECT_EQ(ModelCardText(card, {}).find("BV="), std::string::npos);
}

}  // namespace
