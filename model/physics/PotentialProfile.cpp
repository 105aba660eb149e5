/*
 * Turns doping, bias and built-in voltage into the electrostatic potential of the depletion
 * approximation, sampled on the fixed grid. ComputeDepletionWidths has to run first, because
 * PotentialShapeOf reads xn and xp from the results it fills. ComputePotentialProfile then builds
 * the shape once and evaluates PotentialAt at each grid point, noting the two depletion edges on
 * the way. No state is kept between calls.
 */
#include "PotentialProfile.h"

#include "NumberText.h"

#include <cmath>

namespace physics {

int GridPointCount() { return TruncateToInt(GridSpan / GridStep + 1); }

void ComputeDepletionWidths(const MaterialConstants& c, const JunctionParameters& p, JunctionResults& results)
{
    const double drop = p.DiffusionPotential - p.Bias;
    const double factor = (2 * c.RelativePermittivity) * c.VacuumPermittivity;
    // The side with less doping takes the wider part: xn/xp = Na/Nd, so Na = 10·Nd makes xn ten
    // times xp. A bias above Vbi makes drop negative and both roots NaN.
    results.DepletionWidthN = std::sqrt(((factor * p.AcceptorDensity) * drop) / c.ElementaryCharge /
                                        p.DonorDensity / (p.AcceptorDensity + p.DonorDensity));
    results.DepletionWidthP = std::sqrt(((factor * p.DonorDensity) * drop) / c.ElementaryCharge /
                                        p.AcceptorDensity / (p.AcceptorDensity + p.DonorDensity));
}

PotentialShape PotentialShapeOf(const MaterialConstants& c, const JunctionParameters& p, const JunctionResults& results)
{
    const double q = c.ElementaryCharge;
    PotentialShape shape;
    shape.Xn = results.DepletionWidthN;
    shape.Xp = results.DepletionWidthP;
    shape.NSideDrop =
        ((((q * p.DonorDensity) * shape.Xn) * shape.Xn) * 0.5) / c.RelativePermittivity / c.VacuumPermittivity;
    shape.NCurvature = -(((q * p.DonorDensity) * 0.5) / c.RelativePermittivity / c.VacuumPermittivity);
    shape.PCurvature = ((q * p.AcceptorDensity) * 0.5) / c.RelativePermittivity / c.VacuumPermittivity;
    shape.NeutralPPotential = -(p.DiffusionPotential - p.Bias);
    return shape;
}

double PotentialAt(const PotentialShape& s, double x, bool nSide)
{
    // NSideDrop is subtracted on the p side too, which makes the two parabolas meet at x = 0.
    if (nSide) return x >= s.Xn ? 0 : (x - 2 * s.Xn) * (x * s.NCurvature) - s.NSideDrop;
    return x < -s.Xp ? s.NeutralPPotential : (x + 2 * s.Xp) * (x * s.PCurvature) - s.NSideDrop;
}

void ComputePotentialProfile(const MaterialConstants& c, const JunctionParameters& p,
                             const JunctionResults& results, PositionProfile& profile)
{
    const PotentialShape shape = PotentialShapeOf(c, p, results);
    const int count = GridPointCount();
    profile.Position.resize(count);
    profile.Potential.resize(count);
    profile.PEdgeIndex = 0;
    // With xn = 0 (bias equal to Vbi) no n-side point is depleted; the
    // neutral n region then starts at the junction, so its Fermi level
    // segment does too.
    profile.NEdgeIndex = JunctionIndex;

    for (int i = 0; i < count; ++i) {
        const double x = GridPosition(i);
        const bool nSide = i >= JunctionIndex;
        profile.Position[i] = x;
        profile.Potential[i] = PotentialAt(shape, x, nSide);
        // Positions ascend with i, so the last assignment leaves the largest index that qualifies.
        if (nSide && x < shape.Xn) profile.NEdgeIndex = i;
        if (!nSide && x < -shape.Xp) profile.PEdgeIndex = i;
    }
}

}  // namespace physics
