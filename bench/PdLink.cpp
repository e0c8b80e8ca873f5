// Costs of the audio link on the frame: building and encoding a beat's notes, and the per-frame check
// with and without a pd child.
#include "core/PdLink.hpp"
#include "core/PdVocabulary.hpp"
#include "engine/PdRunner.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

namespace {

zm::PdList monoMode(int pairs) {
    zm::PdList list{zm::PdAtom(zm::pdmsg::monoMode)};
    for (int i = 0; i < pairs; ++i) {
        list.emplace_back(i % 6);
        list.emplace_back((i * 0.137) - static_cast<int>(i * 0.137));
    }
    return list;
}

void BM_EncodeMonoMode(benchmark::State& state) {
    const zm::PdList list = monoMode(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(zm::encodeFudi("fromOF", list));
    }
}
BENCHMARK(BM_EncodeMonoMode)->Arg(4)->Arg(16)->Arg(200);

void BM_FrameOnTheSilentClock(benchmark::State& state) {
    zm::PdLinkOptions options;
    options.noAudio = true;
    const auto link = zm::makePdLink(options, "/nonexistent/");
    link->send(zm::pdmsg::bpm, {175});
    int syncs = 0;
    for (auto _ : state) {
        link->updateCallback(1.0 / 60.0, [&] { ++syncs; });
    }
    benchmark::DoNotOptimize(syncs);
}
BENCHMARK(BM_FrameOnTheSilentClock);

// A frame with pd playing: send one beat's notes, then poll the child and the socket.
void BM_FrameWithPd(benchmark::State& state) {
    zm::PdRunnerConfig config;
    config.patchPath = zm::pdPatchPath(std::string(ZM_BUNDLE_DIR) + "/");
    config.sound = false;
    config.console = [](const std::string&) {};
    zm::PdRunner runner(std::move(config));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!runner.patchConnected() && !runner.onFallbackClock() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        runner.update(0.005);
    }
    if (!runner.patchConnected()) {
        state.SkipWithError("pd did not start");
        return;
    }
    const zm::PdList notes = monoMode(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        runner.send("fromOF", notes);
        runner.update(1.0 / 60.0);
        runner.clearBangs();
    }
}
BENCHMARK(BM_FrameWithPd)->Arg(0)->Arg(16);

} // namespace
