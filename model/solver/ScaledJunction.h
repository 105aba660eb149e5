#pragma once

#include "DriftDiffusionInputs.h"

#include <vector>

// The junction in the units the equations are solved in, so that every
// unknown and every equation is of a size near one: potentials in units of
// the thermal voltage Vt, densities in units of ni, lengths in units of the
// intrinsic Debye length L = sqrt(εr·ε0·Vt/(q·ni)), diffusion coefficients
// in units of D0 = max(Dn, Dp). Poisson's equation then reads ψ'' = −(p − n + N),
// and the continuity equations jn' = r, jp' = −r with times in L²/D0.
struct ScaledJunction {
    // The units, SI.
    double ThermalVoltage = 0.0;       // V
    double IntrinsicDensity = 0.0;     // m^-3
    double Length = 0.0;               // m
    double CurrentDensity = 0.0;       // A/m^2: q·D0·ni/L
    double RecombinationRate = 0.0;    // m^-3 s^-1: ni·D0/L²

    std::vector<double> Position;      // node positions, m
    std::vector<double> Cell;          // cell lengths between nodes k and k+1
    std::vector<double> Volume;        // length of each node's control volume (midpoint to midpoint)
    std::vector<double> DopingCharge;  // ∫(Nd − Na) over each control volume

    double ElectronDiffusivity = 0.0;  // Dn/D0
    double HoleDiffusivity = 0.0;      // Dp/D0
    double ElectronLifetime = 0.0;     // τn = Ln²/Dn
    double HoleLifetime = 0.0;         // τp = Lp²/Dp

    // ψ at the contacts with no bias: neutral and in equilibrium there,
    // n − p = N and n·p = ni², so ψ = asinh(N/(2·ni)) with n = ni·exp(ψ − φn).
    double PContactPotential = 0.0;
    double NContactPotential = 0.0;

    int Nodes() const { return static_cast<int>(Position.size()); }
};

ScaledJunction ScaleJunction(const DriftDiffusionInputs& inputs, const std::vector<double>& mesh);

// The part of each control volume where recombination acts at the bias (V):
// the whole volume, or, with recombination off in the depletion region,
// the part outside -xp … xn of the depletion approximation at that bias.
std::vector<double> RecombinationVolumes(const ScaledJunction& junction, const DriftDiffusionInputs& inputs,
                                         double bias);
