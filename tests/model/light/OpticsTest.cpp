// The optical tables as their sources give them, the generation they make
// and the light that cannot be.
#include "LightFixture.h"
#include "LightGeneration.h"
#include "OpticalTable.h"
#include "ProcessLocaleGuard.h"

#include <numeric>

namespace {

// The published checks of data/optics/SOURCES.md: the spectrum integrates to
// 1000.37 W/m², and α at grid rows (Green 2008: 600, 800, 1000 nm) and
// between rows (GaAs at 800 nm, Ge at 1500 nm, within their neighbours).
TEST(OpticalTables, AsTheSourcesGiveThem)
{
    EXPECT_NEAR(IncidentPower(Sun()), 1000.37, 0.01);
    EXPECT_NEAR(IncidentPower(Sun(2.5)), 2.5 * 1000.37, 0.03);
    const struct {
        Material material;
        double nanometres;
        double low, high;  // cm^-1
    } rows[] = {{Material::Silicon, 600, 4175, 4175},          {Material::Silicon, 800, 850, 850},
                {Material::Silicon, 1000, 64, 64},              {Material::GalliumArsenide, 800, 1.144e4, 1.234e4},
                {Material::Germanium, 1500, 4.49e3, 4.79e3},   {Material::GalliumArsenide, 950, 0, 0}};
    for (const auto& r : rows) {
        const double alpha = AbsorptionCoefficient(r.material, MaterialRecordOf(r.material).BandGap, r.nanometres * 1e-9) / 100;
        EXPECT_GE(alpha, r.low * (1 - 1e-12)) << MaterialKey(r.material) << " at " << r.nanometres << " nm";
        EXPECT_LE(alpha, r.high * (1 + 1e-12)) << MaterialKey(r.material) << " at " << r.nanometres << " nm";
    }
}

// The tables read "." as the decimal point under a locale that writes ","
// (the program takes the desktop's locale for its numbers).
TEST(OpticalTables, ReadTheSameUnderACommaLocale)
{
    const ProcessLocaleGuard german("de_DE.UTF-8");
    ASSERT_TRUE(german.Taken());
    const OpticalTable table = ParseOpticalTable("wavelength_nm,alpha_per_cm\n250.5,1.842e+06\n260,2.5\n", 1);
    ASSERT_EQ(table.Value.size(), 2u);
    EXPECT_DOUBLE_EQ(table.Wavelength[0], 250.5e-9);
    EXPECT_DOUBLE_EQ(table.Value[0], 1.842e6);
    EXPECT_DOUBLE_EQ(table.Value[1], 2.5);
}

// Away from 300 K the edge follows the band gap: a gap 0.1 eV smaller reads
// the 300 K table 0.1 eV higher, so that 1000 nm absorbs as about 922 nm did.
TEST(OpticalTables, EdgeMovesWithTheBandGap)
{
    const double gap = MaterialRecordOf(Material::Silicon).BandGap;
    const double shifted = AbsorptionCoefficient(Material::Silicon, gap - 0.1, 1000e-9);
    const double at300 = AbsorptionCoefficient(Material::Silicon, gap, 1.0 / (1.0 / 1000e-9 + 0.1 / PhotonEnergy(1.0)));
    EXPECT_TRUE(Within(shifted, at300, 1e-12));
    EXPECT_GT(shifted, 3 * AbsorptionCoefficient(Material::Silicon, gap, 1000e-9));
}

TEST(Generation, PairsOfTheMeshAndThePointwiseRateAreTheAbsorbedFlux)
{
    const DriftDiffusionInputs in = Cell(1e16, 1e16, 10, 10);
    const std::vector<PhotonBeam> beams = PhotonBeams(Sun(), Material::Silicon, in.Constants.BandGap);
    double absorbed = 0.0;
    for (const PhotonBeam& b : beams) absorbed += b.Flux * (1 - std::exp(-b.Absorption * 20e-6));
    // The trapezoid rule on 2e5 cells, 0.1 nm each: the rate at the face
    // falls within 4 nm at 300 nm.
    std::vector<double> x(200001);
    for (std::size_t i = 0; i < x.size(); ++i) x[i] = -10e-6 + 20e-6 * static_cast<double>(i) / (x.size() - 1);
    const std::vector<double> g = GenerationProfile(beams, LitSide::P, x);
    double integral = 0.0;
    for (std::size_t i = 0; i + 1 < x.size(); ++i) integral += (g[i] + g[i + 1]) / 2 * (x[i + 1] - x[i]);
    EXPECT_TRUE(Within(integral, absorbed, 1e-3));
    // The control volumes of a coarse mesh hold all of it.
    const std::vector<double> coarse{-10e-6, -9e-6, -5e-6, 0.0, 3e-6, 10e-6};
    const std::vector<double> pairs = PairsPerControlVolume(beams, LitSide::P, coarse);
    EXPECT_TRUE(Within(std::accumulate(pairs.begin(), pairs.end(), 0.0), absorbed, 1e-12));
    // The face takes the light first: the rate falls from the lit contact on.
    for (std::size_t i = 0; i + 1 < x.size(); i += 1000) EXPECT_GT(g[i], g[i + 1000]) << x[i];
}

// Optics alone: lit through the n contact the profile is that of the p
// contact mirrored about the device's middle.
TEST(Generation, LitThroughTheNSideIsMirrored)
{
    const std::vector<PhotonBeam> beams = PhotonBeams(Monochromatic(450, 100), Material::Silicon, 1.12);
    const std::vector<double> x{-20e-6, -19.9e-6, -18e-6, -3e-6, 0.0, 1e-6, 4e-6, 10e-6};
    // The mirror images of x, rising again.
    const std::size_t last = x.size() - 1;
    std::vector<double> mirrored(x.size());
    for (std::size_t i = 0; i <= last; ++i) mirrored[i] = x.front() + x.back() - x[last - i];
    const std::vector<double> p = GenerationProfile(beams, LitSide::P, x);
    const std::vector<double> n = GenerationProfile(beams, LitSide::N, mirrored);
    for (std::size_t i = 0; i <= last; ++i) EXPECT_TRUE(Within(n[last - i], p[i], 1e-12)) << x[i];
    EXPECT_GT(p.front(), 1e3 * p.back());
}

struct BadLight {
    const char* name;
    Illumination light;
    friend void PrintTo(const BadLight& c, std::ostream* os) { *os << c.name; }
};

class RefusedLight : public testing::TestWithParam<BadLight> {};

TEST_P(RefusedLight, SaysWhatIsWrong)
{
    EXPECT_THROW(PhotonBeams(GetParam().light, Material::Silicon, 1.12), LightInputError);
}

INSTANTIATE_TEST_SUITE_P(Light, RefusedLight,
                         testing::Values(BadLight{"negative suns", Sun(-1)}, BadLight{"reflectance 1.5", Sun(1, LitSide::P, 1.5)},
                                         BadLight{"reflectance NaN", Sun(1, LitSide::P, NAN)},
                                         BadLight{"negative power", Monochromatic(600, -1)},
                                         BadLight{"below the table", Monochromatic(200, 10)},
                                         BadLight{"past the table", Monochromatic(1500, 10)}));

}  // namespace
