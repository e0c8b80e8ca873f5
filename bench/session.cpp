// A whole session, frame by frame: the whole game loop of tests/scripts/whole_loop.events (title, world and level
// selection, two levels won, their saves), then a change of world: the level selection of the second world and,
// a second later, its first level. Each frame's update, draw and render to the recording backend is timed on the
// frame thread, with the frames paced at 60 Hz; the figures are the longest frame and the 99th percentile, in CPU
// time of the frame thread and in real time, against the 16.7 ms of a frame at 60 Hz.

#include "LevelRig.hpp"
#include "core/Core.hpp"
#include "core/EventScript.hpp"
#include "core/WrapperState.hpp"
#include "data/GameData.hpp"
#include "engine/quibGraphics.hpp"
#include "models/PlayerModel.hpp"
#include "models/SaveGame.hpp"
#include "states/LevelSelectState.hpp"
#include "states/TitleScreenState.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kWholeLoopFrames = 630;
constexpr int kWorldChange = 640;           ///< the second world's level selection opens
constexpr int kPlayTap = kWorldChange + 60; ///< its Play, a second later
constexpr int kLastFrame = kPlayTap + 100;
constexpr double kFrameBudgetMs = 1000.0 / 60.0;

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double wallMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct FrameTimes {
    std::vector<double> cpu;
    std::vector<double> wall;
};

class Session {
public:
    Session() : docs_(std::filesystem::temp_directory_path() / "zm_bench_session") {
        std::filesystem::remove_all(docs_);
        std::filesystem::create_directories(docs_);
        zm::CoreOptions options = zm::toolCoreOptions(std::string(ZM_BUNDLE_DIR) + "/");
        options.docRoot = docs_.string() + "/";
        zm::installPlayerHooks(options);
        options.titleScreen = [] { return zm::TitleScreenState::create(nullptr); };
        options.events = zm::loadEventScript(std::string(ZM_SOURCE_DIR) + "/tests/scripts/whole_loop.events");
        if (!options.events.ok()) {
            throw std::runtime_error(options.events.error);
        }
        graphics_ = zm::quibGraphics::headless(800, 600);
        std::string error;
        core_ = zm::Core::start(graphics_, std::move(options), &error);
        if (!core_) {
            throw std::runtime_error("start-up failed: " + error);
        }
        core_->runtime().quickWin = true;
    }
    ~Session() {
        core_->exit();
        core_.reset();
        std::filesystem::remove_all(docs_);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /// Plays the frames at 60 Hz, as the window would, so that work handed to other threads has the time it has in
    /// a game.
    FrameTimes play() {
        FrameTimes times;
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 1; frame <= kLastFrame; ++frame) {
            std::this_thread::sleep_until(start + frame * std::chrono::microseconds(16667));
            const double cpu = threadCpuMs();
            const double wall = wallMs();
            between(frame);
            this->frame();
            times.cpu.push_back(threadCpuMs() - cpu);
            times.wall.push_back(wallMs() - wall);
        }
        return times;
    }

private:
    // What the player does after the scripted loop, as the window would deliver it before the frame.
    void between(int frame) {
        zm::Runtime& rt = core_->runtime();
        if (frame == kWorldChange) {
            rt.player->currentWorld = rt.data->worlds.atPosition(2);
            rt.player->currentWorldCount = 1;
            rt.mainState->changeState(zm::LevelSelectState::create(nullptr));
        } else if (frame == kPlayTap) {
            core_->pointerPressed(400, 504, 0); // the level selection's Play
        } else if (frame == kPlayTap + 1) {
            core_->pointerReleased(400, 504, 0);
        }
    }

    void frame() { zm::headlessFrame(*graphics_, *core_); }

    std::filesystem::path docs_;
    std::shared_ptr<zm::quibGraphics> graphics_;
    std::unique_ptr<zm::Core> core_;
};

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1));
    return values[at];
}

void BM_WholeSession(benchmark::State& state) {
    FrameTimes times;
    for (auto _ : state) {
        Session session;
        times = session.play();
    }
    const auto longest = [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); };
    const auto frameOf = [](const std::vector<double>& v) {
        return static_cast<double>(std::max_element(v.begin(), v.end()) - v.begin() + 1);
    };
    state.counters["frames"] = static_cast<double>(times.cpu.size());
    state.counters["longest_cpu_ms"] = longest(times.cpu);
    state.counters["longest_cpu_frame"] = frameOf(times.cpu);
    state.counters["p99_cpu_ms"] = percentile(times.cpu, 0.99);
    state.counters["longest_wall_ms"] = longest(times.wall);
    state.counters["longest_wall_frame"] = frameOf(times.wall);
    state.counters["p99_wall_ms"] = percentile(times.wall, 0.99);
    state.counters["longest_of_60Hz"] = longest(times.cpu) / kFrameBudgetMs;
}
BENCHMARK(BM_WholeSession)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

} // namespace
