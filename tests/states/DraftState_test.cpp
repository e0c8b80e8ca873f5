/*
 * Checks the screen on which the player picks up to five rooms for a level before playing it.
 * SetUp unlocks some rooms, opens the title screen and then the draft on top of it, with a record
 * of level 1_2 that the presses edit. The draft borrows the title's play button and gives it back
 * on leaving, so the order title, draft, back matters. Presses and drags go through the touch path
 * in screen coordinates, and tweens must run before a scroll position has settled.
 */
#include "states/DraftState.hpp"

#include "core/Camera.hpp"
#include "core/quibGlobal.hpp"
#include "data/LevelRecord.hpp"
#include "objects/Effects.hpp"
#include "objects/FancyButton.hpp"
#include "objects/MultilineString.hpp"
#include "states/EndScreenFixture.hpp"
#include "states/TitleScreenState.hpp"

#include <gtest/gtest.h>

namespace zm {
namespace {

using test::EndScreenFixture;

// A draft of level 1_2 opened from the title screen, with seven rooms unlocked and two of them
// already chosen.
class DraftStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime& rt = play.scene.runtime;
        // Unlocked before the draft is created, so its buttons are built with these rooms open and
        // the rest locked.
        for (const char* room :
             {"RoomRentable", "RoomRentable2", "RoomShooter", "RoomShooter2", "RoomMine", "RoomHeal", "RoomFreeze"}) {
            rt.player->unlocks.set(room, true);
        }
        record = play.record("1_2"); // offers RoomRentable and RoomShooter
        back = TitleScreenState::create(nullptr);
        rt.mainState->changeState(back);
        play.frames(1.5); // the title's buttons slide into place
        draft = DraftState::create(back, record);
        rt.mainState->changeState(draft);
    }
    // Place of a room class in the draft's list; the same index finds its button in roomButtons.
    std::size_t indexOf(const std::string& className) const {
        const auto it = std::find(draft->roomClasses.begin(), draft->roomClasses.end(), className);
        EXPECT_NE(it, draft->roomClasses.end()) << className;
        return static_cast<std::size_t>(it - draft->roomClasses.begin());
    }
    /// Scrolls the room's button onto the screen and presses it there.
    void press(const std::string& className) {
        const TypeButton& button = *draft->roomButtons[indexOf(className)];
        Camera& camera = *play.scene.runtime.quibG->camera;
        // Puts the button's top 100 pixels below the top of the view. A press is given in screen
        // coordinates, so the scroll is taken off again: a button 40 high at y = 500 gives scroll
        // 400 and a press at 120.
        camera.scroll.y = button.pos.y - 100.0;
        play.press(button.pos.x + button.w / 2.0 - camera.scroll.x, button.pos.y + button.h / 2.0 - camera.scroll.y);
    }
    // Number of text pops in the effects layer, which tells whether a press was refused with a
    // message.
    int pops() const {
        int count = 0;
        for (const auto& member : play.scene.runtime.mainState->particles->members) {
            count += std::dynamic_pointer_cast<TextPop>(member) ? 1 : 0;
        }
        return count;
    }

    EndScreenFixture play;
    std::shared_ptr<LevelRecord> record;
    std::shared_ptr<SceneNode> back;
    std::shared_ptr<DraftState> draft;
};

TEST_F(DraftStateTest, OneRowPerFamilyWithTheChosenRoomsInTheWorldsColour) {
    const double r = play.scene.runtime.screen.r_scale;
    ASSERT_EQ(draft->roomButtons.size(), 30u);
    const TypeButton& first = *draft->roomButtons[0];
    EXPECT_DOUBLE_EQ(first.pos.x, (46.0 + 31.5) * r) << "the tablet art's shift at 800 pixels";
    EXPECT_DOUBLE_EQ(first.pos.y, 46.0 * r);
    EXPECT_DOUBLE_EQ(first.w, 40.0 * r);
    // Rows hold five buttons, so index 5 opens the second row and the 30 buttons make six rows.
    const TypeButton& secondRow = *draft->roomButtons[5];
    EXPECT_GT(secondRow.pos.y, first.pos.y);
    EXPECT_DOUBLE_EQ(draft->roomButtons[1]->pos.x - first.pos.x, 47.0 * r);
    const Tint unchosen{20, 20, 20, 100};
    EXPECT_NE(*draft->roomButtons[indexOf("RoomRentable")]->tint, unchosen);
    EXPECT_EQ(*draft->roomButtons[indexOf("RoomRentable2")]->tint, unchosen);
    EXPECT_DOUBLE_EQ(draft->roomButtons[indexOf("RoomRentable3")]->overlay->tint->a, TypeButton::kUnaffordableAlpha)
        << "a locked room is shaded";
    // The first row starts at 46 * r, so this adds up to six times the distance between two rows.
    EXPECT_DOUBLE_EQ(draft->maxHeight, secondRow.pos.y - 46.0 * r + (secondRow.pos.y - first.pos.y) * 5.0);
}

TEST_F(DraftStateTest, PressesToggleRoomsUpToFiveAndShowTheirDescription) {
    // The level already offers this room, so the first press takes it off and leaves RoomRentable
    // alone; the four presses below then bring the count to five.
    press("RoomShooter");
    EXPECT_FALSE(record->offers("RoomShooter"));
    ASSERT_TRUE(draft->descriptions[1]);
    EXPECT_FALSE(draft->descriptions[0]);
    for (const char* room : {"RoomShooter", "RoomShooter2", "RoomMine", "RoomHeal"}) {
        press(room);
    }
    EXPECT_EQ(draft->chosenCount(), 5);
    press("RoomFreeze");
    EXPECT_FALSE(record->offers("RoomFreeze")) << "a sixth room is refused";
    EXPECT_EQ(pops(), 1) << "with a Max 5 pop";
    press("RoomRentable3");
    EXPECT_FALSE(record->offers("RoomRentable3")) << "a locked room cannot be chosen";
    // Taking a room off frees a place, so the room refused before is now accepted.
    press("RoomHeal");
    press("RoomFreeze");
    EXPECT_TRUE(record->offers("RoomFreeze"));
    EXPECT_FALSE(record->offers("RoomHeal"));
}

TEST_F(DraftStateTest, PlayOpensTheDraftedLevelAsACustomDraft) {
    press("RoomMine");
    ASSERT_EQ(draft->playButton, std::static_pointer_cast<MenuScreen>(back)->playButton) << "taken over from back";
    draft->playButton->onPress(0, 0, 0);
    const auto level = std::dynamic_pointer_cast<PlayState>(play.current());
    ASSERT_TRUE(level);
    EXPECT_EQ(level->waveData, record);
    EXPECT_TRUE(level->customDraft);
    // A record fetched anew does not know RoomMine: the draft edits its own copy and other plays
    // of the level keep their rooms.
    EXPECT_FALSE(play.record("1_2")->offers("RoomMine")) << "the level file stands";
}

TEST_F(DraftStateTest, BackReturnsWithTheCameraResetAndThePlayButtonsOwnPress) {
    Camera& camera = *play.scene.runtime.quibG->camera;
    // Moved and zoomed first, so that a reset that did nothing would show.
    camera.scroll.set(0, 250);
    camera.scale = 1.5;
    draft->buttonback_callback();
    EXPECT_EQ(play.current(), back);
    EXPECT_EQ(camera.scroll, Vec2(0, 0));
    EXPECT_DOUBLE_EQ(camera.scale, 1.0);
    // The draft gave this button a press of its own while it was open; leaving has to restore the
    // title's, or Play would start the drafted level.
    std::static_pointer_cast<MenuScreen>(back)->playButton->onPress(0, 0, 0);
    EXPECT_FALSE(std::dynamic_pointer_cast<PlayState>(play.current())) << "the title's Play no longer plays the draft";
}

TEST_F(DraftStateTest, ScrollingFollowsTheFingerAndSpringsBackInsideTheRows) {
    Runtime& rt = play.scene.runtime;
    Camera& camera = *rt.quibG->camera;
    // One whole touch at x = 10: down, a single move, up. Letting go is what starts the spring
    // back, so the tweens are run after it.
    const auto drag = [&](double fromY, double toY) {
        rt.mainState->touchDown(10, fromY, 0);
        rt.mainState->touchMoved(10, toY, 0);
        rt.mainState->touchUp(10, toY, 0);
    };
    drag(300, 200);
    // The finger went up by 100, so the view moves down the list by the same 100.
    EXPECT_DOUBLE_EQ(camera.scroll.y, 100.0);
    play.runTweens(2.0);
    EXPECT_DOUBLE_EQ(camera.scroll.y, 100.0) << "inside the rows the view stays";
    drag(200, 500);
    play.runTweens(2.0);
    EXPECT_NEAR(camera.scroll.y, 0.0, 1e-9) << "above the top it returns to 0";
    // Six drags of 580 pixels each push the view well past the last row, so the lower limit has to
    // pull it back.
    for (int i = 0; i < 6; ++i) {
        drag(590, 10);
    }
    play.runTweens(2.0);
    const double g = rt.screen.letterboxWidth * 365.0 / 1024.0;
    // At rest the bottom edge of the view, not its top, meets the limit: the height of the rows
    // plus a margin of 60 * r and g, which grows with the letterbox width (182.5 at a width of
    // 512).
    EXPECT_NEAR(camera.scroll.y + camera.h, draft->maxHeight + 60.0 * rt.screen.r_scale + g, 1e-6);
}

} // namespace
} // namespace zm
