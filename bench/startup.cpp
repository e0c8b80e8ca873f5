// Start-up cost: from process start to the end of the second frame, headless, with both atlases, measured
// by running the game itself.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

void BM_StartupToSecondFrame(benchmark::State& state) {
    const std::string command =
        std::string(ZM_BUILD_DIR) + "/zellmorvo --headless --fixed-step --no-audio --frames 2 >/dev/null 2>&1";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("the game did not start (are the atlases built?)");
            break;
        }
    }
}
BENCHMARK(BM_StartupToSecondFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
