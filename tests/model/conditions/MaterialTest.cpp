#include "Material.h"

#include "JunctionRecords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The 300 K values and temperature laws, restated here from the textbook
// tables in the units they are printed in, so that a slip in the model's
// records or formulas shows.
struct Reference {
    Material Kind;
    const char* Name;
    double Eg, Ni, Nc, EpsR;  // eV, cm^-3, cm^-3
    double Dn, Dp;             // cm^2/s at 300 K
    double TauN, TauP;         // s
    double Alpha, Beta;        // eV/K, K
};

constexpr double K = 1.381e-23;
constexpr double Q = 1.602e-19;
double Vt(double t) { return K * t / Q; }

Reference SiliconReference()
{
    // The window's table: Dn 30, Dp 15 cm^2/s, Ln 400 µm, Lp 300 µm; τ = L²/D.
    return {Material::Silicon, "Si", 1.12, 1.08e10, 2.86e19, 11.9, 30, 15,
            std::pow(400e-4, 2) / 30, std::pow(300e-4, 2) / 15, 4.73e-4, 636};
}

Reference GermaniumReference()
{
    return {Material::Germanium, "Ge", 0.66, 2.0e13, 1.04e19, 16.0, 3900 * Vt(300), 1900 * Vt(300),
            100e-6, 100e-6, 4.77e-4, 235};
}

Reference GalliumArsenideReference()
{
    return {Material::GalliumArsenide, "GaAs", 1.424, 2.1e6, 4.7e17, 12.9, 8000 * Vt(300), 400 * Vt(300),
            10e-9, 10e-9, 5.405e-4, 204};
}

struct Expected {
    double Eg, Ni, Nc, Dn, Dp, Ln, Lp;  // SI, eV
};

// The laws as a reader would write them from a textbook, in cm units first.
Expected Laws(const Reference& r, double t)
{
    const double s = t / 300;
    Expected e;
    e.Eg = r.Eg + r.Alpha * (300.0 * 300.0 / (300 + r.Beta) - t * t / (t + r.Beta));
    e.Nc = r.Nc * s * std::sqrt(s) * 1e6;
    e.Ni = r.Ni * 1e6 * s * std::sqrt(s) * std::exp(r.Eg / (2 * Vt(300))) * std::exp(-e.Eg / (2 * Vt(t)));
    e.Dn = r.Dn / std::sqrt(s) * 1e-4;
    e.Dp = r.Dp / std::sqrt(s) * 1e-4;
    e.Ln = std::sqrt(e.Dn * r.TauN);
    e.Lp = std::sqrt(e.Dp * r.TauP);
    return e;
}

struct Case {
    Reference (*Material)();
    double Temperature;
};

class MaterialConstantsAt : public testing::TestWithParam<Case> {};

TEST_P(MaterialConstantsAt, FollowTheTemperatureLawsFromTheTextbookValues)
{
    const Reference r = GetParam().Material();
    const double t = GetParam().Temperature;
    const MaterialConstants c = ConstantsFor({r.Kind, t});
    const Expected e = Laws(r, t);

    const auto near = [](double actual, double expected, const char* what) {
        EXPECT_NEAR(actual / expected, 1.0, 1e-12) << what << ": " << actual << " vs " << expected;
    };
    near(c.BandGap, e.Eg, "Eg");
    near(c.IntrinsicDensity, e.Ni, "ni");
    near(c.ConductionBandDensity, e.Nc, "Nc");
    near(c.ElectronDiffusionCoefficient, e.Dn, "Dn");
    near(c.HoleDiffusionCoefficient, e.Dp, "Dp");
    near(c.ElectronDiffusionLength, e.Ln, "Ln");
    near(c.HoleDiffusionLength, e.Lp, "Lp");
    EXPECT_EQ(c.RelativePermittivity, r.EpsR);
    EXPECT_EQ(c.Temperature, t);
    EXPECT_NEAR(physics::ThermalVoltage(c) / Vt(t), 1.0, 1e-15);
}

std::vector<Case> AllCases()
{
    std::vector<Case> cases;
    for (auto reference : {SiliconReference, GermaniumReference, GalliumArsenideReference})
        for (double t : {77.0, 200.0, 300.0, 400.0, 500.0}) cases.push_back({reference, t});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(MaterialTimesTemperature, MaterialConstantsAt, testing::ValuesIn(AllCases()),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.Material().Name) + "_" +
                                    std::to_string(static_cast<int>(info.param.Temperature)) + "K";
                         });

TEST(MaterialConstants, SiliconAt300KelvinIsTheWindowsTableBitForBit)
{
    const MaterialConstants c = ConstantsFor({});
    EXPECT_EQ(c.ElementaryCharge, 1.602e-19);
    EXPECT_EQ(c.VacuumPermittivity, 8.854e-12);
    EXPECT_EQ(c.RelativePermittivity, 11.9);
    EXPECT_EQ(c.BoltzmannConstant, 1.381e-23);
    EXPECT_EQ(c.Temperature, 300.0);
    EXPECT_EQ(c.IntrinsicDensity, 1.08e16);
    EXPECT_EQ(c.ConductionBandDensity, 2.86e25);
    EXPECT_EQ(c.BandGap, 1.12);
    EXPECT_EQ(c.ElectronDiffusionLength, 0.0004);
    EXPECT_EQ(c.HoleDiffusionLength, 0.0003);
    EXPECT_EQ(c.HoleDiffusionCoefficient, 0.0015);
    EXPECT_EQ(c.ElectronDiffusionCoefficient, 0.003);
}

TEST(MaterialConstants, TemperaturesJustBesideTheReferenceMeetItsValues)
{
    // The record holds at 300 K exactly and the laws take over either side:
    // no step at the reference temperature.
    for (Material m : AllMaterials) {
        const MaterialConstants at = ConstantsFor({m, 300.0});
        for (double t : {std::nextafter(300.0, 0.0), std::nextafter(300.0, 1000.0)}) {
            const MaterialConstants beside = ConstantsFor({m, t});
            EXPECT_NEAR(beside.IntrinsicDensity / at.IntrinsicDensity, 1.0, 1e-12);
            EXPECT_NEAR(beside.BandGap / at.BandGap, 1.0, 1e-14);
            EXPECT_NEAR(beside.ElectronDiffusionLength / at.ElectronDiffusionLength, 1.0, 1e-14);
            EXPECT_NEAR(beside.HoleDiffusionLength / at.HoleDiffusionLength, 1.0, 1e-14);
        }
    }
}

}  // namespace
