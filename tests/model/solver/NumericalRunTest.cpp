// The texts the command line writes of the drift–diffusion solution.
#include "NumberText.h"
#include "NumericalRun.h"
#include "SolverFixture.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "every line ends in CRLF";
    return lines;
}

std::vector<double> Numbers(const std::string& row)
{
    std::vector<double> numbers;
    std::stringstream cells(row);
    for (std::string cell; std::getline(cells, cell, ',');) numbers.push_back(std::stod(cell));
    return numbers;
}

class NumericalTables : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        DriftDiffusionInputs inputs = Inputs({1e17, 1e15});
        inputs.LengthP = 100e-6;
        inputs.LengthN = 200e-6;
        inputs.Recombination = RecombinationRegion::OutsideIdealDepletion;
        numerical = new NumericalRun(RunNumerically(inputs, 0.4, true));
        JunctionParameters parameters;
        parameters.DonorDensity = inputs.DonorDensity;
        parameters.AcceptorDensity = inputs.AcceptorDensity;
        parameters.JunctionArea = inputs.JunctionArea;
        parameters.Bias = 0.4;
        physics::ComputeDiffusionPotential(inputs.Constants, parameters);
        run = RunRecordOf(parameters, "9.9");
    }
    static void TearDownTestSuite() { delete numerical; }

    // The head every CSV file of the program has, then the solver's inputs.
    static void ExpectHead(const std::vector<std::string>& lines)
    {
        const std::vector<std::string> chartLines = Lines(CsvText(ChartData{}, run));
        ASSERT_GT(lines.size(), chartLines.size() + 2);
        for (std::size_t i = 0; i + 1 < chartLines.size(); ++i) EXPECT_EQ(lines[i], chartLines[i]);
        const std::size_t own = chartLines.size() - 1;
        EXPECT_EQ(lines[own], "# p side length [um]: 100");
        EXPECT_EQ(lines[own + 1], "# n side length [um]: 200");
        EXPECT_EQ(lines[own + 2], "# recombination: outside the ideal depletion region");
    }

    static inline NumericalRun* numerical = nullptr;
    static inline RunRecord run;
};

TEST_F(NumericalTables, CurrentVoltage)
{
    const std::vector<std::string> lines = Lines(NumericalCurrentVoltageCsv(*numerical, run));
    ExpectHead(lines);
    const std::size_t header = Lines(CsvText(ChartData{}, run)).size() + 2;
    EXPECT_EQ(lines[header], "bias [V],numerical current [A],ideal current [A]");
    ASSERT_EQ(lines.size(), header + 1 + 181);
    const std::vector<double> first = Numbers(lines[header + 1]);
    const std::vector<double> last = Numbers(lines.back());
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0], -1.0);
    EXPECT_NEAR(last[0], 0.8, 1e-15);
    // The numbers read back exactly; the ideal column is the ideal diode of
    // the same short sides (100 µm against Ln = 400 µm, 200 µm against Lp =
    // 300 µm): each side's minority current that of the long diode times
    // coth(W′/L), W′ the side's length less its depletion width at the bias.
    const DriftDiffusionInputs& in = numerical->Inputs;
    const MaterialConstants& c = in.Constants;
    const double holes = c.HoleDiffusionCoefficient / c.HoleDiffusionLength / in.DonorDensity;
    const double electrons = c.ElectronDiffusionCoefficient / c.ElectronDiffusionLength / in.AcceptorDensity;
    for (std::size_t i = 0; i < 181; ++i) {
        const std::vector<double> row = Numbers(lines[header + 1 + i]);
        EXPECT_EQ(row[1], numerical->SweepCurrent[i]);
        const IdealJunction ideal(in, row[0]);
        // From Vbi on the depletion approximation leaves no depletion region.
        const bool depleted = row[0] < ideal.Vbi();
        const double wn = in.LengthN - (depleted ? ideal.results.DepletionWidthN : 0.0);
        const double wp = in.LengthP - (depleted ? ideal.results.DepletionWidthP : 0.0);
        const double shortBase = (holes / std::tanh(wn / c.HoleDiffusionLength) +
                                  electrons / std::tanh(wp / c.ElectronDiffusionLength)) /
                                 (holes + electrons);
        EXPECT_TRUE(WithinRelative(row[2], ideal.ShockleyCurrent() * shortBase, 1e-13)) << lines[header + 1 + i];
    }
}

TEST_F(NumericalTables, ProfilesInTheUnitsOfTheirHeaders)
{
    const std::vector<std::string> lines = Lines(NumericalProfilesCsv(*numerical, run));
    ExpectHead(lines);
    const std::size_t header = Lines(CsvText(ChartData{}, run)).size() + 2;
    EXPECT_EQ(lines[header], "x [um],psi [V],n [cm^-3],p [cm^-3],Ec [eV],Ev [eV],Efn [eV],Efp [eV],"
                             "field [V/cm],rho/q [cm^-3],Jn [A/cm^2],Jp [A/cm^2]");
    const DriftDiffusionSolution& s = numerical->AtBias;
    ASSERT_EQ(lines.size(), header + 1 + s.Position.size());
    const std::vector<double> pContact = Numbers(lines[header + 1]);
    ASSERT_EQ(pContact.size(), 12u);
    EXPECT_DOUBLE_EQ(pContact[0], -100.0);  // µm
    // Holes at the neutral p contact, cm^-3: p − n = Na and n·p = ni².
    const double na = 1e15, ni = 1.08e10;
    EXPECT_TRUE(WithinRelative(pContact[3], na / 2 + std::sqrt(na * na / 4 + ni * ni), 1e-12));
    EXPECT_TRUE(WithinRelative(pContact[7], -0.4, 1e-12));  // Efp at the p contact, eV
    // Jn + Jp in A/cm²: the terminal current over the area in cm².
    const double area = numerical->Inputs.JunctionArea * 1e4;
    for (std::size_t i = header + 1; i < lines.size(); i += 37) {
        const std::vector<double> row = Numbers(lines[i]);
        EXPECT_TRUE(WithinRelative(row[10] + row[11], s.Current / area, 1e-6)) << lines[i];
    }
}

// The field column in V/cm against two other columns of the same file, as a
// reader would check it: E = −dψ/dx of the psi [V] and x [um] columns
// (central differences), and Gauss's law E(x) = E(x₀) + (1/ε)∫ρ dx from the
// p contact with the rho/q [cm^-3] column (trapezoids; within 1 % of the peak
// on the solver's mesh, whose ρ at the junction node averages the two
// dopings).
TEST_F(NumericalTables, FieldColumnAgainstThePotentialAndTheChargeColumns)
{
    const std::vector<std::string> lines = Lines(NumericalProfilesCsv(*numerical, run));
    const std::size_t header = Lines(CsvText(ChartData{}, run)).size() + 2;
    ASSERT_GT(lines.size(), header + 3);
    std::vector<std::vector<double>> rows;
    for (std::size_t i = header + 1; i < lines.size(); ++i) rows.push_back(Numbers(lines[i]));
    constexpr std::size_t x = 0, psi = 1, field = 8, charge = 9;
    double peak = 0.0;  // V/cm
    for (const std::vector<double>& row : rows) peak = std::max(peak, std::fabs(row[field]));
    const MaterialConstants& c = numerical->Inputs.Constants;
    const double epsilon = c.RelativePermittivity * c.VacuumPermittivity;  // F/m

    std::size_t strong = 0;
    double chargeIntegral = 0.0;  // C/m², from the p contact
    double slopeMiss = 0.0, gaussMiss = 0.0;  // the largest differences, V/cm
    std::size_t slopeWorst = 0, gaussWorst = 0;
    for (std::size_t i = 1; i + 1 < rows.size(); ++i) {
        // V/um to V/cm.
        const double slope = (rows[i + 1][psi] - rows[i - 1][psi]) / (rows[i + 1][x] - rows[i - 1][x]) * 1e4;
        if (std::fabs(rows[i][field] + slope) > slopeMiss) {
            slopeMiss = std::fabs(rows[i][field] + slope);
            slopeWorst = i;
        }
        // cm^-3 to m^-3 and um to m.
        chargeIntegral += c.ElementaryCharge * (rows[i][charge] + rows[i - 1][charge]) / 2 * 1e6 *
                          (rows[i][x] - rows[i - 1][x]) * 1e-6;
        const double gauss = rows[0][field] + chargeIntegral / epsilon * 1e-2;  // V/cm
        if (std::fabs(rows[i][field] - gauss) > gaussMiss) {
            gaussMiss = std::fabs(rows[i][field] - gauss);
            gaussWorst = i;
        }
        if (std::fabs(rows[i][field]) > peak / 10) ++strong;
    }
    EXPECT_LE(slopeMiss, 1e-9 * peak) << "−dψ/dx, worst at " << lines[header + 1 + slopeWorst];
    EXPECT_LE(gaussMiss, 0.01 * peak) << "Gauss's law, worst at " << lines[header + 1 + gaussWorst];
    EXPECT_GT(strong, 20u);  // the depletion region is among the nodes compared
    // p on the left: ψ rises towards the n side, E points back to the p side.
    const auto strongest = std::max_element(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return std::fabs(a[field]) < std::fabs(b[field]);
    });
    EXPECT_LT((*strongest)[field], 0.0);
}

TEST(NumericalValues, KeysAndNumberTexts)
{
    NumericalRun run;
    run.AtBias.Current = 1.25e-6;
    run.IdealityFactor = 1.5;
    run.AtBias.Bias = 0.9;
    const std::vector<ShownValue> values = NumericalValues(run);
    ASSERT_EQ(values.size(), 12u);
    EXPECT_EQ(values[0].Key, "numerical_current");
    EXPECT_EQ(values[0].Text, FormatNumberText(1.25e-6));
    EXPECT_EQ(values[0].Unit, "A");
    EXPECT_EQ(values[1].Key, "ideality_factor");
    EXPECT_EQ(values[1].Text, FormatNumberText(1.5));
    EXPECT_EQ(values[2].Key, "numerical_bias");
    EXPECT_EQ(values[2].Text, FormatNumberText(0.9));
    EXPECT_EQ(values[2].Unit, "V");
    // Then the models of the solution, the textbook's here.
    const char* models[] = {"models",
                            "electron_lifetime",
                            "hole_lifetime",
                            "electron_mobility_n_side",
                            "hole_mobility_n_side",
                            "electron_mobility_p_side",
                            "hole_mobility_p_side",
                            "ionised_donor_fraction",
                            "ionised_acceptor_fraction"};
    for (std::size_t i = 0; i < std::size(models); ++i) EXPECT_EQ(values[3 + i].Key, models[i]);
    EXPECT_EQ(values[3].Text, "textbook");
    EXPECT_EQ(values[10].Text, FormatNumberText(1.0));
}

// Under reverse bias there is no ideality factor to give.
TEST(NumericalValues, NoIdealityWithoutForwardCurrent)
{
    const NumericalRun run = RunNumerically(Inputs({1e15, 1e15}), -0.5, false);
    EXPECT_TRUE(std::isnan(run.IdealityFactor));
    EXPECT_TRUE(run.SweepBias.empty());
    EXPECT_EQ(NumericalValues(run)[1].Text, "NAN");
}

}  // namespace
