#pragma once

#include "DriftDiffusionInputs.h"

#include <vector>

// The drift–diffusion equations in time for the junction in a circuit: a
// source Vs(t) in series with a resistor R drives the p contact, the n
// contact is grounded. The source rests at SourceBefore (the steady solution
// through the resistor is the start), steps to SourceAfter at t = 0 and the
// run goes on until the current has settled.
struct SwitchingCircuit {
    double SourceBefore = 1.0;   // V_s1, V
    double SourceAfter = -1.0;   // V_s2, V
    double Resistance = 1000.0;  // R, Ω
};

// How closely IDA follows the solution. Every unknown is a potential in
// units of the thermal voltage, so an absolute error tolerance on them is a
// relative one on the carrier densities (δn/n = δψ − δφn).
struct TransientSettings {
    // 1e-3: t_s and t_rr of the defaults move by 0.03 % at 1e-4, which
    // takes three times the steps; at 1e-4 a heavily doped side's currents
    // hold more digits than Newton's corrections converge to (p⁺n 1E18/1E15
    // fails its first step).
    double Tolerance = 1e-3;
    // The step of the source is a half cosine of this length centred on
    // t = 0, a fraction of the shorter lifetime: the start with all rates
    // zero is then consistent, and IDA resolves the rise instead of a jump.
    double RiseFraction = 1e-4;
    double SettledCurrent = 1e-3;     // relative distance to the final steady current that ends the run
    double MinimumLifetimes = 5.0;    // the run lasts at least this many of the longer lifetime
    double MaximumLifetimes = 200.0;  // a run not settled by then is an error
};

// One accepted time step.
struct TransientSample {
    double Time = 0.0;             // s, from the switch
    double Current = 0.0;          // A, positive from the p to the n side
    double SourceVoltage = 0.0;    // V
    double ContactVoltage = 0.0;   // V, on the p contact
    double JunctionVoltage = 0.0;  // V, the quasi-Fermi split at the lighter side's depletion edge
    // C, the excess minority carriers of both neutral regions: q·A·∫(p − p0)
    // from the n side's depletion edge to its contact plus q·A·∫(n − n0) from
    // the p contact to the p side's edge (the edges of this solution).
    double StoredCharge = 0.0;
    // A, the minority currents entering the neutral regions at the depletion
    // edges: holes at the n side's, electrons at the p side's (positive
    // forward), what the charge-control model feeds the stores with.
    double HoleCurrentAtEdge = 0.0;
    double ElectronCurrentAtEdge = 0.0;
    double DepletionCharge = 0.0;  // C, ε·A·E at the junction (the charge on either side of it)
    double Recombined = 0.0;       // A, q·A·∫(R − G) dx now
    double MinorityAtContacts = 0.0;  // A, the minority currents leaving at the two contacts
};

// The carriers at one time of the run, m^-3.
struct CarrierSnapshot {
    double Time = 0.0;
    std::vector<double> Electrons;
    std::vector<double> Holes;
};

struct TransientRun {
    SwitchingCircuit Circuit;
    std::vector<double> Position;          // m, the mesh's nodes
    std::vector<double> EquilibriumElectrons;  // n0(x), m^-3, at 0 V
    std::vector<double> EquilibriumHoles;      // p0(x)
    double InitialCurrent = 0.0;           // A, the steady solution at SourceBefore through R
    double InitialContactVoltage = 0.0;    // V
    double FinalCurrent = 0.0;             // A, the steady solution at SourceAfter through R
    std::vector<TransientSample> Samples;  // the start at −RiseTime/2, then every step
    // The carriers after every step (the first: the start), when asked for.
    std::vector<CarrierSnapshot> Profiles;
    double RiseTime = 0.0;                 // s
    long Steps = 0;                        // IDA's time steps
    long NewtonIterations = 0;             // IDA's nonlinear iterations
    long JacobianEvaluations = 0;
};

// Integrates the switching transient with SUNDIALS IDA (variable-order BDF).
// With keepProfiles the carriers of every step are kept.
// Throws BandwellError for a resistance that is not positive and finite,
// ConvergenceError for a steady solution that fails and BandwellError naming
// the time for a step IDA cannot take.
TransientRun RunTransient(const DriftDiffusionInputs& inputs, const SwitchingCircuit& circuit,
                          const TransientSettings& settings = {}, bool keepProfiles = false);
