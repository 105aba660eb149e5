// Start-up to the first paint of the main window, against a bare Qt Widgets
// window of the same size and against Bandwell built without the viewer.
// Each iteration starts the probe program and waits for its first paint.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace {

struct FirstPaint {
    double seconds;
    long residentKilobytes;
};

FirstPaint StartToFirstPaint(const std::string& program)
{
    const auto start = std::chrono::steady_clock::now();
    FILE* probe = popen(("exec " + program).c_str(), "r");
    if (!probe) throw std::runtime_error("cannot start " + program);
    char line[64] = {};
    const bool painted = std::fgets(line, sizeof line, probe) && std::strncmp(line, "painted", 7) == 0;
    const auto end = std::chrono::steady_clock::now();
    pclose(probe);
    if (!painted) throw std::runtime_error(program + " did not paint");
    return {std::chrono::duration<double>(end - start).count(), std::atol(line + 7)};
}

void Probe(benchmark::State& state, const char* program)
{
    long resident = 0;
    for (auto _ : state) {
        const FirstPaint paint = StartToFirstPaint(std::string(PROBE_DIR) + "/" + program);
        state.SetIterationTime(paint.seconds);
        resident = paint.residentKilobytes;
    }
    state.counters["resident_kB"] = static_cast<double>(resident);
}

}  // namespace

BENCHMARK_CAPTURE(Probe, BareWindow, "startup_probe_bare")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);
BENCHMARK_CAPTURE(Probe, BandwellWithoutViewer, "startup_probe_no_viewer")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);
BENCHMARK_CAPTURE(Probe, Bandwell, "startup_probe_bandwell")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);
