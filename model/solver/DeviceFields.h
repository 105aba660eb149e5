#pragma once

#include <vector>

// The physical models beyond the material fields (ScaledJunction.h) as the
// discrete equations read them, in the junction's units. All off for the
// textbook models: the equations are then exactly the Boltzmann, fully
// ionised, Shockley–Read–Hall ones.
struct DeviceFields {
    // Fermi–Dirac statistics, n = Nc·F(ηn) and p = Nv·F(ηp) (FermiDirac.h),
    // with the reduced Fermi levels ηn = ψ − φn + l − ln Nc and
    // ηp = φp − ψ + l − ln Nv, l = ln ni,eff at the node; Boltzmann's
    // n = exp(ψ − φn + l) is their limit.
    bool FermiDirac = false;
    double LogConductionDensity = 0.0;  // ln Nc
    double LogValenceDensity = 0.0;     // ln Nv
    double InverseConductionDensity = 1.0;  // 1/Nc
    double InverseValenceDensity = 1.0;     // 1/Nv
    // Incomplete ionisation: the doping charge of a node is
    // Donors·fD − Acceptors·fA with fD = 1/(1 + exp(ηn + DonorLevel)) and
    // fA = 1/(1 + exp(ηp + AcceptorLevel)) (DopantRecords.h), the levels
    // ln g + ΔE/kT, or −∞ for a level merged with its band (Mott).
    bool IncompleteIonisation = false;
    std::vector<double> Donors;     // ∫Nd over each node's control volume
    std::vector<double> Acceptors;  // ∫Na
    double DonorLevel = 0.0;
    double AcceptorLevel = 0.0;
    // Auger recombination, added to Shockley–Read–Hall's:
    // (Cn·n + Cp·p)·(n·p − ni,eff²).
    bool Auger = false;
    double AugerElectron = 0.0;  // Cn
    double AugerHole = 0.0;      // Cp
    // Velocity saturation on each cell: D = D0·(1 + (F/Fc)^β)^(−1/β) with
    // D0 the cell's diffusivity field and F = |ψ_k+1 − ψ_k|/h its field.
    bool FieldMobility = false;
    std::vector<double> LogElectronCriticalStep;  // ln(h·Fc) on each cell, Fc = vsat/µ0
    std::vector<double> LogHoleCriticalStep;
    double ElectronBeta = 1.0;
    double HoleBeta = 1.0;

    bool Any() const { return FermiDirac || IncompleteIonisation || Auger || FieldMobility; }
};
