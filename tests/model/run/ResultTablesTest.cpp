#include "MemoryWindow.h"
#include "NumberText.h"
#include "ProcessLocaleGuard.h"
#include "RegionCaptions.h"
#include "ResultTables.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <limits>
#include <sstream>

namespace {

double ReadDouble(const std::string& text)
{
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(error, std::errc()) << text;
    EXPECT_EQ(end, text.data() + text.size()) << text;
    return value;
}

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    if (!text.empty() && text.back() == separator) parts.emplace_back();
    return parts;
}

// A CSV file read back the way a spreadsheet or a script reads it.
struct ReadCsv {
    std::vector<std::string> comments;
    std::vector<std::string> header;
    std::vector<std::string> names;
    std::vector<PlotPoint> points;
};

ReadCsv ParseCsv(std::string text)
{
    ReadCsv csv;
    EXPECT_EQ(text.substr(0, 3), "\xEF\xBB\xBF");
    text.erase(0, 3);
    EXPECT_TRUE(text.size() >= 2 && text.substr(text.size() - 2) == "\r\n");
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        // The rest without CR LF: a failure, and the end of the text read
        // (going on would start again at npos + 2).
        if (end == std::string::npos) {
            ADD_FAILURE() << "a line without CR LF: " << text.substr(start);
            break;
        }
        const std::string line = text.substr(start, end - start);
        EXPECT_EQ(line.find('\n'), std::string::npos) << "a bare LF inside: " << line;
        start = end + 2;
        if (line.starts_with("#")) {
            EXPECT_TRUE(csv.header.empty()) << "comment after the header row";
            csv.comments.push_back(line);
            continue;
        }
        const std::vector<std::string> cells = Split(line, ',');
        EXPECT_EQ(cells.size(), 3u) << line;
        if (cells.size() != 3) continue;
        if (csv.header.empty()) {
            csv.header = cells;
            continue;
        }
        csv.names.push_back(cells[0]);
        csv.points.push_back({ReadDouble(cells[1]), ReadDouble(cells[2])});
    }
    return csv;
}

struct JunctionInputs {
    const char* label;
    const char* donor;
    const char* acceptor;
    const char* area;
    const char* bias;
};

class CsvRoundTrip : public ::testing::TestWithParam<JunctionInputs> {};

// Every point of every series comes back as the same double, under the
// curve's name, in the chart's order of curves and points.
TEST_P(CsvRoundTrip, ReadsBackEveryPointOfEveryChartExactly)
{
    const JunctionInputs in = GetParam();
    MemoryWindow window;
    window.SetInputs(in.donor, in.acceptor, in.area, in.bias);
    JunctionModel model;
    RunCalculation(window, model);
    const RunRecord run = RunRecordOf(model.Parameters, "9.8");

    for (Chart chart : AllCharts) {
        SCOPED_TRACE(static_cast<int>(chart));
        const ReadCsv csv = ParseCsv(CsvText(MainChartData(window, chart), run));
        std::vector<std::string> names;
        std::vector<PlotPoint> points;
        for (int index = 0; index < ChartSeriesSet::SeriesCount(chart); ++index) {
            const ChartSeries& series = window.Series(chart, index);
            for (std::size_t i = 0; i < series.Count(); ++i) {
                names.push_back(CurveName(chart, index));
                points.push_back(series.At(i));
            }
        }
        ASSERT_EQ(csv.points.size(), points.size());
        EXPECT_EQ(csv.names, names);
        for (std::size_t i = 0; i < points.size(); ++i) {
            ASSERT_EQ(csv.points[i].X, points[i].X) << i;
            ASSERT_EQ(csv.points[i].Y, points[i].Y) << i;
        }
        ASSERT_EQ(csv.header.size(), 3u);
        EXPECT_EQ(csv.header[0], "series");

        // The comment block names the inputs as used and the version.
        ASSERT_EQ(csv.comments.size(), 6u);
        EXPECT_EQ(csv.comments[0], "# Bandwell 9.8");
        const double recorded[] = {model.Parameters.DonorDensity / 1e6, model.Parameters.AcceptorDensity / 1e6,
                                   model.Parameters.JunctionArea / 1e-6, model.Parameters.Bias,
                                   model.Parameters.DiffusionPotential};
        for (int i = 0; i < 5; ++i) {
            const std::string& line = csv.comments[i + 1];
            const double value = ReadDouble(line.substr(line.rfind(' ') + 1));
            EXPECT_NEAR(value, recorded[i], std::fabs(recorded[i]) * 1e-15) << line;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Junctions, CsvRoundTrip,
                         ::testing::Values(JunctionInputs{"defaults", "1E15", "1E15", "1", "-1"},
                                           JunctionInputs{"one_sided", "1E18", "1E14", "2.5", "0.3"},
                                           JunctionInputs{"fractional_density", "5.5E14", "3.3E17", "0.37", "0.25"}),
                         [](const auto& info) { return std::string(info.param.label); });

struct CsvFieldCase {
    const char* label;
    const char* text;    // a curve's name and an axis title
    const char* field;   // as it stands in the file
};

class CsvQuoting : public ::testing::TestWithParam<CsvFieldCase> {};

// A name or title is quoted when it holds a comma, a quote or a line break,
// with its quotes doubled; any other stays as it is.
TEST_P(CsvQuoting, QuotesNamesAndTitlesThatWouldSplitACellOrARow)
{
    const CsvFieldCase c = GetParam();
    const ChartData chart{"c", "x [m]", c.text, {{c.text, {{1.5, -2.0}}}}};
    const std::string text = CsvText(chart, {});
    EXPECT_NE(text.find(std::string("\r\nseries,x [m],") + c.field + "\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find(std::string("\r\n") + c.field + ",1.5,-2\r\n"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Fields, CsvQuoting,
    ::testing::Values(CsvFieldCase{"plain", "Fermi level n", "Fermi level n"},
                      CsvFieldCase{"comma", "y, scaled [1]", "\"y, scaled [1]\""},
                      CsvFieldCase{"quote", "pinned \"a\"", "\"pinned \"\"a\"\"\""},
                      CsvFieldCase{"quote_and_comma", "pinned \"a\", b", "\"pinned \"\"a\"\", b\""},
                      CsvFieldCase{"line_feed", "two\nlines", "\"two\nlines\""},
                      CsvFieldCase{"carriage_return_line_feed", "two\r\nlines", "\"two\r\nlines\""}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(TsvText, OneTabSeparatedRowPerPointUnderAHeaderRow)
{
    MemoryWindow window;
    JunctionModel model;
    RunCalculation(window, model);
    const ChartData chart = MainChartData(window, Chart::EnergyBand);
    const std::vector<std::string> lines = Split(TsvText(chart), '\n');
    std::size_t points = 0;
    for (const NamedCurve& curve : chart.Curves) points += curve.Points.size();
    ASSERT_EQ(lines.size(), points + 2);  // header row, points, and the empty rest after the last "\n"
    EXPECT_EQ(lines.front(), "series\tx [um]\tE [eV]");
    EXPECT_EQ(lines.back(), "");
    const std::vector<std::string> last = Split(lines[lines.size() - 2], '\t');
    ASSERT_EQ(last.size(), 3u);
    EXPECT_EQ(last[0], "Fermi level p");
    EXPECT_EQ(ReadDouble(last[2]), -model.Parameters.Bias);
}

TEST(MainChartData, NamesEachChartsFileAndCurves)
{
    MemoryWindow window;
    const std::vector<ChartData> charts = MainChartsData(window);
    ASSERT_EQ(charts.size(), 4u);
    const char* stems[] = {"current-voltage", "current-voltage-log", "band-diagram", "potential"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(charts[i].FileStem, stems[i]);
        ASSERT_EQ(charts[i].Curves.size(), static_cast<std::size_t>(ChartSeriesSet::SeriesCount(AllCharts[i])));
        for (const NamedCurve& curve : charts[i].Curves) EXPECT_TRUE(curve.Points.empty());
    }
    EXPECT_EQ(charts[2].Curves[3].Name, "Fermi level p");
}

TEST(ShortestNumberText, ReadsBackToTheSameDoubleWithAPointWhateverTheLocale)
{
    // A locale with a decimal comma must not change the text.
    const ProcessLocaleGuard german("de_DE.UTF-8");
    ASSERT_TRUE(german.Taken()) << "the locale de_DE.UTF-8 is not installed (scripts/setup.sh generates it)";
    ASSERT_EQ(std::strtod("0,5", nullptr), 0.5) << "the locale did not take effect";
    const double values[] = {0.1, 2.0 / 3.0, -2.335716e-13, 1e15, 0.59, 5e-324, 1.7976931348623157e308, -0.0, 3.0};
    for (double value : values) {
        const std::string text = ShortestNumberText(value);
        EXPECT_EQ(text.find(','), std::string::npos) << text;
        const double back = ReadDouble(text);
        EXPECT_EQ(back, value) << text;
        EXPECT_EQ(std::signbit(back), std::signbit(value)) << text;
    }
    EXPECT_EQ(ShortestNumberText(0.1), "0.1");
}

class MainWindowValuesTest : public ::testing::Test {
protected:
    static std::vector<std::string> Keys(const std::vector<ShownValue>& values)
    {
        std::vector<std::string> keys;
        for (const ShownValue& v : values) keys.push_back(v.Key);
        return keys;
    }
    MemoryWindow window;
    JunctionModel model;
};

TEST_F(MainWindowValuesTest, ListsTheWindowsTextsInTheCommandLineOrder)
{
    window.SetInputs("5.5E14", "2E18", "250", "5");
    RunCalculation(window, model);
    const std::vector<ShownValue> values = MainWindowValues(window, Material::Silicon);
    EXPECT_EQ(Keys(values), (std::vector<std::string>{
                                "donor_density_input", "acceptor_density_input", "junction_area_input", "bias_input",
                                "donor_density", "acceptor_density", "junction_area", "bias", "diffusion_potential",
                                "diffusion_current_n", "diffusion_current_p", "total_current"}));
    const TextId fields[] = {TextId::EditDonorDensity,        TextId::EditAcceptorDensity,
                             TextId::EditJunctionArea,        TextId::EditBias,
                             TextId::LabelDonorDensity,       TextId::LabelAcceptorDensity,
                             TextId::LabelJunctionArea,       TextId::LabelBias,
                             TextId::LabelDiffusionPotential, TextId::LabelDiffusionCurrentN,
                             TextId::LabelDiffusionCurrentP};
    for (std::size_t i = 0; i < std::size(fields); ++i) EXPECT_EQ(values[i].Text, window.Text(fields[i])) << i;
    EXPECT_EQ(values[1].Text, "1E18");
    EXPECT_EQ(values[6].Text, "100");
    EXPECT_EQ(values[11].Text, FormatNumberText(model.Results.TotalCurrent));
    EXPECT_EQ(values[4].Name, "ドナー密度");
    EXPECT_EQ(values[4].Unit, "cm^-3");
    EXPECT_EQ(values[11].Unit, "A");
}

struct RegionNames {
    Material Kind;
    const char* P;  // the name of diffusion_current_n, the electron current at x = −xp
    const char* N;  // that of diffusion_current_p
};

// Named by its material: gtest would otherwise print its bytes, padding included.
void PrintTo(const RegionNames& c, std::ostream* os) { *os << MaterialKey(c.Kind); }

class RegionValueNames : public testing::TestWithParam<RegionNames> {};

// The two diffusion currents are named by their region and the chosen
// material; silicon keeps the window's own captions.
TEST_P(RegionValueNames, NameTheRegionsOfTheChosenMaterial)
{
    const RegionNames& k = GetParam();
    MemoryWindow window;
    JunctionModel model;
    model.Conditions.Substance = k.Kind;
    RunCalculation(window, model);
    for (const std::vector<ShownValue>& values :
         {MainWindowValues(window, k.Kind), MainWindowValues(CalculateTexts(DefaultInputTexts(), model), 0.0, k.Kind)}) {
        ASSERT_EQ(values.at(9).Key, "diffusion_current_n");
        EXPECT_EQ(values.at(9).Name, k.P);
        ASSERT_EQ(values.at(10).Key, "diffusion_current_p");
        EXPECT_EQ(values.at(10).Name, k.N);
    }
    // The window's captions and the number labels' accessible names say the same.
    const RegionCaptions& captions = RegionCaptionsOf(k.Kind);
    EXPECT_EQ(std::string("拡散電流 ") + captions.P, k.P);
    EXPECT_EQ(std::string("拡散電流 ") + captions.N, k.N);
    EXPECT_EQ(captions.CurrentLabelP, std::string(k.P) + " [A]");
    EXPECT_EQ(captions.CurrentLabelN, std::string(k.N) + " [A]");
}

INSTANTIATE_TEST_SUITE_P(
    Materials, RegionValueNames,
    testing::Values(RegionNames{Material::Silicon, "拡散電流 p型Si (x=-xp)", "拡散電流 n型Si (x=xn)"},
                    RegionNames{Material::Germanium, "拡散電流 p型Ge (x=-xp)", "拡散電流 n型Ge (x=xn)"},
                    RegionNames{Material::GalliumArsenide, "拡散電流 p型GaAs (x=-xp)", "拡散電流 n型GaAs (x=xn)"}));

// The value lines write every unit in ASCII, whichever micro sign it holds.
TEST(AsciiUnit, WritesTheMicroSignAsU)
{
    const std::pair<const char*, const char*> cases[] = {
        {"\u00B5m", "um"}, {"\u03BCm", "um"}, {"cm^-3", "cm^-3"}, {"", ""}, {"\u00B5m\u00B5m", "umum"}, {"V/cm", "V/cm"}};
    for (const auto& [unit, ascii] : cases) EXPECT_EQ(AsciiUnit(unit), ascii) << unit;
}

TEST_F(MainWindowValuesTest, TotalCurrentIsZeroWhileNoOperatingPointIsMarked)
{
    EXPECT_EQ(MainWindowValues(window, Material::Silicon).back().Text, "0");
    RunCalculation(window, model);
    EXPECT_NE(MainWindowValues(window, Material::Silicon).back().Text, "0");
    ResetWindow(window);
    EXPECT_EQ(MainWindowValues(window, Material::Silicon).back().Text, "0");
}

TEST_F(MainWindowValuesTest, LinesCarryKeysOrNamesWithUnits)
{
    const std::vector<ShownValue> values = {{"a_b", "拡散電位", "0,59", "V"}, {"depletion_width", "空乏層幅", "1E-6", ""}};
    EXPECT_EQ(ValueLines(values), "a_b\t0,59\tV\ndepletion_width\t1E-6\t\n");
    EXPECT_EQ(ValueTable(values), "拡散電位\t0,59\tV\n空乏層幅\t1E-6\t\n");
}

}  // namespace
