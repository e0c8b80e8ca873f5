// Frame costs of the scene graph: a group of sprite objects updated and drawn, walkers separated from
// rooms, and the nearest-target search.

#include "core/CenteredObject.hpp"
#include "core/Group.hpp"
#include "core/Runtime.hpp"
#include "core/quibGlobal.hpp"
#include "engine/quibSprite.hpp"
#include "engine/quibSpriteSheet.hpp"

#include <benchmark/benchmark.h>

namespace zm {
namespace {

class BenchRuntime {
public:
    // Sets up just what the scene benchmarks share: one sheet, one 8 by 8 sprite and the frame
    // step. The sheet and sprite are also kept as public members, so the benchmarks reach them
    // without a lookup by name.
    BenchRuntime() : scope_(runtime_) {
        tiles = std::make_shared<quibSpriteSheet>(3, 20000, 0, 144);
        runtime_.sheets["tiles"] = tiles;
        white = std::make_shared<quibSprite>(1);
        white->setFrame({0, 0, 8, 8}, 8, 8);
        runtime_.sprites["tiles"]["white.png"] = white;
        runtime_.quibG = std::make_shared<quibGlobal>(800, 600);
        runtime_.quibG->elapsed = 1.0 / 60.0;
    }
    std::shared_ptr<quibSpriteSheet> tiles;
    std::shared_ptr<quibSprite> white;

private:
    // Declared before scope_, which is constructed from it and must be destroyed first.
    Runtime runtime_;
    RuntimeScope scope_;
};

void BM_GroupUpdateAndDrawMovingSprites(benchmark::State& state) {
    BenchRuntime scene;
    Group group;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        // The remainders spread the objects over the 800 by 600 screen: object 700 starts at x
        // 700, y 100 (4900 % 600).
        auto o = group.add(std::make_shared<CenteredObject>(i % 800, (i * 7) % 600, 8, 8));
        o->sprite = scene.white;
        o->moves = true;
        o->velocity = {30, -20};
        o->drag = {1, 1};
    }
    for (auto _ : state) {
        // Without this, each pass would add its tiles to those of the passes before.
        scene.tiles->clear();
        group.update();
        group.draw();
        benchmark::DoNotOptimize(scene.tiles->tileCount());
    }
    // Makes the library report objects per second, so the runs with 500 and 5000 can be compared
    // directly.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_GroupUpdateAndDrawMovingSprites)->Arg(500)->Arg(5000);

void BM_WalkersSeparatedFromRooms(benchmark::State& state) {
    BenchRuntime scene;
    Group rooms;
    for (int i = 0; i < 200; ++i) {
        // A block of 20 columns and 10 rows, 40 apart, filled from the bottom row up. The integer
        // division picks the row: room 45 is in column 5 of row 2, at x 200, y 320.
        rooms.add(std::make_shared<Object>((i % 20) * 40.0, 400.0 - (i / 20) * 40.0, 40, 40));
    }
    std::vector<std::shared_ptr<Object>> walkers;
    for (int i = 0; i < static_cast<int>(state.range(0)); ++i) {
        // The walkers start 3 apart on one line at y 430, so 50 of them reach from x 0 to 147,
        // beside the lowest rooms.
        auto w = std::make_shared<Object>(i * 3.0, 430.0, 10, 10);
        w->moves = true;
        w->immovable = false;
        w->velocity = {40, 60};
        walkers.push_back(w);
    }
    for (auto _ : state) {
        for (const auto& w : walkers) {
            w->update();
            // The walker is updated first, so the test against the rooms sees its new position.
            // The walkers are in a plain vector, and each one makes its own pass over the group.
            rooms.overlap(*w, {}, &Object::separate);
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WalkersSeparatedFromRooms)->Arg(50);

void BM_FindNearest(benchmark::State& state) {
    // Not read below, but it has to be a named local: its runtime scope then lasts until the
    // function ends.
    BenchRuntime scene;
    Group enemies;
    for (int i = 0; i < static_cast<int>(state.range(0)); ++i) {
        // Fixed, scattered positions, the same on each run: enemy 30 is at x 310, y 390. The
        // search starts from the middle of the 800 by 600 area.
        enemies.add(std::make_shared<Object>((i * 37) % 800, (i * 53) % 600, 10, 10));
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(findNearest(enemies, {400, 300}));
    }
}
BENCHMARK(BM_FindNearest)->Arg(300);

} // namespace
} // namespace zm
