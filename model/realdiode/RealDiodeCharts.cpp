#include "RealDiodeCharts.h"

#include "CalculationRun.h"
#include "CurrentVoltage.h"
#include "DecimalSteps.h"
#include "DriftDiffusionSweep.h"
#include "InputRanges.h"
#include "NumberText.h"
#include "Translatable.h"
#include "Units.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Display units: exact powers of ten, applied once.
double Micrometres(double metres) { return units::ToMicrometre(metres); }
double PerCubicCentimetre(double perCubicMetre) { return units::ToPerCubicCentimetre(perCubicMetre); }
double VoltsPerCentimetre(double voltsPerMetre) { return voltsPerMetre / 100; }
double AmperesPerSquareCentimetre(double amperesPerSquareMetre) { return amperesPerSquareMetre / 1e4; }

constexpr double NearJunctionMargin = 3e-6;  // m beyond each ideal depletion edge
// The density chart shows this many decades below its largest density: the
// minority carriers of the lighter side and more, not the vanishing tails
// of a strongly reversed junction.
constexpr double DensityDecades = 16;

bool Placeable(double y) { return std::isfinite(y) && y > 0; }

// From the smallest to the largest y of the curves (positive ones only on a
// logarithmic axis), a twentieth of the span added on each side of a linear one.
ShownRange RangeOf(const std::vector<const NamedCurve*>& curves, bool logarithmic, ShownRange empty)
{
    double lower = std::numeric_limits<double>::infinity();
    double upper = -lower;
    for (const NamedCurve* curve : curves)
        for (const PlotPoint& p : curve->Points) {
            if (!std::isfinite(p.Y) || (logarithmic && !(p.Y > 0))) continue;
            lower = std::min(lower, p.Y);
            upper = std::max(upper, p.Y);
        }
    if (lower > upper) return empty;
    if (logarithmic) return lower < upper ? ShownRange{lower, upper} : ShownRange{lower / 10, lower * 10};
    if (!(lower < upper)) {
        const double pad = lower == 0 ? 1.0 : std::fabs(lower) / 2;
        return {lower - pad, lower + pad};
    }
    const double pad = (upper - lower) / 20;
    return {lower - pad, upper + pad};
}

std::vector<const NamedCurve*> CurvesOf(const ChartData& chart, std::size_t first, std::size_t end)
{
    std::vector<const NamedCurve*> curves;
    for (std::size_t i = first; i < std::min(end, chart.Curves.size()); ++i) curves.push_back(&chart.Curves[i]);
    return curves;
}

std::vector<PlotPoint> Profile(const std::vector<double>& x, const std::vector<double>& y, double (*unit)(double))
{
    std::vector<PlotPoint> points;
    points.reserve(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) points.push_back({Micrometres(x[i]), unit(y[i])});
    return points;
}

double Same(double value) { return value; }

// The sweep's first and last bias; before any, those of the sweep that ends at 0.8 V.
double SweepStartOf(const RealDiodeResult& r) { return r.SweepBias.empty() ? -1.0 : r.SweepBias.front(); }
double SweepEndOf(const RealDiodeResult& r) { return r.SweepBias.empty() ? SweepForwardEnd : r.SweepBias.back(); }

RealDiodeChartData CurrentVoltageChart(const RealDiodeResult& r)
{
    RealDiodeChartData chart;
    chart.Data = {"numerical-current-voltage-log", "V [V]", "|I| [A]",
                  {{"numerical", {}}, {"ideal", {}}, {"operating point numerical", {}}, {"operating point ideal", {}}}};
    for (std::size_t i = 0; i < r.SweepBias.size(); ++i) {
        const double v = r.SweepBias[i];
        if (std::fabs(v) < NearZeroVoltage) continue;  // |I| vanishes at 0 V
        const double numerical = std::fabs(r.SweepCurrent[i]);
        const double ideal = std::fabs(r.IdealCurrent[i]);
        if (Placeable(numerical)) chart.Data.Curves[0].Points.push_back({v, numerical});
        if (Placeable(ideal)) chart.Data.Curves[1].Points.push_back({v, ideal});
    }
    const double v = r.Request.Parameters.Bias;
    if (std::fabs(v) >= NearZeroVoltage) {
        if (Placeable(std::fabs(r.AtBias.Current))) chart.Data.Curves[2].Points.push_back({v, std::fabs(r.AtBias.Current)});
        if (Placeable(std::fabs(r.IdealCurrentAtBias)))
            chart.Data.Curves[3].Points.push_back({v, std::fabs(r.IdealCurrentAtBias)});
    }
    chart.Left = RangeOf(CurvesOf(chart.Data, 0, 4), true, {1e-15, 1.0});
    chart.LeftCurves = 4;
    chart.Voltages = {SweepStartOf(r), SweepEndOf(r)};
    return chart;
}

RealDiodeChartData IdealityFactorChart(const RealDiodeResult& r)
{
    RealDiodeChartData chart;
    chart.Data = {"local-ideality-factor", "V [V]", "n", {{"n = 1", {}}, {"n = 2", {}}, {"numerical", {}}, {"operating point", {}}}};
    const double vt = physics::ThermalVoltage(r.Request.Constants);
    // Central differences on the forward branch; the first point needs a
    // forward current on both sides, which 0 V has not.
    for (std::size_t i = 1; i + 1 < r.SweepBias.size(); ++i) {
        if (!(r.SweepBias[i - 1] > NearZeroVoltage)) continue;
        const double n = LocalIdealityFactor(vt, r.SweepBias[i - 1], r.SweepCurrent[i - 1], r.SweepBias[i + 1],
                                             r.SweepCurrent[i + 1]);
        if (std::isfinite(n)) chart.Data.Curves[2].Points.push_back({r.SweepBias[i], n});
    }
    const double last = SweepEndOf(r);
    chart.Data.Curves[0].Points = {{0.0, 1.0}, {last, 1.0}};
    chart.Data.Curves[1].Points = {{0.0, 2.0}, {last, 2.0}};
    chart.Voltages = {0.0, last};
    if (std::isfinite(r.IdealityFactor) && r.Request.Parameters.Bias > 0)
        chart.Data.Curves[3].Points.push_back({r.Request.Parameters.Bias, r.IdealityFactor});
    chart.Left = RangeOf(CurvesOf(chart.Data, 0, 4), false, {0.0, 3.0});
    chart.LeftCurves = 4;
    return chart;
}

RealDiodeChartData CarrierDensityChart(const RealDiodeResult& r)
{
    RealDiodeChartData chart;
    chart.Data = {"carrier-densities", "x [um]", "density [cm^-3]",
                  {{"n equilibrium", Profile(r.Equilibrium.Position, r.Equilibrium.ElectronDensity, PerCubicCentimetre)},
                   {"p equilibrium", Profile(r.Equilibrium.Position, r.Equilibrium.HoleDensity, PerCubicCentimetre)},
                   {"n", Profile(r.AtBias.Position, r.AtBias.ElectronDensity, PerCubicCentimetre)},
                   {"p", Profile(r.AtBias.Position, r.AtBias.HoleDensity, PerCubicCentimetre)},
                   {"edge -xp", {}},
                   {"edge xn", {}}}};
    ShownRange range = RangeOf(CurvesOf(chart.Data, 0, 4), true, {1.0, 1e20});
    range.Lower = std::max(range.Lower, range.Upper * std::pow(10.0, -DensityDecades));
    chart.Left = range;
    chart.LeftCurves = 6;
    const double xp = -Micrometres(r.Ideal.Results.DepletionWidthP);
    const double xn = Micrometres(r.Ideal.Results.DepletionWidthN);
    chart.Data.Curves[4].Points = {{xp, range.Lower}, {xp, range.Upper}};
    chart.Data.Curves[5].Points = {{xn, range.Lower}, {xn, range.Upper}};
    return chart;
}

RealDiodeChartData BandDiagramChart(const RealDiodeResult& r)
{
    RealDiodeChartData chart;
    const PositionProfile& ideal = r.IdealProfile;
    const auto line = [](const FermiLine& f) {
        return std::vector<PlotPoint>{{Micrometres(f.Start.X), f.Start.Y}, {Micrometres(f.End.X), f.End.Y}};
    };
    const DriftDiffusionSolution& s = r.AtBias;
    chart.Data = {"band-diagram-under-bias", "x [um]", "E [eV]",
                  {{"ideal Ec", Profile(ideal.Position, ideal.ConductionBandEdge, Same)},
                   {"ideal Ev", Profile(ideal.Position, ideal.ValenceBandEdge, Same)},
                   {"ideal Fermi level n", line(r.IdealFermi.N)},
                   {"ideal Fermi level p", line(r.IdealFermi.P)},
                   {"Ec", Profile(s.Position, s.ConductionBandEdge, Same)},
                   {"Ev", Profile(s.Position, s.ValenceBandEdge, Same)},
                   {"Efn", Profile(s.Position, s.ElectronQuasiFermi, Same)},
                   {"Efp", Profile(s.Position, s.HoleQuasiFermi, Same)}}};
    chart.Left = RangeOf(CurvesOf(chart.Data, 0, 8), false, {-3.0, 3.0});
    chart.LeftCurves = 8;
    return chart;
}

RealDiodeChartData ChargeAndFieldChart(const RealDiodeResult& r)
{
    RealDiodeChartData chart;
    const DriftDiffusionSolution& s = r.AtBias;
    const double q = r.Request.Constants.ElementaryCharge;
    std::vector<PlotPoint> charge;
    for (std::size_t i = 0; i < s.Position.size(); ++i)
        charge.push_back({Micrometres(s.Position[i]), PerCubicCentimetre(s.SpaceCharge[i] / q)});
    std::vector<ChartData> ideal = JunctionDetailCharts(r.Ideal);  // space charge, field, …
    chart.Data = {"charge-and-field", "x [um]", "rho/q [cm^-3] | E [V/cm]",
                  {{"rho/q", std::move(charge)},
                   {"rho/q depletion approximation", std::move(ideal[0].Curves[0].Points)},
                   {"E", Profile(s.Position, s.ElectricField, VoltsPerCentimetre)},
                   {"E depletion approximation", std::move(ideal[1].Curves[0].Points)}}};
    chart.LeftCurves = 2;
    chart.Left = RangeOf(CurvesOf(chart.Data, 0, 2), false, {-1.0, 1.0});
    chart.Right = RangeOf(CurvesOf(chart.Data, 2, 4), false, {-1.0, 1.0});
    return chart;
}

RealDiodeChartData CurrentsChart(const RealDiodeResult& r)
{
    RealDiodeChartData chart;
    const DriftDiffusionSolution& s = r.AtBias;
    std::vector<double> total(s.Position.size());
    for (std::size_t i = 0; i < total.size(); ++i) total[i] = s.ElectronCurrent[i] + s.HoleCurrent[i];
    chart.Data = {"currents", "x [um]", "J [A/cm^2]",
                  {{"Jn", Profile(s.Position, s.ElectronCurrent, AmperesPerSquareCentimetre)},
                   {"Jp", Profile(s.Position, s.HoleCurrent, AmperesPerSquareCentimetre)},
                   {"J = Jn + Jp", Profile(s.Position, total, AmperesPerSquareCentimetre)}}};
    chart.Left = RangeOf(CurvesOf(chart.Data, 0, 3), false, {-1.0, 1.0});
    chart.LeftCurves = 3;
    return chart;
}

std::string TextOrNone(double value, const std::string& noValue)
{
    return std::isfinite(value) ? FormatNumberText(value) : noValue;
}

struct ValueName {
    const char* Key;
    const char* Name;
    const char* Unit;
};

constexpr ValueName ValueNames[] = {
    {"numerical_current", BANDWELL_TRANSLATABLE("ValueNames", "数値解の電流 I"), "A"},
    {"ideal_current", BANDWELL_TRANSLATABLE("ValueNames", "理想ダイオードの電流 I"), "A"},
    {"current_ratio", BANDWELL_TRANSLATABLE("ValueNames", "電流比 数値解/理想"), ""},
    {"ideality_factor", BANDWELL_TRANSLATABLE("ValueNames", "局所理想係数 n"), ""},
    {"numerical_depletion_width", BANDWELL_TRANSLATABLE("ValueNames", "空乏層幅 W (数値解)"), "µm"},
    {"peak_field", BANDWELL_TRANSLATABLE("ValueNames", "最大電界 |E| (数値解)"), "V/cm"},
};

}  // namespace

ShownRange NearJunctionRange(double xp, double xn, double lengthP, double lengthN)
{
    // The smallest rung of 1, 2, 5 × 10^n at or above a positive extent.
    const auto rungAbove = [](double extent) {
        Rung rung{1, static_cast<int>(std::floor(std::log10(extent)))};
        while (RungValue(rung) < extent) rung = NextRung(rung, false);
        return RungValue(rung);
    };
    return {-std::min(Micrometres(lengthP), rungAbove(Micrometres(xp + NearJunctionMargin))),
            std::min(Micrometres(lengthN), rungAbove(Micrometres(xn + NearJunctionMargin)))};
}

std::vector<RealDiodeChartData> RealDiodeCharts(const RealDiodeResult& r)
{
    std::vector<RealDiodeChartData> charts = {CurrentVoltageChart(r), IdealityFactorChart(r), CarrierDensityChart(r),
                                              BandDiagramChart(r),    ChargeAndFieldChart(r), CurrentsChart(r)};
    const double xp = r.Ideal.Results.DepletionWidthP;
    const double xn = r.Ideal.Results.DepletionWidthN;
    const ShownRange whole{-Micrometres(r.Inputs.LengthP), Micrometres(r.Inputs.LengthN)};
    const ShownRange near = NearJunctionRange(xp, xn, r.Inputs.LengthP, r.Inputs.LengthN);
    for (RealDiodeChartData& chart : charts) {
        chart.WholeDevice = whole;
        chart.NearJunction = near;
    }
    return charts;
}

std::vector<RealDiodeChartData> EmptyRealDiodeCharts()
{
    RealDiodeResult none;
    none.Request.Parameters.Bias = 0;
    std::vector<RealDiodeChartData> charts = RealDiodeCharts(none);
    for (RealDiodeChartData& chart : charts)
        for (NamedCurve& curve : chart.Data.Curves) curve.Points.clear();
    // The ranges shown before any data.
    charts[0].Left = {1e-15, 1.0};
    charts[1].Left = {0.0, 3.0};
    charts[2].Left = {1.0, 1e20};
    charts[3].Left = {-3.0, 3.0};
    for (int k : {4, 5}) charts[static_cast<std::size_t>(k)].Left = {-1.0, 1.0};
    charts[4].Right = {-1.0, 1.0};
    for (RealDiodeChartData& chart : charts) chart.NearJunction = chart.WholeDevice = {-3.0, 3.0};
    return charts;
}

std::vector<ShownValue> RealDiodeValues(const RealDiodeResult& r, const std::string& noValue)
{
    const double ratio = r.IdealCurrentAtBias != 0 ? r.AtBias.Current / r.IdealCurrentAtBias
                                                   : std::numeric_limits<double>::quiet_NaN();
    const double shown[] = {r.AtBias.Current,
                            r.IdealCurrentAtBias,
                            ratio,
                            r.IdealityFactor,
                            Micrometres(r.DepletionWidth),
                            VoltsPerCentimetre(r.PeakField)};
    std::vector<ShownValue> values;
    for (std::size_t i = 0; i < std::size(ValueNames); ++i)
        values.push_back({ValueNames[i].Key, ValueNames[i].Name, TextOrNone(shown[i], noValue), ValueNames[i].Unit});
    return values;
}

std::vector<ShownValue> RealDiodePlaceholders(const std::string& text)
{
    std::vector<ShownValue> values;
    for (const ValueName& name : ValueNames) values.push_back({name.Key, name.Name, text, name.Unit});
    return values;
}

std::vector<ShownValue> RealDiodeNotes(const RealDiodeResult& result)
{
    std::vector<ShownValue> notes = ReachThroughValues(result.Reach);
    const JunctionParameters& p = result.Request.Parameters;
    // Beyond the window's range of the textbook constants (InputRanges.h).
    if (std::max(p.DonorDensity, p.AcceptorDensity) > units::FromPerCubicCentimetre(inputs::Density.Maximum))
        notes.push_back({"note_ideal_beyond_its_constants", BANDWELL_TRANSLATABLE("ValueNames", "注記"),
                         BANDWELL_TRANSLATABLE("Notes", "理想ダイオードの曲線は教科書の定数によるもので、"
                                                        "1E18 cm^-3 を超える密度ではその定数（一定の移動度と寿命、"
                                                        "バンドギャップ、ボルツマン統計）が成り立ちません。"),
                         ""});
    return notes;
}

std::string DepletionWidthReading()
{
    return BANDWELL_TRANSLATABLE("Notes", "W は多数キャリアの不足から読む: p 側の ∫max(0, 1 − p/Na) dx と n 側の ∫max(0, 1 − n/Nd) dx の和");
}
