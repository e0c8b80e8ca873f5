// The build's art step: drawing and packing every atlas, and writing one sheet's image.
#include "AtlasWriter.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

zm::atlas::AtlasJob job() {
    // The fonts and the source folder come from macros set at build time, so the inputs are the
    // same on each call.
    return {ZM_ATLAS_FONT, ZM_ATLAS_UI_FONT, std::string(ZM_SOURCE_DIR) + "/bundle"};
}

void DrawAndPackEverySheet(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(zm::atlas::buildSheets(job()));
    }
}
BENCHMARK(DrawAndPackEverySheet)->Unit(benchmark::kMillisecond)->UseRealTime();

void WriteTheTilesImage(benchmark::State& state) {
    // The sheets are built once, before timing, so the loop measures the writing of the first
    // sheet and none of the drawing or packing.
    const auto sheets = zm::atlas::buildSheets(job());
    const std::string path = (std::filesystem::temp_directory_path() / "zm_bench_tiles@2x.png").string();
    for (auto _ : state) {
        zm::atlas::writePng(sheets.front(), path);
    }
    // Each pass writes to the same path, so a single file is left to remove here.
    std::filesystem::remove(path);
}
BENCHMARK(WriteTheTilesImage)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
