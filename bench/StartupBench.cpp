// Start-up to the first paint of the main window, against a bare Qt Widgets
// window of the same size and against Bandwell built without the viewer, on
// the offscreen platform and on an X display (xcb; run the benchmark under
// xvfb-run, or the xcb case is skipped).
//
// Each iteration is one round that starts the three probe programs once each
// and waits for their first paint. The programs take turns, and the one that
// goes first changes from round to round: on a busy machine the time of one
// start drifts by tens of percent within seconds, so probes timed one after
// the other in long runs of their own would compare different machines.
// The iteration time is Bandwell's; the counters give each probe's median
// time and resident memory at the first paint, and the medians of the
// rounds' ratios to the bare window's time and differences to its memory.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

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

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

enum Probe { Bare, WithoutViewer, AsBuilt, ProbeCount };

constexpr std::array<const char*, ProbeCount> Programs = {"startup_probe_bare", "startup_probe_no_viewer",
                                                          "startup_probe_bandwell"};
constexpr std::array<const char*, ProbeCount> Names = {"bare", "no_viewer", "bandwell"};

void Startup(benchmark::State& state, std::string_view platform)
{
    if (platform == "xcb" && !std::getenv("DISPLAY")) {
        state.SkipWithError("no X display: run under xvfb-run");
        return;
    }
    std::array<std::vector<double>, ProbeCount> seconds;
    std::array<std::vector<double>, ProbeCount> ratios;
    std::array<std::vector<double>, ProbeCount> kilobytes;
    std::array<std::vector<double>, ProbeCount> kilobytesAbove;
    std::size_t round = 0;
    for (auto _ : state) {
        std::array<FirstPaint, ProbeCount> paint{};
        for (std::size_t turn = 0; turn < ProbeCount; ++turn) {
            const std::size_t probe = (round + turn) % ProbeCount;
            paint[probe] = StartToFirstPaint("QT_QPA_PLATFORM=" + std::string(platform) + " exec " +
                                             std::string(PROBE_DIR) + "/" + Programs[probe]);
        }
        ++round;
        for (std::size_t probe = 0; probe < ProbeCount; ++probe) {
            seconds[probe].push_back(paint[probe].seconds);
            ratios[probe].push_back(paint[probe].seconds / paint[Bare].seconds);
            kilobytes[probe].push_back(static_cast<double>(paint[probe].residentKilobytes));
            kilobytesAbove[probe].push_back(
                static_cast<double>(paint[probe].residentKilobytes - paint[Bare].residentKilobytes));
        }
        state.SetIterationTime(paint[AsBuilt].seconds);
    }
    for (std::size_t probe = 0; probe < ProbeCount; ++probe) {
        const std::string name = Names[probe];
        state.counters[name + "_ms"] = 1e3 * Median(seconds[probe]);
        state.counters[name + "_kB"] = Median(kilobytes[probe]);
        if (probe != Bare) {
            state.counters[name + "_ratio"] = Median(ratios[probe]);
            state.counters[name + "_above_bare_kB"] = Median(kilobytesAbove[probe]);
        }
    }
}

}  // namespace

#define STARTUP(platform)                                                                   \
    BENCHMARK_CAPTURE(Startup, platform, #platform)                                         \
        ->UseManualTime()                                                                   \
        ->Unit(benchmark::kMillisecond)                                                     \
        ->Iterations(15)                                                                    \
        ->Repetitions(3)

STARTUP(offscreen);
STARTUP(xcb);
