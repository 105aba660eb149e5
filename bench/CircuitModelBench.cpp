// The circuit model's extraction, every analysis it takes together: the
// forward sweep and its fit, the C–V at 1 kHz with CJO, VJ, M and TT, the
// breakdown sweep, and the forward sweeps at T ± 25 K for XTI. The default
// junction (1E15 cm⁻³ both sides, 1 mm², textbook models) and the one-sided
// junction of the round trip (p⁺n 1E18/1E17, no recombination in the
// depletion region). Beside them the fits alone on a sweep already made.
#include "CircuitModelExtraction.h"
#include "DriftDiffusionSweep.h"

#include <benchmark/benchmark.h>

namespace {

CircuitModelRequest Junction(double donors, double acceptors, RecombinationRegion recombination)
{
    CircuitModelRequest request;
    request.DonorDensity = donors;
    request.AcceptorDensity = acceptors;
    request.JunctionArea = 1e-6;
    request.Recombination = recombination;
    return request;
}

void Extraction(benchmark::State& state, const CircuitModelRequest& request)
{
    for (auto _ : state) benchmark::DoNotOptimize(ExtractCircuitModel(request).Card.IS);
}

void ForwardFitAlone(benchmark::State& state)
{
    const CircuitModelExtraction e = ExtractCircuitModel(Junction(1e21, 1e21, RecombinationRegion::Everywhere));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            FitForwardCurrent(e.ForwardBias, e.ForwardCurrent, 0.025852, e.HighInjectionBias).SaturationCurrent);
}

}  // namespace

BENCHMARK_CAPTURE(Extraction, defaults, Junction(1e21, 1e21, RecombinationRegion::Everywhere))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Extraction, one_sided_ideal, Junction(1e23, 1e24, RecombinationRegion::OutsideIdealDepletion))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Extraction, defaults_without_breakdown, [] {
    CircuitModelRequest request = Junction(1e21, 1e21, RecombinationRegion::Everywhere);
    request.Breakdown = false;
    return request;
}())->Unit(benchmark::kMillisecond);
BENCHMARK(ForwardFitAlone)->Unit(benchmark::kMicrosecond);
