// The whole switching transient of the default junction (1e15 cm^-3 on both
// sides, 1 mm², 1 V → −1 V through 1 kΩ): the steady start, IDA's run until
// the current has settled, and the figures, with IDA's steps and Newton
// iterations as counters.
#include "SwitchingFigures.h"
#include "SwitchingTransient.h"

#include <benchmark/benchmark.h>

namespace {

void DefaultTransient(benchmark::State& state)
{
    const DriftDiffusionInputs inputs = LongJunction(MaterialConstants{}, 1e21, 1e21, 1e-6);
    TransientRun run;
    for (auto _ : state) {
        run = RunTransient(inputs, SwitchingCircuit{});
        benchmark::DoNotOptimize(FiguresOf(run, inputs).StorageTime);
    }
    state.counters["steps"] = static_cast<double>(run.Steps);
    state.counters["newton_iterations"] = static_cast<double>(run.NewtonIterations);
    state.counters["jacobians"] = static_cast<double>(run.JacobianEvaluations);
}
BENCHMARK(DefaultTransient)->Unit(benchmark::kMillisecond);

}  // namespace
