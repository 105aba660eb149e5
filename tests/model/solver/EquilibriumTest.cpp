// In equilibrium the drift–diffusion solution knows its exact answer:
// no current, one flat Fermi level, and a potential step of
// Vt·ln(Na·Nd/ni²) between the two neutral contacts.
#include "SolverFixture.h"

#include <algorithm>

namespace {

struct EquilibriumCase {
    JunctionCase junction;
    double approachFrom;  // V: 0 V is reached by continuation from here
    friend void PrintTo(const EquilibriumCase& c, std::ostream* os)
    {
        PrintTo(c.junction, os);
        *os << " from " << c.approachFrom << " V";
    }
};

class Equilibrium : public testing::TestWithParam<EquilibriumCase> {};

TEST_P(Equilibrium, NoCurrentFlatFermiLevelBuiltInPotential)
{
    const DriftDiffusionInputs inputs = Inputs(GetParam().junction);
    DriftDiffusionSolver solver(inputs);
    solver.MoveTo(GetParam().approachFrom);
    solver.MoveTo(0.0);
    const DriftDiffusionSolution s = solver.Solution();

    // A current that drift and diffusion cancel to: the fluxes must not lose
    // it to rounding (they would leave ~1e-10 A here).
    EXPECT_LE(std::fabs(s.Current), 1e-3 * SaturationCurrent(inputs));

    double largestFermi = 0.0;
    for (std::size_t i = 0; i < s.Position.size(); ++i)
        largestFermi = std::max({largestFermi, std::fabs(s.ElectronQuasiFermi[i]), std::fabs(s.HoleQuasiFermi[i])});
    EXPECT_LE(largestFermi, 1e-9) << "eV";

    const MaterialConstants& c = inputs.Constants;
    const double builtIn =
        ThermalVoltage(c) * std::log(inputs.AcceptorDensity * inputs.DonorDensity /
                                     (c.IntrinsicDensity * c.IntrinsicDensity));
    EXPECT_NEAR(s.Potential.back() - s.Potential.front(), builtIn, 1e-9);
}

const JunctionCase Junctions[] = {{1e15, 1e15}, {1e14, 1e14}, {1e18, 1e18}, {1e18, 1e14},
                                  {1e14, 1e18}, {1e19, 1e19}, {1e19, 1e14}};

std::vector<EquilibriumCase> Cases()
{
    std::vector<EquilibriumCase> cases;
    for (const JunctionCase& j : Junctions)
        for (double from : {0.0, -0.5, 0.4}) cases.push_back({j, from});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Solver, Equilibrium, testing::ValuesIn(Cases()));

}  // namespace
