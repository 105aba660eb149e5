#pragma once

#include "DriftDiffusionSolution.h"
#include "DriftDiffusionSolver.h"
#include "JunctionRecords.h"
#include "SmallSignalResponse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

// A junction given in the units the window takes: densities in cm^-3, area 1 mm².
struct DopingCase {
    double donorCm3;
    double acceptorCm3;
    friend void PrintTo(const DopingCase& c, std::ostream* os) { *os << "Nd " << c.donorCm3 << " Na " << c.acceptorCm3; }
};

inline DriftDiffusionInputs InputsOf(const DopingCase& c)
{
    return LongJunction(MaterialConstants{}, c.donorCm3 * 1e6, c.acceptorCm3 * 1e6, 1e-6);
}

// Na·Nd/(Na + Nd), m^-3.
inline double EffectiveDoping(const DriftDiffusionInputs& in)
{
    return in.AcceptorDensity * in.DonorDensity / (in.AcceptorDensity + in.DonorDensity);
}

// ε·A/W with the depletion width of the full solution's abrupt junction,
// W = √(2ε·(Vbi − V − 2Vt)/(q·N_eff)): the majority carriers' tails at both
// edges take 2Vt off the band bending (Sze & Ng, Physics of Semiconductor Devices, 3rd ed., §2.2.2).
inline double TailCorrectedCapacitance(const DriftDiffusionInputs& in, double vbi, double bias)
{
    const MaterialConstants& c = in.Constants;
    const double eps = physics::Permittivity(c);
    const double w = std::sqrt(2 * eps * (vbi - bias - 2 * physics::ThermalVoltage(c)) /
                               (c.ElementaryCharge * EffectiveDoping(in)));
    return eps * in.JunctionArea / w;
}

// q·A·∫p dx over the whole device, each node with its control volume: the
// holes the continuity equation's box sums hold (C).
inline double HoleCharge(const DriftDiffusionSolution& s, const DriftDiffusionInputs& in)
{
    const std::vector<double>& x = s.Position;
    double sum = 0.0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double left = i > 0 ? (x[i - 1] + x[i]) / 2 : x[i];
        const double right = i + 1 < x.size() ? (x[i] + x[i + 1]) / 2 : x[i];
        sum += s.HoleDensity[i] * (right - left);
    }
    return in.Constants.ElementaryCharge * in.JunctionArea * sum;
}

// The same for the electrons.
inline double ElectronCharge(const DriftDiffusionSolution& s, const DriftDiffusionInputs& in)
{
    DriftDiffusionSolution electrons = s;
    electrons.HoleDensity = s.ElectronDensity;
    return HoleCharge(electrons, in);
}

// The DC solutions a step either side of the solver's bias: their currents
// (A) and charges (C), for central differences.
struct Neighbours {
    double Step;
    double CurrentBelow, CurrentAbove;
    double HolesBelow, HolesAbove;
    double ElectronsBelow, ElectronsAbove;

    Neighbours(const DriftDiffusionSolver& at, const DriftDiffusionInputs& in, double step) : Step(step)
    {
        DriftDiffusionSolver s = at;
        s.MoveTo(at.Bias() - step);
        CurrentBelow = s.Current();
        HolesBelow = HoleCharge(s.Solution(), in);
        ElectronsBelow = ElectronCharge(s.Solution(), in);
        s.MoveTo(at.Bias() + step);
        CurrentAbove = s.Current();
        HolesAbove = HoleCharge(s.Solution(), in);
        ElectronsAbove = ElectronCharge(s.Solution(), in);
    }
    double CurrentSlope() const { return (CurrentAbove - CurrentBelow) / (2 * Step); }
    double HoleSlope() const { return (HolesAbove - HolesBelow) / (2 * Step); }
    double ElectronSlope() const { return (ElectronsAbove - ElectronsBelow) / (2 * Step); }
};

inline testing::AssertionResult WithinRelative(double actual, double expected, double relative, double floor = 0.0)
{
    if (std::fabs(actual - expected) <= relative * std::fabs(expected) + floor) return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " is not within " << relative << " (+ " << floor << ") of "
                                       << expected << " (off by " << (actual - expected) / expected << ")";
}
