#include "BreakdownCharts.h"

#include "BreakdownValues.h"
#include "CurrentVoltage.h"
#include "Material.h"
#include "Translatable.h"
#include "Units.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double VPerMPerVPerCm = 100.0;  // V/m per V/cm
// A logarithmic axis shows at most this many decades below its largest value.
constexpr double LogDecades = 12;

bool Placeable(double y) { return std::isfinite(y) && y > 0; }

// The positive y of the curves on a log axis (a factor of two beyond each
// end, at most LogDecades below the top), `empty` without any.
ShownRange LogRangeOf(const ChartData& chart, std::initializer_list<std::size_t> curves, ShownRange empty)
{
    double lower = std::numeric_limits<double>::infinity();
    double upper = 0.0;
    for (std::size_t c : curves)
        for (const PlotPoint& p : chart.Curves[c].Points)
            if (Placeable(p.Y)) {
                lower = std::min(lower, p.Y);
                upper = std::max(upper, p.Y);
            }
    if (!(upper > 0)) return empty;
    lower = std::max(lower, upper * std::pow(10.0, -LogDecades));
    return lower < upper ? ShownRange{lower / 2, upper * 2} : ShownRange{lower / 10, upper * 10};
}

RealDiodeChartData CurrentVoltageChart(const BreakdownPageRun& run)
{
    const BreakdownResult& r = run.Analysis.Result;
    RealDiodeChartData chart;
    chart.Data = {"breakdown-current-voltage",
                  "|V| [V]",
                  "|I| [A]",
                  {{"numerical", {}}, {"ideal saturation current", {}}, {"breakdown voltage", {}}}};
    for (const BreakdownPoint& p : r.Curve)
        if (Placeable(p.Current)) chart.Data.Curves[0].Points.push_back({p.ReverseVoltage, p.Current});
    const double end = r.Curve.empty() ? 1.0 : r.Curve.back().ReverseVoltage;
    if (Placeable(run.SaturationCurrent))
        chart.Data.Curves[1].Points = {{0.0, run.SaturationCurrent}, {end, run.SaturationCurrent}};
    const BreakdownInputs in = BreakdownInputsOf(run.Request);
    if (std::isfinite(r.BreakdownVoltage))
        chart.Data.Curves[2].Points.push_back({r.BreakdownVoltage, in.CriterionCurrentDensity * in.JunctionArea});
    // The numerical curve's range, reaching down to Is, which can lie more
    // than LogDecades below the end of the sweep.
    chart.Left = LogRangeOf(chart.Data, {0, 1}, {1e-15, 1e-3});
    if (Placeable(run.SaturationCurrent)) chart.Left.Lower = std::min(chart.Left.Lower, run.SaturationCurrent / 2);
    chart.LeftCurves = 3;
    chart.Voltages = {0.0, end * 1.05};
    return chart;
}

RealDiodeChartData FieldChart(const BreakdownPageRun& run)
{
    const BreakdownResult& r = run.Analysis.Result;
    RealDiodeChartData chart;
    chart.Data = {"breakdown-field-profile", "x [um]", "|E| [V/cm]", {{"field at BV", {}}, {"critical field", {}}}};
    // Where the field exceeds a thousandth of its peak: the depletion region
    // and a margin of a tenth of its width either side.
    double peak = 0.0;
    for (double e : r.FieldAtIonisationBreakdown) peak = std::max(peak, std::fabs(e));
    double from = HUGE_VAL;
    double to = -HUGE_VAL;
    for (std::size_t i = 0; i < r.Position.size(); ++i) {
        const double x = units::ToMicrometre(r.Position[i]);
        const double e = std::fabs(r.FieldAtIonisationBreakdown[i]) / VPerMPerVPerCm;
        chart.Data.Curves[0].Points.push_back({x, e});
        if (std::fabs(r.FieldAtIonisationBreakdown[i]) > 1e-3 * peak) {
            from = std::min(from, x);
            to = std::max(to, x);
        }
    }
    if (from < to) {
        const double margin = (to - from) / 10;
        chart.NearJunction = {from - margin, to + margin};
        chart.Data.Curves[1].Points = {{from - margin, r.CriticalField / VPerMPerVPerCm}, {to + margin, r.CriticalField / VPerMPerVPerCm}};
    } else {
        chart.NearJunction = {-1.0, 1.0};
    }
    if (!r.Position.empty())
        chart.WholeDevice = {units::ToMicrometre(r.Position.front()), units::ToMicrometre(r.Position.back())};
    const double top = std::max(peak / VPerMPerVPerCm, r.CriticalField / VPerMPerVPerCm);
    chart.Left = top > 0 ? ShownRange{0.0, 1.1 * top} : ShownRange{0.0, 1.0};
    chart.LeftCurves = 2;
    return chart;
}

RealDiodeChartData MultiplicationChart(const BreakdownPageRun& run)
{
    const BreakdownResult& r = run.Analysis.Result;
    RealDiodeChartData chart;
    chart.Data = {"breakdown-multiplication", "|V| [V]", "M", {{"multiplication", {}}, {"breakdown voltage", {}}}};
    for (const BreakdownPoint& p : r.Curve)
        if (Placeable(p.Multiplication)) chart.Data.Curves[0].Points.push_back({p.ReverseVoltage, p.Multiplication});
    chart.Left = LogRangeOf(chart.Data, {0}, {1.0, 1e3});
    chart.Left.Lower = std::min(chart.Left.Lower, 0.5);
    if (std::isfinite(r.BreakdownVoltage))
        chart.Data.Curves[1].Points = {{r.BreakdownVoltage, chart.Left.Lower}, {r.BreakdownVoltage, chart.Left.Upper}};
    chart.LeftCurves = 2;
    const double end = r.Curve.empty() ? 1.0 : r.Curve.back().ReverseVoltage;
    chart.Voltages = {0.0, end * 1.05};
    return chart;
}

RealDiodeChartData DopingChart(const BreakdownPageRun& run)
{
    RealDiodeChartData chart;
    chart.Data = {"breakdown-voltage-doping",
                  "N [cm^-3]",
                  "BV [V]",
                  {{"numerical", {}}, {"ideal", {}}, {"empirical", {}}, {"this junction", {}}}};
    for (const DopingBreakdown& d : run.AgainstDoping) {
        const double n = units::ToPerCubicCentimetre(d.Doping);
        if (Placeable(d.Numerical)) chart.Data.Curves[0].Points.push_back({n, d.Numerical});
        if (Placeable(d.Ideal)) chart.Data.Curves[1].Points.push_back({n, d.Ideal});
        if (Placeable(d.Empirical)) chart.Data.Curves[2].Points.push_back({n, d.Empirical});
    }
    const JunctionParameters& p = run.Request.Parameters;
    const double lighter = units::ToPerCubicCentimetre(std::min(p.DonorDensity, p.AcceptorDensity));
    const double bv = run.Analysis.Result.BreakdownVoltage;
    if (Placeable(bv)) chart.Data.Curves[3].Points.push_back({lighter, bv});
    chart.Left = LogRangeOf(chart.Data, {0, 1, 2, 3}, {1.0, 1e4});
    chart.LeftCurves = 4;
    // The x range of a chart without the position axis: the dopings swept.
    chart.Voltages = {1e14, 1e18};
    return chart;
}

const char* MechanismName(BreakdownMechanism mechanism)
{
    switch (mechanism) {
    case BreakdownMechanism::Avalanche: return BANDWELL_TRANSLATABLE("ValueNames", "なだれ降伏");
    case BreakdownMechanism::Zener: return BANDWELL_TRANSLATABLE("ValueNames", "ツェナー降伏");
    case BreakdownMechanism::Mixed: return BANDWELL_TRANSLATABLE("ValueNames", "なだれとツェナーの混合");
    case BreakdownMechanism::None: break;
    }
    return BANDWELL_TRANSLATABLE("ValueNames", "降伏なし");
}

}  // namespace

BreakdownInputs BreakdownInputsOf(const BreakdownRequest& request)
{
    BreakdownInputs in;
    in.Conditions = request.Conditions;
    in.DonorDensity = request.Parameters.DonorDensity;
    in.AcceptorDensity = request.Parameters.AcceptorDensity;
    in.JunctionArea = request.Parameters.JunctionArea;
    in.Models = request.Models;
    return in;
}

std::optional<BreakdownPageRun> SolveBreakdownPage(const BreakdownRequest& request, const std::atomic<bool>& cancelled)
{
    const BreakdownInputs in = BreakdownInputsOf(request);
    if (cancelled) return std::nullopt;
    BreakdownPageRun run{request, AnalyseBreakdown(in), {}, 0.0};
    if (cancelled) return std::nullopt;
    run.AgainstDoping = BreakdownAgainstDoping(in, &cancelled);
    if (cancelled) return std::nullopt;
    run.SaturationCurrent = physics::SaturationCurrent(ConstantsFor(request.Conditions), request.Parameters);
    return run;
}

std::vector<RealDiodeChartData> BreakdownCharts(const BreakdownPageRun& run)
{
    return {CurrentVoltageChart(run), FieldChart(run), MultiplicationChart(run), DopingChart(run)};
}

std::vector<RealDiodeChartData> EmptyBreakdownCharts()
{
    BreakdownPageRun none{};
    none.Request.Parameters.JunctionArea = 1e-6;
    none.Request.Parameters.DonorDensity = none.Request.Parameters.AcceptorDensity = 1e21;
    none.Analysis.Result.BreakdownVoltage = std::numeric_limits<double>::quiet_NaN();
    return BreakdownCharts(none);
}

std::vector<ShownValue> BreakdownNumbers(const BreakdownPageRun& run, const std::string& noValue)
{
    std::vector<ShownValue> values = BreakdownValues(run.Analysis);
    for (ShownValue& v : values) {
        if (v.Key == "breakdown_mechanism") v.Text = MechanismName(run.Analysis.Result.Mechanism);
        if (v.Text == "NAN" || v.Text == "nan") v.Text = noValue;
    }
    return values;
}

std::vector<ShownValue> BreakdownPlaceholders(const std::string& text)
{
    std::vector<ShownValue> values = BreakdownValues(BreakdownAnalysis{});
    for (ShownValue& v : values) v.Text = text;
    return values;
}
