// numerical-values.txt: the real junction's numbers as the window shows them,
// then the inputs and switches they were solved for, in display units.
#include "RealDiodeValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

struct ValuesCase {
    const char* name;
    double donor, acceptor, area, bias;  // SI: m^-3, m^2, V
    double lengthP, lengthN;             // m
    RecombinationRegion recombination;
    double current, idealCurrent, ideality, width, peakField;  // A, A, -, m, V/m
    std::vector<std::string> lines;                            // the whole file, line by line
    std::vector<ShownValue> notes = {};                        // the notes shown beside the numbers
    friend void PrintTo(const ValuesCase& c, std::ostream* os) { *os << c.name; }
};

class RealDiodeValuesFileTest : public testing::TestWithParam<ValuesCase> {};

RealDiodeResult ResultOf(const ValuesCase& c)
{
    RealDiodeResult r;
    r.Request.Parameters.DonorDensity = c.donor;
    r.Request.Parameters.AcceptorDensity = c.acceptor;
    r.Request.Parameters.JunctionArea = c.area;
    r.Request.Parameters.Bias = c.bias;
    r.Inputs.LengthP = c.lengthP;
    r.Inputs.LengthN = c.lengthN;
    r.Inputs.Recombination = c.recombination;
    r.AtBias.Current = c.current;
    r.IdealCurrentAtBias = c.idealCurrent;
    r.IdealityFactor = c.ideality;
    r.DepletionWidth = c.width;
    r.PeakField = c.peakField;
    return r;
}

TEST_P(RealDiodeValuesFileTest, NumbersThenWhatTheyWereSolvedFor)
{
    const ValuesCase& c = GetParam();
    EXPECT_EQ(LinesOf(RealDiodeValuesFile(ResultOf(c), c.notes)), c.lines);
}

// Currents of 2^-15 and 2^-16 A make the ratio exactly 2; densities in cm^-3
// are the SI ones over 1e6, areas in mm^2 times 1e6, lengths and widths in µm
// (written "um") times 1e6, fields in V/cm over 100. Numbers are written as
// the window writes them, with 15 significant digits: "0.45", "1E15", "3.0517578125E-5".
INSTANTIATE_TEST_SUITE_P(
    RealDiodeValues, RealDiodeValuesFileTest,
    testing::Values(
        ValuesCase{"ForwardWithoutDepletionRecombination", 1e22, 1e24, 2.5e-6, 0.45, 2e-3, 1.5e-3,
                   RecombinationRegion::OutsideIdealDepletion, std::ldexp(1.0, -15), std::ldexp(1.0, -16), 1.25,
                   0.4e-6, 2.5e6,
                   {"numerical_current\t3.0517578125E-5\tA", "ideal_current\t1.52587890625E-5\tA",
                    "current_ratio\t2\t", "ideality_factor\t1.25\t", "numerical_depletion_width\t0.4\tum",
                    "peak_field\t25000\tV/cm", "donor_density\t1E16\tcm^-3", "acceptor_density\t1E18\tcm^-3",
                    "junction_area\t2.5\tmm^2", "bias\t0.45\tV", "length_p\t2000\tum", "length_n\t1500\tum",
                    "depletion_recombination\toff\t", "models\ttextbook\t"}},
        // At 0 V neither the ratio nor the ideality factor has a meaning.
        ValuesCase{"ZeroBiasWithRecombinationEverywhere", 1e21, 1e21, 1e-6, 0.0, 5e-4, 2.5e-4,
                   RecombinationRegion::Everywhere, 0.0, 0.0, std::nan(""), 1e-6, -1e5,
                   {"numerical_current\t0\tA", "ideal_current\t0\tA", "current_ratio\t—\t", "ideality_factor\t—\t",
                    "numerical_depletion_width\t1\tum", "peak_field\t-1000\tV/cm",
                    "donor_density\t1E15\tcm^-3", "acceptor_density\t1E15\tcm^-3",
                    "junction_area\t1\tmm^2", "bias\t0\tV", "length_p\t500\tum", "length_n\t250\tum",
                    "depletion_recombination\ton\t", "models\ttextbook\t"}},
        // A note on the result follows what it was solved for, as shown.
        ValuesCase{"ReachThroughNoteLast", 1e21, 1e21, 1e-6, 0.0, 5e-4, 2.5e-4,
                   RecombinationRegion::Everywhere, 0.0, 0.0, std::nan(""), 1e-6, -1e5,
                   {"numerical_current\t0\tA", "ideal_current\t0\tA", "current_ratio\t—\t", "ideality_factor\t—\t",
                    "numerical_depletion_width\t1\tum", "peak_field\t-1000\tV/cm",
                    "donor_density\t1E15\tcm^-3", "acceptor_density\t1E15\tcm^-3",
                    "junction_area\t1\tmm^2", "bias\t0\tV", "length_p\t500\tum", "length_n\t250\tum",
                    "depletion_recombination\ton\t", "models\ttextbook\t",
                    "note_reach_through\tThe n side is punched through\t"},
                   {{"note_reach_through", "Note", "The n side is punched through", ""}}}),
    [](const testing::TestParamInfo<ValuesCase>& info) { return std::string(info.param.name); });

// With physical models the file names them and gives their values of the
// neutral regions, before the notes.
TEST(RealDiodeValuesFile, ListsThePhysicalModelsInForce)
{
    RealDiodeResult r;
    r.Inputs = LongJunction(MaterialConstants{}, 1e24, 1e21, 1e-6, Material::Silicon, PhysicalModels(Material::Silicon));
    r.Request.Parameters.DonorDensity = r.Inputs.DonorDensity;
    r.Request.Parameters.AcceptorDensity = r.Inputs.AcceptorDensity;
    const std::vector<std::string> lines =
        LinesOf(RealDiodeValuesFile(r, {{"note_reach_through", "Note", "punched through", ""}}));
    const auto at = [&lines](const std::string& key) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].rfind(key + "\t", 0) == 0) return static_cast<int>(i);
        return -1;
    };
    ASSERT_GE(at("models"), 0);
    EXPECT_EQ(lines[static_cast<std::size_t>(at("models"))],
              "models\t" + ModelsText(PhysicalModels(Material::Silicon), Material::Silicon) + "\t");
    for (const char* key : {"electron_lifetime", "hole_lifetime", "electron_mobility_n_side", "hole_mobility_p_side",
                            "ionised_donor_fraction", "ionised_acceptor_fraction"})
        EXPECT_GT(at(key), at("models")) << key;
    EXPECT_EQ(at("note_reach_through"), static_cast<int>(lines.size()) - 1);
}

}  // namespace
