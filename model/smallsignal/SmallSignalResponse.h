#pragma once

#include "BandMatrix.h"
#include "ComplexBandMatrix.h"
#include "MassMatrix.h"

#include <complex>
#include <vector>

class DriftDiffusionSolver;

// The terminal admittance Y = G + jωC of the junction at one DC solution,
// for a small voltage δV·exp(jωt) on the p contact. SI units.
struct Admittance {
    double Frequency = 0.0;    // f, Hz
    double Conductance = 0.0;  // G = Re Y, S
    double Capacitance = 0.0;  // C = Im Y / ω, F
};

// The small-signal system of the discrete equations (DiscreteEquations.h)
// linearised at the solver's present solution:
//   (J + jω·M)·δu = −(∂F/∂V + jω·∂Q/∂V)·δV,
// J the Jacobian, M = ∂Q/∂u the slope of the carriers the continuity
// equations store (their ∂n/∂t and ∂p/∂t), ∂F/∂V the slope in the p
// contact's potential. The hole quasi-Fermi potentials are unknowns as their
// offsets from that potential, so the stored holes move with it too: ∂Q/∂V
// is the sum of M's columns of the unknowns that follow the bias. Without it
// the p side's majority holes, whose offsets stay put while ψ follows the
// contact, would seem to leave and come back each cycle. The complex system
// is solved by LAPACK's complex banded LU.
//
// The current is the total current on the cell next to the grounded n
// contact (nodes N − 2, N − 1). TerminalCurrentDensity gives its steady
// part from minority fluxes and rates, jn(½) + Σ (r·W_i − g_i) + jp(N − 3/2)
// over the nodes between the contacts: their electron equations, summed,
// telescope jn(N − 3/2) into jn(½), the rates and the electrons they store,
// Σ V_i·∂n_i/∂t, which a steady state lacks. With these stored electrons and
// the displacement current ε·∂E/∂t on the cell (E = −∂ψ/∂x; the scaled
// units make ε one):
//   δj = ∂j/∂u·δu + ∂j/∂V·δV + jω·(∂S/∂u·δu + ∂S/∂V·δV),
//   S = Σ V_i·n_i − (ψ_N−1 − ψ_N−2)/h,
// Σ V_i·n_i being minus the electron rows of the stored carriers Q (∂S/∂V
// is zero while only the hole offsets follow the bias; it is taken from
// ∂Q/∂V all the same). Without the jω·S part the capacitance would be that
// of the steady current's slopes: none. The displacement on this cell in a
// neutral region is some 1e-12 of the rest. The total current is the same
// on every cell of the box scheme, so the cell chosen changes nothing but
// the rounding (taken on the junction's cell, with the holes stored beyond
// it, it agrees to ten digits). The complex LU equilibrates its rows, as the
// Jacobian's does: without it the conductance at 0.01 Hz of a junction with
// a 1e18 cm^-3 n side at −2 V comes out 6.7 times dI/dV.
class SmallSignalResponse {
public:
    // Linearised at the solver's solution; the solver must stay there only
    // while this is made.
    SmallSignalResponse(const DriftDiffusionSolver& solver, double junctionArea);

    // Linearised anew at the solver's present solution, in the same storage
    // (a sweep of biases allocates nothing more). The solver must be one of
    // the same junction.
    void Relinearise(const DriftDiffusionSolver& solver);

    double Bias() const { return bias_; }  // V
    // Y at the frequency f (Hz, > 0). Throws BandwellError when J + jω·M is
    // singular.
    Admittance At(double frequency);

private:
    BandMatrix jacobian_;                  // J
    std::vector<double> biasSlope_;        // ∂F/∂V
    MassMatrix mass_;                      // M
    std::vector<double> storedBiasSlope_;  // ∂Q/∂V
    std::vector<double> currentSlope_;     // ∂j/∂u
    double currentBiasSlope_ = 0.0;        // ∂j/∂V
    std::vector<double> chargeSlope_;      // ∂S/∂u
    double chargeBiasSlope_ = 0.0;         // ∂S/∂V
    std::vector<double> residual_;
    ComplexBandMatrix system_;
    std::vector<std::complex<double>> response_;
    double bias_ = 0.0;
    double timeUnit_;         // s
    double admittanceUnit_;   // S: the current-density unit times A over Vt
};
