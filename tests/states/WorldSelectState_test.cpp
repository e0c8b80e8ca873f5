/*
 * Opens the world selection on a chosen world and checks browsing, layout, locks and the ways out.
 * Worlds lie side by side as pages 800 units wide, so the camera's scroll tells which page is in
 * view. The player model holds the chosen world both as an index and as a pointer; the screen
 * reads the index when it is created and updates both while browsing. Screens also hand their
 * hotel picture to the next one, which lets it grow from the size it had.
 */
#include "states/WorldSelectState.hpp"

#include "core/GradientObject.hpp"
#include "data/GameData.hpp"
#include "objects/FancyButton.hpp"
#include "objects/StringObject.hpp"
#include "states/LevelSelectState.hpp"
#include "states/MenuFixture.hpp"
#include "states/MenuRoutes.hpp"
#include "states/TitleScreenState.hpp"

#include <gtest/gtest.h>

namespace zm {
namespace {

// The player model belongs to the fixture's runtime, so what a test sets there must be set before
// the screen is created.
class WorldSelect : public ::testing::Test {
protected:
    test::MenuFixture menus;

    PlayerModel& player() { return *menus.scene.runtime.player; }
    const std::vector<World>& worlds() const { return menus.scene.runtime.data->worlds.all(); }
    double scrollX() const { return menus.scene.runtime.quibG->camera->scroll.x; }

    /// The world selection opened on world index, settled after its entry.
    std::shared_ptr<WorldSelectState> openOn(int index) {
        player().currentWorldCount = index;
        auto screen = WorldSelectState::create(nullptr);
        menus.show(screen);
        menus.frames(1.1);
        return screen;
    }
    // Shown means resting exactly at the play button's height and hidden means at or below 600, so
    // a button still on its way is neither. Both are meant for use after the movement has ended.
    static bool shown(const WorldSelectState& s, const FancyButton& b) { return b.pos.y == s.playButtonY; }
    static bool hidden(const FancyButton& b) { return b.pos.y >= 600.0; }
};

TEST_F(WorldSelect, EnteringOnTheLastWorldOpensThereAtOnceWithOnlyThePreviousArrow) {
    player().currentWorldCount = 4;
    auto screen = WorldSelectState::create(nullptr);
    menus.show(screen);
    // A single frame is allowed, so any scrolling from the first page would still be under way and
    // fail the check.
    menus.frame();
    EXPECT_EQ(screen->currentWorld, 4);
    EXPECT_DOUBLE_EQ(scrollX(), 4 * 800.0) << "no scroll from the first page";
    EXPECT_EQ(screen->sky->c1->r, worlds()[4].topColor.r);
    EXPECT_EQ(screen->sky->c2->g, worlds()[4].bottomColor.g);
    EXPECT_EQ(screen->playButton->tint->b, worlds()[4].bottomColor.b);
    menus.frames(1.1);
    EXPECT_TRUE(shown(*screen, *screen->arrows.previous));
    EXPECT_TRUE(hidden(*screen->arrows.next));
    EXPECT_EQ(*screen->arrows.previous->tint, *screen->playButton->tint);
}

TEST_F(WorldSelect, TheNextArrowOnTheFourthWorldScrollsToTheLastAndGoes) {
    auto screen = openOn(3);
    EXPECT_TRUE(shown(*screen, *screen->arrows.next));
    menus.press(*screen->arrows.next);
    // A moment into the move the scroll has to lie strictly between page 3 at 2400 and page 4 at
    // 3200.
    menus.frames(0.2);
    EXPECT_GT(scrollX(), 3 * 800.0);
    EXPECT_LT(scrollX(), 4 * 800.0) << "scrolls, does not jump";
    menus.frames(1.0);
    EXPECT_DOUBLE_EQ(scrollX(), 4 * 800.0);
    // One message for one step, carrying the index of the world arrived at.
    EXPECT_EQ(menus.sent("worldView"), (std::vector<PdList>{{4.0}}));
    EXPECT_TRUE(hidden(*screen->arrows.next));
    EXPECT_TRUE(shown(*screen, *screen->arrows.previous));
    EXPECT_EQ(player().currentWorldCount, 4);
    EXPECT_EQ(player().currentWorld, &worlds()[4]);
    EXPECT_EQ(screen->sky->c1->g, worlds()[4].topColor.g);
    EXPECT_EQ(screen->backButton->tint->r, worlds()[4].bottomColor.r);
}

TEST_F(WorldSelect, BrowsingStopsAtBothEnds) {
    struct Case {
        int start;
        bool forward;
    };
    for (const Case c : {Case{0, false}, Case{4, true}}) {
        auto screen = openOn(c.start);
        // The methods are called directly because the arrow for this direction is hidden and
        // cannot be pressed.
        c.forward ? screen->nextWorld() : screen->previousWorld();
        menus.frames(1.1);
        EXPECT_EQ(screen->currentWorld, c.start);
        EXPECT_DOUBLE_EQ(scrollX(), c.start * 800.0);
        EXPECT_TRUE(hidden(c.forward ? *screen->arrows.next : *screen->arrows.previous)) << c.start;
        EXPECT_EQ(player().currentWorldCount, c.start);
    }
}

TEST_F(WorldSelect, PlayOnTheSecondWorldEntersItsLevelSelection) {
    auto screen = openOn(0);
    menus.press(*screen->arrows.next);
    menus.frames(1.1);
    menus.press(*screen->playButton);
    EXPECT_EQ(menus.sent("worldSelect"), (std::vector<PdList>{{1.0}}));
    EXPECT_TRUE(menus.currentAs<LevelSelectState>());
    // The picture has to follow the browsing: the screen was opened on world 0, but the second
    // world's hotel is the one handed on.
    EXPECT_EQ(screen->hotel, screen->hotels[1]) << "the picture the level selection takes over";
    EXPECT_EQ(player().currentWorld, &worlds()[1]);
    menus.escape();
    EXPECT_NE(menus.current(), screen) << "the world selection answers escape no more";
}

TEST_F(WorldSelect, WorldNamesStandAsStackedWordsAboveTheHotel) {
    struct Case {
        int world;
        std::vector<std::string> words;
    };
    const Case cases[] = {{3, {"Villainsville"}}, {0, {"Desert", "Downfall"}}};
    for (const Case& c : cases) {
        auto screen = openOn(c.world);
        const auto& line = screen->names[c.world];
        ASSERT_EQ(line.size(), c.words.size()) << worlds()[c.world].name;
        const Object& hotel = *screen->hotels[c.world];
        for (std::size_t k = 0; k < line.size(); ++k) {
            const StringObject& word = *line[k];
            EXPECT_EQ(word.string, c.words[k]);
            // Names move at twice the camera's scroll, so that much is taken off before comparing
            // with the page centre at 400. On world 3 the scroll is 2400 and a word of width w
            // stands at 4800 + 400 - w / 2.
            EXPECT_DOUBLE_EQ(word.pos.x - 2.0 * scrollX(), 400.0 - word.w / 2.0) << "centred on its page";
            // Each word sits directly on the one beneath it, while the last keeps a gap of its own
            // height above the hotel.
            const double below = k + 1 < line.size() ? line[k + 1]->pos.y : hotel.pos.y - word.h;
            EXPECT_DOUBLE_EQ(word.pos.y + word.h, below) << c.words[k];
        }
    }
}

TEST_F(WorldSelect, TheWordsDropInFromAboveTheScreen) {
    player().currentWorldCount = 0;
    auto screen = WorldSelectState::create(nullptr);
    menus.show(screen);
    const StringObject& word = *screen->names[0][0];
    // Before the first frame the word lies just outside the screen, its bottom edge at zero.
    EXPECT_DOUBLE_EQ(word.pos.y, -word.h);
    menus.frames(0.5);
    EXPECT_GT(word.pos.y, 0.0);
}

TEST_F(WorldSelect, EscapeGoesBackToTheTitleWithTheWorldLastBrowsed) {
    auto screen = openOn(1);
    menus.press(*screen->arrows.next);
    // Escape comes in mid-scroll, yet the new world already counts: the choice is made when the
    // arrow is pressed, not when the page arrives.
    menus.frames(0.3);
    menus.escape();
    EXPECT_TRUE(menus.currentAs<TitleScreenState>());
    EXPECT_EQ(player().currentWorld, &worlds()[2]);
    EXPECT_EQ(player().currentWorldCount, 2);
    EXPECT_EQ(screen->hotel, screen->hotels[2]);
}

TEST_F(WorldSelect, TheShownWorldsHotelGrowsFromTheHandedOverPicture) {
    auto before = WorldSelectState::create(nullptr);
    before->hotel = before->hotels[0];
    // A width unlike the normal one makes the takeover visible.
    before->hotel->w = 300.0;
    player().currentWorldCount = 2;
    auto after = WorldSelectState::create(before.get());
    EXPECT_EQ(after->hotels[2]->w, 300.0);
    EXPECT_NE(after->hotels[1]->w, 300.0) << "only the shown world's picture takes it over";
    menus.show(after);
    menus.frames(1.1);
    const Object& hotel = *after->hotels[2];
    // The growth ends at the width of a neighbour that took nothing over, with the picture centred
    // on its page at 2000 and standing on the ground line.
    EXPECT_DOUBLE_EQ(hotel.w, after->hotels[1]->w);
    EXPECT_DOUBLE_EQ(hotel.pos.x + hotel.w / 2.0, 2 * 800.0 + 400.0);
    EXPECT_DOUBLE_EQ(hotel.pos.y + hotel.h, after->ground->pos.y);
}

TEST_F(WorldSelect, TheWinScreensRouteOpensOnTheCurrentWorldAndBackLeadsToATitle) {
    player().currentWorldCount = 1;
    // This route passes no earlier screen, so going back has to produce a title screen by itself.
    auto screen = std::dynamic_pointer_cast<WorldSelectState>(defaultMenuRoutes().worldSelect());
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->currentWorld, 1);
    menus.show(screen);
    menus.escape();
    EXPECT_TRUE(menus.currentAs<TitleScreenState>());
}

TEST_F(WorldSelect, WithWorldsGatedALockedWorldHidesPlayAndAnOpenedOneLosesItsLock) {
    player().allLevelsUnlocked = false;
    // The first world has its opening already recorded, while the second is open without that
    // record, so only the second plays its opening now.
    player().unlocks.set("world_pink_animation", true);
    player().unlocks.set("world_blue", true);
    auto screen = openOn(1);
    EXPECT_FALSE(screen->locks[0]) << "already seen opening";
    EXPECT_FALSE(screen->locks[1]) << "opening now";
    EXPECT_EQ(player().unlocks.get("world_blue_animation"), true) << "written as soon as it is shown";
    EXPECT_TRUE(shown(*screen, *screen->playButton));
    // No unlock was set for the third world, so its lock object stays.
    ASSERT_TRUE(screen->locks[2]);

    screen->nextWorld();
    menus.frames(1.1);
    EXPECT_TRUE(hidden(*screen->playButton)) << "orange is not open";
    EXPECT_FALSE(player().unlocks.contains("world_orange_animation"));
    menus.frames(2.5);
    // Counted after waiting well past the opening and browsing on, so a lock that burst again, or
    // a second one, would raise the number.
    EXPECT_EQ(menus.sent("explosion").size(), 1u) << "the blue lock went once";
    EXPECT_TRUE(screen->locks[2]);
}

} // namespace
} // namespace zm
