#include "JunctionQuantities.h"

#include "CurrentVoltage.h"
#include "PotentialProfile.h"

#include <limits>

namespace physics {

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

// No finite capacitance without a depletion region: said, not divided.
double CapacitanceOf(double permittivityTimesArea, double width)
{
    return width > 0 ? permittivityTimesArea / width : Infinity;
}

}  // namespace

JunctionQuantities ComputeJunctionQuantities(const MaterialConstants& c, const JunctionParameters& p,
                                             const JunctionResults& results)
{
    const double permittivity = Permittivity(c);

    JunctionQuantities r;
    r.IntrinsicDensity = c.IntrinsicDensity;
    r.ThermalVoltage = ThermalVoltage(c);
    r.DepletionWidthN = results.DepletionWidthN;
    r.DepletionWidthP = results.DepletionWidthP;
    r.DepletionWidth = r.DepletionWidthN + r.DepletionWidthP;
    r.MaximumField = ((c.ElementaryCharge * p.DonorDensity) * r.DepletionWidthN) / permittivity;
    r.JunctionCapacitance = CapacitanceOf(permittivity * p.JunctionArea, r.DepletionWidth);
    r.CapacitancePerArea = CapacitanceOf(permittivity, r.DepletionWidth);
    r.SaturationCurrent = SaturationCurrent(c, p);
    r.TotalCurrent = results.TotalCurrent;
    r.ElectronDiffusionLength = c.ElectronDiffusionLength;
    r.HoleDiffusionLength = c.HoleDiffusionLength;
    r.ElectronDiffusionCoefficient = c.ElectronDiffusionCoefficient;
    r.HoleDiffusionCoefficient = c.HoleDiffusionCoefficient;
    return r;
}

double SpaceChargeDensity(const JunctionParameters& p, const JunctionResults& results, double x, bool nSide)
{
    if (nSide) return x < results.DepletionWidthN ? p.DonorDensity : 0.0;
    return x < -results.DepletionWidthP ? 0.0 : -p.AcceptorDensity;
}

double ElectricField(const MaterialConstants& c, const JunctionParameters& p, const JunctionResults& results,
                     double x, bool nSide)
{
    const double permittivity = Permittivity(c);
    const double xn = results.DepletionWidthN;
    const double xp = results.DepletionWidthP;
    if (nSide) {
        if (!(x < xn)) return 0.0;
        return -((c.ElementaryCharge * p.DonorDensity) / permittivity) * (xn - x);
    }
    if (x < -xp) return 0.0;
    return -((c.ElementaryCharge * p.AcceptorDensity) / permittivity) * (x + xp);
}

double JunctionCapacitanceAt(const MaterialConstants& c, const JunctionParameters& parameters, double v)
{
    JunctionParameters atBias = parameters;
    atBias.Bias = v;
    JunctionResults widths;
    ComputeDepletionWidths(c, atBias, widths);
    return CapacitanceOf(Permittivity(c) * parameters.JunctionArea, widths.DepletionWidthN + widths.DepletionWidthP);
}

}  // namespace physics
