#include "enemy_data/Enemy.hpp"
#include "room_types/RoomRoot.hpp"
#include "states/LevelRun.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace zm {
namespace {

// The first placement attempt starts the waves; after that the player does nothing, and the hotel falls.
TEST(LevelLoss, TheFirstLevelsAreLostByAPlayerWhoBuildsNothing) {
    for (const char* level : {"1_0", "1_1"}) {
        test::LevelRun run(level);
        ASSERT_TRUE(run.play()) << level;
        const auto play = run.play();
        play->waveController->startWaves();
        int spawned = 0;
        while (play->rootRoom->alive && run.core->frame() < test::LevelRun::kMaxFrames) {
            run.frame();
            spawned = std::max(spawned, play->enemies->countLiving());
        }
        EXPECT_FALSE(play->rootRoom->alive) << level;
        EXPECT_GT(spawned, 0) << level;
        run.frame();
        EXPECT_NE(run.core->runtime().mainState->substate, play) << level << ": the lose screen follows";
        EXPECT_FALSE(play->over) << level;
        EXPECT_LT(run.seconds(), play->waveController->totalTime + 30.0) << level;
        int crashes = 0;
        for (const auto& m : run.pd->messages()) {
            crashes += !m.list.empty() && m.list.front().asSymbol() == "gull_hit_building";
        }
        EXPECT_GT(crashes, 0) << level;
    }
}

// Walkers alone bring the hotel down: yetis cling to it and hit it, aliens zap it from where they stand.
// 5_1 is the one level whose only attackers are walkers: elsewhere fliers or hovering shooters share the waves.
TEST(LevelLoss, WalkersBringDownTheHotelOfAPlayerWhoBuildsNothing) {
    for (const auto& [level, attack] : {std::pair{"5_1", "alien_shoot"}}) {
        test::LevelRun run(level);
        ASSERT_TRUE(run.play()) << level;
        const auto play = run.play();
        play->waveController->startWaves();
        while (play->rootRoom->alive && run.core->frame() < test::LevelRun::kMaxFrames) {
            run.frame(false);
        }
        EXPECT_FALSE(play->rootRoom->alive) << level;
        int attacks = 0;
        int crashes = 0;
        for (const auto& m : run.pd->messages()) {
            const std::string selector = m.list.empty() ? "" : m.list.front().asSymbol();
            attacks += selector == attack;
            crashes += selector == "gull_hit_building";
        }
        EXPECT_GT(attacks, 0) << level;
        EXPECT_EQ(crashes, 0) << level << ": no flier had reached the hotel yet";
    }
}

} // namespace
} // namespace zm
