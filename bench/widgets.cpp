// Costs of the widgets that screens rebuild or run every frame: the money line retexted, a story-card block
// wrapped, and a full emitter stepped and drawn.

#include "core/Runtime.hpp"
#include "core/SpriteLoader.hpp"
#include "core/quibGlobal.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/quibSpriteSheet.hpp"
#include "objects/MultilineString.hpp"
#include "objects/StringObject.hpp"

#include <benchmark/benchmark.h>

#include <random>

namespace zm {
namespace {

/// The build tree's real tiles atlas, at a window of 800 x 600.
class BenchRuntime {
public:
    BenchRuntime() : scope_(runtime_) {
        runtime_.bundleRoot = std::string(ZM_BUNDLE_DIR) + "/";
        runtime_.screen.r_scale = 2.5;
        runtime_.quibG = std::make_shared<quibGlobal>(800, 600);
        std::string error;
        if (!loadSprites(runtime_, &error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
        }
    }

private:
    // The scope is built on the runtime and must stay below it: members are made in this order and
    // destroyed in reverse, so the scope ends while its runtime still exists.
    Runtime runtime_;
    RuntimeScope scope_;
};

void BM_StringObjectSetValue(benchmark::State& state) {
    BenchRuntime scene;
    StringObject money(10, 10, "$0");
    int value = 0;
    for (auto _ : state) {
        // Runs from $0 to $99999 and round again, so each text differs from the one before and
        // none can be skipped as unchanged.
        money.setValue("$" + std::to_string(value++ % 100000));
        benchmark::DoNotOptimize(money.w);
    }
}
BENCHMARK(BM_StringObjectSetValue);

void BM_MultilineStringWrap(benchmark::State& state) {
    BenchRuntime scene;
    const std::string text = "The gulls came early this year. Keep the tower standing through every wave and the "
                             "guests will keep paying their rent on every beat of the music.";
    MultilineString block(40, 100, 720, text, std::string(kDefaultFont), 0.4, 1.4);
    for (auto _ : state) {
        block.createLines();
        benchmark::DoNotOptimize(block.h);
    }
}
BENCHMARK(BM_MultilineStringWrap);

void BM_ParticleSystemFullFrame(benchmark::State& state) {
    BenchRuntime scene;
    // A fixed seed gives the same sequence of particles on each run. The generator is declared
    // before the system because the lambda handed to it holds a reference to it.
    std::mt19937_64 random(1);
    const auto tiles = rt().sheets.at("tiles");
    ParticleSystem system(rt().sprites.at("tiles").at("circle.png"), tiles, 100,
                          [&random] { return std::uniform_real_distribution<double>(0.0, 1.0)(random); });
    system.setParticleLife(1.0, 2.0);
    system.setEmissionRate(80);
    system.setSpread(6.28);
    system.start();
    // Advances by 2.0, the longest life set above, before timing begins, so that the first
    // measured frame does not start from an emitter that has just been switched on.
    system.update(2.0);
    for (auto _ : state) {
        // Empties the sheet before each frame; otherwise the tiles drawn in earlier passes would
        // pile up and later frames would measure a growing sheet.
        tiles->clear();
        system.update(1.0 / 60.0);
        system.draw(0, 0, 1);
        benchmark::DoNotOptimize(tiles->tileCount());
    }
}
BENCHMARK(BM_ParticleSystemFullFrame);

} // namespace
} // namespace zm
