#pragma once

#include <vector>

// The drift–diffusion solution at one bias, in SI units except the energies
// (eV). Potentials are referred to the neutral n contact (0 V), energies to
// its Fermi level (0 eV); currents are positive from the p to the n side.
struct DriftDiffusionSolution {
    double Bias = 0.0;     // V, on the p contact
    double Current = 0.0;  // A, terminal current, positive for forward bias
    int NewtonIterations = 0;  // of the last bias step that reached the bias

    std::vector<double> Position;               // x, m
    std::vector<double> Potential;              // ψ, V
    std::vector<double> ElectronDensity;        // n, m^-3
    std::vector<double> HoleDensity;            // p, m^-3
    std::vector<double> ConductionBandEdge;     // Ec, eV
    std::vector<double> ValenceBandEdge;        // Ev, eV
    std::vector<double> ElectronQuasiFermi;     // Efn, eV
    std::vector<double> HoleQuasiFermi;         // Efp, eV
    std::vector<double> ElectricField;          // E, V/m
    std::vector<double> SpaceCharge;            // ρ, C/m^3
    std::vector<double> ElectronCurrent;        // Jn, A/m^2
    std::vector<double> HoleCurrent;            // Jp, A/m^2
    std::vector<double> Recombination;          // R, m^-3 s^-1 (negative: generation)
};
