// Start-up to the first paint of the main window, against a bare Qt Widgets
// window of the same size and against Bandwell built without the viewer.
// Each iteration starts the probe program and waits for its first paint.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

namespace {

double SecondsToFirstPaint(const std::string& program)
{
    const auto start = std::chrono::steady_clock::now();
    FILE* probe = popen(("exec " + program).c_str(), "r");
    if (!probe) throw std::runtime_error("cannot start " + program);
    char line[64] = {};
    const bool painted = std::fgets(line, sizeof line, probe) && std::strncmp(line, "painted", 7) == 0;
    const auto end = std::chrono::steady_clock::now();
    pclose(probe);
    if (!painted) throw std::runtime_error(program + " did not paint");
    return std::chrono::duration<double>(end - start).count();
}

void Probe(benchmark::State& state, const char* program)
{
    for (auto _ : state) state.SetIterationTime(SecondsToFirstPaint(std::string(PROBE_DIR) + "/" + program));
}

}  // namespace

BENCHMARK_CAPTURE(Probe, BareWindow, "startup_probe_bare")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);
BENCHMARK_CAPTURE(Probe, BandwellWithoutViewer, "startup_probe_no_viewer")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);
BENCHMARK_CAPTURE(Probe, Bandwell, "startup_probe_bandwell")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);
