// The short-circuit current against what the light gives: with no
// recombination in the bulk and contacts that take no minority carriers,
// every absorbed photon is one electron of current; with the ideal ohmic
// contacts a thin lit emitter on a thick base still collects nearly all.
#include "DriftDiffusionSolver.h"
#include "LightFixture.h"
#include "SolarCell.h"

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

}  // namespace
