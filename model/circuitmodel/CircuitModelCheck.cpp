/*
 * Sets the extracted model card beside the numerical solutions it was fitted to. The numerical
 * switching transient is run first, since its rise and recovery times shape the plan; the plan
 * becomes a netlist, the runner returns ngspice's output texts, and the curves read from them are
 * compared point by point. The comparison pairs points by index, so the biases planned here and
 * those of the extraction must stay in the same order.
 */
#include "CircuitModelCheck.h"

#include "BandwellError.h"

#include <algorithm>
#include <cmath>

SwitchingCircuit CheckCircuit() { return SwitchingCircuit{5.0, -1.0, 10000.0}; }

NumericalSwitching RunCheckSwitching(const CircuitModelExtraction& extraction)
{
    NumericalSwitching switching;
    try {
        switching.Run = RunTransient(extraction.Inputs, CheckCircuit());
        switching.Figures = FiguresOf(*switching.Run, extraction.Inputs);
    } catch (const BandwellError& error) {
        // FiguresOf can throw after Run is set; clearing Run keeps a failure from leaving a
        // transient without its figures.
        switching.Run.reset();
        switching.Failure = error;
    }
    return switching;
}

SpiceCheckPlan CheckPlan(const CircuitModelExtraction& extraction, const NumericalSwitching& switching)
{
    SpiceCheckPlan plan;
    plan.Temperature = extraction.Request.Conditions.Temperature;
    plan.ForwardBias = extraction.ForwardBias;
    // BV is NaN when no breakdown was found. A BV of 50 V sweeps to −60 V, far enough past the
    // knee for the current to cross IBV.
    plan.ReverseEnd = std::isfinite(extraction.Card.BV) ? -1.2 * extraction.Card.BV : -20.0;
    // The extraction's sweep rises from −10 V, so the biases kept are its first 21 and keep their
    // indices, which CompareWithSpice relies on.
    for (const double bias : extraction.CapacitanceVoltage.Bias)
        if (bias <= 0) plan.CapacitanceBias.push_back(bias);
    plan.Frequency = CapacitanceFrequency;
    plan.Circuit = CheckCircuit();
    // Without a numerical run the times follow TT, or where the fit gave
    // none (a junction near intrinsic) the longer minority lifetime L²/D.
    const MaterialConstants& c = extraction.Inputs.Constants;
    const double lifetime = std::fmax(c.HoleDiffusionLength * c.HoleDiffusionLength / c.HoleDiffusionCoefficient,
                                      c.ElectronDiffusionLength * c.ElectronDiffusionLength / c.ElectronDiffusionCoefficient);
    const double scale = extraction.Card.TT > 0 ? extraction.Card.TT : lifetime;
    // With a TT of 1 µs and no run, the ramp takes 0.1 ns and the stop comes at 8 µs.
    plan.RiseTime = switching.Run ? switching.Run->RiseTime : 1e-4 * scale;
    plan.StopTime = switching.Figures ? 3 * switching.Figures->RecoveryTime : 8 * scale;
    return plan;
}

CircuitModelCheck CompareWithSpice(const CircuitModelExtraction& extraction, const NumericalSwitching& switching,
                                   const SpiceCurves& spice)
{
    CircuitModelCheck check;
    check.Spice = spice;
    // The forward sweep of ngspice has the numerical sweep's biases, in order.
    double squares = 0.0;
    int count = 0;
    for (int i = extraction.Forward.First; i <= extraction.Forward.Last; ++i) {
        // The logarithm weighs a ratio and its inverse alike: a current 2 % too high gives 0.0198,
        // shown as 1.98 %. A spice curve too short for the index throws from at().
        const double error = std::log(spice.ForwardCurrent.at(i) / extraction.ForwardCurrent[i]);
        squares += error * error;
        check.CurrentLargestError = std::fmax(check.CurrentLargestError, 100 * std::fabs(error));
        ++count;
    }
    // An empty region gives 0/0, so the RMS is NaN while the largest error stays 0.
    check.CurrentError = 100 * std::sqrt(squares / count);

    squares = 0.0;
    count = 0;
    const CapacitanceVoltageSweep& cv = extraction.CapacitanceVoltage;
    for (std::size_t i = 0; i < spice.CapacitanceBias.size(); ++i) {
        const double error = spice.Capacitance[i] / cv.Capacitance[i] - 1;
        squares += error * error;
        check.CapacitanceLargestError = std::fmax(check.CapacitanceLargestError, 100 * std::fabs(error));
        ++count;
    }
    check.CapacitanceError = 100 * std::sqrt(squares / count);

    check.StorageTimeError =
        switching.Figures ? 100 * (spice.StorageTime / switching.Figures->StorageTime - 1) : NAN;

    // The reverse sweep runs from its most negative end: the last bias,
    // going towards it, where the current is still below IBV, and the next.
    check.SpiceBreakdownVoltage = NAN;
    // Starts at the last index and stops at 1, so that i − 1 is always a valid neighbour. Without
    // a finite BV the loop is not entered and the result stays NaN.
    for (std::size_t i = spice.ReverseBias.size(); std::isfinite(extraction.Card.BV) && i-- > 1;) {
        const double below = -spice.ReverseCurrent[i], beyond = -spice.ReverseCurrent[i - 1];
        if (below < extraction.Card.IBV && beyond >= extraction.Card.IBV) {
            // Linear in ln I between the two biases.
            const double share = std::log(extraction.Card.IBV / below) / std::log(beyond / below);
            check.SpiceBreakdownVoltage = -(spice.ReverseBias[i] + share * (spice.ReverseBias[i - 1] - spice.ReverseBias[i]));
            break;
        }
    }
    return check;
}

CircuitModelCheck CheckWithSpice(const CircuitModelExtraction& extraction, const NumericalSwitching& switching,
                                 const SpiceRunner& run)
{
    const SpiceCheckPlan plan = CheckPlan(extraction, switching);
    // The same plan writes the netlist and reads the outputs back, so the two must not be built
    // separately.
    const std::vector<std::string> texts = run(CheckNetlist(extraction.Card, plan));
    return CompareWithSpice(extraction, switching, ReadSpiceOutputs(extraction.Card, plan, texts));
}
