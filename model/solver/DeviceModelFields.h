#pragma once

#include "DriftDiffusionInputs.h"

struct ScaledJunction;

// The physical models of DeviceModels.h turned into the junction's fields:
// mobilities on the cells, lifetimes and the effective intrinsic density at
// the nodes, the statistics, ionisation, Auger and velocity saturation of
// DeviceFields, and the contacts' neutral potentials. The textbook models
// leave the junction as ScaleJunction made it.
void ApplyDeviceModels(const DriftDiffusionInputs& inputs, ScaledJunction& junction);

// Whether the models move the bands against the textbook junction's
// (band-gap narrowing, Fermi–Dirac statistics, incomplete ionisation): then
// the contacts' potentials and the band edges follow from the models.
bool ModelsMoveTheBands(const DeviceModels& models);

// The models' values in the two neutral regions, SI units: what the values
// file reports and the long junction's lengths come from.
struct NeutralRegionModels {
    double ElectronMobilityN, HoleMobilityN;  // m²/(V·s), n side
    double ElectronMobilityP, HoleMobilityP;  // m²/(V·s), p side
    double ElectronLifetimeP;                 // τn on the p side, s (Shockley–Read–Hall)
    double HoleLifetimeN;                     // τp on the n side, s
    double ElectronDiffusionLengthP;          // √(Dn·τn) on the p side, m
    double HoleDiffusionLengthN;              // √(Dp·τp) on the n side, m
    double IonisedDonorFraction;              // Nd+/Nd in the neutral n region (1 when fully ionised)
    double IonisedAcceptorFraction;           // Na−/Na in the neutral p region
};
NeutralRegionModels NeutralRegionValues(const DriftDiffusionInputs& inputs);
