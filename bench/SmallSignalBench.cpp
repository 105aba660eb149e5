// The small-signal analysis of the default junction (1e15 cm^-3 on both
// sides, 1 mm², long neutral regions): one admittance point from a converged
// DC solution, the C–V sweep of 71 biases from −10 V to the bias limit with
// its DC solutions, and the frequency sweep of 61 frequencies at a bias.
// Beside them, the complex system J + jω·M solved by LAPACK's complex band
// LU (zgbtrf) against the same system as a real band matrix of 2 × 2 blocks
// (dgbtrf), the form it would take without complex arithmetic.
#include "BandMatrix.h"
#include "ComplexBandMatrix.h"
#include "CurrentVoltage.h"
#include "DiscreteEquations.h"
#include "DriftDiffusionSolver.h"
#include "Linearisation.h"
#include "ScaledJunction.h"
#include "SmallSignalResponse.h"
#include "SmallSignalSweeps.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <complex>

namespace {

DriftDiffusionInputs Defaults() { return LongJunction(MaterialConstants{}, 1e21, 1e21, 1e-6); }

// Linearisation and complex solve at 1 kHz from a solver at the bias (mV).
void OnePoint(benchmark::State& state)
{
    const DriftDiffusionInputs in = Defaults();
    DriftDiffusionSolver solver(in);
    solver.MoveTo(state.range(0) / 1000.0);
    for (auto _ : state) {
        SmallSignalResponse response(solver, in.JunctionArea);
        benchmark::DoNotOptimize(response.At(1000).Capacitance);
    }
    state.counters["mesh_nodes"] = solver.MeshNodes();
}

void CapacitanceVoltage(benchmark::State& state)
{
    const DriftDiffusionInputs in = Defaults();
    const std::vector<double> biases =
        CapacitanceSweepBiases(physics::BiasLimitOf(IdealParametersOf(in).DiffusionPotential));
    for (auto _ : state) benchmark::DoNotOptimize(SweepCapacitanceVoltage(in, biases, 1000).Capacitance.back());
    state.counters["biases"] = static_cast<double>(biases.size());
}

// From a solver at the bias (mV): one linearisation, 61 complex solves.
void FrequencySweep(benchmark::State& state)
{
    const DriftDiffusionInputs in = Defaults();
    DriftDiffusionSolver solver(in);
    solver.MoveTo(state.range(0) / 1000.0);
    const std::vector<double> frequencies = SweepFrequencies();
    for (auto _ : state) benchmark::DoNotOptimize(SweepFrequency(solver, in, frequencies).Capacitance.back());
    state.counters["frequencies"] = static_cast<double>(frequencies.size());
}

// J + jω·M at 0 V and 1 kHz, filled and solved each repetition.
struct SmallSignalSystem {
    Linearisation Linear;
    double Omega;  // scaled
    int Size() const { return Linear.Jacobian.Size(); }
    double Mass(int row, int column) const
    {
        const int node = row / UnknownsPerNode;
        if (column / UnknownsPerNode != node) return 0.0;
        return Linear.Mass.At(node, row % UnknownsPerNode, column % UnknownsPerNode);
    }
};

SmallSignalSystem AtZeroBias()
{
    DriftDiffusionSolver solver(Defaults());
    return {solver.Linearise(), 2 * 3.141592653589793 * 1000 * solver.Junction().Time};
}

void ComplexBand(benchmark::State& state)
{
    const SmallSignalSystem s = AtZeroBias();
    const int n = s.Size();
    ComplexBandMatrix a(n, LowerBands, UpperBands);
    std::vector<std::complex<double>> x(n);
    for (auto _ : state) {
        a.SetZero();
        for (int c = 0; c < n; ++c)
            for (int r = std::max(0, c - UpperBands); r <= std::min(n - 1, c + LowerBands); ++r)
                a.At(r, c) = {s.Linear.Jacobian.At(r, c), s.Omega * s.Mass(r, c)};
        for (int i = 0; i < n; ++i) x[i] = -s.Linear.BiasSlope[i];
        a.Factor();
        a.SolveFactored(x);
        benchmark::DoNotOptimize(x.back());
    }
}

// Unknown i's real part at 2i, its imaginary part at 2i + 1:
// [J −ωM; ωM J] with each entry a 2 × 2 block, so the band doubles and grows by one.
void RealBlockBand(benchmark::State& state)
{
    const SmallSignalSystem s = AtZeroBias();
    const int n = s.Size();
    BandMatrix a(2 * n, 2 * LowerBands + 1, 2 * UpperBands + 1);
    std::vector<double> x(2 * n);
    for (auto _ : state) {
        a.SetZero();
        for (int c = 0; c < n; ++c)
            for (int r = std::max(0, c - UpperBands); r <= std::min(n - 1, c + LowerBands); ++r) {
                const double j = s.Linear.Jacobian.At(r, c);
                const double m = s.Omega * s.Mass(r, c);
                a.At(2 * r, 2 * c) = j;
                a.At(2 * r, 2 * c + 1) = -m;
                a.At(2 * r + 1, 2 * c) = m;
                a.At(2 * r + 1, 2 * c + 1) = j;
            }
        for (int i = 0; i < n; ++i) {
            x[2 * i] = -s.Linear.BiasSlope[i];
            x[2 * i + 1] = 0.0;
        }
        a.Factor();
        a.SolveFactored(x);
        benchmark::DoNotOptimize(x.back());
    }
}

}  // namespace

BENCHMARK(OnePoint)->Arg(-1000)->Arg(0)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(CapacitanceVoltage)->Unit(benchmark::kMillisecond);
BENCHMARK(FrequencySweep)->Arg(0)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(ComplexBand)->Unit(benchmark::kMicrosecond);
BENCHMARK(RealBlockBand)->Unit(benchmark::kMicrosecond);
