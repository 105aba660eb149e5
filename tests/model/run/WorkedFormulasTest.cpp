// The worked formulas of a run: the numbers each line puts in, read back
// from its text and worked out again by the textbook formula, give the result
// the line shows, and that result is the one the window and the details show.

#include "CalculationRun.h"
#include "JunctionDetails.h"
#include "NumberText.h"
#include "ResultTables.h"
#include "SeparatorGuard.h"
#include "WholeHundredthJunction.h"
#include "WorkedFormulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

struct RunCase {
    const char* Name;
    InputTexts Inputs;
    CalculationConditions Conditions;
    const char* Separator;
};

std::ostream& operator<<(std::ostream& out, const RunCase& c) { return out << c.Name; }

// The numbers of a line in the order written, read as the window reads them.
std::vector<double> NumbersOf(const std::string& line)
{
    const std::string separator = DecimalSeparator() == "." ? "\\." : DecimalSeparator();
    const std::regex number("-?[0-9]+(?:" + separator + "[0-9]+)?(?:E[+-]?[0-9]+)?");
    std::vector<double> numbers;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), number); it != std::sregex_iterator(); ++it)
        numbers.push_back(ParseNumberText(it->str()));
    return numbers;
}

// What follows the first "= ": the numbers put in, or the result.
std::string AfterEquals(const std::string& line)
{
    const std::size_t at = line.find("= ");
    return at == std::string::npos ? std::string() : line.substr(at + 2);
}

using Formula = std::function<double(const std::vector<double>&)>;

double Square(double x) { return x * x; }

// Each quantity by its textbook formula, from the numbers in the order the
// line writes them, and how many there are.
struct Textbook {
    std::size_t Count;
    Formula Value;
};

const std::map<std::string, Textbook>& TextbookFormulas(bool atReference)
{
    static const std::map<std::string, Textbook> common = {
        {"thermal_voltage", {3, [](const auto& x) { return x[0] * x[1] / x[2]; }}},  // k·T/q
        {"band_gap",  // Eg(300) + α·300²/(300 + β) − α·T²/(T + β)
         {9, [](const auto& x) { return x[0] + x[1] * Square(x[2]) / (x[3] + x[4]) - x[5] * Square(x[6]) / (x[7] + x[8]); }}},
        {"diffusion_potential", {4, [](const auto& x) { return x[0] * std::log(x[1] * x[2] / Square(x[3])); }}},
        {"depletion_width_n",  // √(2·εr·ε0·Na·(Vbi − V)/(q·Nd·(Na + Nd)))
         {10, [](const auto& x) { return std::sqrt(x[0] * x[1] * x[2] * x[3] * (x[4] - x[5]) / (x[6] * x[7] * (x[8] + x[9]))); }}},
        {"depletion_width_p",
         {10, [](const auto& x) { return std::sqrt(x[0] * x[1] * x[2] * x[3] * (x[4] - x[5]) / (x[6] * x[7] * (x[8] + x[9]))); }}},
        {"depletion_width", {2, [](const auto& x) { return x[0] + x[1]; }}},
        {"maximum_field", {5, [](const auto& x) { return x[0] * x[1] * x[2] / (x[3] * x[4]); }}},  // q·Nd·xn/(εr·ε0)
        {"junction_capacitance", {4, [](const auto& x) { return x[0] * x[1] * x[2] / x[3]; }}},  // εr·ε0·A/W
        {"saturation_current",  // A·q·ni²·(Dp/(Lp·Nd) + Dn/(Ln·Na))
         {9, [](const auto& x) { return x[0] * x[1] * Square(x[2]) * (x[3] / (x[4] * x[5]) + x[6] / (x[7] * x[8])); }}},
        {"diffusion_current_n",  // A·q·ni²·D/(L·N)·(exp(q·V/(k·T)) − 1)
         {11, [](const auto& x) { return x[0] * x[1] * Square(x[2]) * x[3] / (x[4] * x[5]) * (std::exp(x[6] * x[7] / (x[8] * x[9])) - x[10]); }}},
        {"diffusion_current_p",
         {11, [](const auto& x) { return x[0] * x[1] * Square(x[2]) * x[3] / (x[4] * x[5]) * (std::exp(x[6] * x[7] / (x[8] * x[9])) - x[10]); }}},
        {"total_current", {2, [](const auto& x) { return x[0] + x[1]; }}},
    };
    static const std::map<std::string, Textbook> atReferenceTemperature = [] {
        auto formulas = common;
        formulas["intrinsic_density"] = {1, [](const auto& x) { return x[0]; }};  // the table's value
        return formulas;
    }();
    static const std::map<std::string, Textbook> atOtherTemperatures = [] {
        auto formulas = common;
        // Away from silicon at 300 K the neutral densities come from charge
        // neutrality, N/2 + √((N/2)² + ni²), and Vbi from them.
        const Formula majority = [](const auto& x) { return x[0] / x[1] + std::sqrt(Square(x[2] / x[3]) + Square(x[4])); };
        formulas["majority_density_n"] = {5, majority};
        formulas["majority_density_p"] = {5, majority};
        formulas["diffusion_potential"] = {7, [](const auto& x) {
                                               return x[0] * (std::asinh(x[1] / (x[2] * x[3])) + std::asinh(x[4] / (x[5] * x[6])));
                                           }};
        // ni(300)·(T/300)^1.5·exp(Eg(300)/(2·kT₀/q) − Eg(T)/(2·kT/q))
        formulas["intrinsic_density"] = {10, [](const auto& x) {
                                             return x[0] * std::pow(x[1] / x[2], x[3]) *
                                                    std::exp(x[4] / (x[5] * x[6]) - x[7] / (x[8] * x[9]));
                                         }};
        return formulas;
    }();
    return atReference ? atReferenceTemperature : atOtherTemperatures;
}

// The constants a line writes besides the run's numbers: their places and values.
const std::map<std::string, std::vector<std::pair<std::size_t, double>>>& WrittenConstants()
{
    static const std::map<std::string, std::vector<std::pair<std::size_t, double>>> constants = {
        {"band_gap", {{2, 300.0}, {3, 300.0}}},
        {"majority_density_n", {{1, 2.0}, {3, 2.0}}},
        {"majority_density_p", {{1, 2.0}, {3, 2.0}}},
        {"depletion_width_n", {{0, 2.0}}},
        {"depletion_width_p", {{0, 2.0}}},
        {"diffusion_current_n", {{10, 1.0}}},
        {"diffusion_current_p", {{10, 1.0}}},
    };
    return constants;
}

testing::AssertionResult Close(double actual, double expected)
{
    // The numbers are put in with the window's fifteen digits; worked out
    // again they meet the result within a few parts in 10^13, exp and the
    // difference Vbi − V amplifying their rounding.
    const double tolerance = 1e-12 * std::fabs(expected);
    if (std::fabs(actual - expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " worked out again, " << expected << " shown";
}

class WorkedFormulasTest : public testing::TestWithParam<RunCase> {};

TEST_P(WorkedFormulasTest, NumbersWorkedOutAgainGiveTheResult)
{
    const RunCase& run = GetParam();
    const SeparatorGuard separator(run.Separator);
    JunctionModel model;
    model.Conditions = run.Conditions;
    const RunTexts texts = CalculateTexts(run.Inputs, model);
    const CompletedRun completed = SnapshotOf(model);
    const std::vector<WorkedFormula> formulas = WorkedFormulas(completed);

    const bool atReference = run.Conditions.Temperature == 300.0;
    std::vector<std::string> keys;
    for (const WorkedFormula& formula : formulas) keys.push_back(formula.Key);
    std::vector<std::string> expectedKeys = {"thermal_voltage", "intrinsic_density", "diffusion_potential",
                                             "depletion_width_n", "depletion_width_p", "depletion_width",
                                             "maximum_field", "junction_capacitance", "saturation_current",
                                             "diffusion_current_n", "diffusion_current_p", "total_current"};
    if (!atReference) {
        // The cases away from 300 K are also the ones away from the table's
        // silicon: Eg(T), then the neutral densities before Vbi.
        expectedKeys.insert(expectedKeys.begin() + 2, {"majority_density_n", "majority_density_p"});
        expectedKeys.insert(expectedKeys.begin() + 1, "band_gap");
    }
    ASSERT_EQ(keys, expectedKeys);

    // What the window and the details show of the same run.
    std::map<std::string, std::string> shown;
    for (const ShownValue& value : MainWindowValues(texts, model.Results.TotalCurrent, run.Conditions.Substance)) shown[value.Key] = value.Text;
    for (const ShownValue& value : JunctionDetailValues(completed, "∞")) shown[value.Key] = value.Text;

    for (const WorkedFormula& formula : formulas) {
        SCOPED_TRACE(formula.Key + ": " + formula.Substituted + " " + formula.Result);
        EXPECT_EQ(formula.Substituted.substr(0, formula.Substituted.find(" = ")),
                  formula.Formula.substr(0, formula.Formula.find(" = ")));
        const Textbook& textbook = TextbookFormulas(atReference).at(formula.Key);
        const std::vector<double> in = NumbersOf(AfterEquals(formula.Substituted));
        ASSERT_EQ(in.size(), textbook.Count);
        if (WrittenConstants().count(formula.Key)) {
            for (const auto& [place, value] : WrittenConstants().at(formula.Key)) EXPECT_EQ(in[place], value);
        }

        // The result as written: SI first, then, where it has one, the window's text.
        const std::string result = AfterEquals(formula.Result);
        if (result.starts_with("∞")) {
            EXPECT_EQ(formula.Key, "junction_capacitance");
            EXPECT_EQ(textbook.Value(in), HUGE_VAL);  // εr·ε0·A/0
            EXPECT_EQ(shown.at(formula.Key), "∞");
            continue;
        }
        const std::vector<double> out = NumbersOf(result.substr(0, result.find(' ')));
        ASSERT_EQ(out.size(), 1u);
        const double worked = textbook.Value(in);
        if (out[0] == 0.0) {
            EXPECT_EQ(worked, 0.0);  // no bias, no current; no depletion region, no field
        } else {
            EXPECT_TRUE(Close(worked, out[0]));
        }
        const std::size_t second = result.find(" = ");
        if (second != std::string::npos) {
            const std::string display = result.substr(second + 3);
            EXPECT_EQ(display.substr(0, display.find(' ')), shown.at(formula.Key));
        } else if (shown.count(formula.Key)) {
            EXPECT_EQ(result.substr(0, result.find(' ')), shown.at(formula.Key));
        }
    }
}

RunCase WholeHundredth()
{
    const std::optional<double> donor = DonorForWholeHundredthVbi();
    return {"bias at Vbi, no depletion region",
            {donor ? FormatNumberText(*donor) : "1E15", "1E15", "1", "1"},
            {},
            "."};
}

INSTANTIATE_TEST_SUITE_P(
    Runs, WorkedFormulasTest,
    testing::Values(RunCase{"defaults", DefaultInputTexts(), {}, "."},
                    RunCase{"forward p+n junction", {"1E15", "1E18", "2.5", "0.5"}, {}, "."},
                    RunCase{"no bias", {"3E16", "1E15", "1", "0"}, {}, "."},
                    RunCase{"decimal comma", {"2E17", "5E14", "0,3", "0,2"}, {}, ","},
                    RunCase{"silicon at 77 K", {"1E15", "1E15", "1", "0.3"}, {Material::Silicon, 77.0}, "."},
                    RunCase{"germanium at 350 K", {"1E16", "1E17", "1", "0.1"}, {Material::Germanium, 350.0}, "."},
                    RunCase{"gallium arsenide at 500 K", {"1E18", "1E18", "10", "-0.5"},
                            {Material::GalliumArsenide, 500.0}, "."},
                    WholeHundredth()),
    [](const testing::TestParamInfo<RunCase>& info) {
        std::string name = info.param.Name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

}  // namespace
