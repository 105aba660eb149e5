#pragma once

#include "SwitchingTransient.h"

#include <vector>

// What a switching transient shows and the charge-control model beside it.
// Currents are positive forward; I_F and I_R are magnitudes.
struct SwitchingFigures {
    double ForwardCurrent = 0.0;   // I_F, A: the steady current before the switch
    double ReverseCurrent = 0.0;   // I_R, A: the reverse current once the source has stepped
    double StorageTime = 0.0;      // t_s, s: from the switch until the junction voltage crosses 0 V
    double FallTime = 0.0;         // t_f, s: from t_s until |i| falls to 10 % of I_R
    double RecoveryTime = 0.0;     // t_rr = t_s + t_f, s
    double StoredCharge = 0.0;     // Q before the switch, C
    // The lifetime of the charge-control line and Kingston's formula: the
    // minority carriers' of the lighter side, which holds most of the store.
    double Lifetime = 0.0;                // τ, s
    double ChargeControlCharge = 0.0;     // τp·I_p + τn·I_n before the switch, C
    double KingstonStorageTime = 0.0;     // s
};

// Throws BandwellError when the run never crosses 0 V or never recovers.
SwitchingFigures FiguresOf(const TransientRun& run, const DriftDiffusionInputs& inputs);

// Kingston's storage time of the long-base diode: erf(√(t_s/τ)) = I_F/(I_F + I_R).
double KingstonStorageTime(double lifetime, double forward, double reverse);

// The charge-control model of the long-base diode after the switch:
//   dQ/dt = −I_R − Q/τ, Q(0) = τ·I_F  →  Q(t) = τ·(I_F + I_R)·e^(−t/τ) − τ·I_R
// until Q = 0 at τ·ln(1 + I_F/I_R); the current is −I_R while Q > 0 and 0
// after (no depletion charge). Before the switch Q = τ·I_F, i = I_F.
struct ChargeControlPoint {
    double Charge;   // C
    double Current;  // A
};
ChargeControlPoint ChargeControlAt(double time, double lifetime, double forward, double reverse);
