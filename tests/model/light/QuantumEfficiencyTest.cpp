// The quantum efficiencies: the back-solves against full solves, their
// bounds from the absorbed light, zero below the gap, and IQE → 1 where
// every pair is collected.
#include "DriftDiffusionSolver.h"
#include "LightFixture.h"
#include "SolarCell.h"

namespace {

// Lit p side 1E18, 0.3 µm; n base 1E16, 200 µm; a reflectance of 0.1.

TEST(QuantumEfficiency, BackSolvesAgreeWithFullSolves)
{
    const DriftDiffusionInputs dark = PEmitterCell();
    DriftDiffusionSolver atShortCircuit(dark);
    const std::vector<double> wavelengths{400e-9, 700e-9, 1000e-9};
    const std::vector<QuantumEfficiency> eqe =
        DifferentialQuantumEfficiencies(atShortCircuit, dark.Constants, Material::Silicon, LitSide::P, 0.1, wavelengths);
    for (std::size_t i = 0; i < wavelengths.size(); ++i) {
        const Illumination light = Monochromatic(wavelengths[i] * 1e9, 10, LitSide::P, 0.1);
        DriftDiffusionSolver lit(LitInputs(dark, Material::Silicon, light));
        const double photons = PhotonBeams(light, Material::Silicon, 1.12)[0].Flux / 0.9 * dark.JunctionArea;
        const double full = -lit.Current() / (dark.Constants.ElementaryCharge * photons);
        EXPECT_TRUE(Within(eqe[i].External, full, 0.01)) << wavelengths[i] * 1e9 << " nm";
    }
}

struct QuantumCase {
    const char* name;
    Material material;
    double bandGap;
    friend void PrintTo(const QuantumCase& c, std::ostream* os) { *os << c.name; }
};

class QuantumBounds : public testing::TestWithParam<QuantumCase> {};

// EQE ≤ (1 − R)(1 − e^{−αW}) at every wavelength from 300 nm to past the
// edge, and 0 where the table has no absorption left.
TEST_P(QuantumBounds, NeverAboveTheAbsorbedFraction)
{
    DriftDiffusionInputs dark = PEmitterCell();
    dark.Constants.BandGap = GetParam().bandGap;
    DriftDiffusionSolver solver(dark);
    const std::vector<double> wavelengths = QuantumEfficiencyWavelengths(GetParam().material, GetParam().bandGap);
    ASSERT_EQ(wavelengths.size(), 100u);
    EXPECT_DOUBLE_EQ(wavelengths.front(), 300e-9);
    EXPECT_GT(wavelengths.back(), PhotonEnergy(1.0) / GetParam().bandGap);
    const auto eqe = DifferentialQuantumEfficiencies(solver, dark.Constants, GetParam().material, LitSide::P, 0.2, wavelengths);
    for (const QuantumEfficiency& q : eqe) {
        const double alpha = AbsorptionCoefficient(GetParam().material, GetParam().bandGap, q.Wavelength);
        const double bound = 0.8 * -std::expm1(-alpha * (dark.LengthP + dark.LengthN));
        EXPECT_DOUBLE_EQ(q.Absorbed, bound);
        EXPECT_LE(q.External, bound * (1 + 1e-9)) << q.Wavelength * 1e9 << " nm";
        EXPECT_GE(q.External, 0) << q.Wavelength * 1e9 << " nm";
        if (alpha == 0) {
            EXPECT_EQ(q.External, 0) << q.Wavelength * 1e9 << " nm";
        }
    }
    EXPECT_GT(eqe[50].External, 0.3);
}

INSTANTIATE_TEST_SUITE_P(Light, QuantumBounds,
                         testing::Values(QuantumCase{"silicon", Material::Silicon, 1.12},
                                         QuantumCase{"gallium arsenide's absorption", Material::GalliumArsenide, 1.424}));

// Past the silicon table's end (1450 nm) the light is below the gap: no
// pairs, no current.
TEST(QuantumEfficiency, ZeroPastTheTable)
{
    const DriftDiffusionInputs dark = PEmitterCell();
    DriftDiffusionSolver solver(dark);
    const auto eqe = DifferentialQuantumEfficiencies(solver, dark.Constants, Material::Silicon, LitSide::P, 0, {1500e-9});
    EXPECT_EQ(eqe[0].External, 0);
    EXPECT_EQ(eqe[0].Absorbed, 0);
}

// Lifetimes of 1 m diffusion length, a depletion region of about 11 µm
// (1E14 on both sides) and contacts without surface recombination: every
// absorbed pair is collected, IQE = 1 within 1 %.
TEST(QuantumEfficiency, InternalIsOneWhereEveryPairIsCollected)
{
    DriftDiffusionInputs dark = WithoutBulkRecombination(Cell(1e14, 1e14, 6, 20));
    dark.SurfaceRecombinationP = dark.SurfaceRecombinationN = 0;
    DriftDiffusionSolver solver(dark);
    for (const QuantumEfficiency& q : DifferentialQuantumEfficiencies(solver, dark.Constants, Material::Silicon,
                                                                      LitSide::P, 0.1, {350e-9, 600e-9, 900e-9}))
        EXPECT_NEAR(q.Internal, 1, 0.01) << q.Wavelength * 1e9 << " nm";
}

}  // namespace
