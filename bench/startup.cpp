// Start-up cost, measured by starting the game itself, in real time (the game runs in a process of its own, so
// the benchmark's own CPU time says nothing): headless to the end of the second frame, and in a window to its
// first presented frame side by side with a bare SDL program that opens the same window and presents one frame.
// The window cases need an X server (run under xvfb-run).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

namespace {

/// Runs command through the shell; its real time in milliseconds, or a negative number when it failed.
double runMs(const std::string& command) {
    const auto start = std::chrono::steady_clock::now();
    if (std::system((command + " >/dev/null 2>&1").c_str()) != 0) {
        return -1.0;
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The documents folder is a scratch one: every run saves when it ends.
const std::string kGame =
    "ZELLMORVO_DOCS=/tmp/zm_bench_startup " + std::string(ZM_BUILD_DIR) + "/zellmorvo --fixed-step --no-audio";

void BM_StartupToSecondFrame(benchmark::State& state) {
    for (auto _ : state) {
        const double ms = runMs(kGame + " --headless --frames 2");
        if (ms < 0.0) {
            state.SkipWithError("the game did not start (are the atlases built?)");
            break;
        }
        state.SetIterationTime(ms / 1000.0);
    }
}
BENCHMARK(BM_StartupToSecondFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20)->Repetitions(5);

// One bare start and one game start a round, so both meet the same load; the counters are their means over the
// round and the game's time as a multiple of the bare one.
void BM_FirstWindowFrameBesideABareWindow(benchmark::State& state) {
    const std::string bare = std::string(ZM_BUILD_DIR) + "/bench/bench_bare_window";
    double bareMs = 0.0;
    double gameMs = 0.0;
    for (auto _ : state) {
        const double b = runMs(bare);
        const double g = runMs(kGame + " --frames 1");
        if (b < 0.0 || g < 0.0) {
            state.SkipWithError("a window could not be opened (no X server?) or the game did not start");
            break;
        }
        bareMs += b;
        gameMs += g;
        state.SetIterationTime(g / 1000.0);
    }
    const double rounds = static_cast<double>(state.iterations());
    state.counters["bare_ms"] = bareMs / rounds;
    state.counters["game_ms"] = gameMs / rounds;
    state.counters["game_over_bare"] = bareMs > 0.0 ? gameMs / bareMs : 0.0;
}
BENCHMARK(BM_FirstWindowFrameBesideABareWindow)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20)
    ->Repetitions(5);

} // namespace
