/*
 * Turns the breakdown results into named text values for display and into two CSV texts, one for
 * the sweep's curve and one for the doping series. Quantities arrive in SI units and are converted
 * here, just before they become text, so a new entry needs its own conversion. Both CSV texts
 * start with the same run header from Head and pass their numbers through Row, which sets the
 * separator and line end.
 */
#include "BreakdownValues.h"

#include "NumberText.h"
#include "Translatable.h"

namespace {

const std::string Eol = "\r\n";
constexpr double FieldPerVPerCm = 100.0;  // V/m per V/cm

// The byte-order mark and the "#" block of the run as the chart files start.
std::string Head(const RunRecord& run)
{
    // An empty chart gives a text with the run's block and no points. The cut at the last
    // "series," drops the column line; searching from the end keeps a "series," within the run's
    // block from cutting it short.
    const std::string chartFile = CsvText(ChartData{}, run);
    return chartFile.substr(0, chartFile.rfind("series,"));
}

std::string Row(std::initializer_list<double> values)
{
    std::string row;
    for (double v : values) {
        if (!row.empty()) row += ',';
        row += ShortestNumberText(v);
    }
    return row + Eol;
}

}  // namespace

std::vector<ShownValue> BreakdownValues(const BreakdownAnalysis& analysis)
{
    const BreakdownResult& r = analysis.Result;
    // The coefficient goes from V/K to mV/K, so 0.02 becomes 20, and fields from V/m to V/cm, so
    // 3e7 becomes 3e5.
    std::vector<ShownValue> values{
        {"breakdown_voltage", "降伏電圧", FormatNumberText(r.BreakdownVoltage), "V"},
        {"ionisation_breakdown_voltage", "電離積分の降伏電圧", FormatNumberText(r.IonisationBreakdownVoltage), "V"},
        {"breakdown_mechanism", "降伏の機構", MechanismKey(r.Mechanism), ""},
        {"breakdown_temperature_coefficient", "降伏電圧の温度係数", FormatNumberText(analysis.TemperatureCoefficient * 1e3), "mV/K"},
        {"peak_field_at_breakdown", "降伏時の最大電界", FormatNumberText(r.PeakFieldAtBreakdown / FieldPerVPerCm), "V/cm"},
        {"ideal_breakdown_voltage", "理想降伏電圧", FormatNumberText(r.IdealBreakdownVoltage), "V"},
        {"critical_field", "臨界電界", FormatNumberText(r.CriticalField / FieldPerVPerCm), "V/cm"},
    };
    if (r.ReachThrough)
        values.push_back({"note_breakdown_reach_through", BANDWELL_TRANSLATABLE("ValueNames", "注記"),
                          BANDWELL_TRANSLATABLE("Notes", "降伏電圧では空乏層が接触まで届いています（リーチスルー降伏）: "
                                                         "手で決めた長さが降伏時の空乏層幅より短く、降伏電圧はその長さで決まります。"),
                          ""});
    return values;
}

std::string BreakdownCsv(const BreakdownResult& result, const RunRecord& run)
{
    std::string text = Head(run) + "# p side length [um]: " + ShortestNumberText(result.LengthP * 1e6) + Eol +
                       "# n side length [um]: " + ShortestNumberText(result.LengthN * 1e6) + Eol +
                       "reverse voltage [V],current [A],multiplication,peak field [V/cm]" + Eol;
    // The order here must match the column line above; the ionisation and tunnelling currents of a
    // point are not written.
    for (const BreakdownPoint& p : result.Curve)
        text += Row({p.ReverseVoltage, p.Current, p.Multiplication, p.PeakField / FieldPerVPerCm});
    return text;
}

std::string BreakdownDopingCsv(const std::vector<DopingBreakdown>& points, const RunRecord& run)
{
    std::string text = Head(run) + "doping [cm^-3],numerical BV [V],ideal BV [V],empirical BV [V]" + Eol;
    // m^-3 to cm^-3: 1e22 becomes 1e16.
    for (const DopingBreakdown& p : points) text += Row({p.Doping / 1e6, p.Numerical, p.Ideal, p.Empirical});
    return text;
}
