#pragma once

#include "DriftDiffusionInputs.h"
#include "JunctionRecords.h"
#include "Illumination.h"

#include <vector>

class DriftDiffusionSolver;

// The junction as a solar cell or photodiode under light: the drift–diffusion
// solution with the light's generation term, its figures of merit, the
// quantum efficiencies and the ideal diode's counterparts.

// The dark inputs with the light's generation term on the solver's mesh
// (the material for the absorption, the band gap that of inputs.Constants).
DriftDiffusionInputs LitInputs(const DriftDiffusionInputs& dark, Material material, const Illumination& light,
                               const SolverSettings& settings = {});

// The figures of a light I–V curve I(V), forward current positive, so that
// the cell delivers power where V·I < 0.
struct SolarFigures {
    double ShortCircuitCurrent = 0.0;  // A, −I(0), positive under light
    double OpenCircuitVoltage = 0.0;   // V, I(V_oc) = 0
    double MaxPowerVoltage = 0.0;      // V
    double MaxPower = 0.0;             // W, the largest −V·I delivered
    double FillFactor = 0.0;           // P_max/(V_oc·I_sc)
    double Efficiency = 0.0;           // P_max over the incident power (fraction)
};

// EQE(λ): collected electrons per incident photon at short circuit; the
// absorbed fraction (1 − R)·(1 − exp(−α·W)); IQE = EQE over it (NaN where
// nothing is absorbed).
struct QuantumEfficiency {
    double Wavelength;  // m
    double External;
    double Internal;
    double Absorbed;
};

// The wavelengths of the quantum efficiencies: 100 from 300 nm to 1.1 times
// the band gap's wavelength hc/Eg, evenly, at most to the absorption table's end.
std::vector<double> QuantumEfficiencyWavelengths(Material material, double bandGap);

// The differential EQE at the solver's solution (short circuit, with
// whatever light it holds): the Jacobian J there factorised once, and for
// each wavelength the change b = ∂F/∂Φ of the residual for a small
// monochromatic flux, δu = −J⁻¹·b and δj = ∂j/∂u·δu + ∂j/∂Φ, one back-solve each.
std::vector<QuantumEfficiency> DifferentialQuantumEfficiencies(const DriftDiffusionSolver& solver,
                                                               const MaterialConstants& constants, Material material,
                                                               LitSide side, double reflectance,
                                                               const std::vector<double>& wavelengths);

struct SolarCellRun {
    DriftDiffusionInputs Inputs;  // the dark inputs
    Material Substance = Material::Silicon;
    Illumination Light;
    double IncidentPower = 0.0;  // W on the junction's area
    // The sweep: −1 V to −0.1 V in 0.1 V steps, then 0 V in 10 mV steps
    // until two steps past the open-circuit voltage (at most SolverMaximumBias).
    std::vector<double> Bias;               // V
    std::vector<double> LightCurrent;       // A
    std::vector<double> DarkCurrent;        // A
    std::vector<double> IdealLightCurrent;  // A, ideal diode of the same sides less the ideal photocurrent
    SolarFigures Numerical;
    SolarFigures Ideal;  // I_sc the ideal photocurrent, V_oc from the ideal diode, FF empirical
    std::vector<QuantumEfficiency> Quantum;
    std::vector<double> Position;    // m, the solver's mesh
    std::vector<double> Generation;  // G(x), m^-3 s^-1
    double DepletionEdgeP = 0.0;     // m, −xp at 0 V (depletion approximation)
    double DepletionEdgeN = 0.0;     // m, xn
};

// Throws BandwellError for bad light or inputs, ConvergenceError.
SolarCellRun RunSolarCell(const DriftDiffusionInputs& dark, Material material, const Illumination& light);

// The ideal photocurrent of the long-base model (A): every pair generated in
// the depletion region at 0 V and within one diffusion length of either of
// its edges (Ln on the p side, Lp on the n side, cut at the contacts).
double IdealPhotocurrent(const DriftDiffusionInputs& dark, const std::vector<PhotonBeam>& beams, LitSide side);

// The empirical fill factor of an ideal diode, FF = (v − ln(v + 0.72))/(v + 1)
// with v = V_oc/(n·Vt) (M. A. Green, Solid-State Electronics 24, 788 (1981)).
double EmpiricalFillFactor(double openCircuitVoltage, double idealityFactor, double thermalVoltage);

// The figures of a sampled curve: I_sc at 0 V (a sample), V_oc where the
// current changes sign, interpolated in ln(I + I_sc) between the samples,
// the maximum power by a parabola through the largest −V·I and its two
// neighbours.
SolarFigures FiguresOfCurve(const std::vector<double>& bias, const std::vector<double>& current, double incidentPower);
