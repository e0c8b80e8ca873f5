// Loading every SVG file of the bundle once, as a level start and the menus do between them.

#include "core/Runtime.hpp"
#include "core/SvgLoader.hpp"
#include "data/SvgArtNames.hpp"

#include <benchmark/benchmark.h>

namespace {

void LoadEverySvgOnce(benchmark::State& state) {
    zm::Runtime runtime;
    runtime.bundleRoot = std::string(ZM_BUNDLE_DIR) + "/";
    zm::RuntimeScope scope(runtime);
    const std::vector<zm::svgart::SvgArtFile> files = zm::svgart::allSvgArt();
    for (auto _ : state) {
        size_t quads = 0;
        for (const zm::svgart::SvgArtFile& file : files) {
            quads += zm::SvgLoader(std::string(zm::svgart::kSvgRoot) + file.path, true)->quadCount();
        }
        benchmark::DoNotOptimize(quads);
    }
    state.counters["files"] = static_cast<double>(files.size());
}
BENCHMARK(LoadEverySvgOnce)->Unit(benchmark::kMillisecond);

} // namespace
