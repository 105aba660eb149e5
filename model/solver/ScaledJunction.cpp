#include "ScaledJunction.h"

#include "CurrentVoltage.h"
#include "DeviceModelFields.h"
#include "JunctionMesh.h"
#include "PotentialProfile.h"

#include <algorithm>
#include <cmath>

namespace {

// Length of [a, b] ∩ [lo, hi].
double Overlap(double a, double b, double lo, double hi) { return std::max(0.0, std::min(b, hi) - std::max(a, lo)); }

}  // namespace

ScaledJunction ScaleJunction(const DriftDiffusionInputs& inputs, const std::vector<double>& mesh)
{
    const MaterialConstants& c = inputs.Constants;
    ScaledJunction j;
    j.ThermalVoltage = physics::ThermalVoltage(c);
    // The heavier doping and its Debye length: the majority carriers and
    // the doping are then at most 1 and the cells near the junction of the
    // order of 1 at every temperature, where ni (1e-20 cm^-3 for silicon at
    // 77 K, 1e-32 for GaAs) as the unit would make them 1e38 … 1e50 and the
    // cells 1e-18 and less.
    j.DensityUnit = std::max(inputs.DonorDensity, inputs.AcceptorDensity);
    j.Length = DebyeLength(c, j.DensityUnit);
    const double diffusivity = std::max(c.ElectronDiffusionCoefficient, c.HoleDiffusionCoefficient);
    const double time = j.Length * j.Length / diffusivity;
    j.Time = time;
    j.CurrentDensity = c.ElementaryCharge * diffusivity * j.DensityUnit / j.Length;
    j.RecombinationRate = j.DensityUnit / time;

    // The constants, the same on every cell and node.
    const double electronDiffusivity = c.ElectronDiffusionCoefficient / diffusivity;
    const double holeDiffusivity = c.HoleDiffusionCoefficient / diffusivity;
    // τ = L²/D: the lifetimes that give the diffusion lengths of the ideal diode.
    const double electronLifetime =
        c.ElectronDiffusionLength * c.ElectronDiffusionLength / c.ElectronDiffusionCoefficient / time;
    const double holeLifetime = c.HoleDiffusionLength * c.HoleDiffusionLength / c.HoleDiffusionCoefficient / time;
    // ln(ni/unit), down to −115 for GaAs at 77 K (ni ≈ 1e-32 cm^-3): every
    // density is formed as exp(ψ − φn + ln(ni/unit)), the exponent's two
    // parts near ±115 each, never as ni·exp(ψ − φn).
    const double logIntrinsic = std::log(c.IntrinsicDensity / j.DensityUnit);

    // asinh(N/(2·ni)) from N/ni itself, 1e40 and more at 77 K, well within range.
    j.PContactPotential = -std::asinh(inputs.AcceptorDensity / c.IntrinsicDensity / 2);
    j.NContactPotential = std::asinh(inputs.DonorDensity / c.IntrinsicDensity / 2);
    j.PContactVelocity = inputs.SurfaceRecombinationP * time / j.Length;
    j.NContactVelocity = inputs.SurfaceRecombinationN * time / j.Length;
    const double donors = inputs.DonorDensity / j.DensityUnit;
    const double acceptors = inputs.AcceptorDensity / j.DensityUnit;

    const int nodes = static_cast<int>(mesh.size());
    j.Position = mesh;
    j.Cell.resize(nodes - 1);
    j.Volume.assign(nodes, 0.0);
    j.DopingCharge.assign(nodes, 0.0);
    j.ElectronDiffusivity.assign(nodes - 1, electronDiffusivity);
    j.HoleDiffusivity.assign(nodes - 1, holeDiffusivity);
    j.ElectronLifetime.assign(nodes, electronLifetime);
    j.HoleLifetime.assign(nodes, holeLifetime);
    SetIntrinsicDensity(j, std::vector<double>(nodes, logIntrinsic));
    for (int k = 0; k + 1 < nodes; ++k) j.Cell[k] = (mesh[k + 1] - mesh[k]) / j.Length;
    for (int i = 0; i < nodes; ++i) {
        const double left = i > 0 ? (mesh[i - 1] + mesh[i]) / 2 : mesh[i];
        const double right = i + 1 < nodes ? (mesh[i] + mesh[i + 1]) / 2 : mesh[i];
        j.Volume[i] = (right - left) / j.Length;
        // The control volume of the junction node holds acceptors on its
        // left half and donors on its right: the box sums then give zero
        // net doping charge for the whole device exactly as the step does.
        j.DopingCharge[i] = (donors * Overlap(left, right, 0.0, mesh.back()) -
                             acceptors * Overlap(left, right, mesh.front(), 0.0)) /
                            j.Length;
    }
    ApplyDeviceModels(inputs, j);
    return j;
}

void SetIntrinsicDensity(ScaledJunction& junction, std::vector<double> logarithms)
{
    junction.IntrinsicDensity.resize(logarithms.size());
    for (std::size_t i = 0; i < logarithms.size(); ++i) junction.IntrinsicDensity[i] = std::exp(logarithms[i]);
    junction.LogIntrinsicDensity = std::move(logarithms);
}

std::vector<double> RecombinationVolumes(const ScaledJunction& junction, const DriftDiffusionInputs& inputs,
                                         double bias)
{
    if (inputs.Recombination == RecombinationRegion::Everywhere) return junction.Volume;

    JunctionParameters parameters;
    parameters.DonorDensity = inputs.DonorDensity;
    parameters.AcceptorDensity = inputs.AcceptorDensity;
    parameters.JunctionArea = inputs.JunctionArea;
    physics::ComputeDiffusionPotential(inputs.Constants, parameters);
    // Beyond the diffusion potential the depletion approximation has no
    // depletion region left.
    parameters.Bias = std::min(bias, parameters.DiffusionPotential);
    JunctionResults widths;
    physics::ComputeDepletionWidths(inputs.Constants, parameters, widths);

    const std::vector<double>& x = junction.Position;
    const int nodes = junction.Nodes();
    std::vector<double> volumes(nodes);
    for (int i = 0; i < nodes; ++i) {
        const double left = i > 0 ? (x[i - 1] + x[i]) / 2 : x[i];
        const double right = i + 1 < nodes ? (x[i] + x[i + 1]) / 2 : x[i];
        const double depleted = Overlap(left, right, -widths.DepletionWidthP, widths.DepletionWidthN);
        volumes[i] = std::max(0.0, (right - left) - depleted) / junction.Length;
    }
    return volumes;
}
