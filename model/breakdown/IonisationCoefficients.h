#pragma once

#include "Conditions.h"

// The impact ionisation coefficients α(E) of electrons and holes, the pairs
// one carrier generates per length travelled in a field E (V/m) along its
// motion, in the form α = γ·a·exp(−(γ·b/E)^m) (Chynoweth's law for m = 1),
// in SI units (1/m, V/m).
//
//  - silicon: van Overstraeten and de Man, Solid-State Electronics 13,
//    583 (1970): electrons a = 7.03e5 /cm, b = 1.231e6 V/cm; holes below
//    E0 = 4e5 V/cm a = 1.582e6 /cm, b = 2.036e6 V/cm, above it a = 6.71e5 /cm,
//    b = 1.693e6 V/cm (the two ranges meet at E0 within 0.1 %). The
//    temperature enters through γ = tanh(ħω/(2k·300 K))/tanh(ħω/(2kT)) with
//    the optical phonon ħω = 0.063 eV (the form device simulators give the
//    model): a hotter lattice scatters more, γ > 1, α falls and the
//    breakdown voltage rises.
//  - germanium: Mikawa et al., Appl. Phys. Lett. 37, 387 (1980), ⟨100⟩:
//    electrons a = 8.04e6 /cm, b = 1.4e6 V/cm; holes a = 6.39e6 /cm,
//    b = 1.27e6 V/cm.
//  - gallium arsenide: Bulman et al., IEEE Electron Device Lett. 4, 181
//    (1983), (100): electrons a = 2.994e5 /cm, b = 6.85e5 V/cm, m = 1.6;
//    holes a = 2.215e5 /cm, b = 6.57e5 V/cm, m = 1.75.
// Germanium and gallium arsenide keep their 300 K coefficients at every
// temperature (γ = 1).
struct IonisationRate {
    double Alpha;  // α, 1/m
    double Slope;  // dα/dE, 1/V
};

enum class Carrier { Electron, Hole };

class IonisationCoefficients {
public:
    IonisationCoefficients(Material material, double temperature);
    // α and dα/dE in a field `field` (V/m) along the carrier's motion; zero
    // for a field that is not positive (the carrier runs against it).
    IonisationRate Rate(Carrier carrier, double field) const;
    double Alpha(Carrier carrier, double field) const { return Rate(carrier, field).Alpha; }

private:
    Material material_;
    double gamma_;
};
