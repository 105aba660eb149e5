#include "DeviceModelFields.h"

#include "BandGapNarrowing.h"
#include "BandwellError.h"
#include "CarrierStatistics.h"
#include "CurrentVoltage.h"
#include "DopantRecords.h"
#include "Dopants.h"
#include "Mobility.h"
#include "Recombination.h"
#include "ScaledJunction.h"

#include <algorithm>
#include <cmath>

namespace {

using materialmodels::Carrier;

// Length of [a, b] ∩ [lo, hi].
double Overlap(double a, double b, double lo, double hi) { return std::max(0.0, std::min(b, hi) - std::max(a, lo)); }

// The models at one doping, SI: one side of the junction.
struct SideModels {
    double ElectronMobility, HoleMobility;  // m²/(V·s)
    double ElectronLifetime, HoleLifetime;  // s
    double BandGapNarrowing;                // eV
};

SideModels ModelsAt(const DriftDiffusionInputs& in, double density, bool nType)
{
    const MaterialConstants& c = in.Constants;
    const DeviceModels& m = in.Models;
    const double vt = physics::ThermalVoltage(c);
    SideModels s;
    if (m.Mobility == MobilityModel::Doping) {
        const materialmodels::Dopant donor = DonorOf(m, in.Substance);
        s.ElectronMobility =
            materialmodels::DopingMobility(in.Substance, Carrier::Electron, donor, density, c.Temperature);
        s.HoleMobility = materialmodels::DopingMobility(in.Substance, Carrier::Hole, donor, density, c.Temperature);
    } else {
        // D = µ·Vt (Einstein).
        s.ElectronMobility = c.ElectronDiffusionCoefficient / vt;
        s.HoleMobility = c.HoleDiffusionCoefficient / vt;
    }
    // Without a lifetime given, the constant model's are those the diffusion
    // lengths imply, τ = L²/D, as the textbook junction has them.
    const double constantElectron = m.ElectronLifetime > 0 ? m.ElectronLifetime
                                                           : c.ElectronDiffusionLength * c.ElectronDiffusionLength /
                                                                 c.ElectronDiffusionCoefficient;
    const double constantHole = m.HoleLifetime > 0
                                    ? m.HoleLifetime
                                    : c.HoleDiffusionLength * c.HoleDiffusionLength / c.HoleDiffusionCoefficient;
    if (m.Lifetime == LifetimeModel::Doping) {
        const double electron0 = m.ElectronLifetime > 0 ? m.ElectronLifetime
                                 : in.Substance == Material::Silicon
                                     ? materialmodels::UndopedLifetime(in.Substance, Carrier::Electron)
                                     : constantElectron;
        const double hole0 = m.HoleLifetime > 0 ? m.HoleLifetime
                             : in.Substance == Material::Silicon
                                 ? materialmodels::UndopedLifetime(in.Substance, Carrier::Hole)
                                 : constantHole;
        s.ElectronLifetime = materialmodels::DopingLifetime(in.Substance, Carrier::Electron, electron0, density);
        s.HoleLifetime = materialmodels::DopingLifetime(in.Substance, Carrier::Hole, hole0, density);
    } else {
        s.ElectronLifetime = constantElectron;
        s.HoleLifetime = constantHole;
    }
    s.BandGapNarrowing = m.BandGapNarrowing ? materialmodels::BandGapNarrowing(in.Substance, nType, density) : 0.0;
    return s;
}

// Nv from ni² = Nc·Nv·exp(−Eg/kT) with the table's ni, Nc and Eg.
double ValenceBandDensity(const MaterialConstants& c)
{
    const double vt = physics::ThermalVoltage(c);
    return c.IntrinsicDensity * c.IntrinsicDensity / c.ConductionBandDensity * std::exp(c.BandGap / vt);
}

// The device fields whose values do not depend on the mesh.
void SetUniformFields(const DriftDiffusionInputs& in, const ScaledJunction& j, DeviceFields& d)
{
    const MaterialConstants& c = in.Constants;
    const DeviceModels& m = in.Models;
    const double vt = physics::ThermalVoltage(c);
    d.FermiDirac = m.FermiDirac;
    d.LogConductionDensity = std::log(c.ConductionBandDensity / j.DensityUnit);
    d.LogValenceDensity = std::log(ValenceBandDensity(c) / j.DensityUnit);
    d.InverseConductionDensity = j.DensityUnit / c.ConductionBandDensity;
    d.InverseValenceDensity = j.DensityUnit / ValenceBandDensity(c);
    d.IncompleteIonisation = m.IncompleteIonisation;
    // kT/q in V is kT in eV. At and above its Mott density a level has merged
    // with the band (Dopants.h): fully ionised, its level at −∞.
    const double donorEnergy = materialmodels::RecordOf(in.Substance, DonorOf(m, in.Substance)).IonisationEnergy;
    const double acceptorEnergy =
        materialmodels::RecordOf(in.Substance, AcceptorOf(m, in.Substance)).IonisationEnergy;
    d.DonorLevel = in.DonorDensity >= MottDensity(in.Substance, donorEnergy)
                       ? -HUGE_VAL
                       : std::log(materialmodels::DonorDegeneracy) + donorEnergy / vt;
    d.AcceptorLevel = in.AcceptorDensity >= MottDensity(in.Substance, acceptorEnergy)
                          ? -HUGE_VAL
                          : std::log(materialmodels::AcceptorDegeneracy) + acceptorEnergy / vt;
    d.Auger = m.Auger;
    if (m.Auger) {
        // R = C·n³ in m^-3 s^-1 is (C·U²·t)·(n/U)³ in units of U/t.
        const materialmodels::AugerCoefficients a = materialmodels::AugerCoefficientsOf(in.Substance);
        d.AugerElectron = a.Electron * j.DensityUnit * j.DensityUnit * j.Time;
        d.AugerHole = a.Hole * j.DensityUnit * j.DensityUnit * j.Time;
    }
    d.FieldMobility = m.FieldMobility && materialmodels::HasFieldMobility(in.Substance);
}

// The net charge p − n + Nd+ − Na− of a neutral node in equilibrium at
// potential ψ (φn = φp = 0), with its derivative in ψ; decreasing in ψ.
struct Charge {
    double value;
    double slope;
};
Charge ChargeAt(const DeviceFields& d, double psi, double logNi, double donors, double acceptors)
{
    const BandOccupation n = OccupationOf(d.FermiDirac, psi + logNi, d.LogConductionDensity, d.InverseConductionDensity);
    const BandOccupation p = OccupationOf(d.FermiDirac, -psi + logNi, d.LogValenceDensity, d.InverseValenceDensity);
    Charge q{p.Density - n.Density, -p.Density * p.Slope - n.Density * n.Slope};
    if (d.IncompleteIonisation) {
        const LevelOccupation donor = IonisedLevel(psi + logNi - d.LogConductionDensity, d.DonorLevel);
        const LevelOccupation acceptor = IonisedLevel(-psi + logNi - d.LogValenceDensity, d.AcceptorLevel);
        q.value += donors * donor.Fraction - acceptors * acceptor.Fraction;
        q.slope += donors * donor.Slope + acceptors * acceptor.Slope;
    } else {
        q.value += donors - acceptors;
    }
    return q;
}

// ψ where ChargeAt vanishes: Newton's method kept inside a bracket that
// bisection narrows where a step would leave it.
double NeutralPotential(const DeviceFields& d, double logNi, double donors, double acceptors)
{
    double psi = std::asinh((donors - acceptors) / (2 * std::exp(logNi)));
    double lo = psi - 1.0;
    double hi = psi + 1.0;
    for (int widen = 0; ChargeAt(d, lo, logNi, donors, acceptors).value < 0; ++widen) {
        if (widen == 60) throw BandwellError("中性領域の電位が求まりません");
        lo -= 2 * (hi - lo);
    }
    for (int widen = 0; ChargeAt(d, hi, logNi, donors, acceptors).value > 0; ++widen) {
        if (widen == 60) throw BandwellError("中性領域の電位が求まりません");
        hi += 2 * (hi - lo);
    }
    for (int iteration = 0; iteration < 200 && hi - lo > 1e-14 * std::max(1.0, std::fabs(psi)); ++iteration) {
        const Charge q = ChargeAt(d, psi, logNi, donors, acceptors);
        if (q.value == 0) break;
        if (q.value > 0) lo = psi; else hi = psi;
        const double next = psi - q.value / q.slope;
        psi = next > lo && next < hi ? next : (lo + hi) / 2;
    }
    return psi;
}

// The ionised fraction at a neutral node's potential.
double IonisedFractionAt(const DeviceFields& d, double psi, double logNi, bool donor)
{
    if (!d.IncompleteIonisation) return 1.0;
    return donor ? IonisedLevel(psi + logNi - d.LogConductionDensity, d.DonorLevel).Fraction
                 : IonisedLevel(-psi + logNi - d.LogValenceDensity, d.AcceptorLevel).Fraction;
}

}  // namespace

void ApplyDeviceModels(const DriftDiffusionInputs& in, ScaledJunction& j)
{
    if (IsTextbook(in.Models)) return;
    const MaterialConstants& c = in.Constants;
    const DeviceModels& m = in.Models;
    const double vt = physics::ThermalVoltage(c);
    // The diffusivity unit D0 of the equations: L²/t.
    const double diffusivity = j.Length * j.Length / j.Time;
    const SideModels pSide = ModelsAt(in, in.AcceptorDensity, false);
    const SideModels nSide = ModelsAt(in, in.DonorDensity, true);
    DeviceFields& d = j.Device;
    SetUniformFields(in, j, d);

    const int nodes = j.Nodes();
    if (d.FieldMobility) {
        d.LogElectronCriticalStep.resize(nodes - 1);
        d.LogHoleCriticalStep.resize(nodes - 1);
        d.ElectronBeta = materialmodels::VelocitySaturationOf(in.Substance, Carrier::Electron, c.Temperature).Beta;
        d.HoleBeta = materialmodels::VelocitySaturationOf(in.Substance, Carrier::Hole, c.Temperature).Beta;
    }
    for (int k = 0; k + 1 < nodes; ++k) {
        // The junction is a node: every cell lies on one side.
        const SideModels& side = j.Position[k + 1] > 0 ? nSide : pSide;
        if (m.Mobility == MobilityModel::Doping) {
            j.ElectronDiffusivity[k] = side.ElectronMobility * vt / diffusivity;
            j.HoleDiffusivity[k] = side.HoleMobility * vt / diffusivity;
        }
        if (d.FieldMobility) {
            // Fc = vsat/µ0 where x = µ0·F/vsat = F/Fc, in units of Vt/L.
            const double fieldUnit = vt / j.Length;
            const double electronVelocity =
                materialmodels::VelocitySaturationOf(in.Substance, Carrier::Electron, c.Temperature).Velocity;
            const double holeVelocity =
                materialmodels::VelocitySaturationOf(in.Substance, Carrier::Hole, c.Temperature).Velocity;
            d.LogElectronCriticalStep[k] = std::log(j.Cell[k] * (electronVelocity / side.ElectronMobility / fieldUnit));
            d.LogHoleCriticalStep[k] = std::log(j.Cell[k] * (holeVelocity / side.HoleMobility / fieldUnit));
        }
    }

    d.Donors.assign(nodes, 0.0);
    d.Acceptors.assign(nodes, 0.0);
    std::vector<double> narrowed = j.LogIntrinsicDensity;
    const std::vector<double>& x = j.Position;
    for (int i = 0; i < nodes; ++i) {
        const double left = i > 0 ? (x[i - 1] + x[i]) / 2 : x[i];
        const double right = i + 1 < nodes ? (x[i] + x[i + 1]) / 2 : x[i];
        const double nPart = Overlap(left, right, 0.0, x.back());
        const double pPart = Overlap(left, right, x.front(), 0.0);
        // Each side's share of the control volume (the junction's node has both).
        const double nShare = nPart + pPart > 0 ? nPart / (nPart + pPart) : (x[i] > 0 ? 1.0 : 0.0);
        const double pShare = 1.0 - nShare;
        d.Donors[i] = in.DonorDensity / j.DensityUnit * nPart / j.Length;
        d.Acceptors[i] = in.AcceptorDensity / j.DensityUnit * pPart / j.Length;
        // Fields a model does not change keep ScaleJunction's values, bit for bit.
        if (m.Lifetime == LifetimeModel::Doping || m.ElectronLifetime > 0)
            j.ElectronLifetime[i] = (nShare * nSide.ElectronLifetime + pShare * pSide.ElectronLifetime) / j.Time;
        if (m.Lifetime == LifetimeModel::Doping || m.HoleLifetime > 0)
            j.HoleLifetime[i] = (nShare * nSide.HoleLifetime + pShare * pSide.HoleLifetime) / j.Time;
        // ni,eff = ni·exp(ΔEg/(2kT)).
        if (m.BandGapNarrowing)
            narrowed[i] += (nShare * nSide.BandGapNarrowing + pShare * pSide.BandGapNarrowing) / (2 * vt);
    }
    if (m.BandGapNarrowing) SetIntrinsicDensity(j, std::move(narrowed));

    // The contacts: neutral in equilibrium with the models that move them.
    if (!ModelsMoveTheBands(m)) return;
    const int last = nodes - 1;
    j.PContactPotential =
        NeutralPotential(d, j.LogIntrinsicDensity[0], 0.0, in.AcceptorDensity / j.DensityUnit);
    j.NContactPotential =
        NeutralPotential(d, j.LogIntrinsicDensity[last], in.DonorDensity / j.DensityUnit, 0.0);
}

bool ModelsMoveTheBands(const DeviceModels& models)
{
    return models.BandGapNarrowing || models.FermiDirac || models.IncompleteIonisation;
}

NeutralRegionModels NeutralRegionValues(const DriftDiffusionInputs& in)
{
    const double vt = physics::ThermalVoltage(in.Constants);
    const SideModels pSide = ModelsAt(in, in.AcceptorDensity, false);
    const SideModels nSide = ModelsAt(in, in.DonorDensity, true);
    NeutralRegionModels v;
    v.ElectronMobilityN = nSide.ElectronMobility;
    v.HoleMobilityN = nSide.HoleMobility;
    v.ElectronMobilityP = pSide.ElectronMobility;
    v.HoleMobilityP = pSide.HoleMobility;
    v.ElectronLifetimeP = pSide.ElectronLifetime;
    v.HoleLifetimeN = nSide.HoleLifetime;
    v.ElectronDiffusionLengthP = std::sqrt(pSide.ElectronMobility * vt * pSide.ElectronLifetime);
    v.HoleDiffusionLengthN = std::sqrt(nSide.HoleMobility * vt * nSide.HoleLifetime);

    // The neutral regions in the density unit ni: l = ln(ni,eff/ni) = ΔEg/(2kT).
    ScaledJunction unit;
    unit.DensityUnit = in.Constants.IntrinsicDensity;
    unit.Time = 1.0;
    DeviceFields d;
    SetUniformFields(in, unit, d);
    const double ni = in.Constants.IntrinsicDensity;
    const double logNiN = nSide.BandGapNarrowing / (2 * vt);
    const double logNiP = pSide.BandGapNarrowing / (2 * vt);
    v.IonisedDonorFraction =
        IonisedFractionAt(d, NeutralPotential(d, logNiN, in.DonorDensity / ni, 0.0), logNiN, true);
    v.IonisedAcceptorFraction =
        IonisedFractionAt(d, NeutralPotential(d, logNiP, 0.0, in.AcceptorDensity / ni), logNiP, false);
    return v;
}
