#include "SmallSignalCharts.h"

#include "IdealSmallSignal.h"
#include "NumberText.h"
#include "SmallSignalSweeps.h"
#include "Translatable.h"
#include "Units.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using units::ToMicrometre;
using units::ToPerCubicCentimetre;
using units::ToPicofarad;

// A logarithmic axis shows at most this many decades below its largest
// value: the ideal long diode's conductance in reverse bias (1e-30 S and
// less) would squeeze the numerical curve into a corner.
constexpr double LogDecades = 12;

bool Placeable(double y) { return std::isfinite(y) && y > 0; }

// From the smallest to the largest y of the curves: on a logarithmic axis the
// positive ones, at most LogDecades below the largest, with a factor of two
// added each side (a decade for a single value), so that a curve along
// either end stays clear of the frame; on a linear one a twentieth of the
// span added each side.
ShownRange RangeOf(const ChartData& chart, std::initializer_list<std::size_t> curves, bool logarithmic,
                   ShownRange empty)
{
    double lower = std::numeric_limits<double>::infinity();
    double upper = -lower;
    for (std::size_t c : curves)
        for (const PlotPoint& p : chart.Curves[c].Points) {
            if (!std::isfinite(p.Y) || (logarithmic && !(p.Y > 0))) continue;
            lower = std::min(lower, p.Y);
            upper = std::max(upper, p.Y);
        }
    if (lower > upper) return empty;
    if (logarithmic) {
        lower = std::max(lower, upper * std::pow(10.0, -LogDecades));
        return lower < upper ? ShownRange{lower / 2, upper * 2} : ShownRange{lower / 10, upper * 10};
    }
    if (!(lower < upper)) {
        const double pad = lower == 0 ? 1.0 : std::fabs(lower) / 2;
        return {lower - pad, lower + pad};
    }
    const double pad = (upper - lower) / 20;
    return {lower - pad, upper + pad};
}

double InversePicofaradSquared(double farads) { return 1 / (ToPicofarad(farads) * ToPicofarad(farads)); }

RealDiodeChartData CapacitanceVoltageChart(const SmallSignalRun& run)
{
    const CapacitanceVoltageSweep& s = run.CapacitanceVoltage;
    RealDiodeChartData chart;
    chart.Data = {"small-signal-capacitance-voltage",
                  "V [V]",
                  "C [pF]",
                  {{"numerical", {}},
                   {"ideal Cj + Cd", {}},
                   {"ideal depletion Cj", {}},
                   {"ideal diffusion Cd", {}},
                   {"operating point", {}}}};
    for (std::size_t i = 0; i < s.Bias.size(); ++i) {
        const double v = s.Bias[i];
        const double depletion = ToPicofarad(s.DepletionCapacitance[i]);
        const double diffusion = ToPicofarad(s.DiffusionCapacitance[i]);
        if (Placeable(s.Capacitance[i])) chart.Data.Curves[0].Points.push_back({v, ToPicofarad(s.Capacitance[i])});
        if (Placeable(depletion + diffusion)) chart.Data.Curves[1].Points.push_back({v, depletion + diffusion});
        if (Placeable(depletion)) chart.Data.Curves[2].Points.push_back({v, depletion});
        if (Placeable(diffusion)) chart.Data.Curves[3].Points.push_back({v, diffusion});
    }
    if (Placeable(run.AtBias.Capacitance))
        chart.Data.Curves[4].Points.push_back({run.Bias, ToPicofarad(run.AtBias.Capacitance)});
    // The numerical curve's range, a decade more above: the ideal diffusion
    // capacitance climbs on at exp(V/Vt) where high injection and the
    // neutral regions' resistance hold the solution's back, and would press
    // the reverse branch flat against the axis.
    chart.Left = RangeOf(chart.Data, {0, 4}, true, {1.0, 1e5});
    chart.Left.Upper *= 10;
    chart.LeftCurves = 5;
    if (!s.Bias.empty()) chart.Voltages = {s.Bias.front(), s.Bias.back()};
    return chart;
}

RealDiodeChartData InverseCapacitanceSquaredChart(const SmallSignalRun& run, const JunctionParameters& ideal)
{
    const CapacitanceVoltageSweep& s = run.CapacitanceVoltage;
    RealDiodeChartData chart;
    chart.Data = {"small-signal-inverse-capacitance-squared",
                  "V [V]",
                  "1/C^2 [pF^-2]",
                  {{"numerical", {}},
                   {"depletion approximation", {}},
                   {"fitted line", {}},
                   {"intercept", {}},
                   {"operating point", {}}}};
    for (std::size_t i = 0; i < s.Bias.size(); ++i) {
        if (Placeable(s.Capacitance[i]))
            chart.Data.Curves[0].Points.push_back({s.Bias[i], InversePicofaradSquared(s.Capacitance[i])});
        if (Placeable(s.DepletionCapacitance[i]))
            chart.Data.Curves[1].Points.push_back({s.Bias[i], InversePicofaradSquared(s.DepletionCapacitance[i])});
    }
    // The depletion approximation's line reaches the axis at Vbi.
    if (!chart.Data.Curves[1].Points.empty() && ideal.DiffusionPotential > s.Bias.back())
        chart.Data.Curves[1].Points.push_back({ideal.DiffusionPotential, 0.0});
    const InverseCapacitanceLine line = FitInverseCapacitance(s);
    const double intercept = line.Intercept;
    if (std::isfinite(intercept)) {
        // From the lowest bias to the axis, in pF^-2: 1 F^-2 = 1e-24 pF^-2.
        const double lowest = s.Bias.front();
        chart.Data.Curves[2].Points = {{lowest, line.Slope * 1e-24 * (lowest - intercept)}, {intercept, 0.0}};
        chart.Data.Curves[3].Points.push_back({intercept, 0.0});
    }
    if (Placeable(run.AtBias.Capacitance))
        chart.Data.Curves[4].Points.push_back({run.Bias, InversePicofaradSquared(run.AtBias.Capacitance)});
    chart.Left = RangeOf(chart.Data, {0, 1, 2}, false, {0.0, 1.0});
    chart.LeftCurves = 5;
    if (!s.Bias.empty())
        chart.Voltages = {s.Bias.front(), std::max({s.Bias.back(), ideal.DiffusionPotential,
                                                    std::isfinite(intercept) ? intercept : s.Bias.back()})};
    return chart;
}

// G or C over f at the bias, beside the long diode's.
RealDiodeChartData FrequencyChart(const SmallSignalRun& run, bool conductance)
{
    const AdmittanceSpectrum& s = run.Spectrum;
    RealDiodeChartData chart;
    chart.Data = {conductance ? "small-signal-conductance" : "small-signal-capacitance",
                  "f [Hz]",
                  conductance ? "G [S]" : "C [pF]",
                  {{"numerical", {}}, {"ideal long diode", {}}, {"operating point", {}}}};
    const auto shown = [conductance](double g, double c) { return conductance ? g : ToPicofarad(c); };
    for (std::size_t i = 0; i < s.Frequency.size(); ++i) {
        const double numerical = shown(s.Conductance[i], s.Capacitance[i]);
        const double ideal = shown(s.IdealConductance[i], s.IdealCapacitance[i]);
        if (Placeable(numerical)) chart.Data.Curves[0].Points.push_back({s.Frequency[i], numerical});
        if (Placeable(ideal)) chart.Data.Curves[1].Points.push_back({s.Frequency[i], ideal});
    }
    const double atBias = shown(run.AtBias.Conductance, run.AtBias.Capacitance);
    if (Placeable(atBias)) chart.Data.Curves[2].Points.push_back({run.AtBias.Frequency, atBias});
    chart.Left = RangeOf(chart.Data, {0, 1, 2}, true, conductance ? ShownRange{1e-12, 1.0} : ShownRange{1.0, 1e5});
    chart.LeftCurves = 3;
    return chart;
}

RealDiodeChartData DopingProfileChart(const SmallSignalRun& run)
{
    const CapacitanceProfile& p = run.Profile;
    RealDiodeChartData chart;
    chart.Data = {"small-signal-doping-profile", "x [µm]", "N [cm^-3]", {{"from C-V", {}}, {"doping", {}}}};
    // The profile comes deepest first; the chart's x ascends.
    for (std::size_t i = p.Depth.size(); i-- > 0;)
        if (std::isfinite(p.Density[i]))
            chart.Data.Curves[0].Points.push_back({ToMicrometre(p.Depth[i]), ToPerCubicCentimetre(p.Density[i])});
    const std::vector<PlotPoint>& profile = chart.Data.Curves[0].Points;
    if (!profile.empty()) {
        const double doping = ToPerCubicCentimetre(run.EffectiveDoping);
        chart.Data.Curves[1].Points = {{profile.front().X, doping}, {profile.back().X, doping}};
        const double pad = (profile.back().X - profile.front().X) / 20;
        chart.NearJunction = chart.WholeDevice = {profile.front().X - pad, profile.back().X + pad};
    } else {
        chart.NearJunction = chart.WholeDevice = {0.0, 10.0};
    }
    // From 0 to twice the doping: a reading within a few per cent lies on the
    // doping's line, one off by a factor of two at the chart's edge.
    chart.Left = {0.0, 2 * ToPerCubicCentimetre(run.EffectiveDoping)};
    if (!(chart.Left.Upper > 0)) chart.Left = {0.0, 1.0};
    chart.LeftCurves = 2;
    return chart;
}

struct ValueName {
    const char* Key;
    const char* Name;
    const char* Unit;
};

// The numbers after ac_capacitance and ac_conductance, in their order.
const ValueName IdealNames[] = {
    {"ideal_depletion_capacitance", BANDWELL_TRANSLATABLE("ValueNames", "空乏層容量 Cj（空乏近似）"), "pF"},
    {"ideal_diffusion_capacitance", BANDWELL_TRANSLATABLE("ValueNames", "拡散容量 Cd（理想）"), "pF"},
    {"ideal_capacitance", BANDWELL_TRANSLATABLE("ValueNames", "理想の容量 Cj + Cd"), "pF"},
    {"cv_intercept", BANDWELL_TRANSLATABLE("ValueNames", "1/C² の電圧軸との交点 V0"), "V"},
    {"diffusion_potential", BANDWELL_TRANSLATABLE("ValueNames", "拡散電位 Vbi"), "V"},
};

}  // namespace

InverseCapacitanceLine FitInverseCapacitance(const CapacitanceVoltageSweep& sweep)
{
    // Least squares y = a·(V − V̄) + ȳ about the means, V0 = V̄ − ȳ/a.
    std::vector<PlotPoint> points;
    for (std::size_t i = 0; i < sweep.Bias.size(); ++i)
        if (sweep.Bias[i] <= 0 && Placeable(sweep.Capacitance[i]))
            points.push_back({sweep.Bias[i], 1 / (sweep.Capacitance[i] * sweep.Capacitance[i])});
    const double nan = std::numeric_limits<double>::quiet_NaN();
    if (points.size() < 2) return {nan, nan};
    double meanV = 0.0, meanY = 0.0;
    for (const PlotPoint& p : points) {
        meanV += p.X;
        meanY += p.Y;
    }
    meanV /= static_cast<double>(points.size());
    meanY /= static_cast<double>(points.size());
    double vy = 0.0, vv = 0.0;
    for (const PlotPoint& p : points) {
        vy += (p.X - meanV) * (p.Y - meanY);
        vv += (p.X - meanV) * (p.X - meanV);
    }
    const double slope = vy / vv;
    return {slope, meanV - meanY / slope};
}

std::vector<RealDiodeChartData> SmallSignalCharts(const SmallSignalRun& run)
{
    const JunctionParameters ideal = IdealParametersOf(run.Inputs);
    return {CapacitanceVoltageChart(run), InverseCapacitanceSquaredChart(run, ideal), FrequencyChart(run, true),
            FrequencyChart(run, false), DopingProfileChart(run)};
}

std::vector<RealDiodeChartData> EmptySmallSignalCharts()
{
    // A junction the ideal model accepts, with no curves.
    SmallSignalRun none;
    none.Inputs = LongJunction(MaterialConstants{}, 1e21, 1e21, 1e-6);
    none.AtBias.Capacitance = none.AtBias.Conductance = std::numeric_limits<double>::quiet_NaN();
    std::vector<RealDiodeChartData> charts = SmallSignalCharts(none);
    // The ranges before any data: the frequency charts' are the axes' own.
    charts[0].Voltages = charts[1].Voltages = {-10.0, 1.0};
    return charts;
}

std::vector<ShownValue> SmallSignalNumbers(const SmallSignalRun& run, const std::string& noValue)
{
    std::vector<ShownValue> values = SmallSignalValues(run);
    const MaterialConstants& c = run.Inputs.Constants;
    const JunctionParameters ideal = IdealParametersOf(run.Inputs);
    const double depletion = physics::DepletionCapacitance(c, ideal, run.Bias);
    const double diffusion = physics::DiffusionCapacitance(c, ideal, run.Bias);
    const double intercept = FitInverseCapacitance(run.CapacitanceVoltage).Intercept;
    const std::string texts[] = {FormatNumberText(ToPicofarad(depletion)), FormatNumberText(ToPicofarad(diffusion)),
                                 FormatNumberText(ToPicofarad(depletion + diffusion)),
                                 std::isfinite(intercept) ? FormatNumberText(intercept) : noValue,
                                 FormatNumberText(ideal.DiffusionPotential)};
    for (std::size_t i = 0; i < std::size(IdealNames); ++i)
        values.push_back({IdealNames[i].Key, IdealNames[i].Name, texts[i], IdealNames[i].Unit});
    return values;
}

std::vector<ShownValue> SmallSignalPlaceholders(const std::string& text)
{
    std::vector<ShownValue> values = SmallSignalValues(SmallSignalRun{});
    for (ShownValue& value : values) value.Text = text;
    for (const ValueName& name : IdealNames) values.push_back({name.Key, name.Name, text, name.Unit});
    return values;
}
