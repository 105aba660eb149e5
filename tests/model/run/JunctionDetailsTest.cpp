#include "JunctionDetails.h"
#include "PotentialProfile.h"

#include "JunctionFixture.h"
#include "NumberText.h"
#include "WholeHundredthJunction.h"

#include <cmath>
#include <limits>
#include <string>

namespace {

double DonorWithWholeHundredthVbi()
{
    const std::optional<double> donor = DonorForWholeHundredthVbi();
    if (!donor) ADD_FAILURE() << "no donor density gives Vbi = 0.55 V";
    return donor.value_or(1e15);
}

struct DetailCase {
    const char* name;
    double donor, acceptor, area, bias;  // cm^-3, cm^-3, mm^2, V (clamped to the bias limit)
    friend void PrintTo(const DetailCase& c, std::ostream* os) { *os << c.name; }
};

// The formulas written out in long double, in their textbook form.
struct TextbookDetails {
    long double q, eps, ni, vt, nd, na, area, drop;
    long double xn, xp, w, emax, cj, cjPerArea, is;

    explicit TextbookDetails(const JunctionModel& m)
        : q(1.602e-19L), eps(11.9L * 8.854e-12L), ni(1.08e16L), vt(1.381e-23L * 300 / q),
          nd(m.Parameters.DonorDensity), na(m.Parameters.AcceptorDensity), area(m.Parameters.JunctionArea),
          drop(static_cast<long double>(m.Parameters.DiffusionPotential) - m.Parameters.Bias)
    {
        xn = std::sqrt(2 * eps * na * drop / (q * nd * (na + nd)));
        xp = std::sqrt(2 * eps * nd * drop / (q * na * (na + nd)));
        w = xn + xp;
        emax = q * nd * xn / eps;
        cj = w > 0 ? eps * area / w : std::numeric_limits<long double>::infinity();
        cjPerArea = w > 0 ? eps / w : std::numeric_limits<long double>::infinity();
        is = q * area * ni * ni * (0.0015L / 0.0003L / nd + 0.003L / 0.0004L / na);
    }

    // 1/Cj² in pF^-2 at bias v: W² = 2ε(Vbi - V)(Na + Nd)/(q Na Nd).
    long double InverseSquare(const JunctionModel& m, double v) const
    {
        const long double w2 = 2 * eps * (static_cast<long double>(m.Parameters.DiffusionPotential) - v) *
                               (na + nd) / (q * na * nd);
        return w2 / (eps * area * eps * area) * 1e-24L;
    }
};

testing::AssertionResult Close(double actual, long double expected, long double relative = 1e-13L)
{
    if (std::isinf(static_cast<double>(expected)))
        return actual == static_cast<double>(expected) ? testing::AssertionSuccess()
                                                       : testing::AssertionFailure() << actual << " is not infinite";
    if (std::fabs(static_cast<long double>(actual) - expected) <= relative * std::fabs(expected))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " is not within " << static_cast<double>(relative) << " of "
                                       << static_cast<double>(expected);
}

class JunctionDetailCases : public testing::TestWithParam<DetailCase> {
protected:
    void SetUp() override
    {
        const DetailCase c = GetParam();
        junction_ = std::make_unique<Junction>(c.donor < 0 ? DonorWithWholeHundredthVbi() : c.donor, c.acceptor,
                                               c.area, c.bias);
        run_ = SnapshotOf(junction_->model);
    }

    const JunctionModel& Model() const { return junction_->model; }
    bool BothRegionsInsideGrid() const
    {
        return run_.Results.DepletionWidthN < 3e-6 && run_.Results.DepletionWidthP <= 3e-6;
    }

    std::unique_ptr<Junction> junction_;
    CompletedRun run_;
};

TEST_P(JunctionDetailCases, QuantitiesFollowTheFormulas)
{
    const TextbookDetails e(Model());
    const physics::JunctionQuantities r = ComputeJunctionQuantities(run_);
    EXPECT_EQ(r.IntrinsicDensity, 1.08e16);
    EXPECT_TRUE(Close(r.ThermalVoltage, e.vt));
    EXPECT_TRUE(Close(r.ThermalVoltage, 0.025861423L, 1e-8L));
    EXPECT_TRUE(Close(r.DepletionWidthN, e.xn, 1e-12L));
    EXPECT_TRUE(Close(r.DepletionWidthP, e.xp, 1e-12L));
    EXPECT_TRUE(Close(r.DepletionWidth, e.w, 1e-12L));
    EXPECT_TRUE(Close(r.MaximumField, e.emax, 1e-12L));
    EXPECT_TRUE(Close(r.JunctionCapacitance, e.cj, 1e-12L));
    EXPECT_TRUE(Close(r.CapacitancePerArea, e.cjPerArea, 1e-12L));
    EXPECT_TRUE(Close(r.SaturationCurrent, e.is));
    EXPECT_TRUE(Close(r.TotalCurrent, e.is * std::expm1(static_cast<long double>(Model().Parameters.Bias) / e.vt),
                      1e-11L));
    EXPECT_EQ(r.ElectronDiffusionLength, 0.0004);
    EXPECT_EQ(r.HoleDiffusionLength, 0.0003);
    EXPECT_EQ(r.ElectronDiffusionCoefficient, 0.003);
    EXPECT_EQ(r.HoleDiffusionCoefficient, 0.0015);
}

TEST_P(JunctionDetailCases, TextsAreTheQuantitiesInDisplayUnits)
{
    const TextbookDetails e(Model());
    const long double display[] = {e.ni / 1e6L, e.vt, e.xn * 1e6L, e.xp * 1e6L, e.w * 1e6L, e.emax / 100,
                                   e.cj * 1e12L, e.cjPerArea * 1e5L, e.is,
                                   e.is * std::expm1(static_cast<long double>(Model().Parameters.Bias) / e.vt),
                                   400, 300, 30, 15};
    const char* const units[] = {"cm^-3", "V", "µm", "µm", "µm", "V/cm", "pF", "nF/cm^2", "A", "A", "µm", "µm",
                                 "cm^2/s", "cm^2/s"};
    const std::vector<ShownValue> values = JunctionDetailValues(run_, "inf");
    ASSERT_EQ(values.size(), 14u);
    for (std::size_t i = 0; i < values.size(); ++i) {
        SCOPED_TRACE(values[i].Key);
        EXPECT_EQ(values[i].Unit, units[i]);
        EXPECT_FALSE(values[i].Name.empty());
        if (std::isinf(static_cast<double>(display[i]))) {
            EXPECT_EQ(values[i].Text, "inf");
        } else {
            EXPECT_EQ(values[i].Text.find_first_of("INAinfa"), std::string::npos) << values[i].Text;
            EXPECT_TRUE(Close(ParseNumberText(values[i].Text), display[i], 1e-11L));
        }
    }
}

TEST_P(JunctionDetailCases, ChargeNeutralityAndTheFieldAtTheJunction)
{
    const physics::JunctionQuantities r = ComputeJunctionQuantities(run_);
    const double nd = run_.Parameters.DonorDensity;
    const double na = run_.Parameters.AcceptorDensity;
    EXPECT_TRUE(Close(nd * r.DepletionWidthN, static_cast<long double>(na) * r.DepletionWidthP, 1e-14L));
    const TextbookDetails e(Model());
    const long double fromPSide = e.q * na * r.DepletionWidthP / e.eps;
    if (r.DepletionWidth > 0) EXPECT_TRUE(Close(r.MaximumField, fromPSide, 1e-13L));
    else EXPECT_EQ(r.MaximumField, 0.0);
    // The field peaks at the junction with -Emax, approached from both sides.
    EXPECT_TRUE(Close(-physics::ElectricField(run_.Constants, run_.Parameters, run_.Results, 0.0, true), r.MaximumField, 1e-13L));
    EXPECT_TRUE(Close(-physics::ElectricField(run_.Constants, run_.Parameters, run_.Results, -0.0, false), fromPSide, 1e-13L));
}

// The points a position chart has before the grid's first, -3 µm.
std::size_t GridPointsBefore(const std::vector<PlotPoint>& points)
{
    std::size_t count = 0;
    while (count < points.size() && points[count].X < physics::GridStart * 1e6 - 1e-9) ++count;
    return count;
}

TEST_P(JunctionDetailCases, SpaceChargeFollowsTheProfileEdges)
{
    const std::vector<ChartData> charts = JunctionDetailCharts(run_);
    ASSERT_EQ(charts.size(), 4u);
    const ChartData& charge = charts[0];
    EXPECT_EQ(charge.FileStem, "space-charge");
    ASSERT_EQ(charge.Curves.size(), 1u);
    const std::vector<PlotPoint>& all = charge.Curves[0].Points;
    const PositionProfile& profile = Model().Profile;
    // Past the grid the chart goes on to hold both edges: neutral at its ends.
    const std::size_t before = GridPointsBefore(all);
    ASSERT_GE(all.size(), before + profile.Position.size());
    EXPECT_EQ(all.front().Y, 0.0);
    EXPECT_EQ(all.back().Y, 0.0);
    const std::vector<PlotPoint> points(all.begin() + static_cast<std::ptrdiff_t>(before),
                                        all.begin() + static_cast<std::ptrdiff_t>(before + profile.Position.size()));
    const bool nDepleted = run_.Results.DepletionWidthN > 0;
    const bool pNeutralLeft = profile.PEdgeIndex > 0 || profile.Position[0] < -run_.Results.DepletionWidthP;
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
        EXPECT_EQ(points[i].X, profile.Position[i] * 1e6);
        double expected = 0;
        if (i >= 3000) {
            if (nDepleted && i <= profile.NEdgeIndex) expected = Model().Parameters.DonorDensity / 1e6;
        } else if (!(pNeutralLeft && i <= profile.PEdgeIndex)) {
            expected = -Model().Parameters.AcceptorDensity / 1e6;
        }
        ASSERT_EQ(points[i].Y, expected) << "point " << i;
    }
}

TEST_P(JunctionDetailCases, FieldIsMinusTheSlopeOfThePotential)
{
    const std::vector<ChartData> charts = JunctionDetailCharts(run_);
    const std::vector<PlotPoint>& all = charts[1].Curves[0].Points;
    const PositionProfile& profile = Model().Profile;
    const std::size_t before = GridPointsBefore(all);
    ASSERT_GE(all.size(), before + profile.Potential.size());
    EXPECT_EQ(all.front().Y, 0.0);
    EXPECT_EQ(all.back().Y, 0.0);
    const std::vector<PlotPoint> field(all.begin() + static_cast<std::ptrdiff_t>(before),
                                       all.begin() + static_cast<std::ptrdiff_t>(before + profile.Potential.size()));
    const double h = 1e-9;
    const double xn = run_.Results.DepletionWidthN;
    const double xp = run_.Results.DepletionWidthP;
    const double tolerance = 1e-6 * ComputeJunctionQuantities(run_).MaximumField + 1e-6;
    int compared = 0;
    for (std::size_t i = 1; i + 1 < field.size(); ++i) {
        const double left = profile.Position[i - 1];
        const double right = profile.Position[i + 1];
        // Central differences are exact on a parabola; the cells around the
        // junction and the region's edges join two different curves.
        const auto spans = [&](double edge) { return left <= edge && edge <= right; };
        if (spans(xn) || spans(-xp) || spans(0.0)) continue;
        const double slope = (profile.Potential[i + 1] - profile.Potential[i - 1]) / (2 * h);
        ASSERT_NEAR(field[i].Y * 100, -slope, tolerance) << "point " << i;
        ++compared;
    }
    EXPECT_GT(compared, 5990);
}

TEST_P(JunctionDetailCases, FieldIntegralIsThePotentialStep)
{
    if (!BothRegionsInsideGrid()) GTEST_SKIP() << "a depletion region reaches past the grid";
    const std::vector<PlotPoint> field = JunctionDetailCharts(run_)[1].Curves[0].Points;
    long double integral = 0;  // trapezoids, in V (x in µm, E in V/cm)
    for (std::size_t i = 1; i < field.size(); ++i)
        integral += (static_cast<long double>(field[i].Y) + field[i - 1].Y) * 100 / 2 *
                    ((static_cast<long double>(field[i].X) - field[i - 1].X) * 1e-6L);
    const TextbookDetails e(Model());
    // The trapezoids are exact but in the two cells holding a region's edge,
    // where the field bends: each is off by at most q·N/ε·h²/8.
    const long double bend = e.q * (e.nd + e.na) / e.eps * 1e-18L / 8;
    EXPECT_NEAR(static_cast<double>(-integral), static_cast<double>(e.drop), static_cast<double>(bend) + 1e-12);
}

TEST_P(JunctionDetailCases, CapacitanceAndItsInverseSquareLine)
{
    const std::vector<ChartData> charts = JunctionDetailCharts(run_);
    const ChartData& cv = charts[2];
    const ChartData& inverse = charts[3];
    EXPECT_EQ(cv.FileStem, "capacitance");
    EXPECT_EQ(inverse.FileStem, "inverse-capacitance-squared");
    const double vbi = run_.Parameters.DiffusionPotential;
    std::size_t depleted = 0;
    for (double v : run_.SweepVoltage) depleted += vbi - v > 0;
    ASSERT_EQ(cv.Curves[0].Points.size(), depleted);
    ASSERT_EQ(inverse.Curves[0].Points.size(), depleted);
    const TextbookDetails e(Model());
    for (std::size_t i = 0; i < depleted; ++i) {
        const double v = run_.SweepVoltage[i];
        EXPECT_EQ(cv.Curves[0].Points[i].X, v);
        const long double inverseSquare = e.InverseSquare(Model(), v);
        ASSERT_TRUE(Close(inverse.Curves[0].Points[i].Y, inverseSquare, 1e-11L)) << "V = " << v;
        ASSERT_TRUE(Close(cv.Curves[0].Points[i].Y, 1 / std::sqrt(inverseSquare), 1e-11L)) << "V = " << v;
    }

    // The operating point: the textbook Cj at the bias, where it is finite.
    const double bias = run_.Parameters.Bias;
    ASSERT_EQ(cv.Curves.size(), 2u);
    EXPECT_EQ(cv.Curves[1].Name, "operating point");
    if (vbi - bias > 0) {
        ASSERT_EQ(cv.Curves[1].Points.size(), 1u);
        EXPECT_EQ(cv.Curves[1].Points[0].X, bias);
        EXPECT_TRUE(Close(cv.Curves[1].Points[0].Y, 1 / std::sqrt(e.InverseSquare(Model(), bias)), 1e-11L));
    } else {
        EXPECT_TRUE(cv.Curves[1].Points.empty());
    }

    const LineIntercept intercept = InverseCapacitanceIntercept(run_);
    ASSERT_TRUE(intercept.Exists);
    EXPECT_NEAR(intercept.Voltage, vbi, 1e-9);
    ASSERT_EQ(inverse.Curves.size(), 2u);
    ASSERT_EQ(inverse.Curves[1].Points.size(), 1u);
    EXPECT_EQ(inverse.Curves[1].Points[0].X, intercept.Voltage);
    EXPECT_EQ(inverse.Curves[1].Points[0].Y, 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    JunctionDetails, JunctionDetailCases,
    testing::Values(DetailCase{"Defaults", 1e15, 1e15, 1, -1},
                    DetailCase{"HighestDensities", 1e18, 1e18, 100, -1},
                    DetailCase{"LowestDensities", 1e14, 1e14, 0.1, -1},
                    DetailCase{"OneSidedN", 1e18, 1e14, 1, -1},
                    DetailCase{"OneSidedP", 1e14, 1e18, 1, -1},
                    DetailCase{"BiasAtTheLimit", 1e15, 1e15, 1, 1},
                    DetailCase{"HighestDensitiesAtTheLimit", 1e18, 1e18, 1, 1},
                    // Donor density searched for; the bias is clamped to Vbi.
                    DetailCase{"BiasEqualToVbi", -1, 1e15, 1, 1}),
    [](const testing::TestParamInfo<DetailCase>& info) { return std::string(info.param.name); });

TEST(JunctionDetails, BiasEqualToVbiGivesAnInfiniteCapacitanceInWords)
{
    const Junction j(DonorWithWholeHundredthVbi(), 1e15, 1, 1);
    ASSERT_EQ(j.model.Parameters.Bias, j.model.Parameters.DiffusionPotential);
    const CompletedRun run = SnapshotOf(j.model);
    for (const char* infinity : {"∞", "inf"}) {
        for (const ShownValue& value : JunctionDetailValues(run, infinity)) {
            const bool capacitance = value.Key == "junction_capacitance" || value.Key == "capacitance_per_area";
            if (capacitance) EXPECT_EQ(value.Text, infinity);
            else EXPECT_EQ(value.Text.find_first_of("INAina"), std::string::npos) << value.Key << " " << value.Text;
        }
    }
    for (const ChartData& chart : JunctionDetailCharts(run))
        for (const NamedCurve& curve : chart.Curves)
            for (const PlotPoint& point : curve.Points) ASSERT_TRUE(std::isfinite(point.Y)) << chart.FileStem;
}

TEST(JunctionDetails, KeysNamesAndCurvesInTheirOrder)
{
    const Junction j(1e15, 1e15, 1, -1);
    const std::vector<ShownValue> values = JunctionDetailValues(SnapshotOf(j.model), "inf");
    const char* const keys[] = {"intrinsic_density", "thermal_voltage", "depletion_width_n", "depletion_width_p",
                                "depletion_width", "maximum_field", "junction_capacitance", "capacitance_per_area",
                                "saturation_current", "total_current", "electron_diffusion_length",
                                "hole_diffusion_length", "electron_diffusion_coefficient",
                                "hole_diffusion_coefficient"};
    ASSERT_EQ(values.size(), std::size(keys));
    const std::vector<ShownValue> placeholders = JunctionDetailPlaceholders("—");
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(values[i].Key, keys[i]);
        EXPECT_EQ(placeholders[i].Key, keys[i]);
        EXPECT_EQ(placeholders[i].Name, values[i].Name);
        EXPECT_EQ(placeholders[i].Text, "—");
    }
    // The defaults' quoted figures: Vbi ≈ 0.5915006 V, xn = xp ≈ 1.023094 µm,
    // saturation current ≈ 2.335716e-13 A.
    EXPECT_TRUE(Near(ParseNumberText(values[2].Text), 1.023094));
    EXPECT_TRUE(Near(ParseNumberText(values[4].Text), 2 * 1.023094));
    EXPECT_TRUE(Near(ParseNumberText(values[8].Text), 2.335716e-13));
    EXPECT_EQ(values[0].Text, "10800000000");
    EXPECT_EQ(values[10].Text, "400");
    EXPECT_EQ(values[13].Text, "15");

    const std::vector<ChartData> charts = JunctionDetailCharts(SnapshotOf(j.model));
    const char* const stems[] = {"space-charge", "field", "capacitance", "inverse-capacitance-squared"};
    ASSERT_EQ(charts.size(), std::size(stems));
    for (std::size_t i = 0; i < charts.size(); ++i) {
        EXPECT_EQ(charts[i].FileStem, stems[i]);
        for (const NamedCurve& curve : charts[i].Curves) EXPECT_FALSE(curve.Name.empty());
    }
    EXPECT_NEAR(InverseCapacitanceIntercept(SnapshotOf(j.model)).Voltage, 0.5915006, 1e-7);
}

}  // namespace
