#include "CurrentVoltage.h"

#include "NumberText.h"

#include <cmath>

namespace {

// ((Dp/Lp/Nd + Dn/Ln/Na) · (((A·q)·ni)·ni)), grouped as written.
double SaturationCurrent(const MaterialConstants& c, const JunctionParameters& p)
{
    return (c.HoleDiffusionCoefficient / c.HoleDiffusionLength / p.DonorDensity +
            c.ElectronDiffusionCoefficient / c.ElectronDiffusionLength / p.AcceptorDensity) *
           (((p.JunctionArea * c.ElementaryCharge) * c.IntrinsicDensity) * c.IntrinsicDensity);
}

}  // namespace

double BiasLimitOf(double diffusionPotential)
{
    // The rounded product can land on a whole number while the exact product
    // lies just below it; fma gives the exact rounding error to tell.
    const double product = diffusionPotential * 100.0;
    const double error = std::fma(diffusionPotential, 100.0, -product);
    double whole = std::floor(product);
    if (whole == product && error < 0) whole -= 1.0;
    const std::int32_t m = TruncateToInt(whole);
    // A division, not a product with 0.01: 47 * 0.01 lies above 0.47.
    return static_cast<double>(m) / 100.0;
}

double ComputeDiffusionPotential(const MaterialConstants& c, JunctionParameters& parameters)
{
    parameters.DiffusionPotential =
        std::log(((parameters.AcceptorDensity * parameters.DonorDensity) / c.IntrinsicDensity) /
                 c.IntrinsicDensity) *
        ThermalVoltage(c);
    return BiasLimitOf(parameters.DiffusionPotential);
}

void ComputeIvSweep(const MaterialConstants& c, const JunctionParameters& parameters, IvSweep& sweep)
{
    const std::int32_t count = TruncateToInt(
        (std::fabs(std::trunc(SweepStart)) + parameters.DiffusionPotential) / SweepStep + 1);
    sweep.SweepCurrent.resize(count);
    sweep.SweepVoltage.resize(count);
    const double saturation = SaturationCurrent(c, parameters);
    for (std::int32_t i = 0; i < count; ++i) {
        const double v = i * SweepStep + SweepStart;
        sweep.SweepVoltage[i] = v;
        sweep.SweepCurrent[i] =
            (std::exp(((v * c.ElementaryCharge) / c.BoltzmannConstant) / c.Temperature) - 1) * saturation;
    }
}

void ComputeOperatingPoint(const MaterialConstants& c, const JunctionParameters& parameters,
                           JunctionResults& results)
{
    const double e =
        std::exp(((c.ElementaryCharge * parameters.Bias) / c.BoltzmannConstant) / c.Temperature) - 1;
    const double areaTerm =
        ((parameters.JunctionArea * c.ElementaryCharge) * c.IntrinsicDensity) * c.IntrinsicDensity;
    results.TotalCurrent = e * SaturationCurrent(c, parameters);
    results.DiffusionCurrentN =
        e * (areaTerm * (c.ElectronDiffusionCoefficient / c.ElectronDiffusionLength / parameters.AcceptorDensity));
    results.DiffusionCurrentP =
        e * (areaTerm * (c.HoleDiffusionCoefficient / c.HoleDiffusionLength / parameters.DonorDensity));
}
