// The short-circuit current against what the light gives: with no
// recombination in the bulk and contacts that take no minority carriers,
// every absorbed photon is one electron of current; with the ideal ohmic
// contacts a thin lit emitter on a thick base still collects nearly all;
// light makes pairs, so the current is the same at every depth; all of it
// from 300 K down to 77 K.
#include "DriftDiffusionSolver.h"
#include "LightFixture.h"
#include "SolarCell.h"

#include <string>

namespace {

struct LightCase {
    const char* name;
    Illumination light;
    friend void PrintTo(const LightCase& c, std::ostream* os) { *os << c.name; }
};

class PerfectCollection : public testing::TestWithParam<LightCase> {};

// 1E16 on both sides, 20 µm in all: long enough to absorb much of 800 nm,
// thin enough to pass some of 1000 nm.
TEST_P(PerfectCollection, ShortCircuitCurrentIsTheAbsorbedFlux)
{
    DriftDiffusionInputs dark = WithoutBulkRecombination(Cell(1e16, 1e16, 10, 10));
    dark.SurfaceRecombinationP = dark.SurfaceRecombinationN = 0;
    const Illumination& light = GetParam().light;
    DriftDiffusionSolver solver(LitInputs(dark, Material::Silicon, light));
    EXPECT_TRUE(Within(-solver.Current(), AbsorbedCurrent(dark, light), 0.01));
}

INSTANTIATE_TEST_SUITE_P(Light, PerfectCollection,
                         testing::Values(LightCase{"AM1.5G", Sun()}, LightCase{"AM1.5G through the n side", Sun(1, LitSide::N)},
                                         LightCase{"AM1.5G, R 0.3", Sun(1, LitSide::P, 0.3)},
                                         LightCase{"500 nm", Monochromatic(500, 100)},
                                         LightCase{"800 nm", Monochromatic(800, 100, LitSide::N)},
                                         LightCase{"1000 nm", Monochromatic(1000, 100)}));

struct ColdCase {
    double kelvin;
    LitSide side;
    friend void PrintTo(const ColdCase& c, std::ostream* os)
    {
        *os << c.kelvin << " K, lit on the " << (c.side == LitSide::P ? "p" : "n") << " side";
    }
};

class CollectionAtTemperature : public testing::TestWithParam<ColdCase> {
protected:
    // The window's junction (1E15 on both sides) at the case's temperature.
    static DriftDiffusionInputs WindowCell()
    {
        return LongJunction(ConstantsFor({Material::Silicon, GetParam().kelvin}), 1e21, 1e21, 1e-6);
    }
    // Solved at short circuit; Jn + Jp must be the terminal current at every node.
    static double ShortCircuitCurrent(const DriftDiffusionInputs& dark)
    {
        DriftDiffusionSolver solver(LitInputs(dark, Material::Silicon, Sun(1, GetParam().side)));
        const DriftDiffusionSolution s = solver.Solution();
        const double terminal = s.Current / dark.JunctionArea;
        for (std::size_t i = 0; i < s.Position.size(); ++i)
            EXPECT_NEAR(s.ElectronCurrent[i] + s.HoleCurrent[i], terminal, 1e-6 * std::fabs(terminal))
                << "x = " << s.Position[i];
        return -solver.Current();
    }
};

// Down to 77 K, where the dark minority densities are ni²/N ≈ 1e-55 cm^-3
// and the light raises them by e^150: with no recombination in the bulk and
// contacts that take no minority carriers, every absorbed photon is collected.
TEST_P(CollectionAtTemperature, PerfectCollection)
{
    DriftDiffusionInputs dark = WithoutBulkRecombination(WindowCell());
    dark.LengthP = dark.LengthN = 10e-6;
    dark.SurfaceRecombinationP = dark.SurfaceRecombinationN = 0;
    EXPECT_TRUE(Within(ShortCircuitCurrent(dark), AbsorbedCurrent(dark, Sun(1, GetParam().side)), 0.01));
}

// The window's cell itself, ohmic contacts and recombination: it collects
// part of what it absorbs, and no more.
TEST_P(CollectionAtTemperature, OhmicCellCollectsAtMostTheAbsorbedFlux)
{
    const DriftDiffusionInputs dark = WindowCell();
    const double collected = ShortCircuitCurrent(dark);
    EXPECT_GT(collected, 0.0);
    EXPECT_LE(collected, AbsorbedCurrent(dark, Sun(1, GetParam().side)));
}

INSTANTIATE_TEST_SUITE_P(Light, CollectionAtTemperature,
                         testing::Values(ColdCase{77, LitSide::P}, ColdCase{77, LitSide::N}, ColdCase{100, LitSide::P},
                                         ColdCase{100, LitSide::N}, ColdCase{150, LitSide::P},
                                         ColdCase{150, LitSide::N}, ColdCase{300, LitSide::P},
                                         ColdCase{300, LitSide::N}),
                         [](const testing::TestParamInfo<ColdCase>& info) {
                             return std::to_string(static_cast<int>(info.param.kelvin)) + "K_lit_" +
                                    (info.param.side == LitSide::P ? "p" : "n");
                         });

// A 50 nm n⁺ emitter (1E18) lit at 633 nm on a 300 µm p base (1E16), ohmic
// contacts: the emitter absorbs 2 % of the light and loses part of it to
// its contact, the base collects from far within its diffusion length.
TEST(OhmicContacts, ThinEmitterCollectsNearlyAllAt633Nanometres)
{
    const DriftDiffusionInputs dark = Cell(1e18, 1e16, 300, 0.05);
    const Illumination light = Monochromatic(633, 100, LitSide::N);
    DriftDiffusionSolver solver(LitInputs(dark, Material::Silicon, light));
    const double bound = AbsorbedCurrent(dark, light);
    EXPECT_GE(-solver.Current(), 0.97 * bound);
    EXPECT_LE(-solver.Current(), bound);
}

// Each absorbed photon adds an electron and a hole: dJn/dx = −q·(G − R) =
// −dJp/dx, so Jn + Jp is the terminal current density at every node, lit
// from either side, at short circuit and near the maximum power point.
// Light that added electrons alone would change the sum by q·∫G.
TEST(Pairs, TotalCurrentIsTheSameAtEveryDepth)
{
    const DriftDiffusionInputs dark = PEmitterCell();
    for (const LitSide side : {LitSide::P, LitSide::N})
        for (const double bias : {0.0, 0.45}) {
            DriftDiffusionSolver solver(LitInputs(dark, Material::Silicon, Sun(1, side)));
            solver.MoveTo(bias);
            const DriftDiffusionSolution s = solver.Solution();
            const double terminal = s.Current / dark.JunctionArea;
            ASSERT_LT(terminal, 0);
            for (std::size_t i = 0; i < s.Position.size(); ++i)
                ASSERT_NEAR(s.ElectronCurrent[i] + s.HoleCurrent[i], terminal, 1e-6 * std::fabs(terminal))
                    << "lit " << (side == LitSide::P ? "p" : "n") << " side, " << bias << " V, x = " << s.Position[i];
        }
}

}  // namespace
