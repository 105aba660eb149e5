// Start-up to the first paint of the main window, against a bare Qt Widgets
// window of the same size and against Bandwell built without the viewer, on
// the offscreen platform and on an X display (xcb; run the benchmark under
// xvfb-run, or the xcb cases are skipped). Each iteration starts the probe
// program and waits for its first paint.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

struct FirstPaint {
    double seconds;
    long residentKilobytes;
};

FirstPaint StartToFirstPaint(const std::string& program)
{
    const auto start = std::chrono::steady_clock::now();
    FILE* probe = popen(program.c_str(), "r");
    if (!probe) throw std::runtime_error("cannot start " + program);
    char line[64] = {};
    const bool painted = std::fgets(line, sizeof line, probe) && std::strncmp(line, "painted", 7) == 0;
    const auto end = std::chrono::steady_clock::now();
    pclose(probe);
    if (!painted) throw std::runtime_error(program + " did not paint");
    return {std::chrono::duration<double>(end - start).count(), std::atol(line + 7)};
}

void Probe(benchmark::State& state, const char* program, std::string_view platform)
{
    if (platform == "xcb" && !std::getenv("DISPLAY")) {
        state.SkipWithError("no X display: run under xvfb-run");
        return;
    }
    long resident = 0;
    for (auto _ : state) {
        const FirstPaint paint = StartToFirstPaint("QT_QPA_PLATFORM=" + std::string(platform) + " exec " +
                                                   std::string(PROBE_DIR) + "/" + program);
        state.SetIterationTime(paint.seconds);
        resident = paint.residentKilobytes;
    }
    state.counters["resident_kB"] = static_cast<double>(resident);
}

}  // namespace

#define STARTUP_PROBE(name, program, platform)                                              \
    BENCHMARK_CAPTURE(Probe, name, program, platform)                                       \
        ->UseManualTime()                                                                   \
        ->Unit(benchmark::kMillisecond)                                                     \
        ->Iterations(10)                                                                    \
        ->Repetitions(3)

STARTUP_PROBE(BareWindow_offscreen, "startup_probe_bare", "offscreen");
STARTUP_PROBE(BandwellWithoutViewer_offscreen, "startup_probe_no_viewer", "offscreen");
STARTUP_PROBE(Bandwell_offscreen, "startup_probe_bandwell", "offscreen");
STARTUP_PROBE(BareWindow_xcb, "startup_probe_bare", "xcb");
STARTUP_PROBE(BandwellWithoutViewer_xcb, "startup_probe_no_viewer", "xcb");
STARTUP_PROBE(Bandwell_xcb, "startup_probe_bandwell", "xcb");
