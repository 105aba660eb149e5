/*
 * Runs the extraction with its checks and turns the outcome into charts, table rows and a text of
 * values. The extraction has to succeed, while the numerical transient and the ngspice comparison
 * are optional: their failures are stored in the run, and the charts and rows then go without
 * those parts. Placeholder charts and rows give the page the same layout before there is a run.
 * Curves are addressed by position and rows by key, so the real and the placeholder versions have
 * to agree on both.
 */
#include "CircuitModelRun.h"

#include "BandwellError.h"
#include "CircuitModelValues.h"
#include "NumberText.h"
#include "ResultTables.h"
#include "Units.h"

#include <algorithm>
#include <cmath>
#include <limits>

// An error of the extraction leaves this function, as nothing can be shown without a card.
// RunCheckSwitching stores its own BandwellError, and one from ngspice is caught here and leaves
// Check empty.
CircuitModelRun RunCircuitModel(const CircuitModelRequest& request, const SpiceRunner& spice)
{
    CircuitModelRun run;
    run.Extraction = ExtractCircuitModel(request);
    run.Switching = RunCheckSwitching(run.Extraction);
    try {
        run.Check = CheckWithSpice(run.Extraction, run.Switching, spice);
    } catch (const BandwellError& error) {
        // Shown on the page beside the card, which stands without ngspice.
        run.SpiceFailure = error;
    }
    return run;
}

namespace {

// The range of the finite Y values over the chart's curves, with a margin; `empty` is returned
// when there is no usable point or they all have one value.
ShownRange RangeOf(const ChartData& chart, bool logarithmic, ShownRange empty)
{
    // The bounds start inverted, so that with no point at all the test lower < upper fails.
    double lower = std::numeric_limits<double>::infinity(), upper = -lower;
    for (const NamedCurve& curve : chart.Curves)
        for (const PlotPoint& p : curve.Points) {
            if (!std::isfinite(p.Y) || (logarithmic && !(p.Y > 0))) continue;
            lower = std::min(lower, p.Y);
            upper = std::max(upper, p.Y);
        }
    if (!(lower < upper)) return empty;
    // A factor of 2 is an even margin on a logarithmic axis: 1E-12 … 1E-2 becomes 5E-13 … 2E-2.
    // The linear margin is a twentieth of the span, so −1 … 0.4 becomes −1.07 … 0.47.
    if (logarithmic) return {lower / 2, upper * 2};
    const double pad = (upper - lower) / 20;
    return {lower - pad, upper + pad};
}

RealDiodeChartData CurrentVoltageChart(const CircuitModelRun& run)
{
    const CircuitModelExtraction& e = run.Extraction;
    RealDiodeChartData chart;
    chart.Data = {"circuit-model-current-voltage", "V [V]", "I [A]", {{"numerical", {}}, {"ngspice", {}}, {"fit region", {}}}};
    // The current axis is logarithmic, so points that are not positive are left out, here and for
    // ngspice.
    for (std::size_t i = 0; i < e.ForwardBias.size(); ++i)
        if (e.ForwardCurrent[i] > 0) chart.Data.Curves[0].Points.push_back({e.ForwardBias[i], e.ForwardCurrent[i]});
    if (run.Check)
        for (std::size_t i = 0; i < run.Check->Spice.ForwardBias.size(); ++i)
            if (run.Check->Spice.ForwardCurrent[i] > 0)
                chart.Data.Curves[1].Points.push_back({run.Check->Spice.ForwardBias[i], run.Check->Spice.ForwardCurrent[i]});
    // Two points mark the ends of the ideal region; First and Last index the forward sweep's own
    // arrays.
    for (const int i : {e.Forward.First, e.Forward.Last})
        chart.Data.Curves[2].Points.push_back({e.ForwardBias[i], e.ForwardCurrent[i]});
    chart.Left = RangeOf(chart.Data, true, {1e-15, 1.0});
    chart.LeftCurves = 3;
    if (!e.ForwardBias.empty()) chart.Voltages = {0.0, e.ForwardBias.back()};
    return chart;
}

RealDiodeChartData CapacitanceVoltageChart(const CircuitModelRun& run)
{
    const CircuitModelExtraction& e = run.Extraction;
    const CapacitanceVoltageSweep& cv = e.CapacitanceVoltage;
    RealDiodeChartData chart;
    chart.Data = {"circuit-model-capacitance-voltage", "V [V]", "C [pF]",
                  {{"numerical", {}}, {"depletion part", {}}, {"ngspice", {}}}};
    // Above FC·VJ lie the ideal region's points, which served to fit TT and are not part of the
    // depletion curve. VJ is the fitted value while the sweep's low-forward biases were placed
    // with the ideal Vbi, so a smaller VJ drops the last of them. An FC of 0.5 and a VJ of 0.8 V
    // cut at 0.4 V.
    const double top = e.Card.FC * e.Card.VJ;
    for (std::size_t i = 0; i < cv.Bias.size(); ++i) {
        if (cv.Bias[i] > top) continue;
        chart.Data.Curves[0].Points.push_back({cv.Bias[i], units::ToPicofarad(cv.Capacitance[i])});
        chart.Data.Curves[1].Points.push_back({cv.Bias[i], units::ToPicofarad(e.DepletionPart[i])});
    }
    // No cut at `top` here: CheckPlan asks ngspice only for biases up to 0 V.
    if (run.Check)
        for (std::size_t i = 0; i < run.Check->Spice.CapacitanceBias.size(); ++i)
            chart.Data.Curves[2].Points.push_back(
                {run.Check->Spice.CapacitanceBias[i], units::ToPicofarad(run.Check->Spice.Capacitance[i])});
    chart.Left = RangeOf(chart.Data, false, {0.0, 1.0});
    chart.LeftCurves = 3;
    if (!cv.Bias.empty()) chart.Voltages = {cv.Bias.front(), top};
    return chart;
}

RealDiodeChartData SwitchingChart(const CircuitModelRun& run)
{
    RealDiodeChartData chart;
    chart.Data = {"circuit-model-switching", "t [us]", "i [mA]", {{"numerical", {}}, {"ngspice", {}}}};
    // The longer of the two transients sets the time axis, in µs; it stays 0 when neither exists.
    double end = 0.0;
    if (run.Switching.Run)
        for (const TransientSample& s : run.Switching.Run->Samples) {
            chart.Data.Curves[0].Points.push_back({s.Time * 1e6, s.Current * 1e3});
            end = std::max(end, s.Time * 1e6);
        }
    if (run.Check)
        for (std::size_t i = 0; i < run.Check->Spice.Time.size(); ++i) {
            chart.Data.Curves[1].Points.push_back({run.Check->Spice.Time[i] * 1e6, run.Check->Spice.Current[i] * 1e3});
            end = std::max(end, run.Check->Spice.Time[i] * 1e6);
        }
    chart.Left = RangeOf(chart.Data, false, {-1.0, 1.0});
    chart.LeftCurves = 2;
    // The time axis is set like a voltage chart's, from the data's range.
    if (end > 0) chart.Voltages = {-0.05 * end, end};
    return chart;
}

// NaN stands for a figure that could not be had, such as a storage time error without a numerical
// run, and is shown as `noValue`.
std::string ValueText(double value, const std::string& noValue)
{
    return std::isfinite(value) ? FormatNumberText(value) : noValue;
}

}  // namespace

// The order is that of EmptyCircuitModelCharts, so that each chart keeps its place when a run
// replaces the placeholders.
std::vector<RealDiodeChartData> CircuitModelCharts(const CircuitModelRun& run)
{
    return {CurrentVoltageChart(run), CapacitanceVoltageChart(run), SwitchingChart(run)};
}

// The names, axis titles and curve lists repeat those of the three chart functions, and the ranges
// repeat the `empty` ones they pass to RangeOf; change them together.
std::vector<RealDiodeChartData> EmptyCircuitModelCharts()
{
    std::vector<RealDiodeChartData> charts(CircuitModelChartCount);
    charts[0].Data = {"circuit-model-current-voltage", "V [V]", "I [A]", {{"numerical", {}}, {"ngspice", {}}, {"fit region", {}}}};
    charts[0].Left = {1e-15, 1.0};
    charts[1].Data = {"circuit-model-capacitance-voltage", "V [V]", "C [pF]",
                      {{"numerical", {}}, {"depletion part", {}}, {"ngspice", {}}}};
    charts[1].Left = {0.0, 1.0};
    charts[2].Data = {"circuit-model-switching", "t [us]", "i [mA]", {{"numerical", {}}, {"ngspice", {}}}};
    charts[2].Left = {-1.0, 1.0};
    for (std::size_t i = 0; i < charts.size(); ++i) charts[i].LeftCurves = static_cast<int>(charts[i].Data.Curves.size());
    return charts;
}

// Starts from the full set of placeholder rows and fills in what the run has, so the table keeps
// its rows and order whatever failed. A value whose key has no placeholder row is dropped.
std::vector<ShownValue> CircuitModelNumbers(const CircuitModelRun& run, const std::string& noValue)
{
    std::vector<ShownValue> values = CircuitModelPlaceholders(noValue);
    std::vector<ShownValue> card = CircuitModelValues(run.Extraction, run.Check ? &*run.Check : nullptr);
    for (ShownValue& row : values)
        for (const ShownValue& value : card)
            if (value.Key == row.Key) row.Text = value.Text;
    // Comes after the card's values so that these three rows end with the texts set here. Times go
    // from seconds to µs: 2.5E-6 s is shown as 2.5.
    for (ShownValue& row : values) {
        if (row.Key == "numerical_storage_time" && run.Switching.Figures)
            row.Text = ValueText(run.Switching.Figures->StorageTime * 1e6, noValue);
        if (row.Key == "spice_storage_time" && run.Check) row.Text = ValueText(run.Check->Spice.StorageTime * 1e6, noValue);
        if (row.Key == "spice_fit_storage_time_error" && run.Check)
            row.Text = ValueText(run.Check->StorageTimeError, noValue);
    }
    return values;
}

std::vector<ShownValue> CircuitModelPlaceholders(const std::string& text)
{
    // The rows of CircuitModelValues with a breakdown and a check, and the
    // two storage times.
    CircuitModelExtraction any;
    // Any finite BV serves to bring out the breakdown rows; the number is not shown, since each
    // row's text is overwritten below.
    any.Card.BV = 1.0;
    const CircuitModelCheck check;
    std::vector<ShownValue> rows = CircuitModelValues(any, &check);
    rows.push_back({"numerical_storage_time", BANDWELL_TRANSLATABLE("ValueNames", "数値解の蓄積時間 t_s"), "", "us"});
    rows.push_back({"spice_storage_time", BANDWELL_TRANSLATABLE("ValueNames", "ngspice の蓄積時間 t_s"), "", "us"});
    for (ShownValue& row : rows) row.Text = text;
    return rows;
}

std::string CircuitModelValuesFile(const CircuitModelRun& run)
{
    // The file has the table's rows with a dash where there is no value, then the request's
    // dopings and area, which the table lacks. Those are converted from SI units: 1E21 m⁻³ is
    // written as 1E15 cm⁻³.
    std::vector<ShownValue> values = CircuitModelNumbers(run, "—");
    const CircuitModelRequest& r = run.Extraction.Request;
    values.push_back({"donor_density", "", FormatNumberText(units::ToPerCubicCentimetre(r.DonorDensity)), "cm^-3"});
    values.push_back({"acceptor_density", "", FormatNumberText(units::ToPerCubicCentimetre(r.AcceptorDensity)), "cm^-3"});
    values.push_back({"junction_area", "", FormatNumberText(units::TypedSquareMillimetre(r.JunctionArea)), "mm^2"});
    return ValueLines(values);
}
