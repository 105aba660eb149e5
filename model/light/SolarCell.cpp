#include "SolarCell.h"

#include "BandwellError.h"
#include "CurrentVoltage.h"
#include "PotentialProfile.h"
#include "DiscreteEquations.h"
#include "DriftDiffusionSolver.h"
#include "DriftDiffusionSweep.h"
#include "JunctionMesh.h"
#include "LightGeneration.h"
#include "Linearisation.h"
#include "OpticalTable.h"
#include "ScaledJunction.h"
#include "ShortBaseDiode.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr double ReverseStep = 0.1;   // V
constexpr double ForwardStep = 0.01;  // V
constexpr int ReverseSteps = 10;      // from −1 V
constexpr int PointsPastOpenCircuit = 2;
constexpr int QuantumEfficiencyPoints = 100;
constexpr double FirstQuantumWavelength = 300e-9;  // m
constexpr double QuantumReachPastGap = 1.1;
// The flux of the back-solves' light; the response is linear in it.
constexpr double ProbeFlux = 1e18;  // m^-2 s^-1

JunctionParameters ParametersOf(const DriftDiffusionInputs& in)
{
    JunctionParameters p;
    p.DonorDensity = in.DonorDensity;
    p.AcceptorDensity = in.AcceptorDensity;
    p.JunctionArea = in.JunctionArea;
    physics::ComputeDiffusionPotential(in.Constants, p);
    return p;
}

double IdealDarkCurrent(const DriftDiffusionInputs& in, JunctionParameters p, double bias)
{
    p.Bias = bias;
    return physics::ShortBaseCurrent(in.Constants, p, in.LengthP, in.LengthN);
}

// The bias where the ideal diode's dark current equals `current`, by
// bisection between 0 V and Vbi (the current rises with the bias).
double IdealBiasAtCurrent(const DriftDiffusionInputs& in, const JunctionParameters& p, double current)
{
    double low = 0.0;
    double high = p.DiffusionPotential;
    if (!(IdealDarkCurrent(in, p, high) > current)) return NAN;
    for (int i = 0; i < 100 && high - low > 1e-12; ++i) {
        const double middle = (low + high) / 2;
        (IdealDarkCurrent(in, p, middle) < current ? low : high) = middle;
    }
    return (low + high) / 2;
}

}  // namespace

DriftDiffusionInputs LitInputs(const DriftDiffusionInputs& dark, Material material, const Illumination& light,
                               const SolverSettings& settings)
{
    DriftDiffusionInputs lit = dark;
    const std::vector<PhotonBeam> beams = PhotonBeams(light, material, dark.Constants.BandGap);
    lit.Generation.push_back(std::make_shared<LightGeneration>(beams, light.Side, JunctionMesh(dark, settings.MeshRefinement)));
    return lit;
}

std::vector<double> QuantumEfficiencyWavelengths(Material material, double bandGap)
{
    const double tableEnd = AbsorptionTable(material).Wavelength.back();
    const double end = std::min(QuantumReachPastGap * PhotonEnergy(1.0) / bandGap, tableEnd);
    std::vector<double> wavelengths;
    for (int i = 0; i < QuantumEfficiencyPoints; ++i)
        wavelengths.push_back(FirstQuantumWavelength + (end - FirstQuantumWavelength) * i / (QuantumEfficiencyPoints - 1));
    return wavelengths;
}

std::vector<QuantumEfficiency> DifferentialQuantumEfficiencies(const DriftDiffusionSolver& solver,
                                                               const MaterialConstants& constants, Material material,
                                                               LitSide side, double reflectance,
                                                               const std::vector<double>& wavelengths)
{
    const Linearisation linear = solver.Linearise();
    const DiscreteState state = solver.State();
    const ScaledJunction& j = solver.Junction();
    const std::vector<double>& u = solver.Unknowns();
    // F and j are linear in the pairs: ∂F/∂Φ·Φ is F with the probe's term
    // alone less F with none (the same for j).
    const DiscreteState bare{state.Junction, state.RecombinationVolume, state.Bias};
    std::vector<double> base;
    AssembleEquations(bare, u, base, nullptr);
    const double baseCurrent = TerminalCurrentDensity(bare, u);
    const double width = j.Position.back() - j.Position.front();
    const double q = constants.ElementaryCharge;

    std::vector<QuantumEfficiency> result;
    std::vector<double> residual;
    for (const double wavelength : wavelengths) {
        const double alpha = AbsorptionCoefficient(material, constants.BandGap, wavelength);
        const std::vector<PhotonBeam> probe{{wavelength, ProbeFlux * (1 - reflectance), alpha}};
        const std::shared_ptr<const GenerationTerm> term = std::make_shared<LightGeneration>(probe, side, j.Position);
        const DiscreteState probed{state.Junction, state.RecombinationVolume, state.Bias, {&term, 1}};
        AssembleEquations(probed, u, residual, nullptr);
        for (std::size_t i = 0; i < residual.size(); ++i) residual[i] -= base[i];
        linear.Factors.SolveFactored(residual);  // J⁻¹·b = −δu
        double current = TerminalCurrentDensity(probed, u) - baseCurrent;
        for (std::size_t i = 0; i < residual.size(); ++i) current -= linear.CurrentSlope[i] * residual[i];
        // Collected electrons per incident photon: −δJ/(q·Φ).
        const double external = -current * j.CurrentDensity / (q * ProbeFlux);
        const double absorbed = (1 - reflectance) * -std::expm1(-alpha * width);
        result.push_back({wavelength, external, absorbed > 0 ? external / absorbed : NAN, absorbed});
    }
    return result;
}

double IdealPhotocurrent(const DriftDiffusionInputs& dark, const std::vector<PhotonBeam>& beams, LitSide side)
{
    JunctionParameters p = ParametersOf(dark);
    JunctionResults widths;
    physics::ComputeDepletionWidths(dark.Constants, p, widths);
    const double first = -dark.LengthP;
    const double last = dark.LengthN;
    const double from = std::max(first, -widths.DepletionWidthP - dark.Constants.ElectronDiffusionLength);
    const double to = std::min(last, widths.DepletionWidthN + dark.Constants.HoleDiffusionLength);
    const double a = DepthBelowLitFace(side, first, last, from);
    const double b = DepthBelowLitFace(side, first, last, to);
    return dark.Constants.ElementaryCharge * dark.JunctionArea * AbsorbedFlux(beams, std::min(a, b), std::max(a, b));
}

double EmpiricalFillFactor(double openCircuitVoltage, double idealityFactor, double thermalVoltage)
{
    const double v = openCircuitVoltage / (idealityFactor * thermalVoltage);
    return (v - std::log(v + 0.72)) / (v + 1);
}

SolarFigures FiguresOfCurve(const std::vector<double>& bias, const std::vector<double>& current, double incidentPower)
{
    SolarFigures f;
    const auto zero = std::find(bias.begin(), bias.end(), 0.0);
    if (zero == bias.end()) throw BandwellError("光の電流電圧特性に 0 V の点がありません");
    const std::size_t origin = static_cast<std::size_t>(zero - bias.begin());
    f.ShortCircuitCurrent = -current[origin];
    f.OpenCircuitVoltage = NAN;
    f.MaxPowerVoltage = NAN;
    f.MaxPower = NAN;
    f.FillFactor = NAN;
    f.Efficiency = NAN;
    if (!(f.ShortCircuitCurrent > 0)) return f;
    std::size_t k = origin;
    while (k + 1 < bias.size() && current[k + 1] < 0) ++k;
    if (k + 1 >= bias.size()) return f;
    // ln(I + I_sc) is nearly linear in V near V_oc, where I + I_sc is a dark current.
    const double l0 = std::log(current[k] + f.ShortCircuitCurrent);
    const double l1 = std::log(current[k + 1] + f.ShortCircuitCurrent);
    const double target = std::log(f.ShortCircuitCurrent);
    f.OpenCircuitVoltage = std::isfinite(l0) && l1 > l0
                               ? bias[k] + (bias[k + 1] - bias[k]) * (target - l0) / (l1 - l0)
                               : bias[k] - current[k] * (bias[k + 1] - bias[k]) / (current[k + 1] - current[k]);
    // The largest delivered power −V·I among the samples between 0 V and V_oc.
    std::size_t best = origin;
    for (std::size_t i = origin; i <= k; ++i)
        if (-bias[i] * current[i] > -bias[best] * current[best]) best = i;
    f.MaxPowerVoltage = bias[best];
    f.MaxPower = -bias[best] * current[best];
    if (best > origin && best < k + 1) {
        // The vertex of the parabola through the three samples around it.
        const double x0 = bias[best - 1], x1 = bias[best], x2 = bias[best + 1];
        const double p0 = -x0 * current[best - 1], p1 = f.MaxPower, p2 = -x2 * current[best + 1];
        const double d01 = (p1 - p0) / (x1 - x0), d12 = (p2 - p1) / (x2 - x1);
        const double curvature = (d12 - d01) / (x2 - x0);
        if (curvature < 0) {
            // P(v) = p0 + d01·(v − x0) + c·(v − x0)·(v − x1), dP/dv = 0 at the vertex.
            const double v = std::clamp((x0 + x1) / 2 - d01 / (2 * curvature), x0, x2);
            f.MaxPowerVoltage = v;
            f.MaxPower = p0 + d01 * (v - x0) + curvature * (v - x0) * (v - x1);
        }
    }
    f.FillFactor = f.MaxPower / (f.OpenCircuitVoltage * f.ShortCircuitCurrent);
    f.Efficiency = incidentPower > 0 ? f.MaxPower / incidentPower : NAN;
    return f;
}

SolarCellRun RunSolarCell(const DriftDiffusionInputs& dark, Material material, const Illumination& light)
{
    CheckIllumination(light);
    SolarCellRun run;
    run.Inputs = dark;
    run.Substance = material;
    run.Light = light;
    run.IncidentPower = IncidentPower(light) * dark.JunctionArea;
    const std::vector<PhotonBeam> beams = PhotonBeams(light, material, dark.Constants.BandGap);
    const std::vector<double> mesh = JunctionMesh(dark, 1);
    DriftDiffusionInputs lit = dark;
    lit.Generation.push_back(std::make_shared<LightGeneration>(beams, light.Side, mesh));
    run.Position = mesh;
    run.Generation = GenerationProfile(beams, light.Side, mesh);

    DriftDiffusionSolver solver(lit);
    run.Quantum = DifferentialQuantumEfficiencies(solver, dark.Constants, material, light.Side, light.Reflectance,
                                                  QuantumEfficiencyWavelengths(material, dark.Constants.BandGap));
    for (int i = 0; i < ReverseSteps; ++i) run.Bias.push_back(-1.0 + i * ReverseStep);
    for (const double bias : run.Bias) {
        solver.MoveTo(bias);
        run.LightCurrent.push_back(solver.Current());
    }
    int past = 0;
    for (int i = 0; past < PointsPastOpenCircuit; ++i) {
        const double bias = i * ForwardStep;
        if (bias > SolverMaximumBias) break;
        solver.MoveTo(bias);
        run.Bias.push_back(bias);
        run.LightCurrent.push_back(solver.Current());
        if (run.LightCurrent.back() > 0) ++past;
    }
    run.DarkCurrent = SweepCurrents(dark, run.Bias);
    run.Numerical = FiguresOfCurve(run.Bias, run.LightCurrent, run.IncidentPower);

    const JunctionParameters parameters = ParametersOf(dark);
    const double photocurrent = IdealPhotocurrent(dark, beams, light.Side);
    for (const double bias : run.Bias)
        run.IdealLightCurrent.push_back(IdealDarkCurrent(dark, parameters, bias) - photocurrent);
    const double vt = physics::ThermalVoltage(dark.Constants);
    SolarFigures& ideal = run.Ideal;
    ideal.ShortCircuitCurrent = photocurrent;
    ideal.OpenCircuitVoltage = photocurrent > 0 ? IdealBiasAtCurrent(dark, parameters, photocurrent) : NAN;
    ideal.FillFactor = EmpiricalFillFactor(ideal.OpenCircuitVoltage, 1.0, vt);
    ideal.MaxPower = ideal.FillFactor * ideal.OpenCircuitVoltage * photocurrent;
    ideal.MaxPowerVoltage = NAN;
    ideal.Efficiency = run.IncidentPower > 0 ? ideal.MaxPower / run.IncidentPower : NAN;

    JunctionParameters atZero = parameters;
    JunctionResults widths;
    physics::ComputeDepletionWidths(dark.Constants, atZero, widths);
    run.DepletionEdgeP = -widths.DepletionWidthP;
    run.DepletionEdgeN = widths.DepletionWidthN;
    return run;
}
