/*
 * Checks the lose screen by opening a level, destroying its root room and stepping time. The level
 * underneath must stand still, the panel has to arrive before its clickable regions exist, and
 * those regions then lead to a replay or to level selection.
 */
#include "states/LoseState.hpp"

#include "core/PdVocabulary.hpp"
#include "states/EndScreenFixture.hpp"

#include <gtest/gtest.h>

namespace zm {
namespace {

using test::EndScreenFixture;

// One frame after the kill is enough for the level to hand over to the lose screen. The result is
// null if it did not, since EXPECT_TRUE lets the test go on.
std::shared_ptr<LoseState> lose(EndScreenFixture& play) {
    play.level->rootRoom->kill();
    play.frame();
    auto screen = std::dynamic_pointer_cast<LoseState>(play.current());
    EXPECT_TRUE(screen);
    return screen;
}

TEST(LoseState, TheLevelStandsStillUnderThePanel) {
    EndScreenFixture play;
    play.openLevel("1_1");
    auto probe = play.level->add(std::make_shared<test::UpdateProbe>());
    auto screen = lose(play);
    EXPECT_EQ(play.sent(pdmsg::levelLose).size(), 1u);
    // Both counts are taken after the losing frame, so only activity under the panel could change
    // them.
    const int updates = probe->updates;
    const std::size_t beats = play.sent(pdmsg::monoMode).size();
    play.frames(1.0, true);
    EXPECT_EQ(probe->updates, updates);
    EXPECT_EQ(play.sent(pdmsg::monoMode).size(), beats);
    EXPECT_EQ(screen->blackout->tint->a, 191.0);
}

TEST(LoseState, RegionsComeAfterThePanelAndReplayStartsAgain) {
    EndScreenFixture play;
    auto first = play.openLevel("1_1");
    auto screen = lose(play);
    play.frames(1.5);
    ASSERT_TRUE(screen->panel);
    EXPECT_FALSE(screen->regionsMade);
    // The box is in the drawing's own units. With minX 100, maxX 200, a scale of 2 and the panel
    // at 50, x is 150 * 2 + 50 = 350.
    const IdBox box = screen->panel->svg->id.at("replaybutton");
    const double x = (box.minX + box.maxX) / 2.0 * screen->panelScale + screen->panel->pos.x;
    const double y = (box.minY + box.maxY) / 2.0 * screen->panelScale;
    play.press(x, y); // where the region will be
    EXPECT_EQ(play.current(), screen);
    play.escape();
    EXPECT_EQ(play.current(), screen);

    play.frames(1.0);
    EXPECT_TRUE(screen->regionsMade);
    play.press(x, y);
    auto replay = std::dynamic_pointer_cast<PlayState>(play.current());
    ASSERT_TRUE(replay);
    // The replay shares the wave data of the lost level rather than getting a new record.
    EXPECT_EQ(replay->waveData, first->waveData);
    play.escape();
    EXPECT_EQ(play.current(), replay->moneyController->pauseState);
}

TEST(LoseState, LevelSelectionRemembersTheLevelLost) {
    EndScreenFixture play;
    play.openLevel("1_2");
    auto screen = lose(play);
    play.frames(2.5);
    play.pressBox(*screen->panel, screen->panelScale, "levelselectbutton");
    EXPECT_EQ(play.menus.asked, (std::vector<std::string>{"level selection"}));
    EXPECT_EQ(play.scene.runtime.player->lastLevel, "1_2");
}

} // namespace
} // namespace zm
