/*
 * Checks where a won level leads. The record's nextLevel text is parsed into next, and
 * nextLevelScreen turns that into a new PlayState or into a call to one of the fixture's menu
 * routes, which note their names in asked. The same call also moves the player model to the world
 * it leads to. The last test builds the default level selection with no screen before it.
 */
#include "states/MenuRoutes.hpp"

#include "data/GameData.hpp"
#include "objects/StringObject.hpp"
#include "states/EndScreenFixture.hpp"
#include "states/LevelSelectState.hpp"

#include <gtest/gtest.h>

namespace zm {
namespace {

using test::EndScreenFixture;

TEST(MenuRoutes, TheNextButtonFollowsNextLevel) {
    struct Case {
        std::string nextLevel;
        std::string asked; ///< the menu asked for, or "" for a new play screen
        std::string console;
    };
    const Case cases[] = {
        {"game_over", "game over", ""},     {"", "game over", "has no next_level"},
        {"world_2", "world selection", ""}, {"world_9", "level selection", "names no world"},
        {"level_data_1_2", "", ""},         {"level_data_9_9", "level selection", "cannot be played"},
    };
    for (const Case& c : cases) {
        EndScreenFixture play;
        auto won = play.record("1_5");
        won->nextLevel = c.nextLevel;
        // The loaded record already holds the parse of its old text, so text and parsed form are
        // replaced together.
        won->next = parseNextLevel(c.nextLevel);
        testing::internal::CaptureStdout();
        auto next = nextLevelScreen(*won, play.screens(), play.menus.routes());
        const std::string out = testing::internal::GetCapturedStdout();
        ASSERT_TRUE(next) << c.nextLevel;
        if (c.asked.empty()) {
            auto level = std::dynamic_pointer_cast<PlayState>(next);
            ASSERT_TRUE(level) << c.nextLevel;
            EXPECT_EQ(level->waveData->baseName, c.nextLevel);
            EXPECT_TRUE(play.menus.asked.empty());
        } else {
            // Even an unusable target gives a screen: "world_9" and "level_data_9_9" fall back to
            // level selection, each with its own console message.
            EXPECT_EQ(play.menus.asked, (std::vector<std::string>{c.asked})) << c.nextLevel;
        }
        if (!c.console.empty()) {
            EXPECT_NE(out.find(c.console), std::string::npos) << c.nextLevel << ": " << out;
        }
    }
}

TEST(MenuRoutes, AWorldRouteMakesThatWorldCurrent) {
    EndScreenFixture play;
    auto won = play.record("1_5");
    // The premise of the test: in the loaded data level 1_5 has to lead to a world.
    ASSERT_EQ(won->next.kind, NextLevel::Kind::World);
    nextLevelScreen(*won, play.screens(), play.menus.routes());
    const PlayerModel& player = *play.scene.runtime.player;
    // next.world counts from 1 and currentWorldCount from 0, so a next.world of 2 gives a count of
    // 1, while atPosition takes the 2 as it is.
    EXPECT_EQ(player.currentWorldCount, won->next.world - 1);
    EXPECT_EQ(player.currentWorld, play.scene.runtime.data->worlds.atPosition(won->next.world));
}

TEST(MenuRoutes, LevelSelectionIsBuiltWithoutAPredecessor) {
    EndScreenFixture play;
    auto screen = std::dynamic_pointer_cast<LevelSelectState>(defaultMenuRoutes().levelSelect());
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->playButton && screen->backButton && screen->hotel) << "its own Play, back and hotel";
}

} // namespace
} // namespace zm
