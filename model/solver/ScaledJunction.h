#pragma once

#include "DeviceFields.h"
#include "DriftDiffusionInputs.h"

#include <vector>

// The junction in the units the equations are solved in, so that every
// unknown and every equation is of a size near one: potentials in units of
// the thermal voltage Vt, densities in units of the heavier doping
// C = max(Na, Nd), lengths in units of its Debye length L = sqrt(εr·ε0·Vt/(q·C)),
// diffusion coefficients in units of D0 = max(Dn, Dp). Poisson's equation
// then reads ψ'' = −(p − n + N), and the continuity equations jn' = r,
// jp' = −r with times in L²/D0. ψ keeps its reference, the intrinsic level:
// ψ = 0 where n = p = ni, whatever the density unit.
//
// The material enters as fields, one value per cell or per node, so that a
// doping- or field-dependent model can fill them where today's constants
// fill them uniformly: the equations read only these fields.
struct ScaledJunction {
    // The units, SI.
    double ThermalVoltage = 0.0;       // V
    double DensityUnit = 0.0;          // m^-3
    double Length = 0.0;               // m
    double Time = 0.0;                 // s: L²/D0
    double CurrentDensity = 0.0;       // A/m^2: q·D0·(density unit)/L
    double RecombinationRate = 0.0;    // m^-3 s^-1: (density unit)/(time unit)

    std::vector<double> Position;      // node positions, m
    std::vector<double> Cell;          // cell lengths between nodes k and k+1
    std::vector<double> Volume;        // length of each node's control volume (midpoint to midpoint)
    std::vector<double> DopingCharge;  // ∫(Nd − Na) over each control volume

    // On each cell k (nodes k, k+1): D/D0, the diffusion coefficient of the
    // Scharfetter–Gummel flux; a mobility µ enters as D = µ·Vt (Einstein).
    std::vector<double> ElectronDiffusivity;
    std::vector<double> HoleDiffusivity;
    // At each node: the Shockley–Read–Hall lifetimes τn, τp (today Ln²/Dn, Lp²/Dp).
    std::vector<double> ElectronLifetime;
    std::vector<double> HoleLifetime;
    // At each node: the effective intrinsic density ni,eff (a narrowed band
    // gap raises it), with n = ni,eff·exp(ψ − φn) and p = ni,eff·exp(φp − ψ),
    // in the density unit and as ln of it; SetIntrinsicDensity fills both.
    std::vector<double> IntrinsicDensity;
    std::vector<double> LogIntrinsicDensity;

    // The models beyond these fields (statistics, ionisation, Auger,
    // velocity saturation); all off for the textbook models.
    DeviceFields Device;

    // ψ at the contacts with no bias: neutral and in equilibrium there,
    // n − p = N and n·p = ni², so ψ = asinh(N/(2·ni)) with n = ni·exp(ψ − φn).
    double PContactPotential = 0.0;
    double NContactPotential = 0.0;
    // The minority carriers' surface recombination velocities at the p and
    // the n contact in units of Length/Time (DriftDiffusionInputs); infinite:
    // the ideal ohmic contact.
    double PContactVelocity = 0.0;
    double NContactVelocity = 0.0;

    int Nodes() const { return static_cast<int>(Position.size()); }
};

ScaledJunction ScaleJunction(const DriftDiffusionInputs& inputs, const std::vector<double>& mesh);

// ni,eff at every node from ln(ni,eff/density unit): the equations read the
// density and its logarithm, both from here.
void SetIntrinsicDensity(ScaledJunction& junction, std::vector<double> logarithms);

// The part of each control volume where recombination acts at the bias (V):
// the whole volume, or, with recombination off in the depletion region,
// the part outside -xp … xn of the depletion approximation at that bias.
std::vector<double> RecombinationVolumes(const ScaledJunction& junction, const DriftDiffusionInputs& inputs,
                                         double bias);
