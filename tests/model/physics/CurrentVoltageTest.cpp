#include "JunctionFixture.h"

#include <cstdint>
#include <random>

using physics::BiasLimitOf;
using physics::ComputeDiffusionPotential;
using physics::ComputeIvSweep;

namespace {

// floor(v × 100) from the exact product, in integer arithmetic.
std::int64_t ExactHundredths(double v)
{
    int exponent = 0;
    const double fraction = std::frexp(v, &exponent);  // v = fraction × 2^exponent
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const std::uint64_t product = mantissa * 100;  // below 2^60; v × 100 = product × 2^(exponent - 53)
    const int shift = 53 - exponent;
    return static_cast<std::int64_t>(shift > 0 ? product >> shift : product << -shift);
}

}  // namespace

struct DiffusionCase {
    double donor, acceptor;
    double diffusionPotential;
    double biasLimit;
    int sweepCount;
    friend void PrintTo(const DiffusionCase& c, std::ostream* os) { *os << c.donor << "/" << c.acceptor; }
};

class DiffusionPotential : public testing::TestWithParam<DiffusionCase> {};

TEST_P(DiffusionPotential, LimitAndSweepLength)
{
    const DiffusionCase c = GetParam();
    const Junction j(c.donor, c.acceptor, 1, -1);
    const IvSweep& sweep = j.model.Sweep;
    EXPECT_TRUE(Near(j.model.Parameters.DiffusionPotential, c.diffusionPotential));
    EXPECT_EQ(j.biasLimit, c.biasLimit);
    ASSERT_EQ(sweep.SweepVoltage.size(), static_cast<std::size_t>(c.sweepCount));
    ASSERT_EQ(sweep.SweepCurrent.size(), sweep.SweepVoltage.size());
    EXPECT_EQ(sweep.SweepVoltage.front(), -1.0);
    // The last point is the largest whole millivolt not above Vbi.
    EXPECT_NEAR(sweep.SweepVoltage.back(), std::floor(c.diffusionPotential * 1000) / 1000, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(CurrentVoltage, DiffusionPotential,
                         testing::Values(DiffusionCase{1e15, 1e15, 0.5915006, 0.59, 1592},
                                         DiffusionCase{1e18, 1e18, 0.9487894, 0.94, 1949},
                                         DiffusionCase{1e14, 1e14, 0.4724044, 0.47, 1473},
                                         DiffusionCase{1e18, 1e14, 0.7105969, 0.71, 1711},
                                         DiffusionCase{1e14, 1e18, 0.7105969, 0.71, 1711}));

struct CurrentCase {
    double donor, acceptor, area, bias;
    double total, electron, hole;
    friend void PrintTo(const CurrentCase& c, std::ostream* os) { *os << c.donor << "/" << c.acceptor << " at " << c.bias; }
};

class OperatingPoint : public testing::TestWithParam<CurrentCase> {};

TEST_P(OperatingPoint, CurrentsAtTheBias)
{
    const CurrentCase c = GetParam();
    const Junction j(c.donor, c.acceptor, c.area, c.bias);
    const JunctionResults& r = j.model.Results;
    EXPECT_TRUE(Near(r.TotalCurrent, c.total));
    EXPECT_TRUE(Near(r.DiffusionCurrentN, c.electron));
    EXPECT_TRUE(Near(r.DiffusionCurrentP, c.hole, 1e-5));
    EXPECT_NEAR(r.TotalCurrent, r.DiffusionCurrentN + r.DiffusionCurrentP, 1e-14 * std::fabs(r.TotalCurrent));
}

INSTANTIATE_TEST_SUITE_P(
    CurrentVoltage, OperatingPoint,
    testing::Values(CurrentCase{1e15, 1e15, 1, -1, -2.335716e-13, -1.401430e-13, -9.342864e-14},
                    CurrentCase{1e15, 1e15, 1, 0.59, 1.889610e-3, 1.133766e-3, 7.55844e-4},
                    CurrentCase{1e18, 1e14, 1, -1, -1.401430e-12 - 9.342864e-17, -1.401430e-12, -9.342864e-17},
                    CurrentCase{1e15, 1e15, 100, -1, -2.335716e-11, -1.401430e-11, -9.342864e-12}));

TEST(CurrentVoltage, ZeroBiasGivesExactlyZero)
{
    const Junction j(1e15, 1e15, 1, 0);
    EXPECT_EQ(j.model.Results.TotalCurrent, 0.0);
    EXPECT_EQ(j.model.Results.DiffusionCurrentN, 0.0);
    EXPECT_EQ(j.model.Results.DiffusionCurrentP, 0.0);
}

TEST(CurrentVoltage, SweepPointsAroundZero)
{
    const Junction j(1e15, 1e15, 1, -1);
    const std::vector<double>& v = j.model.Sweep.SweepVoltage;
    EXPECT_LE(std::fabs(v.at(1000)), 1e-16);
    EXPECT_NEAR(v.at(999), -0.001, 1e-15);
    EXPECT_NEAR(v.at(1001), 0.001, 1e-15);
    // Each voltage from its index, not by adding steps: no drift at the end.
    EXPECT_EQ(v.at(1591), 1591 * 0.001 - 1.0);
    EXPECT_TRUE(Near(j.model.Sweep.SweepCurrent.front(), -2.335716e-13));
    for (std::size_t i = 1; i < v.size(); ++i) ASSERT_LT(v[i - 1], v[i]);
}

TEST(CurrentVoltage, SecondSweepResizesAndRewrites)
{
    Junction j(1e18, 1e18, 1, -1);
    const std::vector<double> wide = j.model.Sweep.SweepCurrent;
    JunctionParameters& p = j.model.Parameters;
    p.DonorDensity = p.AcceptorDensity = 1e20;
    ComputeDiffusionPotential(j.model.Constants, p);
    ComputeIvSweep(j.model.Constants, p, j.model.Sweep);
    EXPECT_EQ(j.model.Sweep.SweepVoltage.size(), 1473u);
    EXPECT_EQ(j.model.Sweep.SweepCurrent.size(), 1473u);
    EXPECT_NE(j.model.Sweep.SweepCurrent.front(), wide.front());
}

// The limit comes from the exact product: a Vbi a few 1e-17 below a
// hundredth must not round up into it, and m/100 is a division.
TEST(CurrentVoltage, BiasLimitNeverExceedsTheDiffusionPotential)
{
    for (int m = 1; m <= 100; ++m) {
        const double hundredth = m / 100.0;
        for (double v : {hundredth, std::nextafter(hundredth, 0.0), std::nextafter(hundredth, 2.0),
                         std::nextafter(std::nextafter(hundredth, 0.0), 0.0)}) {
            const double limit = BiasLimitOf(v);
            ASSERT_LE(limit, v) << m;
            EXPECT_EQ(limit, static_cast<double>(ExactHundredths(v)) / 100.0) << v;
        }
    }
    // The double 0.47 lies just below 47/100, the double 0.55 just above 55/100.
    EXPECT_EQ(BiasLimitOf(0.47), 0.46);
    EXPECT_EQ(BiasLimitOf(std::nextafter(0.47, 1.0)), 0.47);
    EXPECT_EQ(BiasLimitOf(0.55), 0.55);
    EXPECT_EQ(BiasLimitOf(0.5), 0.5);
    EXPECT_EQ(BiasLimitOf(0.5915006), 0.59);
}

TEST(CurrentVoltage, BiasLimitOverManyDensityPairs)
{
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> decade(14.0, 18.0);
    for (int n = 0; n < 5000; ++n) {
        JunctionParameters p;
        p.DonorDensity = std::pow(10.0, decade(random)) * 1e6;
        p.AcceptorDensity = std::pow(10.0, decade(random)) * 1e6;
        const double limit = ComputeDiffusionPotential(MaterialConstants{}, p);
        ASSERT_LE(limit, p.DiffusionPotential);
        ASSERT_LT(p.DiffusionPotential - limit, 0.01 + 1e-15);
    }
}
