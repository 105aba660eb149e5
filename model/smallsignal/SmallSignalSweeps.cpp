#include "SmallSignalSweeps.h"

#include "CurrentVoltage.h"
#include "DriftDiffusionSolver.h"
#include "IdealSmallSignal.h"
#include "SmallSignalResponse.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double LowestBias = -10.0;  // V
constexpr int BiasIntervals = 70;
constexpr int FrequenciesPerDecade = 6;
constexpr int FrequencyDecades = 10;  // 1 Hz … 10 GHz

}  // namespace

std::vector<double> CapacitanceSweepBiases(double biasLimit)
{
    const double step = (biasLimit - LowestBias) / BiasIntervals;
    std::vector<double> biases(BiasIntervals + 1);
    for (int i = 0; i <= BiasIntervals; ++i) biases[i] = i * step + LowestBias;
    // The last one exactly at the limit, whatever the product's rounding.
    biases.back() = biasLimit;
    return biases;
}

std::vector<double> SweepFrequencies()
{
    std::vector<double> frequencies;
    for (int k = 0; k <= FrequenciesPerDecade * FrequencyDecades; ++k)
        frequencies.push_back(std::pow(10.0, static_cast<double>(k) / FrequenciesPerDecade));
    return frequencies;
}

JunctionParameters IdealParametersOf(const DriftDiffusionInputs& inputs)
{
    JunctionParameters parameters;
    parameters.DonorDensity = inputs.DonorDensity;
    parameters.AcceptorDensity = inputs.AcceptorDensity;
    parameters.JunctionArea = inputs.JunctionArea;
    physics::ComputeDiffusionPotential(inputs.Constants, parameters);
    return parameters;
}

CapacitanceVoltageSweep SweepCapacitanceVoltage(const DriftDiffusionInputs& inputs, const std::vector<double>& biases,
                                                double frequency)
{
    const std::atomic<bool> never{false};
    return *SweepCapacitanceVoltage(inputs, biases, frequency, never);
}

std::optional<CapacitanceVoltageSweep> SweepCapacitanceVoltage(const DriftDiffusionInputs& inputs,
                                                               const std::vector<double>& biases, double frequency,
                                                               const std::atomic<bool>& cancelled)
{
    const JunctionParameters ideal = IdealParametersOf(inputs);
    const std::size_t count = biases.size();
    CapacitanceVoltageSweep sweep;
    sweep.Frequency = frequency;
    sweep.Bias = biases;
    sweep.Capacitance.resize(count);
    sweep.Conductance.resize(count);
    // Each next bias in one step of the continuation where Newton's method
    // converges (it halves the step where not): the solution moves smoothly
    // down the sweep, and twice the steps would cost twice the time.
    SolverSettings settings;
    for (std::size_t k = 1; k < count; ++k) settings.MaxBiasStep = std::max(settings.MaxBiasStep, biases[k] - biases[k - 1]);
    // Up through the sweep's own forward biases, so that on the way down
    // each of them is an earlier solution of the continuation's
    // extrapolation, which then has three different biases to go by (a
    // parabola through two nearly equal ones would throw the next guess far).
    DriftDiffusionSolver solver(inputs, settings);
    for (double v : biases) {
        if (cancelled) return std::nullopt;
        if (v > 0) solver.MoveTo(v);
    }
    SmallSignalResponse response(solver, inputs.JunctionArea);
    for (std::size_t k = count; k-- > 0;) {
        if (cancelled) return std::nullopt;
        solver.MoveTo(biases[k]);
        response.Relinearise(solver);
        const Admittance y = response.At(frequency);
        sweep.Capacitance[k] = y.Capacitance;
        sweep.Conductance[k] = y.Conductance;
    }
    for (double v : biases) {
        sweep.DepletionCapacitance.push_back(physics::DepletionCapacitance(inputs.Constants, ideal, v));
        sweep.DiffusionCapacitance.push_back(physics::DiffusionCapacitance(inputs.Constants, ideal, v));
    }
    return sweep;
}

AdmittanceSpectrum SweepFrequency(const DriftDiffusionSolver& solver, const DriftDiffusionInputs& inputs,
                                  const std::vector<double>& frequencies)
{
    const JunctionParameters ideal = IdealParametersOf(inputs);
    SmallSignalResponse response(solver, inputs.JunctionArea);
    AdmittanceSpectrum spectrum;
    spectrum.Bias = solver.Bias();
    for (double f : frequencies) {
        const Admittance y = response.At(f);
        const physics::IdealAdmittance i = physics::LongDiodeAdmittance(inputs.Constants, ideal, spectrum.Bias, f);
        spectrum.Frequency.push_back(f);
        spectrum.Conductance.push_back(y.Conductance);
        spectrum.Capacitance.push_back(y.Capacitance);
        spectrum.IdealConductance.push_back(i.Conductance);
        spectrum.IdealCapacitance.push_back(i.Capacitance);
    }
    return spectrum;
}
