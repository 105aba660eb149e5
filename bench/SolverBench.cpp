// The drift–diffusion solver of the default junction (1e15 cm^-3 on both
// sides, 1 mm², long neutral regions, recombination everywhere): one bias
// step from the previous solution, and the whole sweep the command line
// and the chart use; the sweep also for the slowest junction the window
// accepts, germanium at 77 K with 1e18 cm^-3 on both sides (of the three
// materials at 77, 100, 150, 300 and 500 K and 1e14, 1e16, 1e18 cm^-3;
// silicon at 77 K with the same densities takes about as long). The step and
// the sweep of the defaults also with the physical models (…Physical), whose
// step may take at most 1.5 times as long as the textbook's.
#include "DriftDiffusionSolver.h"
#include "DriftDiffusionSweep.h"
#include "Material.h"

#include <benchmark/benchmark.h>

namespace {

DriftDiffusionInputs Defaults() { return LongJunction(MaterialConstants{}, 1e21, 1e21, 1e-6); }
DriftDiffusionInputs PhysicalDefaults()
{
    return LongJunction(MaterialConstants{}, 1e21, 1e21, 1e-6, Material::Silicon, PhysicalModels(Material::Silicon));
}

// A 10 mV step up from the bias, from a solver that came up to it in
// 10 mV steps; each repetition starts from a copy of that solver.
void BiasStep(benchmark::State& state, const DriftDiffusionInputs& inputs)
{
    const double bias = state.range(0) / 1000.0;
    DriftDiffusionSolver prepared(inputs);
    for (double v : {bias - 0.02, bias - 0.01, bias}) prepared.MoveTo(v);
    int iterations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        DriftDiffusionSolver solver = prepared;
        state.ResumeTiming();
        solver.MoveTo(bias + 0.01);
        benchmark::DoNotOptimize(solver.Current());
        iterations = solver.NewtonIterations() - prepared.NewtonIterations();
    }
    state.counters["mesh_nodes"] = prepared.MeshNodes();
    state.counters["newton_iterations"] = iterations;
}

void OneBiasStep(benchmark::State& state) { BiasStep(state, Defaults()); }
void OneBiasStepPhysical(benchmark::State& state) { BiasStep(state, PhysicalDefaults()); }

// From equilibrium to −1 V, then up to 0.8 V in 10 mV steps: 181 points.
void SweepOf(benchmark::State& state, const DriftDiffusionInputs& inputs)
{
    const std::vector<double> biases = SweepBiases(SweepForwardEnd);
    int nodes = 0;
    double iterationsPerPoint = 0;
    for (auto _ : state) {
        DriftDiffusionSolver solver(inputs);
        for (double bias : biases) {
            solver.MoveTo(bias);
            benchmark::DoNotOptimize(solver.Current());
        }
        nodes = solver.MeshNodes();
        iterationsPerPoint = static_cast<double>(solver.NewtonIterations()) / static_cast<double>(biases.size());
    }
    state.counters["mesh_nodes"] = nodes;
    state.counters["newton_per_point"] = iterationsPerPoint;
}

void Sweep(benchmark::State& state) { SweepOf(state, Defaults()); }
void SweepPhysical(benchmark::State& state) { SweepOf(state, PhysicalDefaults()); }

void SweepGermanium77K(benchmark::State& state)
{
    SweepOf(state, LongJunction(ConstantsFor({Material::Germanium, 77.0}), 1e24, 1e24, 1e-6));
}

}  // namespace

BENCHMARK(OneBiasStep)->Arg(-500)->Arg(100)->Arg(400)->Arg(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(OneBiasStepPhysical)->Arg(-500)->Arg(100)->Arg(400)->Arg(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(Sweep)->Unit(benchmark::kMillisecond);
BENCHMARK(SweepPhysical)->Unit(benchmark::kMillisecond);
BENCHMARK(SweepGermanium77K)->Unit(benchmark::kMillisecond);
