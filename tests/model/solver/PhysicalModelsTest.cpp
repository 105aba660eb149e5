// The drift–diffusion solution with the physical models against the
// analytic truths each model implies, and the textbook set bit for bit.
#include "BandGapNarrowing.h"
#include "DeviceModelFields.h"
#include "DiscreteEquations.h"
#include "DriftDiffusionSweep.h"
#include "FermiDirac.h"
#include "Mobility.h"
#include "Linearisation.h"
#include "Material.h"
#include "ScaledJunction.h"
#include "SolverFixture.h"

#include <numbers>
#include <random>

namespace {

constexpr double PerCm3 = 1e6;

DriftDiffusionInputs ModelInputs(Material material, double temperature, double donorCm3, double acceptorCm3,
                                 const DeviceModels& models)
{
    return LongJunction(ConstantsFor({material, temperature}), donorCm3 * PerCm3, acceptorCm3 * PerCm3, 1e-6,
                        material, models);
}

// The node nearest x (m).
std::size_t NodeAt(const DriftDiffusionSolution& s, double x)
{
    std::size_t best = 0;
    for (std::size_t i = 0; i < s.Position.size(); ++i)
        if (std::fabs(s.Position[i] - x) < std::fabs(s.Position[best] - x)) best = i;
    return best;
}

void ExpectSameSolution(const DriftDiffusionSolution& a, const DriftDiffusionSolution& b)
{
    EXPECT_EQ(a.Current, b.Current);
    EXPECT_EQ(a.Position, b.Position);
    EXPECT_EQ(a.Potential, b.Potential);
    EXPECT_EQ(a.ElectronDensity, b.ElectronDensity);
    EXPECT_EQ(a.HoleDensity, b.HoleDensity);
    EXPECT_EQ(a.ConductionBandEdge, b.ConductionBandEdge);
    EXPECT_EQ(a.ElectronQuasiFermi, b.ElectronQuasiFermi);
    EXPECT_EQ(a.HoleQuasiFermi, b.HoleQuasiFermi);
    EXPECT_EQ(a.SpaceCharge, b.SpaceCharge);
    EXPECT_EQ(a.ElectronCurrent, b.ElectronCurrent);
    EXPECT_EQ(a.HoleCurrent, b.HoleCurrent);
    EXPECT_EQ(a.Recombination, b.Recombination);
}

// The textbook set is the solver as it was: choosing dopant species for
// models that are off, or giving silicon's lifetimes as they are
// (τ = L²/D at 300 K) on the same lengths, changes no bit of the solution.
TEST(TextbookModels, BitForBitWhereTheModelsChangeNothing)
{
    const MaterialConstants c = ConstantsFor({Material::Silicon, 300});
    DeviceModels species;
    species.DopantsChosen = true;
    species.Donor = materialmodels::Dopant::Arsenic;
    species.Acceptor = materialmodels::Dopant::Gallium;
    DeviceModels lifetimes;
    lifetimes.ElectronLifetime = c.ElectronDiffusionLength * c.ElectronDiffusionLength / c.ElectronDiffusionCoefficient;
    lifetimes.HoleLifetime = c.HoleDiffusionLength * c.HoleDiffusionLength / c.HoleDiffusionCoefficient;
    for (const JunctionCase junction : {JunctionCase{1e15, 1e15}, JunctionCase{1e18, 1e15}}) {
        const DriftDiffusionInputs plain = Inputs(junction);
        for (const DeviceModels& models : {species, lifetimes}) {
            SCOPED_TRACE(ModelsText(models, Material::Silicon));
            // Both along the same biases: the continuation's path is part of the result.
            DriftDiffusionSolver textbook(plain);
            DriftDiffusionInputs inputs = plain;
            inputs.Models = models;
            DriftDiffusionSolver same(inputs);
            for (double bias : {-1.0, 0.3, 0.6}) {
                textbook.MoveTo(bias);
                same.MoveTo(bias);
                ExpectSameSolution(same.Solution(), textbook.Solution());
            }
        }
    }
}

// The long-base saturation current with recombination outside the
// depletion region only: Is ∝ √(D/τ), so τ × 100 takes it to a tenth.
TEST(GivenLifetimes, LongBaseSaturationCurrentScalesAsOneOverRootTau)
{
    for (Material material : {Material::Silicon, Material::GalliumArsenide}) {
        double currents[2];
        int k = 0;
        for (double tau : {1e-8, 1e-6}) {
            DeviceModels models;
            models.ElectronLifetime = tau;
            models.HoleLifetime = tau;
            DriftDiffusionInputs inputs = ModelInputs(material, 300, 1e16, 1e16, models);
            inputs.Recombination = RecombinationRegion::OutsideIdealDepletion;
            DriftDiffusionSolver solver(inputs);
            solver.MoveTo(-0.3);
            currents[k++] = solver.Current();
        }
        EXPECT_TRUE(WithinRelative(currents[0] / currents[1], 10.0, 0.01)) << MaterialKey(material);
    }
}

// Short lifetimes bring out the recombination current of the depletion
// region at low forward bias (n → 2); long ones leave the diffusion current.
TEST(GivenLifetimes, IdealityFactorAtLowForwardBias)
{
    const MaterialConstants c = ConstantsFor({Material::Silicon, 300});
    const double vt = physics::ThermalVoltage(c);
    for (const auto& [tau, lowest, highest] : {std::tuple{1e-9, 1.7, 2.0}, std::tuple{1e-3, 1.0, 1.2}}) {
        DeviceModels models;
        models.ElectronLifetime = tau;
        models.HoleLifetime = tau;
        const DriftDiffusionInputs inputs = ModelInputs(Material::Silicon, 300, 1e15, 1e15, models);
        for (double bias : {0.15, 0.2, 0.25}) {
            const std::vector<double> biases{bias - 0.01, bias + 0.01};
            const std::vector<double> currents = SweepCurrents(inputs, biases);
            const double n = LocalIdealityFactor(vt, biases[0], currents[0], biases[1], currents[1]);
            EXPECT_GE(n, lowest) << "tau " << tau << " at " << bias << " V";
            EXPECT_LT(n, highest) << "tau " << tau << " at " << bias << " V";
        }
    }
}

// Deep in a heavily doped n region under low injection the holes recombine
// by Auger's eeh process: τ = (p − p0)/R → 1/(Cn·Nd²) (Shockley–Read–Hall's
// 60 µs adds 0.06 % at 1E19).
TEST(Auger, MinorityLifetimeInAHeavilyDopedRegion)
{
    DeviceModels models;
    models.Auger = true;
    const double nd = 1e19 * PerCm3;
    DriftDiffusionInputs inputs = ModelInputs(Material::Silicon, 300, 1e19, 1e15, models);
    DriftDiffusionSolver solver(inputs);
    solver.MoveTo(0.5);
    const DriftDiffusionSolution s = solver.Solution();
    const double ni = inputs.Constants.IntrinsicDensity;
    const double cn = 2.8e-31 * 1e-12;  // Dziewior and Schmid, m^6/s
    // A few Auger diffusion lengths (√(Dp/(Cn·Nd²)) ≈ 7 µm) from the junction.
    for (double x : {5e-6, 10e-6, 20e-6}) {
        const std::size_t i = NodeAt(s, x);
        const double p0 = ni * ni / s.ElectronDensity[i];
        ASSERT_GT(s.HoleDensity[i], 1e3 * p0);
        const double tau = (s.HoleDensity[i] - p0) / s.Recombination[i];
        EXPECT_TRUE(WithinRelative(tau, 1 / (cn * nd * nd), 0.01)) << "at " << x * 1e6 << " um";
    }
}

// In equilibrium n·p = ni,eff² = ni²·exp(ΔEg/kT) in each neutral region.
TEST(BandGapNarrowing, NeutralRegionsCarryTheNarrowedGap)
{
    DeviceModels models;
    models.BandGapNarrowing = true;
    for (const auto& [material, nd, na] : {std::tuple{Material::Silicon, 1e18, 1e16},
                                           std::tuple{Material::Germanium, 1e16, 1e18},
                                           std::tuple{Material::GalliumArsenide, 1e17, 1e16}}) {
        const DriftDiffusionInputs inputs = ModelInputs(material, 300, nd, na, models);
        const DriftDiffusionSolution s = SolveDriftDiffusion(inputs, 0.0);
        const double ni = inputs.Constants.IntrinsicDensity;
        const double vt = physics::ThermalVoltage(inputs.Constants);
        for (const auto& [i, density, nType] : {std::tuple{s.Position.size() - 2, nd, true}, std::tuple{std::size_t{1}, na, false}}) {
            const double narrowing = vt * std::log(s.ElectronDensity[i] * s.HoleDensity[i] / (ni * ni));
            const double formula = materialmodels::BandGapNarrowing(material, nType, density * PerCm3);
            EXPECT_TRUE(WithinRelative(narrowing, formula, 0.005)) << MaterialKey(material) << (nType ? " n" : " p");
        }
    }
}

// The emitter's saturation current, the holes it takes from the n+ side of
// an n+p junction, rises by exp(ΔEg/kT) with the emitter's narrowed gap.
TEST(BandGapNarrowing, EmitterSaturationCurrentRisesByTheNarrowing)
{
    DeviceModels narrowed;
    narrowed.BandGapNarrowing = true;
    double holeCurrent[2];
    int k = 0;
    DriftDiffusionInputs last;
    for (const DeviceModels& models : {DeviceModels{}, narrowed}) {
        DriftDiffusionInputs inputs = ModelInputs(Material::Silicon, 300, 1e18, 1e15, models);
        inputs.Recombination = RecombinationRegion::OutsideIdealDepletion;
        DriftDiffusionSolver solver(inputs);
        solver.MoveTo(0.3);
        const DriftDiffusionSolution s = solver.Solution();
        holeCurrent[k++] = s.HoleCurrent[NodeAt(s, 0.0)];
        last = inputs;
    }
    const double vt = physics::ThermalVoltage(last.Constants);
    const double gain = std::exp(materialmodels::BandGapNarrowing(Material::Silicon, true, 1e18 * PerCm3) / vt);
    EXPECT_TRUE(WithinRelative(holeCurrent[1] / holeCurrent[0], gain, 0.02));
}

// The ionised fraction of the solution's neutral regions, (n − p)/Nd and
// (p − n)/Na, against neutrality solved by hand with the dopant's level:
// g·n² + n1·n − n1·N = 0, n1 = Nc·exp(−ΔE/kT) (Nv for the acceptors).
TEST(IncompleteIonisation, NeutralRegionsMatchChargeNeutrality)
{
    DeviceModels models;
    models.IncompleteIonisation = true;
    for (double t : {77.0, 150.0, 300.0})
        for (double density : {1e15, 1e18}) {
            const DriftDiffusionInputs inputs = ModelInputs(Material::Silicon, t, density, density, models);
            const MaterialConstants& c = inputs.Constants;
            const double kT = physics::ThermalVoltage(c);
            const double nv = c.IntrinsicDensity * c.IntrinsicDensity / c.ConductionBandDensity * std::exp(c.BandGap / kT);
            auto fraction = [kT](double n, double band, double energy, double g) {
                const double n1 = band * std::exp(-energy / kT);
                return (std::sqrt(1 + 4 * g * n / n1) - 1) * n1 / (2 * g * n);
            };
            const DriftDiffusionSolution s = SolveDriftDiffusion(inputs, 0.0);
            const std::size_t nNode = s.Position.size() - 2;
            const double n = density * PerCm3;
            EXPECT_TRUE(WithinRelative((s.ElectronDensity[nNode] - s.HoleDensity[nNode]) / n,
                                       fraction(n, c.ConductionBandDensity, 0.045, 2.0), 0.01))
                << "donors, " << density << " at " << t << " K";
            EXPECT_TRUE(WithinRelative((s.HoleDensity[1] - s.ElectronDensity[1]) / n, fraction(n, nv, 0.045, 4.0), 0.01))
                << "acceptors, " << density << " at " << t << " K";
        }
}

// F_1/2 by its definition, Simpson's rule in t = √x.
double IntegralHalf(double eta)
{
    const double upper = std::sqrt(std::max(eta, 0.0) + 75.0);
    const int intervals = 20000;
    const double h = upper / intervals;
    auto f = [eta](double t) {
        const double e = t * t - eta;
        return e > 0 ? t * t * std::exp(-e) / (1 + std::exp(-e)) : t * t / (1 + std::exp(e));
    };
    double sum = f(0) + f(upper);
    for (int i = 1; i < intervals; ++i) sum += (i % 2 ? 4 : 2) * f(i * h);
    return 4 / std::sqrt(std::numbers::pi) * sum * h / 3;
}

// Gallium arsenide n-type at 1E18 (Nc = 4.7E17) is degenerate: the
// solution's electrons are Nc·F1/2 of its own Fermi level above Ec.
TEST(FermiDirac, DegenerateElectronsFollowTheIntegral)
{
    DeviceModels models;
    models.FermiDirac = true;
    const DriftDiffusionInputs inputs = ModelInputs(Material::GalliumArsenide, 300, 1e18, 1e16, models);
    const double vt = physics::ThermalVoltage(inputs.Constants);
    DriftDiffusionSolver solver(inputs);
    for (double bias : {0.0, 1.0}) {
        solver.MoveTo(bias);
        const DriftDiffusionSolution s = solver.Solution();
        const std::size_t i = s.Position.size() - 3;
        const double eta = (s.ElectronQuasiFermi[i] - s.ConductionBandEdge[i]) / vt;
        EXPECT_GT(eta, 0.5);
        EXPECT_TRUE(WithinRelative(s.ElectronDensity[i], inputs.Constants.ConductionBandDensity * IntegralHalf(eta),
                                   0.001));
        // Neutral: all of the donors' electrons.
        EXPECT_TRUE(WithinRelative(s.ElectronDensity[i], inputs.DonorDensity, 1e-6));
    }
}

// Far from degeneracy Fermi–Dirac statistics is Boltzmann's.
TEST(FermiDirac, NondegenerateSolutionIsBoltzmanns)
{
    DeviceModels models;
    models.FermiDirac = true;
    for (double bias : {0.0, 0.3}) {
        const DriftDiffusionSolution fermi = SolveDriftDiffusion(ModelInputs(Material::Silicon, 300, 1e13, 1e13, models), bias);
        const DriftDiffusionSolution boltzmann = SolveDriftDiffusion(Inputs({1e13, 1e13}), bias);
        for (std::size_t i : {std::size_t{1}, fermi.Position.size() / 2, fermi.Position.size() - 2}) {
            EXPECT_TRUE(WithinRelative(fermi.ElectronDensity[i], boltzmann.ElectronDensity[i], 1e-6)) << i;
            EXPECT_TRUE(WithinRelative(fermi.HoleDensity[i], boltzmann.HoleDensity[i], 1e-6)) << i;
        }
        if (bias > 0) {
            EXPECT_TRUE(WithinRelative(fermi.Current, boltzmann.Current, 1e-6));
        }
    }
}

// The derivatives the assembly gives for each model alone and for all of
// them against central differences of the residual along a random
// direction, at solutions where each model acts: heavy doping at high
// injection, freeze-out at 150 K in reverse bias, degenerate electrons in
// gallium arsenide, germanium at 400 K. Velocity saturation reads |ψ_k+1 − ψ_k|,
// whose power β is not smooth at 0: rows next to a cell whose step is
// within reach of the differences' step are left out for it.
struct LinearModelCase {
    Material material;
    double temperature, donorCm3, acceptorCm3, bias;
};

std::vector<DeviceModels> EachModelAndAll(Material material)
{
    std::vector<DeviceModels> sets(7);
    sets[0].Mobility = MobilityModel::Doping;
    sets[1].Lifetime = LifetimeModel::Doping;
    sets[2].Auger = true;
    sets[3].BandGapNarrowing = true;
    sets[4].IncompleteIonisation = true;
    sets[5].FermiDirac = true;
    sets[6].Mobility = MobilityModel::Doping;
    sets[6].FieldMobility = materialmodels::HasFieldMobility(material);
    sets.push_back(PhysicalModels(material));
    return sets;
}

TEST(PhysicalModels, JacobianMatchesDifferencesOfTheResidual)
{
    for (const LinearModelCase c : {LinearModelCase{Material::Silicon, 300, 1e19, 1e16, 0.6},
                                    LinearModelCase{Material::Silicon, 150, 1e18, 1e15, -1.0},
                                    LinearModelCase{Material::GalliumArsenide, 300, 1e18, 1e17, 1.0},
                                    LinearModelCase{Material::Germanium, 400, 1e16, 1e19, 0.2}})
        for (const DeviceModels& models : EachModelAndAll(c.material)) {
            SCOPED_TRACE(std::string(MaterialKey(c.material)) + " at " + std::to_string(c.bias) + " V, " +
                         ModelsText(models, c.material));
            DriftDiffusionSolver solver(ModelInputs(c.material, c.temperature, c.donorCm3, c.acceptorCm3, models));
            solver.MoveTo(c.bias);
            const DiscreteState state = solver.State();
            const std::vector<double>& u = solver.Unknowns();
            const Linearisation l = solver.Linearise();
            std::mt19937 random(7);
            std::uniform_real_distribution<double> component(-1.0, 1.0);
            std::vector<double> v(u.size());
            for (double& x : v) x = component(random);
            constexpr double h = 1e-6;
            auto residual = [&state](const std::vector<double>& at) {
                std::vector<double> f;
                AssembleEquations(state, at, f, nullptr);
                return f;
            };
            std::vector<double> plus = u, minus = u;
            for (std::size_t i = 0; i < u.size(); ++i) {
                plus[i] += h * v[i];
                minus[i] -= h * v[i];
            }
            const std::vector<double> fPlus = residual(plus);
            const std::vector<double> fMinus = residual(minus);
            const std::vector<double> product = l.Jacobian.Multiply(v);
            auto step = [&u](int k) { return std::fabs(u[UnknownsPerNode * (k + 1)] - u[UnknownsPerNode * k]); };
            const int nodes = solver.MeshNodes();
            int wrong = 0;
            for (int row = 0; row < l.Jacobian.Size(); ++row) {
                const int node = row / UnknownsPerNode;
                if (models.FieldMobility && ((node > 0 && step(node - 1) < 1e3 * h) ||
                                             (node + 1 < nodes && step(node) < 1e3 * h)))
                    continue;
                double scale = 0.0;
                for (int column = std::max(0, row - l.Jacobian.LowerBands());
                     column <= std::min(l.Jacobian.Size() - 1, row + l.Jacobian.UpperBands()); ++column)
                    scale += std::fabs(l.Jacobian.At(row, column) * v[column]);
                const double difference = (fPlus[row] - fMinus[row]) / (2 * h);
                if (std::fabs(difference - product[row]) > 1e-6 * scale && ++wrong <= 5)
                    ADD_FAILURE() << "row " << row << " (node " << node << ", equation " << row % UnknownsPerNode
                                  << "): difference " << difference << ", J·v " << product[row] << ", terms "
                                  << scale;
            }
            EXPECT_EQ(wrong, 0);
        }
}

}  // namespace

namespace {

// The physical models in every material from 77 K to 500 K at the window's
// densities (1e14, 1e16 and 1e18 cm^-3 on each side): the solution is
// reached at a forward and a reverse bias, and its current flows with the
// bias and through the device.
struct PhysicalCase {
    Material material;
    double kelvin;
    JunctionCase junction;
    friend void PrintTo(const PhysicalCase& c, std::ostream* os)
    {
        *os << MaterialKey(c.material) << " at " << c.kelvin << " K, ";
        PrintTo(c.junction, os);
    }
};

std::vector<PhysicalCase> PhysicalCases()
{
    std::vector<PhysicalCase> cases;
    for (Material material : AllMaterials)
        for (double kelvin : {77.0, 100.0, 150.0, 300.0, 500.0})
            for (double donors : {1e14, 1e16, 1e18})
                for (double acceptors : {1e14, 1e16, 1e18}) cases.push_back({material, kelvin, {donors, acceptors}});
    return cases;
}

std::string PhysicalName(const testing::TestParamInfo<PhysicalCase>& info)
{
    const PhysicalCase& c = info.param;
    const auto decade = [](double cm3) { return std::to_string(static_cast<int>(std::lround(std::log10(cm3)))); };
    return std::string(MaterialKey(c.material)) + "_" + std::to_string(static_cast<int>(c.kelvin)) + "K_Nd" +
           decade(c.junction.donorCm3) + "_Na" + decade(c.junction.acceptorCm3);
}

class PhysicalAtTemperature : public testing::TestWithParam<PhysicalCase> {};

TEST_P(PhysicalAtTemperature, ConvergesAndCarriesItsCurrent)
{
    const PhysicalCase& c = GetParam();
    const DriftDiffusionInputs inputs = ModelInputs(c.material, c.kelvin, c.junction.donorCm3, c.junction.acceptorCm3,
                                                    PhysicalModels(c.material));
    DriftDiffusionSolver solver(inputs);
    for (double bias : {0.3, -1.0}) {
        solver.MoveTo(bias);
        const DriftDiffusionSolution s = solver.Solution();
        const double terminal = s.Current / inputs.JunctionArea;
        EXPECT_GT(s.Current * bias, 0.0) << "at " << bias << " V";
        double worst = 0.0;
        for (std::size_t i = 0; i < s.Position.size(); ++i)
            worst = std::max(worst, std::fabs(s.ElectronCurrent[i] + s.HoleCurrent[i] - terminal));
        EXPECT_LE(worst, 1e-6 * std::fabs(terminal)) << "at " << bias << " V";
    }
}

INSTANTIATE_TEST_SUITE_P(Solver, PhysicalAtTemperature, testing::ValuesIn(PhysicalCases()), PhysicalName);

}  // namespace
