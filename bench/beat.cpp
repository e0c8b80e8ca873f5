// The play screen's heartbeat with a tall tower: one beat (every room counts, pulses pass on, the beat
// message goes out) and one frame update (the level's members, its physics world and the tweens).

#include "core/ParticleSystems.hpp"
#include "core/PdLink.hpp"
#include "core/Runtime.hpp"
#include "core/Tweener.hpp"
#include "core/WrapperState.hpp"
#include "core/quibGlobal.hpp"
#include "data/GameData.hpp"
#include "data/LevelRecord.hpp"
#include "engine/QuibBox2d.hpp"
#include "engine/RecordingPd.hpp"
#include "engine/quibGraphics.hpp"
#include "engine/quibRenderer.hpp"
#include "engine/quibSprite.hpp"
#include "engine/quibSpriteSheet.hpp"
#include "models/PlayerModel.hpp"
#include "room_types/RoomRegistry.hpp"
#include "room_types/RoomRoot.hpp"
#include "states/PlayState.hpp"
#include "states/WaveDisplay.hpp"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <random>

namespace zm {
namespace {

class BeatBench {
public:
    // The runtime and its scope are already constructed when this body starts. The rest is filled
    // in by dependency: sheets, sprites and data first, then the play state, and last the tower,
    // which needs the state's root room.
    explicit BeatBench(int rooms) : scope_(runtime_) {
        Runtime& rt = runtime_;
        rt.bg = quibGraphics::headless(800, 600);
        rt.render = std::make_shared<quibRenderer>();
        rt.screen.r_scale = 2.5;
        auto tiles = std::make_shared<quibSpriteSheet>(3, 20000, 0, 144);
        rt.sheets["tiles"] = tiles;
        rt.render->setSpriteSheet(tiles);
        for (const char* name : {"white.png", "circle.png", "circleBlur.png", "money_particle.png"}) {
            auto sprite = std::make_shared<quibSprite>(1);
            sprite->setFrame({0, 0, 8, 8}, 8, 8);
            rt.sprites["tiles"][name] = sprite;
        }
        rt.quibG = std::make_shared<quibGlobal>(800, 600);
        // The same 1/60 s step that the benchmarks below pass to the tweener and the component
        // manager, so the parts advance at one rate.
        rt.quibG->elapsed = 1.0 / 60.0;
        rt.tweener = std::make_shared<Tweener>();
        rt.bundleRoot = std::string(ZM_BUNDLE_DIR) + "/";
        auto data = loadGameData(rt.bundleRoot);
        if (!data) {
            std::fprintf(stderr, "%s\n", data.error.c_str());
            std::exit(1);
        }
        // The tables are moved out of the load result, which is not read again after this.
        rt.data = std::make_shared<GameData>(std::move(*data.value));
        auto recorder = std::make_unique<RecordingPd>();
        // The raw pointer is taken before the recorder is moved into the link. It does not own the
        // recorder, and it lets the beat benchmark empty the message list later.
        recording = recorder.get();
        rt.pd = std::make_shared<PdLink>(std::move(recorder));
        rt.mainState = std::make_shared<WrapperState>(std::make_shared<Group>());
        rt.particles = std::make_shared<ParticleSystems>();
        rt.player = std::make_shared<PlayerModel>();
        auto level = LevelRecord::load(rt.bundleRoot, "level_data_1_1");
        state = PlayState::create(std::make_shared<LevelRecord>(std::move(*level.value)));
        rt.mainState->changeState(state);
        buildTower(rooms);
        state->waveController->startWaves(); // rent flows
    }

    std::shared_ptr<PlayState> state;
    RecordingPd* recording = nullptr;

private:
    void buildTower(int count) {
        // The fixed seed gives the same sequence of numbers on each run, so timings from different
        // runs are for the same tower.
        std::mt19937 random(3);
        // The root room counts towards the total: for 200 rooms, the loop below builds 199.
        std::vector<std::shared_ptr<Room>> tower{state->rootRoom};
        const double side = state->rootRoom->w;
        while (static_cast<int>(tower.size()) < count) {
            // This reference points into the vector and is used only before the push_back below,
            // which may move the elements.
            const auto& near = tower[random() % tower.size()];
            // The wanted place is one room height above the chosen room and shifted by -1, 0 or 1
            // room widths. With a side of 40 and a room at x 100, that asks for x 60, 100 or 140.
            // The cast to int matters: the generator's values are unsigned, so 0 - 1 would wrap to
            // a huge number.
            const auto place = state->findPlacement(near->pos.x + side * (static_cast<int>(random() % 3) - 1),
                                                    near->pos.y - side, side, side);
            // The new room joins the list, so later rooms can be placed above it too.
            tower.push_back(state->buildRoom(makeRoom("RoomRentable", place->x, place->y, state.get()), place->parent));
        }
    }

    // Must stay declared before scope_, which is constructed from it: members are built in
    // declaration order and destroyed in reverse, so the scope also ends before the runtime goes.
    Runtime runtime_;
    RuntimeScope scope_;
};

void BM_BeatWithTower(benchmark::State& bench) {
    BeatBench level(static_cast<int>(bench.range(0)));
    Runtime& rt = zm::rt();
    for (auto _ : bench) {
        level.state->sync();
        // The frames between two beats at the level's tempo (200 a minute reach the patch): pulse markers
        // fade and are reused as in play.
        bench.PauseTiming();
        // Drops what the beat just recorded, so the list does not grow with the number of
        // iterations.
        level.recording->clearMessages();
        // At 200 beats a minute a beat lasts 0.3 s, which is 18 frames at 60 Hz. Only the tweens
        // advance here; the rest of the frame is measured by the next benchmark.
        for (int frame = 0; frame < 18; ++frame) {
            rt.tweener->update(1.0 / 60.0);
        }
        bench.ResumeTiming();
    }
}
BENCHMARK(BM_BeatWithTower)->Arg(200)->Unit(benchmark::kMicrosecond);

// No beat is triggered directly here, so the figure is for the frames between beats. State carries
// over from one iteration to the next, as in a running level.
void BM_FrameUpdateWithTower(benchmark::State& bench) {
    BeatBench level(static_cast<int>(bench.range(0)));
    Runtime& rt = zm::rt();
    for (auto _ : bench) {
        rt.tweener->update(1.0 / 60.0);
        rt.mainState->update();
        rt.zmComponentManager->step(1.0 / 60.0);
        rt.particles->update();
    }
}
BENCHMARK(BM_FrameUpdateWithTower)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zm
