// The real junction's numbers against the physics they stand for: the
// depletion width read from the shortfall of majority carriers, the peak
// field and the local ideality factor at the bias, as the solution gives them
// and as its panel and its n(V) chart show them.
#include "NumberText.h"
#include "RealDiodeCharts.h"
#include "RealDiodeRun.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>

namespace {

// A junction in the window's units (cm^-3, V), area 1 mm².
struct Junction {
    const char* label;
    double donorCm3;
    double acceptorCm3;
    double bias;
    RecombinationRegion recombination = RecombinationRegion::Everywhere;
    friend void PrintTo(const Junction& j, std::ostream* os)
    {
        *os << "Nd " << j.donorCm3 << " Na " << j.acceptorCm3 << " at " << j.bias << " V";
    }
};

RealDiodeResult Solve(const Junction& j)
{
    RealDiodeRequest request;
    request.Parameters.DonorDensity = j.donorCm3 * 1e6;
    request.Parameters.AcceptorDensity = j.acceptorCm3 * 1e6;
    request.Parameters.JunctionArea = 1e-6;
    request.Parameters.Bias = j.bias;
    request.Options.Recombination = j.recombination;
    const std::atomic<bool> cancelled{false};
    const std::optional<RealDiodeResult> result = SolveRealDiode(request, cancelled);
    if (!result) throw std::runtime_error("the solve returned nothing without being cancelled");
    return *result;
}

// The constants of a result, written out once for the formulas below (SI).
struct Physics {
    double q, vt, epsilon, ni, nd, na, bias;
    explicit Physics(const RealDiodeResult& r)
        : q(r.Request.Constants.ElementaryCharge),
          vt(r.Request.Constants.BoltzmannConstant * r.Request.Constants.Temperature / q),
          epsilon(r.Request.Constants.RelativePermittivity * r.Request.Constants.VacuumPermittivity),
          ni(r.Request.Constants.IntrinsicDensity),
          nd(r.Request.Parameters.DonorDensity),
          na(r.Request.Parameters.AcceptorDensity),
          bias(r.Request.Parameters.Bias)
    {
    }
    // Vbi = (kT/q)·ln(NaNd/ni²).
    double BuiltIn() const { return vt * std::log(na * nd / (ni * ni)); }
    // The depletion approximation with the majority-carrier tails' 2kT/q
    // taken off the junction's voltage (Sze, Physics of Semiconductor
    // Devices, 3rd ed., eq. 2.1.30): W = √(2ε(Vbi − V − 2kT/q)(1/Na + 1/Nd)/q),
    // and the field at the junction Emax = qNaNd·W/(ε(Na + Nd)).
    double DepletionWidth() const { return std::sqrt(2 * epsilon * (BuiltIn() - bias - 2 * vt) * (1 / na + 1 / nd) / q); }
    double PeakField() const { return q * na * nd / (epsilon * (na + nd)) * DepletionWidth(); }
    // The extrinsic Debye length of the lighter side: √(εkT/(q²N)).
    double DebyeLength() const { return std::sqrt(epsilon * vt / (q * std::min(na, nd))); }
};

// The exact quasi-equilibrium junction of Boltzmann carriers with quasi-Fermi
// levels flat across it (low injection): Poisson's equation integrated once.
// With φ the potential below the neutral n side and θ the one above the
// neutral p side, in units of kT/q, the junction's Φ = (Vbi − V)/(kT/q) splits
// into a on the n side and b = Φ − a on the p side, and
//   (ε/2kT)·E² = Nd·g(φ) + Na·(e^(φ−Φ) − e^(−Φ))  on the n side,
//   (ε/2kT)·E² = Na·g(θ) + Nd·(e^(θ−Φ) − e^(−Φ))  on the p side,
// g(s) = s − 1 + e^(−s); the two agree at the junction, which fixes a. The
// shortfall of majority carriers is ∫(1 − n/Nd)dx = ∫₀ᵃ (1 − e^(−φ))·(kT/q)/E dφ
// over the n side and likewise over the p side; their sum, in m, is returned.
double QuasiEquilibriumWidth(const Physics& p)
{
    const double total = (p.BuiltIn() - p.bias) / p.vt;
    const auto g = [](double s) { return s + std::expm1(-s); };
    const auto nSide = [&](double phi) { return p.nd * g(phi) + p.na * (std::exp(phi - total) - std::exp(-total)); };
    const auto pSide = [&](double theta) { return p.na * g(theta) + p.nd * (std::exp(theta - total) - std::exp(-total)); };
    double low = 0.0, high = total;  // nSide(a) − pSide(Φ − a) rises with a
    for (int i = 0; i < 200; ++i) {
        const double a = (low + high) / 2;
        (nSide(a) > pSide(total - a) ? high : low) = a;
    }
    const double a = (low + high) / 2;
    const double fieldScale = std::sqrt(2 * p.q * p.vt / p.epsilon);  // E = fieldScale·√(…)
    // Simpson's rule; (1 − e^(−s))/√(N·g(s)) tends to √(2/N) at s = 0.
    const auto shortfall = [&](double top, const std::function<double(double)>& square, double density) {
        constexpr int steps = 100000;
        const double h = top / steps;
        double sum = 0.0;
        for (int i = 0; i <= steps; ++i) {
            const double s = i * h;
            const double f = i == 0 ? std::sqrt(2 / density) : -std::expm1(-s) / std::sqrt(square(s));
            sum += (i == 0 || i == steps ? 1 : i % 2 ? 4 : 2) * f;
        }
        return sum * h / 3 * p.vt / fieldScale;
    };
    return shortfall(a, nSide, p.nd) + shortfall(total - a, pSide, p.na);
}

// A number of the panel, read back from its text.
double Shown(const RealDiodeResult& r, const std::string& key)
{
    for (const ShownValue& value : RealDiodeValues(r, "-"))
        if (value.Key == key) return value.Text == "-" ? std::nan("") : ParseNumberText(value.Text);
    throw std::runtime_error("no value " + key);
}

testing::AssertionResult WithinRelative(double actual, double expected, double relative)
{
    if (std::fabs(actual - expected) <= relative * std::fabs(expected)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " is not within " << relative << " of " << expected << " (off by "
                                       << (actual - expected) / expected << ")";
}

// --- The depletion width from the majority deficit ------------------------

struct WidthCase {
    Junction junction;
    double closedForm;  // how close to the depletion approximation with tails (relative); 0: not compared
};

void PrintTo(const WidthCase& c, std::ostream* os) { PrintTo(c.junction, os); }

class DepletionWidth : public testing::TestWithParam<WidthCase> {};

// Below 0.5 V the quasi-Fermi levels are flat across the junction: the width
// is the quasi-equilibrium junction's to within the mesh (1 %), and the
// depletion approximation's with the tails' 2kT/q where both sides are
// depleted over many Debye lengths. Where Na ≫ Nd the width is the n side's,
// xn = W, and under reverse bias the one-sided formula's; nearer to Vbi the
// heavy side's holes, reaching a Debye length into the n side with only about
// kT/q of the voltage on the p side, take more than the tails' 2kT/q off it,
// which the quasi-equilibrium junction holds and the formula does not.
TEST_P(DepletionWidth, IsTheShortfallOfMajorityCarriers)
{
    const WidthCase c = GetParam();
    const RealDiodeResult r = Solve(c.junction);
    const Physics p(r);
    EXPECT_TRUE(WithinRelative(r.DepletionWidth, QuasiEquilibriumWidth(p), 0.01));
    if (c.closedForm > 0) {
        EXPECT_TRUE(WithinRelative(r.DepletionWidth, p.DepletionWidth(), c.closedForm));
    }
    // The panel shows it in µm.
    EXPECT_TRUE(WithinRelative(Shown(r, "numerical_depletion_width"), r.DepletionWidth * 1e6, 1e-12));
}

INSTANTIATE_TEST_SUITE_P(
    Junctions, DepletionWidth,
    testing::Values(WidthCase{{"equal_reverse", 1e15, 1e15, -1.0}, 0.005},
                    WidthCase{{"equal_zero", 1e15, 1e15, 0.0}, 0.005},
                    WidthCase{{"equal_0_2", 1e15, 1e15, 0.2}, 0.005},
                    WidthCase{{"equal_0_4", 1e15, 1e15, 0.4}, 0.005},
                    WidthCase{{"equal_1e16_0_3", 1e16, 1e16, 0.3}, 0.005},
                    WidthCase{{"tenfold_acceptors", 1e15, 1e16, 0.0}, 0.005},
                    WidthCase{{"p_side_limit_reverse", 1e15, 1e18, -1.0}, 0.01},
                    WidthCase{{"p_side_limit_zero", 1e15, 1e18, 0.0}, 0},
                    WidthCase{{"p_side_limit_0_3", 1e15, 1e18, 0.3}, 0}),
    [](const testing::TestParamInfo<WidthCase>& info) { return std::string(info.param.junction.label); });

// The width depends on the dopings through 1/Na + 1/Nd alone: swapping them
// (the other side's carriers, lifetimes and diffusion lengths with them)
// leaves it.
TEST(DepletionWidthSwapped, SameWidthForSwappedDopings)
{
    const std::pair<double, double> dopings[] = {{1e16, 1e15}, {1e18, 1e15}};
    for (const auto& [heavy, light] : dopings)
        for (double bias : {-1.0, 0.0, 0.3}) {
            const double pn = Solve({"", light, heavy, bias}).DepletionWidth;
            const double np = Solve({"", heavy, light, bias}).DepletionWidth;
            EXPECT_TRUE(WithinRelative(np, pn, 1e-3)) << heavy << " and " << light << " at " << bias << " V";
        }
}

// Under high injection n and p both exceed the dopings across the junction:
// the extra majority carriers take nothing off the width (it stays above 0),
// and what shortfall is left lies within a Debye length of the lighter side,
// less than at a bias in low injection.
TEST(DepletionWidthHighInjection, ShrinksBelowADebyeLengthAndStaysPositive)
{
    const Junction junctions[] = {{"", 1e15, 1e15, 0.7}, {"", 1e15, 1e15, 0.8}, {"", 1e16, 1e15, 0.8}};
    for (const Junction& j : junctions) {
        const RealDiodeResult r = Solve(j);
        const Physics p(r);
        Junction low = j;
        low.bias = 0.3;
        EXPECT_GT(r.DepletionWidth, 0.0) << testing::PrintToString(j);
        EXPECT_LT(r.DepletionWidth, p.DebyeLength()) << testing::PrintToString(j);
        EXPECT_LT(r.DepletionWidth, Solve(low).DepletionWidth / 4) << testing::PrintToString(j);
    }
}

// --- The peak field -------------------------------------------------------

class PeakField : public testing::TestWithParam<Junction> {};

// The largest |E| lies at the junction, where the depletion approximation
// with the tails puts Emax; the solution's field at a node is the central
// difference of ψ, which over the kink of E at the junction comes out low by
// about the mesh step over W (under 2 %). Shown in V/cm.
TEST_P(PeakField, IsTheDepletionApproximationsAtTheJunction)
{
    const RealDiodeResult r = Solve(GetParam());
    const Physics p(r);
    EXPECT_TRUE(WithinRelative(r.PeakField, p.PeakField(), 0.02));
    EXPECT_TRUE(WithinRelative(Shown(r, "peak_field"), p.PeakField() * 1e-2, 0.02));
}

INSTANTIATE_TEST_SUITE_P(Junctions, PeakField,
                         testing::Values(Junction{"equal_reverse", 1e15, 1e15, -1.0},
                                         Junction{"equal_zero", 1e15, 1e15, 0.0},
                                         Junction{"equal_forward", 1e15, 1e15, 0.3},
                                         Junction{"equal_1e16_forward", 1e16, 1e16, 0.3},
                                         Junction{"tenfold_donors", 1e16, 1e15, 0.0}),
                         [](const testing::TestParamInfo<Junction>& info) { return std::string(info.param.label); });

// --- The ideality factor at the bias --------------------------------------

struct IdealityCase {
    Junction junction;
    double lowest;  // the range n must lie in
    double highest;
};

void PrintTo(const IdealityCase& c, std::ostream* os) { PrintTo(c.junction, os); }

class IdealityFactor : public testing::TestWithParam<IdealityCase> {};

// n = (V₂ − V₁)/((kT/q)·ln(I₂/I₁)) from the sweep's currents 10 mV either side
// of the bias; the panel shows it and the n(V) chart's curve passes through it
// at the bias, where its operating point marks it. Without recombination in
// the depletion region the ideal diode's n = 1; with it, recombination there
// lifts n towards 2 at low forward bias.
TEST_P(IdealityFactor, PanelAndChartGiveTheSlopeOfTheSweep)
{
    const IdealityCase c = GetParam();
    const RealDiodeResult r = Solve(c.junction);
    const Physics p(r);
    std::size_t at = 0;
    while (at < r.SweepBias.size() && std::fabs(r.SweepBias[at] - p.bias) > 1e-9) ++at;
    ASSERT_TRUE(at > 0 && at + 1 < r.SweepBias.size());
    // n = (1/Vt)·dV/d ln(I/(1 − e^(−V/Vt))): the slope of the current less its
    // reverse part, so that the ideal diode gives 1 down to 0 V.
    const auto forwardPart = [&](std::size_t k) { return r.SweepCurrent[k] / (1 - std::exp(-r.SweepBias[k] / p.vt)); };
    const double slope =
        (r.SweepBias[at + 1] - r.SweepBias[at - 1]) / (p.vt * std::log(forwardPart(at + 1) / forwardPart(at - 1)));
    EXPECT_GE(slope, c.lowest);
    EXPECT_LE(slope, c.highest);
    EXPECT_TRUE(WithinRelative(r.IdealityFactor, slope, 1e-6));
    const double shown = Shown(r, "ideality_factor");
    EXPECT_TRUE(WithinRelative(shown, slope, 1e-6));

    const RealDiodeChartData chart = RealDiodeCharts(r)[1];
    ASSERT_EQ(chart.Data.FileStem, "local-ideality-factor");
    const NamedCurve& curve = chart.Data.Curves[2];
    const NamedCurve& operatingPoint = chart.Data.Curves[3];
    ASSERT_EQ(curve.Name, "numerical");
    int found = 0;
    for (const PlotPoint& point : curve.Points)
        if (std::fabs(point.X - p.bias) < 1e-9) {
            ++found;
            EXPECT_TRUE(WithinRelative(point.Y, shown, 1e-6));
        }
    EXPECT_EQ(found, 1);
    ASSERT_EQ(operatingPoint.Points.size(), 1u);
    EXPECT_EQ(operatingPoint.Points[0].X, p.bias);
    EXPECT_TRUE(WithinRelative(operatingPoint.Points[0].Y, shown, 1e-12));
}

INSTANTIATE_TEST_SUITE_P(
    Junctions, IdealityFactor,
    testing::Values(
        IdealityCase{{"ideal_limit", 1e15, 1e15, 0.3, RecombinationRegion::OutsideIdealDepletion}, 0.99, 1.02},
        IdealityCase{{"ideal_limit_one_sided", 1e15, 1e17, 0.4, RecombinationRegion::OutsideIdealDepletion}, 0.99, 1.02},
        IdealityCase{{"depletion_recombination", 1e15, 1e15, 0.1}, 1.1, 2.0},
        IdealityCase{{"depletion_recombination_one_sided", 1e16, 1e15, 0.3}, 1.0, 2.0}),
    [](const testing::TestParamInfo<IdealityCase>& info) { return std::string(info.param.junction.label); });

// Recombination in the depletion region adds a current growing as
// exp(qV/2kT) to the diffusion current's exp(qV/kT): at low forward bias it
// lifts n above the ideal-diode limit of the same junction.
TEST(IdealityFactorRecombination, LiftedAboveTheIdealLimit)
{
    for (double bias : {0.1, 0.2}) {
        const double with = Solve({"", 1e15, 1e15, bias}).IdealityFactor;
        const double without = Solve({"", 1e15, 1e15, bias, RecombinationRegion::OutsideIdealDepletion}).IdealityFactor;
        EXPECT_GT(with, without + 0.05) << bias << " V";
        EXPECT_LT(without, 1.02) << bias << " V";
    }
}

// Without forward current there is no ideality factor: the panel says so and
// the n(V) chart has no operating point.
TEST(IdealityFactorReverse, NoValueAndNoPoint)
{
    const RealDiodeResult r = Solve({"", 1e15, 1e15, -0.5});
    EXPECT_TRUE(std::isnan(r.IdealityFactor));
    EXPECT_TRUE(std::isnan(Shown(r, "ideality_factor")));
    EXPECT_TRUE(RealDiodeCharts(r)[1].Data.Curves[3].Points.empty());
}

}  // namespace
