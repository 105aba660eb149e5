// The solar cell's curve and figures against the diode's analytic truths:
// superposition of the dark curve and the photocurrent in low injection,
// V_oc from the dark curve's own Is and n, the rise of V_oc with the light,
// and the sanity ranges of a textbook silicon cell.
#include "CurrentVoltage.h"
#include "DriftDiffusionSolver.h"
#include "DriftDiffusionSweep.h"
#include "LightFixture.h"
#include "SolarCell.h"

#include <cstdio>

namespace {

struct CellCase {
    const char* name;
    DriftDiffusionInputs dark;
    LitSide side;
    friend void PrintTo(const CellCase& c, std::ostream* os) { *os << c.name; }
};

// Lit p side 1E18, 0.3 µm; n base 1E16, 200 µm.
// Lit n side 1E18, 0.5 µm; p base 1E16, 200 µm.
DriftDiffusionInputs TextbookCell() { return Cell(1e18, 1e16, 200, 0.5); }

class LitCell : public testing::TestWithParam<CellCase> {};

TEST_P(LitCell, LightCurveIsTheDarkCurveLessTheShortCircuitCurrent)
{
    const SolarCellRun run = RunSolarCell(GetParam().dark, Material::Silicon, Sun(1, GetParam().side));
    const double isc = run.Numerical.ShortCircuitCurrent;
    ASSERT_GT(isc, 0);
    for (std::size_t i = 0; i < run.Bias.size(); ++i) {
        if (run.Bias[i] > 0.9 * run.Numerical.OpenCircuitVoltage) break;
        EXPECT_NEAR(run.LightCurrent[i], run.DarkCurrent[i] - isc, 0.01 * isc) << "at " << run.Bias[i] << " V";
    }
}

// n and Is from the dark current 10 mV either side of V_oc:
// n = ΔV/(Vt·Δln I), Is = I/exp(V/(n·Vt)); then V_oc = n·Vt·ln(I_sc/Is + 1).
TEST_P(LitCell, OpenCircuitVoltageFromTheDarkDiode)
{
    const DriftDiffusionInputs& dark = GetParam().dark;
    const SolarCellRun run = RunSolarCell(dark, Material::Silicon, Sun(1, GetParam().side));
    const double voc = run.Numerical.OpenCircuitVoltage;
    const std::vector<double> biases{voc - 0.01, voc + 0.01};
    const std::vector<double> currents = SweepCurrents(dark, biases);
    const double vt = physics::ThermalVoltage(dark.Constants);
    const double n = (biases[1] - biases[0]) / (vt * std::log(currents[1] / currents[0]));
    const double is = currents[0] / std::exp(biases[0] / (n * vt));
    EXPECT_TRUE(Within(voc, n * vt * std::log(run.Numerical.ShortCircuitCurrent / is + 1), 0.01));
}

// In low injection I_sc grows with the light and V_oc by n·Vt·ln 10 per decade, n ≈ 1.
TEST_P(LitCell, OpenCircuitVoltageRisesByVtLn10PerDecadeOfSuns)
{
    const DriftDiffusionInputs& dark = GetParam().dark;
    const SolarCellRun one = RunSolarCell(dark, Material::Silicon, Sun(0.1, GetParam().side));
    const SolarCellRun ten = RunSolarCell(dark, Material::Silicon, Sun(1, GetParam().side));
    const double vt = physics::ThermalVoltage(dark.Constants);
    EXPECT_TRUE(Within(ten.Numerical.OpenCircuitVoltage - one.Numerical.OpenCircuitVoltage, vt * std::log(10.0), 0.05));
    EXPECT_TRUE(Within(ten.Numerical.ShortCircuitCurrent, 10 * one.Numerical.ShortCircuitCurrent, 0.01));
}

INSTANTIATE_TEST_SUITE_P(Light, LitCell,
                         testing::Values(CellCase{"p emitter on an n base", PEmitterCell(), LitSide::P},
                                         CellCase{"textbook cell", TextbookCell(), LitSide::N}));

// The sanity ranges of a silicon cell: J_sc 30 … 42 mA/cm², V_oc
// 0.55 … 0.72 V, FF 0.75 … 0.86, and an efficiency below silicon's
// detailed-balance limit of about 33 %. The ideal diode's figures stand
// beside them, its photocurrent at most what the cell absorbs.
TEST(TextbookCell, FiguresWithinTheRangesOfSiliconCells)
{
    const DriftDiffusionInputs dark = TextbookCell();
    const Illumination light = Sun(1, LitSide::N);
    const SolarCellRun run = RunSolarCell(dark, Material::Silicon, light);
    const SolarFigures& f = run.Numerical;
    const double density = f.ShortCircuitCurrent / dark.JunctionArea * 0.1;  // A/m² → mA/cm²
    EXPECT_GE(density, 30);
    EXPECT_LE(density, 42);
    EXPECT_GE(f.OpenCircuitVoltage, 0.55);
    EXPECT_LE(f.OpenCircuitVoltage, 0.72);
    EXPECT_GE(f.FillFactor, 0.75);
    EXPECT_LE(f.FillFactor, 0.86);
    EXPECT_GT(f.Efficiency, 0);
    EXPECT_LT(f.Efficiency, 0.33);
    EXPECT_LE(run.Ideal.ShortCircuitCurrent, AbsorbedCurrent(dark, light));
    EXPECT_LT(run.Ideal.Efficiency, 0.33);
    // The maximum power point lies between 0 and V_oc and gives FF·V_oc·I_sc.
    EXPECT_GT(f.MaxPowerVoltage, 0);
    EXPECT_LT(f.MaxPowerVoltage, f.OpenCircuitVoltage);
    std::printf("textbook cell: J_sc %.3f mA/cm², V_oc %.4f V, FF %.4f, efficiency %.3f %%; ideal: J_sc %.3f, V_oc %.4f, "
                "FF %.4f, efficiency %.3f %%\n",
                density, f.OpenCircuitVoltage, f.FillFactor, f.Efficiency * 100,
                run.Ideal.ShortCircuitCurrent / dark.JunctionArea * 0.1, run.Ideal.OpenCircuitVoltage,
                run.Ideal.FillFactor, run.Ideal.Efficiency * 100);
}

}  // namespace
