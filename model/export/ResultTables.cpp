#include "ResultTables.h"

#include "BandwellError.h"
#include "NumberText.h"
#include "Translatable.h"

#include <charconv>
#include <system_error>

namespace {

struct ValueRow {
    const char* Key;
    const char* Name;
    TextId Field;
    const char* Unit;
};

// The window's own headings name the numbers; the inputs are marked as such
// because the echoes carry the same headings.
constexpr ValueRow FieldRows[] = {
    {"donor_density_input", BANDWELL_TRANSLATABLE("ValueNames", "ドナー密度（入力）"), TextId::EditDonorDensity, "cm^-3"},
    {"acceptor_density_input", BANDWELL_TRANSLATABLE("ValueNames", "アクセプタ密度（入力）"), TextId::EditAcceptorDensity, "cm^-3"},
    {"junction_area_input", BANDWELL_TRANSLATABLE("ValueNames", "接合面積（入力）"), TextId::EditJunctionArea, "mm^2"},
    {"bias_input", BANDWELL_TRANSLATABLE("ValueNames", "印加電圧（入力）"), TextId::EditBias, "V"},
    {"donor_density", BANDWELL_TRANSLATABLE("ValueNames", "ドナー密度"), TextId::LabelDonorDensity, "cm^-3"},
    {"acceptor_density", BANDWELL_TRANSLATABLE("ValueNames", "アクセプタ密度"), TextId::LabelAcceptorDensity, "cm^-3"},
    {"junction_area", BANDWELL_TRANSLATABLE("ValueNames", "接合面積"), TextId::LabelJunctionArea, "mm^2"},
    {"bias", BANDWELL_TRANSLATABLE("ValueNames", "印加電圧"), TextId::LabelBias, "V"},
    {"diffusion_potential", BANDWELL_TRANSLATABLE("ValueNames", "拡散電位"), TextId::LabelDiffusionPotential, "V"},
    {"diffusion_current_n", BANDWELL_TRANSLATABLE("ValueNames", "拡散電流 p型Si (x=-xp)"), TextId::LabelDiffusionCurrentN, "A"},
    {"diffusion_current_p", BANDWELL_TRANSLATABLE("ValueNames", "拡散電流 n型Si (x=xn)"), TextId::LabelDiffusionCurrentP, "A"},
};

struct ChartHeading {
    const char* FileStem;
    const char* XQuantity;
    const char* YQuantity;
};

ChartHeading HeadingOf(Chart chart)
{
    switch (chart) {
    case Chart::IV: return {"current-voltage", "V [V]", "I [A]"};
    case Chart::LnIV: return {"current-voltage-log", "|V| [V]", "|I| [A]"};
    case Chart::EnergyBand: return {"band-diagram", "x [um]", "E [eV]"};
    case Chart::Voltage: return {"potential", "x [um]", "potential [V]"};
    }
    throw BandwellError("Unknown chart");
}

// A field quoted when it holds the separator, a quote or a line break.
std::string CsvField(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// Tabs and line breaks inside a cell would split it; blanks keep it whole.
std::string TsvField(std::string text)
{
    for (char& c : text)
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    return text;
}

}  // namespace

std::vector<ShownValue> MainWindowValues(CalculationWindow& window)
{
    std::vector<ShownValue> values;
    for (const ValueRow& row : FieldRows)
        values.push_back({row.Key, row.Name, window.Field(row.Field).Text(), row.Unit});
    const ChartSeries& operatingPoint = window.Series(Chart::IV, 1);
    const std::string current =
        operatingPoint.Count() > 0 ? FormatNumberText(operatingPoint.At(0).Y) : FormatIntegerText(0);
    values.push_back({"total_current", BANDWELL_TRANSLATABLE("ValueNames", "電流"), current, "A"});
    return values;
}

std::string ValueLines(const std::vector<ShownValue>& values)
{
    std::string text;
    for (const ShownValue& v : values) text += v.Key + '\t' + v.Text + '\n';
    return text;
}

std::string ValueTable(const std::vector<ShownValue>& values)
{
    std::string text;
    for (const ShownValue& v : values) text += v.Name + '\t' + v.Text + '\t' + v.Unit + '\n';
    return text;
}

ChartData MainChartData(CalculationWindow& window, Chart chart)
{
    const ChartHeading heading = HeadingOf(chart);
    ChartData data{heading.FileStem, heading.XQuantity, heading.YQuantity, {}};
    for (int index = 0; index < ChartSeriesSet::SeriesCount(chart); ++index) {
        const ChartSeries& series = window.Series(chart, index);
        NamedCurve curve{CurveName(chart, index), {}};
        curve.Points.reserve(series.Count());
        for (std::size_t i = 0; i < series.Count(); ++i) curve.Points.push_back(series.At(i));
        data.Curves.push_back(std::move(curve));
    }
    return data;
}

std::vector<ChartData> MainChartsData(CalculationWindow& window)
{
    std::vector<ChartData> charts;
    for (Chart chart : AllCharts)
        charts.push_back(MainChartData(window, chart));
    return charts;
}

RunRecord RunRecordOf(const JunctionParameters& p, const std::string& version)
{
    return {p.DonorDensity * 1e-6, p.AcceptorDensity * 1e-6, p.JunctionArea * 1e6, p.Bias, p.DiffusionPotential,
            version};
}

std::string ShortestNumberText(double value)
{
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc()) throw BandwellError("Number text too long");
    return std::string(buffer, end);
}

std::string CsvText(const ChartData& chart, const RunRecord& run)
{
    const std::string eol = "\r\n";
    std::string text = "\xEF\xBB\xBF";
    text += "# Bandwell " + run.Version + eol;
    text += "# donor density [cm^-3]: " + ShortestNumberText(run.DonorDensity) + eol;
    text += "# acceptor density [cm^-3]: " + ShortestNumberText(run.AcceptorDensity) + eol;
    text += "# junction area [mm^2]: " + ShortestNumberText(run.JunctionArea) + eol;
    text += "# bias [V]: " + ShortestNumberText(run.Bias) + eol;
    text += "# diffusion potential [V]: " + ShortestNumberText(run.DiffusionPotential) + eol;
    text += "series," + CsvField(chart.XQuantity) + ',' + CsvField(chart.YQuantity) + eol;
    for (const NamedCurve& curve : chart.Curves) {
        const std::string name = CsvField(curve.Name);
        for (const PlotPoint& p : curve.Points)
            text += name + ',' + ShortestNumberText(p.X) + ',' + ShortestNumberText(p.Y) + eol;
    }
    return text;
}

std::string TsvText(const ChartData& chart)
{
    std::string text = "series\t" + TsvField(chart.XQuantity) + '\t' + TsvField(chart.YQuantity) + '\n';
    for (const NamedCurve& curve : chart.Curves) {
        const std::string name = TsvField(curve.Name);
        for (const PlotPoint& p : curve.Points)
            text += name + '\t' + ShortestNumberText(p.X) + '\t' + ShortestNumberText(p.Y) + '\n';
    }
    return text;
}
