// The solar cell's two costs: the light I–V sweep (−1 V in 0.1 V steps, then
// 10 mV steps to two past V_oc: about 70 biases for silicon) on the
// illuminated solver, and the differential EQE of 100 wavelengths at short
// circuit (one factorisation, one back-solve each). Silicon of the textbook
// cell: lit n side 1E18, 0.5 µm; p base 1E16, 200 µm; AM1.5G.
#include "DriftDiffusionSolver.h"
#include "Material.h"
#include "SolarCell.h"

#include <benchmark/benchmark.h>

namespace {

DriftDiffusionInputs TextbookCell()
{
    DriftDiffusionInputs in = LongJunction(ConstantsFor({}), 1e24, 1e22, 1e-6);
    in.LengthP = 200e-6;
    in.LengthN = 0.5e-6;
    return in;
}

Illumination SunOnTheNSide()
{
    Illumination light;
    light.Side = LitSide::N;
    return light;
}

void LightCurrentVoltage(benchmark::State& state)
{
    const DriftDiffusionInputs lit = LitInputs(TextbookCell(), Material::Silicon, SunOnTheNSide());
    std::vector<double> biases;
    for (int i = 0; i < 10; ++i) biases.push_back(-1.0 + i * 0.1);
    for (int i = 0; i <= 90; ++i) biases.push_back(i * 0.01);
    for (auto _ : state) {
        DriftDiffusionSolver solver(lit);
        double sum = 0.0;
        for (double v : biases) {
            solver.MoveTo(v);
            sum += solver.Current();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["biases"] = static_cast<double>(biases.size());
}
BENCHMARK(LightCurrentVoltage)->Unit(benchmark::kMillisecond);

void QuantumEfficiencyOfHundredWavelengths(benchmark::State& state)
{
    const DriftDiffusionInputs dark = TextbookCell();
    const DriftDiffusionSolver solver(LitInputs(dark, Material::Silicon, SunOnTheNSide()));
    const std::vector<double> wavelengths = QuantumEfficiencyWavelengths(Material::Silicon, dark.Constants.BandGap);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            DifferentialQuantumEfficiencies(solver, dark.Constants, Material::Silicon, LitSide::N, 0, wavelengths));
}
BENCHMARK(QuantumEfficiencyOfHundredWavelengths)->Unit(benchmark::kMillisecond);

// The whole run of the command line: both sweeps, the EQE, the ideal diode.
void WholeSolarCellRun(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(RunSolarCell(TextbookCell(), Material::Silicon, SunOnTheNSide()));
}
BENCHMARK(WholeSolarCellRun)->Unit(benchmark::kMillisecond);

}  // namespace
