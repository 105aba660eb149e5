#include "CircuitModelExtraction.h"

#include "DriftDiffusionSweep.h"
#include "JunctionQuantities.h"
#include "Material.h"
#include "TransitTimeFit.h"

#include <cmath>
#include <cstdio>

namespace {

// The biases of the forward sweep: 10 mV steps from 10 mV to the bias limit
// of the junction, at least to SweepForwardEnd, each index × step.
std::vector<double> ForwardBiases(const DriftDiffusionInputs& inputs)
{
    const double end = std::fmax(SweepForwardEnd, SweepEndFor(inputs, 0.0));
    std::vector<double> biases;
    for (int i = 1; i * 0.01 <= end + 1e-9; ++i) biases.push_back(i * 0.01);
    return biases;
}

// Where low injection ends: the minority density at the lighter side's
// depletion edge, ni²/N·exp(V/Vt), reaches a tenth of its doping N:
// V = Vt·ln(N²/(10·ni²)).
double HighInjectionBias(const DriftDiffusionInputs& inputs)
{
    const double lighter = std::fmin(inputs.DonorDensity, inputs.AcceptorDensity);
    const double ni = inputs.Constants.IntrinsicDensity;
    return physics::ThermalVoltage(inputs.Constants) * std::log(lighter * lighter / (10 * ni * ni));
}

struct ForwardSweep {
    std::vector<double> Bias, Current;
    double HighInjection;
    ForwardFit Fit;
};

ForwardSweep SweepAndFit(const DriftDiffusionInputs& inputs)
{
    ForwardSweep sweep;
    sweep.Bias = ForwardBiases(inputs);
    sweep.Current = SweepCurrents(inputs, sweep.Bias);
    sweep.HighInjection = HighInjectionBias(inputs);
    sweep.Fit = FitForwardCurrent(sweep.Bias, sweep.Current, physics::ThermalVoltage(inputs.Constants), sweep.HighInjection);
    return sweep;
}

// The C–V biases: −10 V to 0 V in 0.5 V steps, FC·Vbi/4 … FC·Vbi in four
// steps, and five biases spread over the upper half of the ideal region
// (above those).
struct CapacitanceBiases {
    std::vector<double> Bias;
    std::size_t DepletionCount;  // the reverse and low-forward ones, first
};
CapacitanceBiases CapacitanceBiasesOf(const DriftDiffusionInputs& inputs, const ForwardFit& forward, double fc)
{
    CapacitanceBiases biases;
    for (int i = -20; i <= 0; ++i) biases.Bias.push_back(0.5 * i);
    const double lowForward = fc * IdealParametersOf(inputs).DiffusionPotential;
    for (int i = 1; i <= 4; ++i) biases.Bias.push_back(lowForward * i / 4);
    biases.DepletionCount = biases.Bias.size();
    // Above the low-forward ones whatever the region.
    const double from = std::fmax(0.5 * (forward.LowBias + forward.HighBias), lowForward + 0.02);
    const double to = std::fmax(forward.HighBias, from + 0.08);
    for (int i = 0; i < 5; ++i) biases.Bias.push_back(from + (to - from) * i / 4);
    return biases;
}

}  // namespace

DriftDiffusionInputs CircuitModelInputs(const CircuitModelRequest& request, double temperature)
{
    CalculationConditions own = request.Conditions;
    const DriftDiffusionInputs atOwn =
        LongJunction(ConstantsFor(own), request.DonorDensity, request.AcceptorDensity, request.JunctionArea,
                     own.Substance, request.Models);
    CalculationConditions conditions = own;
    conditions.Temperature = temperature;
    DriftDiffusionInputs inputs = LongJunction(ConstantsFor(conditions), request.DonorDensity, request.AcceptorDensity,
                                               request.JunctionArea, conditions.Substance, request.Models);
    inputs.LengthP = request.LengthP > 0 ? request.LengthP : atOwn.LengthP;
    inputs.LengthN = request.LengthN > 0 ? request.LengthN : atOwn.LengthN;
    inputs.Recombination = request.Recombination;
    return inputs;
}

CircuitModelExtraction ExtractCircuitModel(const CircuitModelRequest& request)
{
    CircuitModelExtraction extraction;
    extraction.Request = request;
    const double temperature = request.Conditions.Temperature;
    extraction.Inputs = CircuitModelInputs(request, temperature);
    const DriftDiffusionInputs& inputs = extraction.Inputs;
    SpiceModelCard& card = extraction.Card;

    const ForwardSweep forward = SweepAndFit(inputs);
    extraction.ForwardBias = forward.Bias;
    extraction.ForwardCurrent = forward.Current;
    extraction.HighInjectionBias = forward.HighInjection;
    extraction.Forward = forward.Fit;
    card.IS = forward.Fit.SaturationCurrent;
    card.N = forward.Fit.EmissionCoefficient;
    card.ISR = forward.Fit.RecombinationCurrent;
    card.NR = forward.Fit.RecombinationEmission;
    card.RS = forward.Fit.SeriesResistance;

    // The depletion capacitance first from the reverse and low-forward
    // points as they are (the diffusion part is small there), TT from the
    // ideal region's points with that Cj taken off, then Cj again from the
    // first points less TT·G.
    const CapacitanceBiases biases = CapacitanceBiasesOf(inputs, forward.Fit, card.FC);
    extraction.CapacitanceVoltage = SweepCapacitanceVoltage(inputs, biases.Bias, CapacitanceFrequency);
    const CapacitanceVoltageSweep& cv = extraction.CapacitanceVoltage;
    const std::vector<double> depletionBias(cv.Bias.begin(), cv.Bias.begin() + biases.DepletionCount);
    std::vector<double> depletion(cv.Capacitance.begin(), cv.Capacitance.begin() + biases.DepletionCount);
    DepletionCapacitanceFit fit = FitDepletionCapacitance(depletionBias, depletion);
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<double> c, cj, g;
        for (std::size_t i = biases.DepletionCount; i < cv.Bias.size(); ++i) {
            c.push_back(cv.Capacitance[i]);
            cj.push_back(DepletionCapacitanceAt(fit, std::fmin(cv.Bias[i], card.FC * fit.JunctionPotential)));
            g.push_back(cv.Conductance[i]);
        }
        extraction.SmallSignalTransitTime = FitTransitTime(c, cj, g);
        for (std::size_t i = 0; i < biases.DepletionCount; ++i)
            depletion[i] = cv.Capacitance[i] - extraction.SmallSignalTransitTime * cv.Conductance[i];
        fit = FitDepletionCapacitance(depletionBias, depletion);
    }
    extraction.Depletion = fit;
    for (std::size_t i = 0; i < cv.Bias.size(); ++i)
        extraction.DepletionPart.push_back(cv.Capacitance[i] - extraction.SmallSignalTransitTime * cv.Conductance[i]);
    card.CJO = fit.ZeroBiasCapacitance;
    card.VJ = fit.JunctionPotential;
    card.M = fit.GradingCoefficient;
    // The small-signal slope, C_d/g_d, not the stored charge's Q/I (τ for a
    // long base): in a switching circuit the carriers stored deep in the
    // neutral region recombine there instead of flowing back, and the
    // charge-control storage time TT·ln(1 + I_F/I_R) with TT = τ/2 comes
    // close to the drift–diffusion one (and to Kingston's) for I_F a few
    // times I_R, where Q/I = τ gives about twice it.
    card.TT = extraction.SmallSignalTransitTime;

    extraction.BreakdownVoltage = NAN;
    extraction.BreakdownCurrent = NAN;
    if (request.Breakdown) {
        BreakdownInputs breakdown;
        breakdown.Conditions = request.Conditions;
        breakdown.DonorDensity = request.DonorDensity;
        breakdown.AcceptorDensity = request.AcceptorDensity;
        breakdown.JunctionArea = request.JunctionArea;
        breakdown.LengthP = request.LengthP;
        breakdown.LengthN = request.LengthN;
        try {
            const BreakdownResult result = SweepToBreakdown(breakdown);
            extraction.BreakdownVoltage = result.BreakdownVoltage;
            // The criterion's current density times the area: the current there.
            extraction.BreakdownCurrent = breakdown.CriterionCurrentDensity * request.JunctionArea;
        } catch (const ConvergenceError& error) {
            // The rest of the card stands without BV; the comment, the page
            // and the command line say why.
            extraction.BreakdownFailure = error;
        }
    }
    card.BV = extraction.BreakdownVoltage;
    card.IBV = extraction.BreakdownCurrent;

    card.EG = inputs.Constants.BandGap;
    card.TNOM = temperature - 273.15;
    const SaturationAtTemperature reference{temperature, card.IS};
    extraction.Saturation.push_back(reference);
    std::vector<SaturationAtTemperature> others;
    for (const double other : {temperature - TemperatureStep, temperature + TemperatureStep}) {
        if (other < MinimumTemperature || other > MaximumTemperature) continue;
        const ForwardSweep sweep = SweepAndFit(CircuitModelInputs(request, other));
        others.push_back({other, sweep.Fit.SaturationCurrent});
        extraction.Saturation.push_back(others.back());
    }
    const MaterialConstants& c = inputs.Constants;
    card.XTI = FitTemperatureExponent(reference, others, card.N, card.EG, c.BoltzmannConstant / c.ElementaryCharge);
    return extraction;
}

std::vector<std::string> CardComments(const CircuitModelExtraction& extraction)
{
    const CircuitModelRequest& r = extraction.Request;
    const DriftDiffusionInputs& inputs = extraction.Inputs;
    char line[400];
    std::vector<std::string> lines;
    lines.push_back("Bandwell: the pn junction's diode extracted from its drift-diffusion solutions");
    std::snprintf(line, sizeof line, "junction: Na = %.4g cm^-3, Nd = %.4g cm^-3, A = %.4g mm^2, Wp = %.4g um, Wn = %.4g um",
                  r.AcceptorDensity * 1e-6, r.DonorDensity * 1e-6, r.JunctionArea * 1e6, inputs.LengthP * 1e6,
                  inputs.LengthN * 1e6);
    lines.push_back(line);
    std::snprintf(line, sizeof line, "conditions: %s, T = %.6g K", MaterialKey(r.Conditions.Substance), r.Conditions.Temperature);
    lines.push_back(line);
    lines.push_back("models: " + ModelsText(r.Models, r.Conditions.Substance) +
                    (r.Recombination == RecombinationRegion::Everywhere ? ", recombination everywhere"
                                                                        : ", no recombination in the depletion region"));
    std::snprintf(line, sizeof line, "IS, N: ln I on V over %.3g ... %.3g V; ISR, NR: the current left below; RS: the excess above",
                  extraction.Forward.LowBias, extraction.Forward.HighBias);
    lines.push_back(line);
    std::snprintf(line, sizeof line, "CJO, VJ, M: C-V at %.4g Hz, -10 V ... FC*Vbi, less TT*G", CapacitanceFrequency);
    lines.push_back(line);
    lines.push_back("TT: C_d/g_d of the ideal region (tau/2 of a long base; the stored charge's Q/I = tau would double the storage time)");
    lines.push_back(std::isfinite(extraction.BreakdownVoltage)
                        ? "BV, IBV: the breakdown sweep's voltage at 1 A/cm^2 and the current there"
                    : !extraction.BreakdownFailure ? "BV, IBV: none (no breakdown found)"
                                                          : "BV, IBV: none (the breakdown sweep did not converge)");
    if (extraction.Forward.AboveHighInjection) {
        std::snprintf(line, sizeof line, "IS, N: no three decades below high injection; the region (%.2g decades) reaches above it",
                      extraction.Forward.Decades);
        lines.push_back(line);
    }
    std::snprintf(line, sizeof line, "EG: the band gap at T; XTI: IS at T -/+ %.3g K", TemperatureStep);
    lines.push_back(line);
    return lines;
}

std::string CircuitModelCardText(const CircuitModelExtraction& extraction)
{
    return ModelCardText(extraction.Card, CardComments(extraction));
}
