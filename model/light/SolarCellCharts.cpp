#include "SolarCellCharts.h"

#include "NumberText.h"
#include "SolarCellTables.h"
#include "Translatable.h"
#include "Units.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using units::ToMicrometre;

constexpr double Milli = 1e3;  // A → mA, W → mW
// The generation chart shows at most this many decades below its peak: deep
// in a thick base G falls on for ever.
constexpr double GenerationDecades = 10;

double Nanometres(double metres) { return metres * 1e9; }

// The larger of the two, either of them NaN taken as absent.
double Larger(double a, double b)
{
    if (!std::isfinite(a)) return b;
    if (!std::isfinite(b)) return a;
    return std::max(a, b);
}

RealDiodeChartData CurrentVoltageChart(const SolarCellRun& run)
{
    RealDiodeChartData chart;
    chart.Data = {"solar-cell-current-voltage",
                  "V [V]",
                  "I [mA]",
                  {{"light", {}},
                   {"dark", {}},
                   {"ideal light", {}},
                   {"ideal dark", {}},
                   {"maximum power rectangle", {}},
                   {"maximum power point", {}}}};
    const double photocurrent = run.Ideal.ShortCircuitCurrent;
    for (std::size_t i = 0; i < run.Bias.size(); ++i) {
        const double v = run.Bias[i];
        chart.Data.Curves[0].Points.push_back({v, run.LightCurrent[i] * Milli});
        chart.Data.Curves[1].Points.push_back({v, run.DarkCurrent[i] * Milli});
        chart.Data.Curves[2].Points.push_back({v, run.IdealLightCurrent[i] * Milli});
        chart.Data.Curves[3].Points.push_back({v, (run.IdealLightCurrent[i] + photocurrent) * Milli});
    }
    const SolarFigures& f = run.Numerical;
    if (std::isfinite(f.MaxPower) && f.MaxPowerVoltage > 0) {
        // I_mp = −P_max/V_mp; the sides in ascending V: up the current axis,
        // along I_mp, back to zero at V_mp.
        const double current = -f.MaxPower / f.MaxPowerVoltage * Milli;
        chart.Data.Curves[4].Points = {{0.0, 0.0}, {0.0, current}, {f.MaxPowerVoltage, current}, {f.MaxPowerVoltage, 0.0}};
        chart.Data.Curves[5].Points.push_back({f.MaxPowerVoltage, current});
    }
    // The fourth quadrant: from 0.1 V below 0 to 15 % past the larger V_oc,
    // from 25 % below the larger I_sc to half of it above zero.
    const double voc = Larger(f.OpenCircuitVoltage, run.Ideal.OpenCircuitVoltage);
    const double isc = Larger(f.ShortCircuitCurrent, photocurrent) * Milli;
    const double end = run.Bias.empty() ? 1.0 : run.Bias.back();
    chart.Voltages = {-0.1, std::isfinite(voc) && voc > 0 ? std::min(1.15 * voc, end) : end};
    chart.Left = isc > 0 ? ShownRange{-1.25 * isc, 0.5 * isc} : ShownRange{-1.0, 1.0};
    chart.LeftCurves = 6;
    return chart;
}

RealDiodeChartData PowerVoltageChart(const SolarCellRun& run)
{
    RealDiodeChartData chart;
    chart.Data = {"solar-cell-power-voltage",
                  "V [V]",
                  "P [mW]",
                  {{"numerical", {}}, {"ideal", {}}, {"maximum power point", {}}}};
    // The delivered power P = −V·I, positive between 0 V and V_oc.
    for (std::size_t i = 0; i < run.Bias.size(); ++i) {
        const double v = run.Bias[i];
        if (v < 0) continue;
        chart.Data.Curves[0].Points.push_back({v, -v * run.LightCurrent[i] * Milli});
        chart.Data.Curves[1].Points.push_back({v, -v * run.IdealLightCurrent[i] * Milli});
    }
    const SolarFigures& f = run.Numerical;
    if (std::isfinite(f.MaxPower) && f.MaxPowerVoltage > 0)
        chart.Data.Curves[2].Points.push_back({f.MaxPowerVoltage, f.MaxPower * Milli});
    double top = 0.0;
    for (std::size_t c = 0; c < 2; ++c)
        for (const PlotPoint& p : chart.Data.Curves[c].Points)
            if (std::isfinite(p.Y)) top = std::max(top, p.Y);
    const double voc = Larger(f.OpenCircuitVoltage, run.Ideal.OpenCircuitVoltage);
    const double end = run.Bias.empty() ? 1.0 : run.Bias.back();
    chart.Voltages = {0.0, std::isfinite(voc) && voc > 0 ? std::min(1.1 * voc, end) : end};
    chart.Left = top > 0 ? ShownRange{-0.05 * top, 1.2 * top} : ShownRange{0.0, 1.0};
    chart.LeftCurves = 3;
    return chart;
}

RealDiodeChartData QuantumEfficiencyChart(const SolarCellRun& run)
{
    RealDiodeChartData chart;
    chart.Data = {"solar-cell-quantum-efficiency",
                  "wavelength [nm]",
                  "QE",
                  {{"EQE", {}}, {"IQE", {}}, {"absorbed fraction", {}}, {"ideal EQE", {}}}};
    for (std::size_t i = 0; i < run.Quantum.size(); ++i) {
        const QuantumEfficiency& q = run.Quantum[i];
        const double nm = Nanometres(q.Wavelength);
        chart.Data.Curves[0].Points.push_back({nm, q.External});
        // IQE has no meaning where nothing is absorbed.
        if (std::isfinite(q.Internal)) chart.Data.Curves[1].Points.push_back({nm, q.Internal});
        chart.Data.Curves[2].Points.push_back({nm, q.Absorbed});
        if (i < run.IdealExternal.size()) chart.Data.Curves[3].Points.push_back({nm, run.IdealExternal[i]});
    }
    // The chart's x range is the wavelengths' (the field the voltage charts use).
    chart.Voltages = run.Quantum.empty() ? ShownRange{300.0, 1200.0}
                                         : ShownRange{Nanometres(run.Quantum.front().Wavelength),
                                                      Nanometres(run.Quantum.back().Wavelength)};
    chart.Left = {0.0, 1.05};
    chart.LeftCurves = 4;
    return chart;
}

RealDiodeChartData GenerationChart(const SolarCellRun& run)
{
    RealDiodeChartData chart;
    chart.Data = {"solar-cell-generation", "x [µm]", "G [cm^-3 s^-1]", {{"G", {}}, {"depletion region", {}}}};
    double peak = 0.0;
    for (const double g : run.Generation) peak = std::max(peak, g);
    const double floor = peak * std::pow(10.0, -GenerationDecades);
    double lowest = peak;
    for (std::size_t i = 0; i < run.Position.size(); ++i) {
        const double g = units::ToPerCubicCentimetre(run.Generation[i]);  // m^-3 s^-1 → cm^-3 s^-1
        if (!(run.Generation[i] > floor)) continue;
        chart.Data.Curves[0].Points.push_back({ToMicrometre(run.Position[i]), g});
        lowest = std::min(lowest, run.Generation[i]);
    }
    chart.Left = peak > 0 ? ShownRange{units::ToPerCubicCentimetre(lowest) / 2, units::ToPerCubicCentimetre(peak) * 2}
                          : ShownRange{1.0, 1e20};
    if (run.DepletionEdgeN > run.DepletionEdgeP)
        chart.Data.Curves[1].Points = {{ToMicrometre(run.DepletionEdgeP), chart.Left.Upper},
                                       {ToMicrometre(run.DepletionEdgeN), chart.Left.Upper}};
    const double first = run.Position.empty() ? -3.0 : ToMicrometre(run.Position.front());
    const double last = run.Position.empty() ? 3.0 : ToMicrometre(run.Position.back());
    chart.NearJunction = chart.WholeDevice = {first, last};
    chart.LeftCurves = 2;
    return chart;
}

struct ValueName {
    const char* Key;
    const char* Name;
    const char* Unit;
};

const ValueName IdealNames[] = {
    {"ideal_fill_factor", BANDWELL_TRANSLATABLE("ValueNames", "理想ダイオードの曲線因子"), ""},
    {"ideal_max_power", BANDWELL_TRANSLATABLE("ValueNames", "理想ダイオードの最大出力"), "mW"},
    {"ideal_efficiency", BANDWELL_TRANSLATABLE("ValueNames", "理想ダイオードの変換効率"), "%"},
};
const ValueName IncidentName{"incident_power", BANDWELL_TRANSLATABLE("ValueNames", "入射する光の強さ"), "mW"};

// The order of the panel: each figure, then its ideal counterpart.
const char* const PanelOrder[] = {"short_circuit_current", "ideal_short_circuit_current", "open_circuit_voltage",
                                  "ideal_open_circuit_voltage", "fill_factor", "ideal_fill_factor",
                                  "max_power", "ideal_max_power", "efficiency", "ideal_efficiency", "incident_power"};

std::vector<ShownValue> InPanelOrder(const std::vector<ShownValue>& values)
{
    std::vector<ShownValue> ordered;
    for (const char* key : PanelOrder)
        for (const ShownValue& v : values)
            if (v.Key == key) ordered.push_back(v);
    return ordered;
}

std::string TextOf(double value, const std::string& noValue)
{
    return std::isfinite(value) ? FormatNumberText(value) : noValue;
}

}  // namespace

std::vector<RealDiodeChartData> SolarCellCharts(const SolarCellRun& run)
{
    return {CurrentVoltageChart(run), PowerVoltageChart(run), QuantumEfficiencyChart(run), GenerationChart(run)};
}

std::vector<RealDiodeChartData> EmptySolarCellCharts() { return SolarCellCharts(SolarCellRun{}); }

std::vector<ShownValue> SolarCellNumbers(const SolarCellRun& run, const std::string& noValue)
{
    std::vector<ShownValue> values = SolarCellValues(run);
    const SolarFigures& n = run.Numerical;
    const SolarFigures& i = run.Ideal;
    // SolarCellValues' own texts, with noValue where a figure has no meaning.
    const double figures[] = {n.ShortCircuitCurrent * Milli, n.OpenCircuitVoltage, n.FillFactor, n.MaxPower * Milli,
                              n.Efficiency * 100, i.ShortCircuitCurrent * Milli, i.OpenCircuitVoltage};
    for (std::size_t k = 0; k < values.size() && k < std::size(figures); ++k)
        if (!std::isfinite(figures[k])) values[k].Text = noValue;
    const double ideal[] = {i.FillFactor, i.MaxPower * Milli, i.Efficiency * 100};
    for (std::size_t k = 0; k < std::size(IdealNames); ++k)
        values.push_back({IdealNames[k].Key, IdealNames[k].Name, TextOf(ideal[k], noValue), IdealNames[k].Unit});
    values.push_back({IncidentName.Key, IncidentName.Name, TextOf(run.IncidentPower * Milli, noValue), IncidentName.Unit});
    return InPanelOrder(values);
}

std::vector<ShownValue> SolarCellPlaceholders(const std::string& text)
{
    std::vector<ShownValue> values = SolarCellNumbers(SolarCellRun{}, text);
    for (ShownValue& value : values) value.Text = text;
    return values;
}
