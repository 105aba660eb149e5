#include "PotentialProfile.h"

#include "NumberText.h"

#include <cmath>

void ComputeDepletionWidths(const MaterialConstants& c, const JunctionParameters& p, JunctionResults& results)
{
    const double drop = p.DiffusionPotential - p.Bias;
    const double factor = (2 * c.RelativePermittivity) * c.VacuumPermittivity;
    results.DepletionWidthN = std::sqrt(((factor * p.AcceptorDensity) * drop) / c.ElementaryCharge /
                                        p.DonorDensity / (p.AcceptorDensity + p.DonorDensity));
    results.DepletionWidthP = std::sqrt(((factor * p.DonorDensity) * drop) / c.ElementaryCharge /
                                        p.AcceptorDensity / (p.AcceptorDensity + p.DonorDensity));
}

void ComputePotentialProfile(const MaterialConstants& c, const JunctionParameters& p,
                             const JunctionResults& results, PositionProfile& profile)
{
    const double q = c.ElementaryCharge;
    const double xn = results.DepletionWidthN;
    const double xp = results.DepletionWidthP;
    const double nSideDrop = ((((q * p.DonorDensity) * xn) * xn) * 0.5) / c.RelativePermittivity /
                             c.VacuumPermittivity;
    const double nCurvature = -(((q * p.DonorDensity) * 0.5) / c.RelativePermittivity / c.VacuumPermittivity);
    const double pCurvature = ((q * p.AcceptorDensity) * 0.5) / c.RelativePermittivity / c.VacuumPermittivity;

    const std::int32_t count = TruncateToInt(GridSpan / GridStep + 1);
    profile.Position.resize(count);
    profile.Potential.resize(count);
    profile.PEdgeIndex = 0;
    // With xn = 0 (bias equal to Vbi) no n-side point is depleted; the
    // neutral n region then starts at the junction, so its Fermi level
    // segment does too.
    profile.NEdgeIndex = JunctionIndex;

    for (std::int32_t i = 0; i < count; ++i) {
        const double x = i * GridStep + GridStart;
        profile.Position[i] = x;
        if (i >= JunctionIndex) {
            if (x >= xn) {
                profile.Potential[i] = 0;
            } else {
                profile.Potential[i] = (x - 2 * xn) * (x * nCurvature) - nSideDrop;
                profile.NEdgeIndex = i;
            }
        } else if (x < -xp) {
            profile.Potential[i] = -(p.DiffusionPotential - p.Bias);
            profile.PEdgeIndex = i;
        } else {
            profile.Potential[i] = (x + 2 * xp) * (x * pCurvature) - nSideDrop;
        }
    }
}
