#pragma once

#include <vector>

// The transit time of the circuit simulator's diffusion charge, whose
// small-signal capacitance is C_d = TT·g_d (g_d = dI/dV). From the
// numerical capacitance C and conductance G at forward biases of the ideal
// region, with the depletion capacitance Cj(V) at each taken off: the
// least-squares slope through the origin of C − Cj on G,
//   TT = Σ (C − Cj)·G / Σ G²,
// weighted towards the highest biases, where the diffusion part dominates.
// For the long-base diode this is τ/2 (Sze & Ng §2.3.5: the carriers
// stored deep in the neutral region follow the signal with a lag), less at
// frequencies where ωτ is not small. Throws BandwellError without points.
double FitTransitTime(const std::vector<double>& capacitance, const std::vector<double>& depletionCapacitance,
                      const std::vector<double>& conductance);
