/*
 * Drives the level selection screen through a menu fixture and checks what it builds and where
 * each press leads. A test sets the world, unlocks, scores or last level on the shared player
 * first, then opens the screen, because the buttons, labels and preselected level are expected to
 * reflect that state at creation. Presses and timed frames then move the selection, and the tests
 * read the result from the screen's own objects, from the player or from whichever screen is
 * current afterwards. The closing layout test builds its own fixture for each window size instead
 * of sharing one.
 */
#include "states/LevelSelectState.hpp"

#include "core/GradientObject.hpp"
#include "core/Group.hpp"
#include "core/SpriteLoader.hpp"
#include "data/GameData.hpp"
#include "engine/ObjectGroup.hpp"
#include "models/FakePlatform.hpp"
#include "objects/CameraButton.hpp"
#include "objects/FancyButton.hpp"
#include "objects/StringObject.hpp"
#include "states/LevelButton.hpp"
#include "states/MenuFixture.hpp"
#include "states/WorldSelectState.hpp"

#include <gtest/gtest.h>

namespace zm {
namespace {

class LevelSelection : public ::testing::Test {
protected:
    // Must stay declared before the two references below: members are initialised in order, and
    // both refer into this fixture.
    test::MenuFixture menus;
    Runtime& runtime = menus.scene.runtime;
    PlayerModel& player = *runtime.player;

    // Call it before open(): the leaderboard test expects no such button on a screen created while
    // unconnected.
    void connect() { runtime.platform = std::make_shared<testing::FakePlatform>(); }
    void enterWorld(int position) { player.currentWorld = runtime.data->worlds.atPosition(position); }

    // Creates the screen with no predecessor, so no buttons are taken over, and makes it current
    // so that presses and frames reach it.
    std::shared_ptr<LevelSelectState> open() {
        auto screen = LevelSelectState::create(nullptr);
        menus.show(screen);
        return screen;
    }
    // Keeps one entry per member, so an index matches the level's place in the row. A member that
    // is not a LevelButton, such as a lock, becomes a null entry, which callers must not
    // dereference.
    static std::vector<std::shared_ptr<LevelButton>> buttons(const LevelSelectState& screen) {
        std::vector<std::shared_ptr<LevelButton>> out;
        for (const auto& member : screen.levelButtons->members) {
            out.push_back(std::dynamic_pointer_cast<LevelButton>(member));
        }
        return out;
    }
};

TEST_F(LevelSelection, BuildingItReleasesTheCrabBosssCachedArt) {
    // Without this entry the map could be empty from the start, and the check would prove nothing.
    runtime.crabFrames["bossCrabIdleAnimation"] = {std::make_shared<ObjectGroup>()};
    open();
    EXPECT_TRUE(runtime.crabFrames.empty());
}

TEST_F(LevelSelection, BuildingItStartsDecodingItsWorldsBackdropForTheLevelToCome) {
    enterWorld(3);
    open();
    ASSERT_TRUE(runtime.backdropPrefetch);
    EXPECT_TRUE(runtime.backdropPrefetch->take(runtime.data->worlds.atPosition(3)->bgSheetName));
}

TEST_F(LevelSelection, TheWorldsLevelListGivesOneButtonPerLevelLabelledWithItsPosition) {
    const std::vector<std::string> firstWorld{"1_0", "1_1", "1_2", "1_3", "1_4", "1_5"};
    for (int world = 1; world <= 5; ++world) {
        enterWorld(world);
        const auto levels = buttons(*open());
        ASSERT_EQ(levels.size(), world == 1 ? 6u : 5u) << "world " << world;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            ASSERT_TRUE(levels[i]) << "every level is open";
            EXPECT_EQ(levels[i]->label->string, std::to_string(i + 1));
            if (world == 1) {
                EXPECT_EQ(levels[i]->levelData->filename, firstWorld[i]);
            }
        }
        // A button is 40 units wide and the pitch is 44, which leaves a gap of 4. The row counts
        // one gap per button, the last included: with six buttons and a unit of 1 it is 264 wide,
        // so the first stands at 400 - 132 = 268 and the last 220 further right.
        const double unit = levels.front()->w / 40.0;
        EXPECT_NEAR(levels.front()->pos.x, 400.0 - 44.0 * unit * static_cast<double>(levels.size()) / 2.0, 1e-9);
        EXPECT_NEAR(levels.back()->pos.x - levels.front()->pos.x, 44.0 * unit * static_cast<double>(levels.size() - 1),
                    1e-9);
    }
}

TEST_F(LevelSelection, WhileNotEveryLevelIsOpenALockedLevelGetsALockInPlaceOfItsButton) {
    player.allLevelsUnlocked = false;
    player.unlocks.set("level_data_1_2", false);
    player.unlocks.set("level_data_1_3", true);
    auto screen = open();
    // From here on the name means this vector and hides the fixture's open(), so the screen has to
    // be created above.
    std::vector<bool> open;
    for (const auto& member : screen->levelButtons->members) {
        const bool isButton = std::dynamic_pointer_cast<LevelButton>(member) != nullptr;
        // Exactly one of the two casts must succeed: a member is either a button or a lock, not
        // both and not neither.
        EXPECT_NE(isButton, std::dynamic_pointer_cast<LockButton>(member) != nullptr);
        open.push_back(isButton);
    }
    // Only 1_0, for which the test sets no unlock, and 1_3, set to true, are open. An explicit
    // false for 1_2 locks it just as the absence of a setting here does for 1_1, 1_4 and 1_5.
    EXPECT_EQ(open, (std::vector<bool>{true, false, false, true, false, false}));
    EXPECT_EQ(screen->currentLevel->levelData->filename, "1_0");
}

TEST_F(LevelSelection, ReturningFromALevelPreselectsItWithItsBestScoreAndMarksScoredLevels) {
    enterWorld(2);
    // The last level has to belong to the world entered above, since the preselected button is
    // looked for among that world's levels.
    player.lastLevel = "2_3";
    player.highscores.set("2_3", 4321);
    player.highscores.set("2_1", 10);
    auto screen = open();
    ASSERT_TRUE(screen->currentLevel);
    EXPECT_EQ(screen->currentLevel->levelData->filename, "2_3");
    EXPECT_EQ(screen->currentLevel->label->string, "3");
    EXPECT_EQ(screen->levelTitle->string, screen->currentLevel->levelData->name);
    EXPECT_EQ(screen->highscoreText->string, "High Score: 4321");
    EXPECT_NEAR(screen->levelTitle->pos.x + screen->levelTitle->w / 2.0, 400.0, 1e-9);

    std::vector<bool> marked;
    for (const auto& button : buttons(*screen)) {
        marked.push_back(button->mark != nullptr);
    }
    // The scores set above are for 2_1 and 2_3, the first and third buttons. The order of the
    // scores does not matter, nor does being the selected level.
    EXPECT_EQ(marked, (std::vector<bool>{true, false, true, false, false}));
    const auto& mark = *buttons(*screen)[0]->mark;
    EXPECT_EQ(*mark.tint, LevelButton::kYellow);
    const Object& box = *buttons(*screen)[0]->box;
    EXPECT_GT(mark.pos.x, box.pos.x);
    // The gap under the mark equals its inset from the box's left edge. For a box at 100 that is
    // 40 high, an inset of 4 puts the mark's bottom edge at 136.
    EXPECT_DOUBLE_EQ(mark.pos.y + mark.h + (mark.pos.x - box.pos.x), box.pos.y + box.h) << "inside, at the bottom";
}

TEST_F(LevelSelection, WithNoLevelPlayedTheFirstIsChosenAndALevelWithoutScoreShowsNoScore) {
    auto screen = open();
    ASSERT_TRUE(screen->currentLevel);
    EXPECT_EQ(screen->currentLevel, buttons(*screen).front());
    EXPECT_EQ(player.lastLevel, "1_0") << "choosing makes it the last level";
    EXPECT_EQ(screen->highscoreText->string, "");
}

TEST_F(LevelSelection, TheLeaderboardButtonShowsForEveryLevelButTheFirstWhileConnected) {
    EXPECT_FALSE(open()->leaderboardButton) << "not connected";

    connect();
    auto screen = open();
    ASSERT_TRUE(screen->leaderboardButton);
    const FancyButton& leaderboard = *screen->leaderboardButton;
    const auto levels = buttons(*screen);
    struct Case {
        std::size_t button;
        double top;
    };
    // The first level comes between two others, so the button is seen both leaving for 610 and
    // coming back to the play button's height.
    for (const Case c : {Case{1, screen->playButtonY}, Case{0, 610.0}, Case{4, screen->playButtonY}}) {
        menus.press(*levels[c.button]);
        menus.frames(1.1);
        EXPECT_EQ(screen->currentLevel, levels[c.button]);
        EXPECT_DOUBLE_EQ(leaderboard.pos.y, c.top) << levels[c.button]->levelData->filename;
    }
}

TEST_F(LevelSelection, ThePreviousHighlightFadesOutOverTwoSecondsWhileTheNewOneFadesIn) {
    auto screen = open();
    const auto levels = buttons(*screen);
    // Slightly longer than the two-second fade, so the first highlight is complete before the
    // selection changes.
    menus.frames(2.1);
    EXPECT_EQ(levels[0]->highlightAlpha(), 255.0);
    EXPECT_EQ(levels[1]->highlightAlpha(), 0.0);

    menus.press(*levels[1]);
    // Half-way through the fade both highlights are partly visible; the 1.1 seconds further down
    // bring the total to 2.1 and finish it.
    menus.frames(1.0);
    EXPECT_GT(levels[0]->highlightAlpha(), 0.0);
    EXPECT_LT(levels[1]->highlightAlpha(), 255.0);
    EXPECT_GT(levels[1]->highlightAlpha(), 0.0);
    menus.frames(1.1);
    EXPECT_EQ(levels[0]->highlightAlpha(), 0.0);
    EXPECT_EQ(levels[1]->highlightAlpha(), 255.0);
}

TEST_F(LevelSelection, PlayOpensTheChosenLevelOnAFreshRecordEachTime) {
    enterWorld(3);
    auto screen = open();
    const auto third = buttons(*screen)[2];
    menus.press(*third);
    menus.press(*screen->playButton);
    auto level = menus.currentAs<PlayState>();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->waveData->filename, third->levelData->filename);
    // Same level but a different object: playing must not work on the record that the button
    // holds.
    EXPECT_NE(level->waveData.get(), third->levelData.get());
    EXPECT_EQ(player.currentWorld, runtime.data->worlds.atPosition(3));
}

TEST_F(LevelSelection, BackAndEscapeGoToTheWorldSelectionOfTheWorldShown) {
    enterWorld(3);
    for (const bool byEscape : {false, true}) {
        // Cleared on each pass, so that the value left by the back button cannot satisfy the check
        // for escape.
        player.currentWorldCount.reset();
        auto screen = open();
        if (byEscape) {
            menus.escape();
        } else {
            menus.press(*screen->backButton->button);
        }
        EXPECT_TRUE(menus.currentAs<WorldSelectState>()) << (byEscape ? "escape" : "back button");
        // The count starts at zero, so the world at position 3 gives 2.
        EXPECT_EQ(player.currentWorldCount, 2);
    }
}

TEST_F(LevelSelection, ACameraScrollUnderWayStopsAndTheViewStartsAtTheOrigin) {
    Camera& camera = *runtime.quibG->camera;
    runtime.tweener->addTween(nullptr, {{&camera.scroll.x, 1600.0}});
    menus.frames(0.2);
    // Proves that the scroll was really moving; otherwise the zero expected below would hold even
    // if nothing had been stopped.
    ASSERT_GT(camera.scroll.x, 0.0);
    auto screen = open();
    menus.frames(1.0);
    EXPECT_EQ(camera.scroll.x, 0.0);
    EXPECT_EQ(camera.scale, 1.0);
}

TEST_F(LevelSelection, APlayButtonAndBackButtonTakenOverCallTheNewScreen) {
    auto before = LevelSelectState::create(nullptr);
    // Changing world between the two screens makes their levels differ. A play button still bound
    // to the earlier screen would open a level of the first world and fail the filename check.
    enterWorld(2);
    auto after = LevelSelectState::create(before.get());
    EXPECT_EQ(after->playButton, before->playButton);
    EXPECT_EQ(after->backButton, before->backButton);
    menus.show(after);
    menus.press(*after->playButton);
    auto level = menus.currentAs<PlayState>();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->waveData->filename, after->currentLevel->levelData->filename);
}

TEST(LevelSelectLayout, TheTitleButtonsAndScoreLineStandBetweenTheBackButtonAndTheHotelAtEveryWindowShape) {
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1920, 1080}, std::pair{1280, 720}}) {
        test::MenuFixture menus(width, height);
        // Gives the preselected level a score, so the score line has text to measure.
        menus.scene.runtime.player->highscores.set("1_0", 1);
        auto screen = LevelSelectState::create(nullptr);
        const CameraButton& back = *screen->backButton->button;
        const Object& first = *screen->levelButtons->members.front()->asObject();
        EXPECT_GE(screen->levelTitle->pos.y, 0.0) << width << "x" << height;
        EXPECT_GE(first.pos.y, back.pos.y + back.h) << width << "x" << height;
        EXPECT_GE(first.pos.y, screen->levelTitle->pos.y + screen->levelTitle->h) << width << "x" << height;
        // The hotel stands on the ground, so its top edge is the ground's y less the hotel's
        // height; the score line has to end at or above it.
        const double hotelTop = screen->ground->pos.y - screen->hotel->h;
        EXPECT_LE(screen->highscoreText->pos.y + screen->highscoreText->h, hotelTop) << width << "x" << height;
    }
}

} // namespace
} // namespace zm
