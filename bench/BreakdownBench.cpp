// The breakdown analyses of the window's default junction (silicon at 300 K,
// 1e15 cm^-3 on both sides, 1 mm²): the reverse sweep to and through
// breakdown (voltage steps, then the driven current to 10 A/cm², and the
// junction without generation at the same voltages), and the ionisation
// breakdown voltage at the 9 dopings of the BV-against-doping chart.
#include "BreakdownSweep.h"

#include <benchmark/benchmark.h>

namespace {

BreakdownInputs Defaults()
{
    BreakdownInputs in;
    in.DonorDensity = 1e21;
    in.AcceptorDensity = 1e21;
    in.JunctionArea = 1e-6;
    return in;
}

void SweepToTheKnee(benchmark::State& state)
{
    const BreakdownInputs in = Defaults();
    std::size_t points = 0;
    for (auto _ : state) {
        const BreakdownResult r = SweepToBreakdown(in);
        points = r.Curve.size();
        benchmark::DoNotOptimize(r.BreakdownVoltage);
    }
    state.counters["points"] = static_cast<double>(points);
}

void AgainstDoping(benchmark::State& state)
{
    const BreakdownInputs in = Defaults();
    for (auto _ : state) benchmark::DoNotOptimize(BreakdownAgainstDoping(in).back().Numerical);
}

}  // namespace

BENCHMARK(SweepToTheKnee)->Unit(benchmark::kMillisecond);
BENCHMARK(AgainstDoping)->Unit(benchmark::kMillisecond);
