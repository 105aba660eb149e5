// One whole press of Calculate on in-memory fields and series.
#include "MemoryWindow.h"

#include <benchmark/benchmark.h>

namespace {

void Run(benchmark::State& state, const char* donor, const char* acceptor, const char* bias)
{
    MemoryWindow window;
    JunctionModel model;
    for (auto _ : state) {
        window.SetInputs(donor, acceptor, "1", bias);
        RunCalculation(window, model);
        benchmark::DoNotOptimize(window.series.At(Chart::Voltage, 0).Count());
    }
}

void Defaults(benchmark::State& state) { Run(state, "1E15", "1E15", "-1"); }
// The highest densities give the longest sweep, 1949 points.
void LargestSweep(benchmark::State& state) { Run(state, "1E18", "1E18", "0.5"); }

}  // namespace

BENCHMARK(Defaults)->Unit(benchmark::kMicrosecond);
BENCHMARK(LargestSweep)->Unit(benchmark::kMicrosecond);
