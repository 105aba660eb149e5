#pragma once

#include "JunctionRecords.h"

// The ideal junction's small-signal response, beside the numerical one: the
// depletion approximation's capacitance and the long-base diode's minority
// carriers, each side's admittance that of its diffusion equation with the
// time dependence exp(jωt) (Shockley; Sze & Ng, Physics of Semiconductor
// Devices, 3rd ed., §2.3.5). SI units.

namespace physics {

// The long-base diode at bias V (V) and frequency f (Hz):
//   Y = Gp·√(1 + jωτp) + Gn·√(1 + jωτn) + jω·Cj,
// Gp = Isp·exp(V/Vt)/Vt and Gn = Isn·exp(V/Vt)/Vt the slopes of the hole and
// electron diffusion currents (Isp = q·A·ni²·Dp/(Lp·Nd), Isn likewise), τ = L²/D
// the lifetimes the diffusion lengths imply, Cj the depletion capacitance.
struct IdealAdmittance {
    double Conductance = 0.0;  // Re Y, S
    double Capacitance = 0.0;  // Im Y / ω, F
};
IdealAdmittance LongDiodeAdmittance(const MaterialConstants& c, const JunctionParameters& parameters, double bias,
                                    double frequency);

// Cj = ε·A/W at bias V, the details' formula (JunctionCapacitanceAt).
double DepletionCapacitance(const MaterialConstants& c, const JunctionParameters& parameters, double bias);

// The low-frequency limit of the minority carriers' part of Im Y/ω:
// Cd = (τp·Gp + τn·Gn)/2, which in forward bias is (τp·Ip + τn·In)/(2·Vt).
// Half the stored charge's τ·dI/dV: the carriers stored deep in the neutral
// region lag and add less than their share (the factor ½ of the long diode).
double DiffusionCapacitance(const MaterialConstants& c, const JunctionParameters& parameters, double bias);

}  // namespace physics
