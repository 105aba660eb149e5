#include "SwitchingCharts.h"

#include "NumberText.h"
#include "SwitchingUnits.h"
#include "Translatable.h"
#include "Units.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace {

using namespace switching_units;

// The profiles' axis shows this many decades below the largest density: a
// reverse-biased edge's minority carriers fall to 1e-30 of the store and
// less.
constexpr double ProfileDecades = 10;

// From the smallest to the largest y of the curves, a twentieth of the span
// added each side; `empty` without points.
ShownRange LinearRange(const ChartData& chart, std::initializer_list<std::size_t> curves, ShownRange empty)
{
    double lower = std::numeric_limits<double>::infinity(), upper = -lower;
    for (std::size_t c : curves)
        for (const PlotPoint& p : chart.Curves[c].Points) {
            if (!std::isfinite(p.Y)) continue;
            lower = std::min(lower, p.Y);
            upper = std::max(upper, p.Y);
        }
    if (!(lower < upper)) return empty;
    const double pad = (upper - lower) / 20;
    return {lower - pad, upper + pad};
}

// The shown time span: a tenth of t_rr before the switch to 3·t_rr after it;
// without a recovery (or a crossing of 0 V) the whole run.
ShownRange TimeSpan(const SwitchingRun& s)
{
    const double span = std::isfinite(s.Figures.RecoveryTime) ? 3 * s.Figures.RecoveryTime : s.Transient.Samples.back().Time;
    return {-0.1 / 3 * span * Microseconds, span * Microseconds};
}

bool Shown(const ShownRange& span, double microseconds) { return microseconds >= span.Lower && microseconds <= span.Upper; }

// The sample nearest to `time` (s).
const TransientSample& SampleAt(const TransientRun& run, double time)
{
    const auto after = std::lower_bound(run.Samples.begin(), run.Samples.end(), time,
                                        [](const TransientSample& s, double t) { return s.Time < t; });
    if (after == run.Samples.end()) return run.Samples.back();
    if (after == run.Samples.begin()) return *after;
    return time - std::prev(after)->Time < after->Time - time ? *std::prev(after) : *after;
}

RealDiodeChartData CurrentAndVoltageChart(const SwitchingRun& s)
{
    const SwitchingFigures& f = s.Figures;
    RealDiodeChartData chart;
    chart.Data = {"switching-current-voltage",
                  "t [us]",
                  "i [mA]",
                  {{"current", {}}, {"charge control", {}}, {"storage time", {}}, {"recovery time", {}}, {"junction voltage", {}}}};
    const ShownRange span = TimeSpan(s);
    for (const TransientSample& sample : s.Transient.Samples) {
        const double t = sample.Time * Microseconds;
        if (!Shown(span, t)) continue;
        chart.Data.Curves[0].Points.push_back({t, sample.Current * Milliamperes});
        chart.Data.Curves[1].Points.push_back(
            {t, ChargeControlAt(sample.Time, f.Lifetime, f.ForwardCurrent, f.ReverseCurrent).Current * Milliamperes});
        chart.Data.Curves[4].Points.push_back({t, sample.JunctionVoltage});
    }
    if (std::isfinite(f.StorageTime))
        chart.Data.Curves[2].Points.push_back(
            {f.StorageTime * Microseconds, SampleAt(s.Transient, f.StorageTime).Current * Milliamperes});
    if (std::isfinite(f.RecoveryTime))
        chart.Data.Curves[3].Points.push_back(
            {f.RecoveryTime * Microseconds, SampleAt(s.Transient, f.RecoveryTime).Current * Milliamperes});
    chart.Left = LinearRange(chart.Data, {0, 1}, {-1.0, 1.0});
    chart.Right = LinearRange(chart.Data, {4}, {-1.0, 1.0});
    chart.LeftCurves = 4;
    chart.Voltages = span;
    return chart;
}

RealDiodeChartData StoredChargeChart(const SwitchingRun& s)
{
    const SwitchingFigures& f = s.Figures;
    RealDiodeChartData chart;
    chart.Data = {"switching-stored-charge", "t [us]", "Q [pC]", {{"stored charge", {}}, {"charge control", {}}}};
    const ShownRange span = TimeSpan(s);
    for (const TransientSample& sample : s.Transient.Samples) {
        const double t = sample.Time * Microseconds;
        if (!Shown(span, t)) continue;
        chart.Data.Curves[0].Points.push_back({t, sample.StoredCharge * Picocoulombs});
        chart.Data.Curves[1].Points.push_back(
            {t, ChargeControlAt(sample.Time, f.Lifetime, f.ForwardCurrent, f.ReverseCurrent).Charge * Picocoulombs});
    }
    chart.Left = LinearRange(chart.Data, {0, 1}, {0.0, 1.0});
    chart.LeftCurves = 2;
    chart.Voltages = span;
    return chart;
}

RealDiodeChartData ProfilesChart(const SwitchingRun& s)
{
    RealDiodeChartData chart;
    chart.Data = {"switching-minority-profiles", "x [um]", "n, p [cm^-3]", {}};
    const std::vector<double>& x = s.Transient.Position;
    double largest = 0.0;
    const std::vector<double> times = SwitchingProfileTimes(s.Figures, s.Transient.Samples.back().Time);
    for (int k = 0; k < SwitchingProfileCount; ++k) {
        NamedCurve curve{"profile " + std::to_string(k + 1), {}};
        const auto& profiles = s.Transient.Profiles;
        if (!profiles.empty()) {
            // The profile kept nearest to the time (one per sample, in order).
            std::size_t nearest = 0;
            for (std::size_t i = 0; i < profiles.size(); ++i)
                if (std::fabs(profiles[i].Time - times[k]) < std::fabs(profiles[nearest].Time - times[k])) nearest = i;
            const CarrierSnapshot& c = profiles[nearest];
            for (std::size_t i = 0; i < x.size(); ++i) {
                const double minority = units::ToPerCubicCentimetre(x[i] < 0 ? c.Electrons[i] : c.Holes[i]);
                if (!(minority > 0)) continue;
                curve.Points.push_back({units::ToMicrometre(x[i]), minority});
                largest = std::max(largest, minority);
            }
        }
        chart.Data.Curves.push_back(std::move(curve));
    }
    chart.Left = largest > 0 ? ShownRange{largest * std::pow(10.0, -ProfileDecades), 2 * largest} : ShownRange{1.0, 1e15};
    chart.LeftCurves = SwitchingProfileCount;
    if (!x.empty()) {
        chart.WholeDevice = {units::ToMicrometre(x.front()), units::ToMicrometre(x.back())};
        // Near the junction: twice the distance the faster carriers diffuse
        // in t_rr, √(D·t_rr), where the store is drawn out.
        const MaterialConstants& c = s.Inputs.Constants;
        const double time = std::isfinite(s.Figures.RecoveryTime) ? s.Figures.RecoveryTime : s.Transient.Samples.back().Time;
        const double reach =
            units::ToMicrometre(2 * std::sqrt(std::max(c.ElectronDiffusionCoefficient, c.HoleDiffusionCoefficient) * time));
        chart.NearJunction = {std::max(chart.WholeDevice.Lower, -reach), std::min(chart.WholeDevice.Upper, reach)};
    }
    return chart;
}

}  // namespace

std::vector<double> SwitchingProfileTimes(const SwitchingFigures& f, double end)
{
    std::vector<double> times{-std::numeric_limits<double>::infinity()};
    if (!std::isfinite(f.RecoveryTime)) {
        // No t_s or t_rr to take fractions of: seven times spread over the run.
        for (int k = 1; k < SwitchingProfileCount; ++k) times.push_back(end * k / (SwitchingProfileCount - 1));
        return times;
    }
    for (int k = 1; k <= 5; ++k) times.push_back(f.StorageTime * k / 5);
    times.push_back(f.StorageTime + f.FallTime / 2);
    times.push_back(f.RecoveryTime);
    return times;
}

std::vector<RealDiodeChartData> SwitchingCharts(const SwitchingRun& run)
{
    return {CurrentAndVoltageChart(run), StoredChargeChart(run), ProfilesChart(run)};
}

std::vector<RealDiodeChartData> EmptySwitchingCharts()
{
    std::vector<RealDiodeChartData> charts(SwitchingChartCount);
    charts[0].Data = {"switching-current-voltage", "t [us]", "i [mA]",
                      {{"current", {}}, {"charge control", {}}, {"storage time", {}}, {"recovery time", {}}, {"junction voltage", {}}}};
    charts[0].LeftCurves = 4;
    charts[1].Data = {"switching-stored-charge", "t [us]", "Q [pC]", {{"stored charge", {}}, {"charge control", {}}}};
    charts[1].LeftCurves = 2;
    charts[2].Data = {"switching-minority-profiles", "x [um]", "n, p [cm^-3]", {}};
    for (int k = 0; k < SwitchingProfileCount; ++k) charts[2].Data.Curves.push_back({"profile " + std::to_string(k + 1), {}});
    charts[2].LeftCurves = SwitchingProfileCount;
    for (RealDiodeChartData& c : charts) {
        c.Left = {0.0, 1.0};
        c.Right = {-1.0, 1.0};
        c.Voltages = {0.0, 1.0};
    }
    charts[2].Left = {1.0, 1e15};
    charts[2].NearJunction = charts[2].WholeDevice = {-2000.0, 1500.0};
    return charts;
}

std::vector<ShownValue> SwitchingNumbers(const SwitchingFigures& f)
{
    std::vector<ShownValue> values = SwitchingValues(f);
    values.push_back({"charge_control_charge", BANDWELL_TRANSLATABLE("ValueNames", "電荷制御の蓄積電荷 τp·Ip + τn·In"),
                      FormatNumberText(f.ChargeControlCharge * Picocoulombs), "pC"});
    return values;
}

std::vector<ShownValue> SwitchingPlaceholders(const std::string& text)
{
    std::vector<ShownValue> values = SwitchingNumbers(SwitchingFigures{});
    for (ShownValue& v : values) v.Text = text;
    return values;
}

std::string SwitchingValuesFile(const SwitchingRun& run)
{
    std::vector<ShownValue> values = SwitchingNumbers(run.Figures);
    const DriftDiffusionInputs& in = run.Inputs;
    const SwitchingCircuit& c = run.Transient.Circuit;
    const std::tuple<const char*, std::string, const char*> inputs[] = {
        {"source_before", FormatNumberText(c.SourceBefore), "V"},
        {"source_after", FormatNumberText(c.SourceAfter), "V"},
        {"resistance", FormatNumberText(c.Resistance), "ohm"},
        {"donor_density", FormatNumberText(units::ToPerCubicCentimetre(in.DonorDensity)), "cm^-3"},
        {"acceptor_density", FormatNumberText(units::ToPerCubicCentimetre(in.AcceptorDensity)), "cm^-3"},
        {"junction_area", FormatNumberText(units::TypedSquareMillimetre(in.JunctionArea)), "mm^2"},
    };
    for (const auto& [key, text, unit] : inputs) values.push_back({key, "", text, unit});
    return ValueLines(values);
}
