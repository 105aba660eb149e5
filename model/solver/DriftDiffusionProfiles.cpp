// The solution in SI units and in the energies of the band diagram.
#include "DeviceModelFields.h"
#include "DiscreteEquations.h"
#include "DriftDiffusionSolver.h"
#include "QuasiFermiRefinement.h"
#include "ScaledJunction.h"

#include <cmath>

DriftDiffusionSolution DriftDiffusionSolver::Solution() const
{
    const ScaledJunction& j = *junction_;
    const MaterialConstants& c = inputs_.Constants;
    const DiscreteState state = State();
    // The profiles of both carriers' currents at the digits of each.
    std::vector<double> unknowns = unknowns_;
    if (!RefineQuasiFermiPotentials(state, unknowns)) throw ConvergenceError(bias_, HUGE_VAL);
    const DiscreteFields f = EvaluateFields(state, unknowns);
    const int nodes = j.Nodes();
    const double vt = j.ThermalVoltage;
    const double unit = j.DensityUnit;
    // Ec of the neutral n region, as the ideal band diagram puts it: the n
    // contact's Fermi level is 0 eV and Ec lies Vt·ln(Nc/Nd) above it.
    const double conductionOffset = std::log(c.ConductionBandDensity / inputs_.DonorDensity) * vt;
    const double nContact = j.NContactPotential;

    DriftDiffusionSolution s;
    s.Bias = bias_;
    s.Current = TerminalCurrentDensity(state, unknowns) * j.CurrentDensity * inputs_.JunctionArea;
    s.NewtonIterations = lastIterations_;
    s.Position = j.Position;
    for (auto* v : {&s.Potential, &s.ElectronDensity, &s.HoleDensity, &s.ConductionBandEdge, &s.ValenceBandEdge,
                    &s.ElectronQuasiFermi, &s.HoleQuasiFermi, &s.ElectricField, &s.SpaceCharge, &s.ElectronCurrent,
                    &s.HoleCurrent, &s.Recombination})
        v->resize(nodes);
    for (int i = 0; i < nodes; ++i) {
        const double psi = unknowns[UnknownsPerNode * i];
        // ψ referred to the n contact, where the ideal profile puts 0 V.
        s.Potential[i] = (psi - nContact) * vt;
        s.ElectronDensity[i] = f.Electrons[i] * unit;
        s.HoleDensity[i] = f.Holes[i] * unit;
        if (!ModelsMoveTheBands(inputs_.Models)) {
            // An electron at potential ψ has its energy lowered by ψ eV.
            s.ConductionBandEdge[i] = conductionOffset - s.Potential[i];
            s.ValenceBandEdge[i] = s.ConductionBandEdge[i] - c.BandGap;
        } else {
            // From the reduced Fermi levels (DeviceFields.h) with the Fermi
            // level 0 eV where φ = 0: Ec = (ln Nc − l − ψ)·Vt and
            // Ev = (l − ψ − ln Nv)·Vt, so that Ec − Ev = Eg − ΔEg.
            const double l = j.LogIntrinsicDensity[i];
            s.ConductionBandEdge[i] = (j.Device.LogConductionDensity - l - psi) * vt;
            s.ValenceBandEdge[i] = (l - psi - j.Device.LogValenceDensity) * vt;
        }
        s.ElectronQuasiFermi[i] = -f.ElectronQuasiFermi[i] * vt;
        s.HoleQuasiFermi[i] = -f.HoleQuasiFermi[i] * vt;
        // ρ = q·(p − n + Nd+ − Na−), the ionised doping of the node's control volume.
        s.SpaceCharge[i] = c.ElementaryCharge * unit * (f.Holes[i] - f.Electrons[i] + f.IonisedDoping[i] / j.Volume[i]);
        s.Recombination[i] = f.Recombination[i] * j.RecombinationRate;
        // E = −dψ/dx, central where both neighbours exist.
        const int left = i > 0 ? i - 1 : i;
        const int right = i + 1 < nodes ? i + 1 : i;
        s.ElectricField[i] = -(unknowns[UnknownsPerNode * right] - unknowns[UnknownsPerNode * left]) * vt /
                             (j.Position[right] - j.Position[left]);
        // The current densities at a node: the mean of its two cells'.
        const int cellLeft = i > 0 ? i - 1 : i;
        const int cellRight = i + 1 < nodes ? i : i - 1;
        s.ElectronCurrent[i] = (f.ElectronFlux[cellLeft] + f.ElectronFlux[cellRight]) / 2 * j.CurrentDensity;
        s.HoleCurrent[i] = (f.HoleFlux[cellLeft] + f.HoleFlux[cellRight]) / 2 * j.CurrentDensity;
    }
    return s;
}
