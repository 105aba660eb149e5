// Random valid junctions for the drift–diffusion solver: one of the three
// materials at 77 … 500 K, densities 1e14 … 1e19 cm^-3, areas 0.1 … 100 mm²,
// sides 0.1 µm … 5 mm, either recombination region, a bias from −10 V to the
// solver's largest forward bias (SolverMaximumBias, where the sweep may end),
// then a second bias, and any choice of the physical models. Each move
// returns a converged solution with finite values or raises
// ConvergenceError; libFuzzer's -timeout catches a hang.
#include "DriftDiffusionSolver.h"
#include "DriftDiffusionSweep.h"
#include "Material.h"
#include "Mobility.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Broken(const char* property, const DriftDiffusionInputs& in, double bias)
{
    std::fprintf(stderr,
                 "broken property: %s for T %g K ni %g Nd %g Na %g A %g Wp %g Wn %g option %d models %s at %g V\n",
                 property, in.Constants.Temperature, in.Constants.IntrinsicDensity, in.DonorDensity,
                 in.AcceptorDensity, in.JunctionArea, in.LengthP, in.LengthN, static_cast<int>(in.Recombination),
                 ModelsText(in.Models, in.Substance).c_str(), bias);
    std::abort();
}

// 10^(lowest … highest), evenly in the exponent.
double Decades(FuzzedDataProvider& data, double lowest, double highest)
{
    return std::pow(10.0, data.ConsumeFloatingPointInRange(lowest, highest));
}

void Check(const DriftDiffusionSolver& solver, const DriftDiffusionInputs& in)
{
    const double bias = solver.Bias();
    const DriftDiffusionSolution s = solver.Solution();
    if (!std::isfinite(s.Current)) Broken("finite current", in, bias);
    // A passive device: the current flows with the bias, never against it.
    if (std::fabs(bias) >= 1e-3 && s.Current * bias < 0) Broken("current along the bias", in, bias);
    for (const std::vector<double>* profile :
         {&s.Potential, &s.ElectronDensity, &s.HoleDensity, &s.ConductionBandEdge, &s.ValenceBandEdge,
          &s.ElectronQuasiFermi, &s.HoleQuasiFermi, &s.ElectricField, &s.SpaceCharge, &s.ElectronCurrent,
          &s.HoleCurrent, &s.Recombination}) {
        if (profile->size() != s.Position.size()) Broken("profile length", in, bias);
        for (double v : *profile)
            if (!std::isfinite(v)) Broken("finite profile", in, bias);
    }
    for (std::size_t i = 0; i < s.Position.size(); ++i)
        if (!(s.ElectronDensity[i] >= 0 && s.HoleDensity[i] >= 0)) Broken("densities not negative", in, bias);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    DriftDiffusionInputs in;
    const Material material = AllMaterials[data.ConsumeIntegralInRange<int>(0, 2)];
    in.Substance = material;
    in.Constants = ConstantsFor({material, data.ConsumeFloatingPointInRange(MinimumTemperature, MaximumTemperature)});
    in.DonorDensity = Decades(data, 20, 25);
    in.AcceptorDensity = Decades(data, 20, 25);
    in.JunctionArea = Decades(data, -7, -4);
    in.LengthP = Decades(data, -7, std::log10(5e-3));
    in.LengthN = Decades(data, -7, std::log10(5e-3));
    in.Recombination =
        data.ConsumeBool() ? RecombinationRegion::OutsideIdealDepletion : RecombinationRegion::Everywhere;
    const double firstBias = data.ConsumeFloatingPointInRange(-10.0, SolverMaximumBias);
    const double secondBias = data.ConsumeFloatingPointInRange(-10.0, SolverMaximumBias);
    // One bit a model; none left in the input is the textbook set.
    const auto models = data.ConsumeIntegral<std::uint8_t>();
    in.Models.Mobility = models & 1 ? MobilityModel::Doping : MobilityModel::Constant;
    in.Models.Lifetime = models & 2 ? LifetimeModel::Doping : LifetimeModel::Constant;
    in.Models.Auger = models & 4;
    in.Models.BandGapNarrowing = models & 8;
    in.Models.IncompleteIonisation = models & 16;
    in.Models.FermiDirac = models & 32;
    in.Models.FieldMobility = (models & 64) && materialmodels::HasFieldMobility(material);

    try {
        DriftDiffusionSolver solver(in);
        Check(solver, in);
        for (double bias : {firstBias, secondBias}) {
            solver.MoveTo(bias);
            if (solver.Bias() != bias) Broken("reaches the bias", in, bias);
            Check(solver, in);
        }
    } catch (const ConvergenceError& e) {
        if (!(e.Residual() >= 0 || std::isnan(e.Residual()))) Broken("residual reported", in, e.Bias());
    }
    return 0;
}
