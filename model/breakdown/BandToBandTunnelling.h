#pragma once

#include "GenerationTerm.h"

// Band-to-band (Zener) tunnelling as a local source of pairs, Kane's rate in
// the form of Hurkx et al., IEEE Trans. Electron Devices 39, 331 (1992):
//   G_btbt = −D·A·(F²/√Eg)·exp(−B·Eg^{3/2}/F),
//   D = (n·p − ni²)/((n + ni)·(p + ni)),
// F the magnitude of the field at the node, Eg in eV. D is −1 where the
// reverse bias has swept the carriers out (pure generation) and 0 in
// equilibrium, so that the junction at rest generates nothing however high
// its field. Silicon's A = 3.5e21 eV^½ cm⁻¹ s⁻¹ V⁻² and B = 22.5e6 V cm⁻¹
// eV^{−3/2} (Kane, J. Appl. Phys. 32, 83 (1961), as device simulators take
// the local model); germanium and gallium arsenide take the same A and B
// with their own gap, which carries most of the difference: the tunnelling
// masses, which the exponent would also scale by √(m/m_Si), are not moved.
// The field at node i is the central difference −(ψ_i+1 − ψ_i−1)/(x_i+1 − x_i−1).
class BandToBandTunnelling final : public GenerationTerm {
public:
    explicit BandToBandTunnelling(double bandGap) : bandGap_(bandGap) {}  // eV
    void Add(const DiscreteState& state, const std::vector<double>& unknowns, PairGeneration& pairs) const override;

    // A·(F²/√Eg)·exp(−B·Eg^{3/2}/F) in m^-3 s^-1 for F in V/m, and its
    // derivative in F.
    struct Rate {
        double Value;
        double Slope;
    };
    Rate KaneRate(double field) const;

private:
    double bandGap_;
};
