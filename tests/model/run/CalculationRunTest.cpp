#include "BandwellError.h"
#include "JunctionFixture.h"
#include "MemoryWindow.h"
#include "NumberText.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Points = std::vector<std::pair<double, double>>;

Points PointsOf(const ChartSeries& s)
{
    Points points;
    for (std::size_t i = 0; i < s.Count(); ++i) points.emplace_back(s.At(i).X, s.At(i).Y);
    return points;
}

// Every text and every point the window shows.
struct Snapshot {
    std::map<TextId, std::string> texts;
    std::vector<Points> series;
    bool operator==(const Snapshot&) const = default;
};

Snapshot Take(const MemoryWindow& w)
{
    Snapshot s;
    for (const auto& [id, field] : w.fields) s.texts[id] = field.Text();
    for (Chart chart : AllCharts)
        for (int i = 0; i < ChartSeriesSet::SeriesCount(chart); ++i) s.series.push_back(PointsOf(w.series.At(chart, i)));
    return s;
}

const ChartSeries& SeriesOf(const MemoryWindow& w, Chart chart, int index) { return w.series.At(chart, index); }

double Value(const MemoryWindow& w, TextId id) { return ParseNumberText(w.Text(id)); }

}  // namespace

TEST(CalculationRun, DefaultInputs)
{
    MemoryWindow w;
    JunctionModel model;
    RunCalculation(w, model);

    EXPECT_EQ(w.writes, (std::vector<std::string>{
                            "EditDonorDensity", "LabelDonorDensity", "EditAcceptorDensity", "LabelAcceptorDensity",
                            "EditJunctionArea", "LabelJunctionArea", "LabelDiffusionPotential", "LabelBias",
                            "EditBias", "LabelDiffusionCurrentN", "LabelDiffusionCurrentP"}));
    EXPECT_EQ(w.Text(TextId::EditDonorDensity), "1E15");
    EXPECT_EQ(w.Text(TextId::LabelAcceptorDensity), "1E15");
    EXPECT_EQ(w.Text(TextId::LabelJunctionArea), "1");
    EXPECT_EQ(w.Text(TextId::LabelBias), "-1");
    EXPECT_EQ(w.Text(TextId::LabelDiffusionPotential), FormatNumberText(model.Parameters.DiffusionPotential));
    EXPECT_TRUE(Near(Value(w, TextId::LabelDiffusionPotential), 0.5915006));
    EXPECT_TRUE(Near(Value(w, TextId::LabelDiffusionCurrentN), -1.401430e-13));
    EXPECT_TRUE(Near(Value(w, TextId::LabelDiffusionCurrentP), -9.342864e-14));

    EXPECT_EQ(model.Parameters.DonorDensity, 1e21);
    EXPECT_EQ(model.Parameters.JunctionArea, 1e-6);
    EXPECT_EQ(SeriesOf(w, Chart::IV, 0).Count() + SeriesOf(w, Chart::IV, 2).Count(), 1592u);
    ASSERT_EQ(SeriesOf(w, Chart::IV, 1).Count(), 1u);
    EXPECT_EQ(SeriesOf(w, Chart::IV, 1).At(0).X, -1.0);
    EXPECT_TRUE(Near(SeriesOf(w, Chart::IV, 1).At(0).Y, -2.335716e-13));
    ASSERT_EQ(SeriesOf(w, Chart::LnIV, 1).Count(), 1u);
    EXPECT_EQ(SeriesOf(w, Chart::LnIV, 1).At(0).X, 1.0);
    EXPECT_TRUE(Near(SeriesOf(w, Chart::LnIV, 1).At(0).Y, 2.335716e-13));

    const ChartSeries& potential = SeriesOf(w, Chart::Voltage, 0);
    ASSERT_EQ(potential.Count(), 6001u);
    EXPECT_NEAR(potential.At(0).X, -3.0, 1e-12);
    EXPECT_NEAR(potential.At(6000).X, 3.0, 1e-12);
    EXPECT_TRUE(Near(potential.At(0).Y, -1.591501));
    EXPECT_EQ(SeriesOf(w, Chart::EnergyBand, 0).Count(), 6001u);
    EXPECT_TRUE(Near(SeriesOf(w, Chart::EnergyBand, 0).At(6000).Y, 0.2653683));
    EXPECT_TRUE(Near(SeriesOf(w, Chart::EnergyBand, 1).At(0).Y, 0.7368689));

    const Points fermiN = PointsOf(SeriesOf(w, Chart::EnergyBand, 2));
    const Points fermiP = PointsOf(SeriesOf(w, Chart::EnergyBand, 3));
    ASSERT_EQ(fermiN.size(), 2u);
    ASSERT_EQ(fermiP.size(), 2u);
    EXPECT_NEAR(fermiN[0].first, 1.023, 1e-9);
    EXPECT_NEAR(fermiN[1].first, 3.0, 1e-9);
    EXPECT_EQ(fermiN[0].second, 0.0);
    EXPECT_NEAR(fermiP[0].first, -3.0, 1e-9);
    EXPECT_NEAR(fermiP[1].first, -1.024, 1e-9);
    EXPECT_EQ(fermiP[1].second, 1.0);
}

// Which branch each sweep point takes around 0 V, decided on the stored voltage.
TEST(CalculationRun, SweepRoutingAroundZero)
{
    MemoryWindow w;
    JunctionModel model;
    RunCalculation(w, model);

    const ChartSeries& linearForward = SeriesOf(w, Chart::IV, 0);
    const ChartSeries& linearReverse = SeriesOf(w, Chart::IV, 2);
    const ChartSeries& logForward = SeriesOf(w, Chart::LnIV, 0);
    const ChartSeries& logReverse = SeriesOf(w, Chart::LnIV, 2);
    // Point 999 lies at -1.0000000000000009e-3 V in double arithmetic:
    // reverse branch. Point 1000 (0 V) is linear only; 1001 is forward on both.
    ASSERT_LT(model.Sweep.SweepVoltage.at(999), -0.001);
    EXPECT_EQ(linearReverse.Count(), 1000u);
    EXPECT_EQ(logReverse.Count(), 1000u);
    EXPECT_EQ(linearForward.Count(), 592u);
    EXPECT_EQ(logForward.Count(), 591u);
    EXPECT_EQ(linearForward.At(0).X, model.Sweep.SweepVoltage.at(1000));
    EXPECT_EQ(logForward.At(0).X, model.Sweep.SweepVoltage.at(1001));
    EXPECT_EQ(linearReverse.At(999).X, model.Sweep.SweepVoltage.at(999));

    // The reverse branch arrives in decreasing |V| and is stored ascending.
    EXPECT_EQ(logReverse.At(0).X, std::fabs(model.Sweep.SweepVoltage.at(999)));
    EXPECT_EQ(logReverse.At(999).X, 1.0);
    EXPECT_EQ(logReverse.At(999).Y, std::fabs(model.Sweep.SweepCurrent.at(0)));
    for (std::size_t i = 1; i < logReverse.Count(); ++i) ASSERT_LT(logReverse.At(i - 1).X, logReverse.At(i).X);
    for (std::size_t i = 0; i < logForward.Count(); ++i) ASSERT_GT(logForward.At(i).Y, 0.0);
}

struct OperatingPointCase {
    const char* bias;
    const char* shown;
    bool onLogChart;
    friend void PrintTo(const OperatingPointCase& c, std::ostream* os) { *os << '"' << c.bias << '"'; }
};

class OperatingPointMark : public testing::TestWithParam<OperatingPointCase> {};

TEST_P(OperatingPointMark, OnTheChartsByItsBias)
{
    MemoryWindow w;
    JunctionModel model;
    w.SetInputs("1E15", "1E15", "1", GetParam().bias);
    RunCalculation(w, model);
    EXPECT_EQ(w.Text(TextId::LabelBias), GetParam().shown);
    EXPECT_EQ(w.Text(TextId::EditBias), GetParam().shown);

    const double bias = ParseNumberText(GetParam().shown);
    const ChartSeries& linear = SeriesOf(w, Chart::IV, 1);
    ASSERT_EQ(linear.Count(), 1u);
    EXPECT_EQ(linear.At(0).X, bias);
    EXPECT_EQ(linear.At(0).Y, model.Results.TotalCurrent);
    const ChartSeries& logarithmic = SeriesOf(w, Chart::LnIV, 1);
    ASSERT_EQ(logarithmic.Count(), GetParam().onLogChart ? 1u : 0u);
    if (GetParam().onLogChart) {
        EXPECT_EQ(logarithmic.At(0).X, std::fabs(bias));
        EXPECT_EQ(logarithmic.At(0).Y, std::fabs(model.Results.TotalCurrent));
    }
}

INSTANTIATE_TEST_SUITE_P(CalculationRun, OperatingPointMark,
                         testing::Values(OperatingPointCase{"0", "0", false}, OperatingPointCase{"-0", "0", false},
                                         OperatingPointCase{"0.0009", "0.0009", false},
                                         OperatingPointCase{"-0.0009", "-0.0009", false},
                                         OperatingPointCase{"0.001", "0.001", true},
                                         OperatingPointCase{"-0.001", "-0.001", true},
                                         OperatingPointCase{"0.7", "0.59", true},
                                         OperatingPointCase{"-7", "-1", true}));

TEST(CalculationRun, ZeroBiasShowsZeroCurrents)
{
    MemoryWindow w;
    JunctionModel model;
    w.SetInputs("1E15", "1E15", "1", "0");
    RunCalculation(w, model);
    EXPECT_EQ(w.Text(TextId::LabelDiffusionCurrentN), "0");
    EXPECT_EQ(w.Text(TextId::LabelDiffusionCurrentP), "0");
}

TEST(CalculationRun, SecondPressLeavesTheSame)
{
    const char* inputs[][4] = {{"1E15", "1E15", "1", "-1"},
                               {"5.5E14", "3.3E17", "2.5", "0.3"},
                               {"1E18", "1E14", "100", "5"},
                               {"123456789012345", "1e14", ".", "0.001"}};
    for (const auto& in : inputs) {
        MemoryWindow w;
        JunctionModel model;
        w.SetInputs(in[0], in[1], in[2], in[3]);
        RunCalculation(w, model);
        const Snapshot first = Take(w);
        const JunctionParameters parameters = model.Parameters;
        RunCalculation(w, model);
        EXPECT_TRUE(Take(w) == first) << in[0] << " " << in[1] << " " << in[2] << " " << in[3];
        EXPECT_EQ(model.Parameters.DonorDensity, parameters.DonorDensity);
        EXPECT_EQ(model.Parameters.AcceptorDensity, parameters.AcceptorDensity);
    }
}

TEST(CalculationRun, DensityBelowOneE15EchoesTheValueUsed)
{
    MemoryWindow w;
    JunctionModel model;
    w.SetInputs("5.5E14", "1E15", "1", "-1");
    RunCalculation(w, model);
    EXPECT_EQ(w.Text(TextId::EditDonorDensity), "5.5E14");
    EXPECT_EQ(w.Text(TextId::LabelDonorDensity), "5.5E14");
    EXPECT_EQ(model.Parameters.DonorDensity, 5.5e14 * 1e6);
}

struct FailureCase {
    const char* name;
    int badField;  // 0 donor, 1 acceptor, 2 area, 3 bias
    std::vector<TextId> rewritten;
    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

class FailedRun : public testing::TestWithParam<FailureCase> {};

// A run stops at the first bad text and leaves exactly what it wrote before.
TEST_P(FailedRun, LeavesOnlyTheEarlierWrites)
{
    MemoryWindow w;
    JunctionModel model;
    w.SetInputs("3E17", "2E16", "5", "0.2");
    RunCalculation(w, model);

    std::string inputs[4] = {"2E15", "4E15", "7", "-0.5"};
    inputs[GetParam().badField] = "1,5x";
    w.SetInputs(inputs[0], inputs[1], inputs[2], inputs[3]);
    const Snapshot before = Take(w);
    w.writes.clear();

    try {
        RunCalculation(w, model);
        FAIL() << "the run accepted a bad text";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'1,5x' is not a valid floating point value");
    }

    const Snapshot after = Take(w);
    EXPECT_EQ(after.series, before.series);
    for (const auto& [id, text] : before.texts) {
        const bool rewritten = std::find(GetParam().rewritten.begin(), GetParam().rewritten.end(), id) !=
                               GetParam().rewritten.end();
        if (!rewritten) {
            EXPECT_EQ(after.texts.at(id), text) << static_cast<int>(id);
        }
    }
    std::vector<std::string> expectedWrites;
    for (TextId id : GetParam().rewritten) expectedWrites.push_back(w.fields.at(id).Name());
    EXPECT_EQ(w.writes, expectedWrites);
    const TextId editIds[] = {TextId::EditDonorDensity, TextId::EditAcceptorDensity, TextId::EditJunctionArea,
                              TextId::EditBias};
    EXPECT_EQ(after.texts.at(editIds[GetParam().badField]), "1,5x");
}

INSTANTIATE_TEST_SUITE_P(
    CalculationRun, FailedRun,
    testing::Values(FailureCase{"Donor", 0, {}},
                    FailureCase{"Acceptor", 1, {TextId::EditDonorDensity, TextId::LabelDonorDensity}},
                    FailureCase{"Area", 2,
                                {TextId::EditDonorDensity, TextId::LabelDonorDensity, TextId::EditAcceptorDensity,
                                 TextId::LabelAcceptorDensity}},
                    FailureCase{"Bias", 3,
                                {TextId::EditDonorDensity, TextId::LabelDonorDensity, TextId::EditAcceptorDensity,
                                 TextId::LabelAcceptorDensity, TextId::EditJunctionArea, TextId::LabelJunctionArea,
                                 TextId::LabelDiffusionPotential}}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST(CalculationRun, ResetRestoresTextsAndEmptiesEverySeries)
{
    MemoryWindow w;
    const Snapshot fresh = Take(w);
    JunctionModel model;
    w.SetInputs("2E16", "3E17", "4", "0.3");
    RunCalculation(w, model);
    ResetWindow(w);
    EXPECT_TRUE(Take(w) == fresh);
    EXPECT_EQ(w.Text(TextId::EditDonorDensity), "1E15");
    EXPECT_EQ(w.Text(TextId::EditJunctionArea), "1");
    EXPECT_EQ(w.Text(TextId::EditBias), "-1");
    EXPECT_EQ(w.Text(TextId::LabelDiffusionCurrentP), "0");
    // The model keeps its last results.
    EXPECT_EQ(model.Profile.Potential.size(), 6001u);
}

TEST(CalculationRun, WindowWithoutASeriesReportsAnError)
{
    class MissingSeries : public MemoryWindow {
    public:
        ChartSeries& Series(Chart chart, int index) override
        {
            return MemoryWindow::Series(chart, chart == Chart::Voltage ? index + 1 : index);
        }
    } w;
    JunctionModel model;
    EXPECT_THROW(RunCalculation(w, model), BandwellError);
}

// Without a window the same intake and stages leave the texts a window shows
// after the same press, clamped echoes included, and the same model.
TEST(CalculationRun, PlainTextsMatchTheWindow)
{
    const InputTexts cases[] = {
        DefaultInputTexts(),
        {"1E20", "-5", "1E9", "7"},
        {"5.5E14", " 2e17 ", "0.37", "0"},
        {"1E15", "1E15", "1", "0.001"},
    };
    for (const InputTexts& typed : cases) {
        MemoryWindow w;
        w.SetInputs(typed.Donor, typed.Acceptor, typed.Area, typed.Bias);
        JunctionModel windowModel;
        RunCalculation(w, windowModel);
        JunctionModel plainModel;
        const RunTexts texts = CalculateTexts(typed, plainModel);
        EXPECT_EQ(texts.size(), w.fields.size());
        for (const auto& [id, field] : w.fields) EXPECT_EQ(texts.at(id), field.Text()) << field.Name();
        EXPECT_EQ(plainModel.Results.TotalCurrent, SeriesOf(w, Curve::IvOperatingPoint).At(0).Y);
        EXPECT_EQ(plainModel.Profile.Potential, windowModel.Profile.Potential);
        EXPECT_EQ(plainModel.Sweep.SweepCurrent, windowModel.Sweep.SweepCurrent);
    }
    JunctionModel model;
    EXPECT_THROW(CalculateTexts({"1E15", "1E15", "one", "0"}, model), EConvertError);
}

// Which inputs a press brought into their ranges, in the order it reads
// them: rewritten by every press, a press that stops at a bad text listing
// those it read before it stopped; the bias with the Vbi its limit lies below.
struct ClampCase {
    const char* Name;
    std::vector<std::string> Inputs;  // donor, acceptor, area, bias
    std::vector<TextId> Clamped;
    bool Stops;
    friend void PrintTo(const ClampCase& c, std::ostream* os) { *os << c.Name; }
};

class ClampedInputs : public testing::TestWithParam<ClampCase> {};

TEST_P(ClampedInputs, ListedInTheOrderRead)
{
    const ClampCase& c = GetParam();
    MemoryWindow w;
    JunctionModel model;
    // An earlier press that clamped every input: its list does not stay.
    w.SetInputs("1E30", "1", "1000", "-9");
    RunCalculation(w, model);
    ASSERT_EQ(model.Clamps.size(), 4u);

    w.SetInputs(c.Inputs[0], c.Inputs[1], c.Inputs[2], c.Inputs[3]);
    if (c.Stops)
        EXPECT_THROW(RunCalculation(w, model), EConvertError);
    else
        RunCalculation(w, model);
    std::vector<TextId> clamped;
    for (const ClampedInput& input : model.Clamps) clamped.push_back(input.Input);
    EXPECT_EQ(clamped, c.Clamped);
    for (const ClampedInput& input : model.Clamps) {
        const std::string typed = c.Inputs[static_cast<std::size_t>(input.Input)];
        EXPECT_EQ(input.Clamp.Typed, typed);
        // The value used is the one its field now shows.
        EXPECT_EQ(input.Clamp.Used, ParseNumberText(w.Text(input.Input)));
        if (input.Input == TextId::EditBias && input.Clamp.Reason == ClampReason::AboveBiasLimit) {
            EXPECT_EQ(input.DiffusionPotential, model.Parameters.DiffusionPotential);
            EXPECT_LT(input.Clamp.Used, input.DiffusionPotential);
            EXPECT_GT(input.Clamp.Used, input.DiffusionPotential - 0.01);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    CalculationRun, ClampedInputs,
    testing::Values(ClampCase{"none", {"1E15", "1E15", "1", "-1"}, {}, false},
                    ClampCase{"bias above the limit", {"1E15", "1E15", "1", "0.6"}, {TextId::EditBias}, false},
                    ClampCase{"donor above the range", {"1E25", "1E15", "1", "0.3"}, {TextId::EditDonorDensity}, false},
                    ClampCase{"acceptor and area",
                              {"1E15", "1E13", "0.01", "0"},
                              {TextId::EditAcceptorDensity, TextId::EditJunctionArea},
                              false},
                    ClampCase{"stopped at the area", {"1E25", "1E15", "abc", "0.3"}, {TextId::EditDonorDensity}, true},
                    ClampCase{"stopped at the bias", {"1E25", "1", "5", "x"},
                              {TextId::EditDonorDensity, TextId::EditAcceptorDensity}, true}));
