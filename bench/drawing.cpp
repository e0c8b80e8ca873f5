// Cost of one frame's drawing: 20000 tiles queued over three layers, then rendered into the recorder.
// ns_per_tile is the figure to watch (goal: under 25 ns); it is in nanoseconds, although the console table
// prints it with an "s" after it. Median of several runs: --benchmark_repetitions=5.

#include "engine/ObjectGroup.hpp"
#include "engine/RecordingBackend.hpp"
#include "engine/quibRenderer.hpp"
#include "engine/quibSprite.hpp"
#include "engine/quibSpriteSheet.hpp"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

namespace {

constexpr int kTiles = 20000;

std::array<zm::quibSprite, 8> sprites() {
    std::array<zm::quibSprite, 8> all;
    for (std::size_t i = 0; i < all.size(); ++i) {
        all[i].setFrame({static_cast<double>(i) * 64, 0, 48, 40}, 64, 48, 8, 4);
    }
    return all;
}

/// Where each tile of a frame goes, worked out before timing so that only the engine's work is measured.
struct Placement {
    double x, y;
    int layer, flip;
    std::size_t sprite;
};

std::vector<Placement> placements() {
    std::vector<Placement> all(kTiles);
    for (int i = 0; i < kTiles; ++i) {
        all[static_cast<std::size_t>(i)] = {static_cast<double>((i * 7) % 800), static_cast<double>((i * 13) % 600),
                                            i % 3, i & 1, static_cast<std::size_t>(i & 7)};
    }
    return all;
}

void setCounters(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * kTiles);
    state.counters["ns_per_tile"] =
        benchmark::Counter(kTiles * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

/// Runs frames of clear, queue (by the given function) and render.
template <typename Queue> void runFrames(benchmark::State& state, Queue queue) {
    auto sheet = std::make_shared<zm::quibSpriteSheet>(3, kTiles, 0, 144);
    zm::quibRenderer renderer;
    renderer.setSpriteSheet(sheet);
    zm::RecordingBackend backend;
    for (auto _ : state) {
        sheet->clear();
        queue(*sheet);
        backend.beginFrame({30, 30, 30});
        renderer.render(backend);
        backend.endFrame();
        benchmark::DoNotOptimize(backend.lastFrame().batches.data());
    }
    setCounters(state);
}

void BM_AddTileFrame(benchmark::State& state) {
    const auto all = sprites();
    const auto where = placements();
    runFrames(state, [&](zm::quibSpriteSheet& sheet) {
        for (const Placement& p : where) {
            sheet.addTile(all[p.sprite], p.x, p.y, p.layer, p.flip, 200, 150, 100, 255);
        }
    });
}
BENCHMARK(BM_AddTileFrame);

void BM_CenterRotatedTileFrame(benchmark::State& state) {
    const auto all = sprites();
    runFrames(state, [&](zm::quibSpriteSheet& sheet) {
        for (int i = 0; i < kTiles; ++i) {
            sheet.addCenterRotatedTile(all[i & 7], (i * 7) % 800, (i * 13) % 600, i % 3, i & 1, 1.5, i * 0.01, 200, 150,
                                       100, 255);
        }
    });
}
BENCHMARK(BM_CenterRotatedTileFrame);

void BM_QuadGroupFrame(benchmark::State& state) {
    const auto all = sprites();
    auto sheet = std::make_shared<zm::quibSpriteSheet>(3, kTiles, 0, 144);
    zm::ObjectGroup group(sheet);
    for (int i = 0; i < kTiles; ++i) {
        const double x = (i * 7) % 800, y = (i * 13) % 600;
        group.addCorners(all[i & 7], {{x, y}, {x + 10, y}, {x, y + 10}, {x + 10, y + 10}}, {200, 150, 100, 255});
    }
    group.scale(1.25, 1.25);
    zm::quibRenderer renderer;
    renderer.setSpriteSheet(sheet);
    zm::RecordingBackend backend;
    for (auto _ : state) {
        sheet->clear();
        group.draw(12, 34, 1.5);
        backend.beginFrame({30, 30, 30});
        renderer.render(backend);
        backend.endFrame();
        benchmark::DoNotOptimize(backend.lastFrame().batches.data());
    }
    setCounters(state);
}
BENCHMARK(BM_QuadGroupFrame);

} // namespace
