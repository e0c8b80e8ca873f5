// Start-up cost of the data tables: the shared tables loaded once, and every level file as level selection loads
// them world by world.
#include "data/GameData.hpp"
#include "data/LevelRecord.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {

const std::string kBundle = std::string(ZM_BUNDLE_DIR) + "/";

void BM_LoadGameData(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(zm::loadGameData(kBundle));
    }
}
BENCHMARK(BM_LoadGameData)->Unit(benchmark::kMillisecond);

void BM_LoadEveryListedLevel(benchmark::State& state) {
    const auto data = zm::loadGameData(kBundle);
    if (!data) {
        state.SkipWithError(data.error.c_str());
        return;
    }
    for (auto _ : state) {
        for (const zm::World& world : data.value->worlds.all()) {
            for (const std::string& level : world.levels) {
                benchmark::DoNotOptimize(zm::LevelRecord::load(kBundle, level));
            }
        }
    }
}
BENCHMARK(BM_LoadEveryListedLevel)->Unit(benchmark::kMillisecond);

} // namespace
