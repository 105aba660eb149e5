// The doping- and temperature-dependent material models against the values
// of their published sets and their analytic limits.
#include "BandGapNarrowing.h"
#include "BandwellError.h"
#include "DopantRecords.h"
#include "Mobility.h"
#include "Recombination.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace materialmodels;

constexpr double PerCm3 = 1e6;  // m^-3 per cm^-3
constexpr double Cm2 = 1e-4;    // m² per cm²

// Silicon's mobilities at 300 K from Masetti, Severi and Solmi (IEEE Trans.
// Electron Devices 30, 764 (1983)): their eqs. (1) and (4) with Table I's
// phosphorus (electrons) and boron (holes) sets, evaluated by hand
// (cm²/V·s).
struct MobilityCase {
    double perCm3;
    double electron;
    double hole;
};
constexpr MobilityCase Masetti300K[] = {
    {1e15, 1362.1, 461.05},
    {1e17, 721.31, 319.10},
    {1e19, 114.78, 73.166},
};

TEST(Mobility, SiliconAtThreeDopingsIsMasettis)
{
    for (const MobilityCase& c : Masetti300K) {
        const double n = c.perCm3 * PerCm3;
        EXPECT_NEAR(DopingMobility(Material::Silicon, Carrier::Electron, Dopant::Phosphorus, n, 300) / Cm2 / c.electron,
                    1.0, 0.02)
            << c.perCm3;
        EXPECT_NEAR(DopingMobility(Material::Silicon, Carrier::Hole, Dopant::Phosphorus, n, 300) / Cm2 / c.hole, 1.0,
                    0.02)
            << c.perCm3;
    }
    // Masetti's arsenic set lies below the phosphorus one in the middle range.
    EXPECT_LT(DopingMobility(Material::Silicon, Carrier::Electron, Dopant::Arsenic, 1e19 * PerCm3, 300),
              DopingMobility(Material::Silicon, Carrier::Electron, Dopant::Phosphorus, 1e19 * PerCm3, 300));
}

// Nearly undoped the mobility is the lattice's, µmax·(T/300)^−ζ.
TEST(Mobility, PureSiliconFollowsTheLatticeTemperatureLaw)
{
    const double pure = 1e10 * PerCm3;
    for (double t : {77.0, 150.0, 400.0, 500.0}) {
        EXPECT_NEAR(DopingMobility(Material::Silicon, Carrier::Electron, Dopant::Phosphorus, pure, t) / Cm2,
                    1414 * std::pow(t / 300, -2.5), 1e-3 * 1414 * std::pow(t / 300, -2.5))
            << t;
        // The holes' first term, 44.9·exp(−Pc/N), has vanished at 1E10.
        EXPECT_NEAR(DopingMobility(Material::Silicon, Carrier::Hole, Dopant::Boron, pure, t) / Cm2,
                    470.5 * std::pow(t / 300, -2.2), 1e-3 * 470.5 * std::pow(t / 300, -2.2))
            << t;
    }
}

// The Caughey–Thomas form: µL nearly undoped, µmin at heavy doping, their
// mean where the impurity density is the reference density Nref(T).
struct CaugheyThomasCase {
    Material material;
    Carrier carrier;
    double muL, gammaL, muMin, nref, gammaRef;  // cm²/V·s, cm^-3
    const char* name;
};
constexpr CaugheyThomasCase Fits[] = {
    // Palankovski and Quay (2004), germanium.
    {Material::Germanium, Carrier::Electron, 3800, -1.66, 850, 2.6e17, 0, "Ge electrons"},
    {Material::Germanium, Carrier::Hole, 1800, -2.33, 300, 1.0e17, 0, "Ge holes"},
    // Sotoodeh, Khalid and Rezazadeh (2000), gallium arsenide.
    {Material::GalliumArsenide, Carrier::Electron, 9400, -2.1, 500, 6.0e16, 3.0, "GaAs electrons"},
    {Material::GalliumArsenide, Carrier::Hole, 491.5, -2.2, 20, 1.48e17, 3.0, "GaAs holes"},
};

TEST(Mobility, CaugheyThomasFitsReachTheirLimitsAndMidpoint)
{
    for (const CaugheyThomasCase& c : Fits) {
        for (double t : {200.0, 300.0, 450.0}) {
            const double s = t / 300;
            const double lattice = c.muL * std::pow(s, c.gammaL);
            const double nref = c.nref * std::pow(s, c.gammaRef) * PerCm3;
            auto mu = [&](double n) { return DopingMobility(c.material, c.carrier, Dopant::Phosphorus, n, t) / Cm2; };
            EXPECT_NEAR(mu(nref), (lattice + c.muMin) / 2, 1e-9 * lattice) << c.name << " at " << t;
            EXPECT_NEAR(mu(1e6 * PerCm3), lattice, 0.01 * lattice) << c.name << " at " << t;
            // Heavily doped it approaches µmin, within (µL − µmin)·(Nref/N)^α.
            const double heavy = 1e24 * PerCm3;
            EXPECT_GT(mu(heavy), c.muMin) << c.name << " at " << t;
            EXPECT_LT(mu(heavy), c.muMin + (lattice - c.muMin) * std::pow(nref / heavy, 0.38)) << c.name << " at " << t;
        }
    }
}

// Velocity saturation: the factor is 1 at low field, the velocity µ·F tends
// to vsat = µ0·Fc at high field, the slope is that of ln(factor) in ln F,
// and the series below x = 1E-2 meets the powers above it.
TEST(Mobility, VelocitySaturationFactor)
{
    const VelocitySaturation electrons = VelocitySaturationOf(Material::Silicon, Carrier::Electron, 300);
    // Jacoboni et al. at 300 K: 1.53E9·300^−0.87 cm/s = 1.07E7 cm/s, β = 2.57E-2·300^0.66 = 1.11.
    EXPECT_NEAR(electrons.Velocity, 1.53e9 * std::pow(300.0, -0.87) * 1e-2, 1e-6 * electrons.Velocity);
    EXPECT_NEAR(electrons.Beta, 2.57e-2 * std::pow(300.0, 0.66), 1e-12);
    for (Carrier c : {Carrier::Electron, Carrier::Hole})
        for (double t : {77.0, 300.0, 500.0}) {
            const double beta = VelocitySaturationOf(Material::Silicon, c, t).Beta;
            EXPECT_GE(beta, 1.0) << t;
            EXPECT_NEAR(VelocitySaturationFactor(std::log(1e-12), beta).Factor, 1.0, 1e-10);
            // F = 1E6·Fc: µ·F/(µ0·Fc) = factor·1E6 → 1.
            EXPECT_NEAR(VelocitySaturationFactor(std::log(1e6), beta).Factor * 1e6, 1.0, 1e-3);
            for (double ratio : {1e-3, 0.3, 2.0, 30.0}) {
                const double h = 1e-6;
                const double numeric = (std::log(VelocitySaturationFactor(std::log(ratio) + h, beta).Factor) -
                                        std::log(VelocitySaturationFactor(std::log(ratio) - h, beta).Factor)) /
                                       (2 * h);
                EXPECT_NEAR(VelocitySaturationFactor(std::log(ratio), beta).LogSlope, numeric, 1e-6) << ratio;
            }
            // Either side of x = 1E-2.
            const double at = std::log(1e-2) / beta;
            const double below = VelocitySaturationFactor(at - 1e-12, beta).Factor;
            EXPECT_NEAR(below, std::pow(1.0 + 1e-2, -1.0 / beta), 1e-10);
            EXPECT_NEAR(VelocitySaturationFactor(at + 1e-12, beta).Factor, below, 1e-10);
        }
    EXPECT_THROW(VelocitySaturationOf(Material::Germanium, Carrier::Hole, 300), BandwellError);
}

TEST(Lifetime, ScharfetterHalvesTheSiliconLifetimeAtItsReferenceDensity)
{
    const double reference = 1e16 * PerCm3;
    for (Carrier c : {Carrier::Electron, Carrier::Hole}) {
        const double tau0 = UndopedLifetime(Material::Silicon, c);
        EXPECT_DOUBLE_EQ(DopingLifetime(Material::Silicon, c, tau0, reference), tau0 / 2);
        EXPECT_NEAR(DopingLifetime(Material::Silicon, c, tau0, 1e19 * PerCm3), tau0 / 1001, 1e-12 * tau0);
    }
    EXPECT_DOUBLE_EQ(UndopedLifetime(Material::Silicon, Carrier::Electron), 1e-5);
    EXPECT_DOUBLE_EQ(UndopedLifetime(Material::Silicon, Carrier::Hole), 3e-6);
    // Germanium and gallium arsenide keep the lifetime they are given.
    for (Material m : {Material::Germanium, Material::GalliumArsenide})
        EXPECT_DOUBLE_EQ(DopingLifetime(m, Carrier::Hole, 2e-7, 1e19 * PerCm3), 2e-7);
}

// At 1E18 in silicon Auger recombination alone gives a minority lifetime
// 1/(Cn·N²) of about 3.6 µs in n-type material.
TEST(Auger, SiliconCoefficientsAreDziewiorAndSchmids)
{
    const AugerCoefficients c = AugerCoefficientsOf(Material::Silicon);
    const double n = 1e18 * PerCm3;
    EXPECT_NEAR(1 / (c.Electron * n * n), 1 / (2.8e-31 * 1e36), 1e-9);
    EXPECT_NEAR(1 / (c.Hole * n * n), 1 / (0.99e-31 * 1e36), 1e-9);
}

TEST(BandGapNarrowing, SlotboomGivesAbout29MillivoltsAt1E18)
{
    EXPECT_NEAR(BandGapNarrowing(Material::Silicon, true, 1e18 * PerCm3), 0.02906, 0.0005 * 0.02906);
    EXPECT_DOUBLE_EQ(BandGapNarrowing(Material::Silicon, true, 1e18 * PerCm3),
                     BandGapNarrowing(Material::Silicon, false, 1e18 * PerCm3));
    // ln(N/N0) = 0: E0·√C.
    EXPECT_NEAR(BandGapNarrowing(Material::Silicon, true, 1.3e17 * PerCm3), 6.92e-3 * std::sqrt(0.5), 1e-12);
    // Light doping: E0·C/(2·ln(N0/N)) to first order, small and positive.
    const double light = BandGapNarrowing(Material::Silicon, false, 1e12 * PerCm3);
    EXPECT_GT(light, 0.0);
    EXPECT_NEAR(light, 6.92e-3 * 0.5 / (2 * std::log(1.3e5)), 0.01 * light);
    EXPECT_DOUBLE_EQ(BandGapNarrowing(Material::Silicon, true, 0.0), 0.0);
}

// Jain–Roulston in the handbook's form A·(N/1E18)^{1/3} + B·(N/1E18)^{1/4} + C·(N/1E18)^{1/2} (meV).
TEST(BandGapNarrowing, JainRoulstonInTheHandbooksUnits)
{
    struct Case {
        Material material;
        bool nType;
        double a, b, c;  // meV
    } cases[] = {
        {Material::GalliumArsenide, true, 16.3, 7.47, 90.65},
        {Material::GalliumArsenide, false, 9.71, 12.19, 3.88},
        // Germanium's eV·cm coefficients times 1E6, 1E18^{1/4} and 1E9, in meV.
        {Material::Germanium, true, 7.30, 2.57e-7 * 1e3 * std::pow(1e18, 0.25), 4.32},
        {Material::Germanium, false, 8.21, 2.91e-7 * 1e3 * std::pow(1e18, 0.25), 5.77},
    };
    for (const Case& c : cases)
        for (double perCm3 : {1e17, 1e18, 1e20}) {
            const double x = perCm3 / 1e18;
            const double expected = (c.a * std::cbrt(x) + c.b * std::pow(x, 0.25) + c.c * std::sqrt(x)) * 1e-3;
            EXPECT_NEAR(BandGapNarrowing(c.material, c.nType, perCm3 * PerCm3), expected, 1e-12) << perCm3;
        }
}

TEST(Ionisation, SpeciesByMaterialAndKey)
{
    Dopant d{};
    EXPECT_TRUE(DopantOfKey(Material::Silicon, true, "as", d));
    EXPECT_EQ(d, Dopant::Arsenic);
    EXPECT_FALSE(DopantOfKey(Material::Silicon, false, "As", d));
    EXPECT_FALSE(DopantOfKey(Material::GalliumArsenide, true, "P", d));
    EXPECT_TRUE(DopantOfKey(Material::GalliumArsenide, false, "ZN", d));
    EXPECT_EQ(d, Dopant::Zinc);
    for (Material m : AllMaterials) {
        EXPECT_TRUE(RecordOf(m, DefaultDonor(m)).Donor);
        EXPECT_FALSE(RecordOf(m, DefaultAcceptor(m)).Donor);
    }
    EXPECT_DOUBLE_EQ(RecordOf(Material::Silicon, Dopant::Phosphorus).IonisationEnergy, 0.045);
    EXPECT_DOUBLE_EQ(RecordOf(Material::Germanium, Dopant::Phosphorus).IonisationEnergy, 0.012);
    EXPECT_EQ(DefaultAcceptor(Material::GalliumArsenide), Dopant::Beryllium);
    EXPECT_THROW(RecordOf(Material::GalliumArsenide, Dopant::Boron), BandwellError);
}

}  // namespace
