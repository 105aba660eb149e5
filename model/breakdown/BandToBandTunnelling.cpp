#include "BandToBandTunnelling.h"

#include "DiscreteEquations.h"
#include "ScaledJunction.h"

#include <cmath>

namespace {

// Silicon's A and B of the header turned to SI: G in m^-3 s^-1 = 1e6 ×
// (cm^-3 s^-1), F in V/cm = F(V/m)/100, so A·F² gains 1e6/1e4.
constexpr double KaneA = 3.5e21 * 1e2;  // eV^½ m^-1 s^-1 V^-2
constexpr double KaneB = 22.5e6 * 1e2;  // V m^-1 eV^-3/2

}  // namespace

BandToBandTunnelling::Rate BandToBandTunnelling::KaneRate(double field) const
{
    if (!(field > 0)) return {0.0, 0.0};
    const double barrier = KaneB * bandGap_ * std::sqrt(bandGap_);  // B·Eg^{3/2}, V/m
    const double g = KaneA * field * field / std::sqrt(bandGap_) * std::exp(-barrier / field);
    // dG/dF = G·(2/F + B·Eg^{3/2}/F²).
    return {g, g * (2.0 / field + barrier / (field * field))};
}

void BandToBandTunnelling::Add(const DiscreteState& state, const std::vector<double>& u, PairGeneration& pairs) const
{
    const ScaledJunction& j = state.Junction;
    const double fieldUnit = j.ThermalVoltage / j.Length;  // V/m
    for (int i = 1; i + 1 < j.Nodes(); ++i) {
        const double span = j.Cell[i - 1] + j.Cell[i];
        const double e = -(u[UnknownIndex(i + 1, Unknown::Potential)] - u[UnknownIndex(i - 1, Unknown::Potential)]) / span;
        const Rate kane = KaneRate(std::fabs(e) * fieldUnit);
        if (kane.Value == 0.0) continue;
        // D from the quasi-Fermi potentials (interior nodes: φn is its
        // offset, φp the bias plus its offset), n·p − ni² = ni²·expm1(φp − φn).
        const Carriers c = CarriersAt(state, u, i);
        const double ni = j.IntrinsicDensity[i];
        const double ni2 = ni * ni;
        const double phiN = u[UnknownIndex(i, Unknown::ElectronQuasiFermi)];
        const double phiP = state.Bias + u[UnknownIndex(i, Unknown::HoleQuasiFermi)];
        const double x = ni2 * std::expm1(phiP - phiN);
        const double y = (c.n + ni) * (c.p + ni);
        const double d = x / y;
        const double scale = j.Volume[i] / j.RecombinationRate;
        const double rate = kane.Value * scale;  // pairs per scaled time in V_i at D = −1
        pairs.AddPairs(i, -d * rate);
        if (!pairs.WantsSlopes()) continue;
        // ∂F/∂ψ_i±1 = ∓sign(E)/span in units of Vt/L.
        const double sign = e > 0 ? 1.0 : -1.0;
        const double rateSlope = -d * kane.Slope * scale * fieldUnit * sign / span;
        pairs.AddSlope(i, UnknownIndex(i + 1, Unknown::Potential), -rateSlope);
        pairs.AddSlope(i, UnknownIndex(i - 1, Unknown::Potential), rateSlope);
        // ∂n/∂ψ = n, ∂n/∂φn = −n, ∂p/∂ψ = −p, ∂p/∂φp = p:
        // ∂y/∂ψ = n·(p + ni) − p·(n + ni), ∂y/∂φn = −n·(p + ni), ∂y/∂φp = p·(n + ni);
        // ∂x/∂φp = x + ni², ∂x/∂φn = −(x + ni²).
        const double y2 = y * y;
        const double dPsi = -x * (c.n * (c.p + ni) - c.p * (c.n + ni)) / y2;
        const double dN = (-(x + ni2) * y + x * c.n * (c.p + ni)) / y2;
        const double dP = ((x + ni2) * y - x * c.p * (c.n + ni)) / y2;
        pairs.AddSlope(i, UnknownIndex(i, Unknown::Potential), -dPsi * rate);
        pairs.AddSlope(i, UnknownIndex(i, Unknown::ElectronQuasiFermi), -dN * rate);
        pairs.AddSlope(i, UnknownIndex(i, Unknown::HoleQuasiFermi), -dP * rate);
    }
}
