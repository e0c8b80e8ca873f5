/*
 * Runs a wave controller through simulated time and checks what it spawns, how it paces itself and
 * what its display says. The helper scene advances the runtime first and then updates the
 * controller, collecting the name and position of each spawn it reports. Enemies still in the pool
 * when a wave's time is up carry over into the next, so exact totals are checked only after a long
 * run.
 */
#include "states/WaveController.hpp"

#include "objects/WidgetFixture.hpp"

#include <gtest/gtest.h>

namespace zm {
namespace {

using test::WidgetRuntime;

WaveRecord wave(double time, std::vector<EnemyEntry> enemies) {
    return WaveRecord{time, std::move(enemies)};
}

// The spawn callback captures this, so a scene must stay at one address while its controller
// lives.
struct ControllerScene {
    WidgetRuntime scene;
    std::vector<std::pair<std::string, Vec2>> spawned;
    std::unique_ptr<WaveController> controller;

    explicit ControllerScene(std::vector<WaveRecord> waves) {
        controller = std::make_unique<WaveController>(
            std::move(waves), [this](const std::string& name, const Vec2& at) { spawned.emplace_back(name, at); });
    }
    void run(double seconds, double step = 0.1) {
        // The margin keeps rounding in the summed steps from adding a frame past the requested
        // time.
        for (double t = 0; t < seconds - 1e-9; t += step) {
            scene.step(step);
            controller->update();
        }
    }
};

TEST(WaveController, EachWaveFillsThePoolAndTicksItsTimeOverItsCount) {
    ControllerScene s({wave(4, {{"GullEnemy", 3}, {"KidEnemy", 1}}), wave(2, {{"GullEnemy", 2}, {"CloudEnemy", 0}})});
    EXPECT_EQ(s.controller->pool["GullEnemy"], 3);
    EXPECT_DOUBLE_EQ(s.controller->tick, 1.0); // 4 s over 4 enemies
    s.run(4);
    // A tick that picks a class already used up makes nothing.
    EXPECT_GE(s.spawned.size(), 1u);
    EXPECT_LE(s.spawned.size(), 4u);
    EXPECT_EQ(s.controller->wavesBegun, 2u);
    EXPECT_DOUBLE_EQ(s.controller->tick, 1.0); // 2 s over 2
    EXPECT_FALSE(s.controller->pool.contains("CloudEnemy"));
    for (const auto& [name, at] : s.spawned) {
        EXPECT_EQ(at, Vec2(0, 240)) << name;
    }
    s.run(60);
    // 3 + 1 from the first wave plus 2 from the second, whichever ticks came up empty.
    EXPECT_EQ(s.spawned.size(), 6u);
    EXPECT_EQ(std::count_if(s.spawned.begin(), s.spawned.end(), [](const auto& e) { return e.first == "GullEnemy"; }),
              5);
    EXPECT_TRUE(s.controller->over());
}

TEST(WaveController, AnEmptyWaveTicksEverySecondAndTheDisplayCountsDown) {
    ControllerScene s({wave(3, {}), wave(1, {{"GullEnemy", 1}})});
    // With no enemies to divide by, the tick is one second.
    EXPECT_DOUBLE_EQ(s.controller->tick, 1.0);
    s.run(1);
    EXPECT_EQ(s.controller->display->string, "NEXT WAVE: 2.00");
    EXPECT_EQ(s.controller->display->tint->b, 240);
    EXPECT_FALSE(s.controller->over());
    s.run(4);
    EXPECT_EQ(s.spawned.size(), 1u);
    EXPECT_TRUE(s.controller->over());
    EXPECT_EQ(s.controller->display->string, "REST");
}

} // namespace
} // namespace zm
