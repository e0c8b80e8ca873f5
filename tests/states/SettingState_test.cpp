/*
 * Presses the settings page's arrows and the escape key, then compares the row labels, the
 * player's choices, the window size and the camera with what the choice should give. Most tests
 * open the page from a title screen through a shared fixture without the frame loop, so a change
 * of resolution has to take effect within the press itself. One test builds the page directly at
 * several window sizes to measure its rows. The last runs the whole game, where a switch out of
 * full screen needs further frames to reach the window and the page.
 */
#include "states/SettingState.hpp"

#include "core/Camera.hpp"
#include "engine/quibGraphics.hpp"
#include "objects/FancyButton.hpp"
#include "objects/StringObject.hpp"
#include "states/GameRun.hpp"
#include "states/MenuFixture.hpp"
#include "states/TitleScreenState.hpp"

#include <gtest/gtest.h>

namespace zm {
namespace {

// Positions in the page's list of selectors. A new order of rows has to be followed here, or the
// tests press the wrong arrows.
constexpr std::size_t kResolution = 0;
constexpr std::size_t kFullScreen = 1;

class Settings : public ::testing::Test {
protected:
    test::MenuFixture menus;
    Runtime& runtime() { return menus.scene.runtime; }
    PlayerModel& player() { return *runtime().player; }
    const Camera& camera() { return *runtime().quibG->camera; }

    /// The settings page opened from a title screen by its gear button.
    std::shared_ptr<SettingState> open() {
        auto title = TitleScreenState::create(nullptr);
        menus.show(title);
        menus.press(*title->settingsButton);
        return page();
    }
    // Asks for the current state each time, because a change of resolution replaces the page and a
    // pointer kept from before would still show the old labels.
    std::shared_ptr<SettingState> page() { return menus.currentAs<SettingState>(); }
    /// Presses an arrow of the current page where it stands on screen.
    void step(std::size_t selector, bool next) {
        const ArrowPair& arrows = page()->selectors[selector].arrows;
        const FancyButton& b = next ? *arrows.next : *arrows.previous;
        // Buttons stand in world coordinates and a press takes screen ones, so the scroll comes
        // off: with the camera at 600, a button at y 900 is pressed at 300 plus half its height.
        menus.press(b.pos.x + b.w / 2.0, b.pos.y - camera().scroll.y + b.h / 2.0);
    }
    std::string label(std::size_t selector) { return page()->selectors[selector].label->string; }
};

TEST_F(Settings, TheGearScrollsDownToThePageInANewHolder) {
    const std::shared_ptr<WrapperState> before = runtime().mainState;
    auto settings = open();
    ASSERT_TRUE(settings);
    EXPECT_NE(runtime().mainState, before);
    EXPECT_EQ(settings->members.front(), settings->lastState) << "the title lies under the page";
    EXPECT_EQ(label(kResolution), "800x600");
    EXPECT_EQ(label(kFullScreen), "no");
    // The first 0.4 has to end inside the scroll and the second past its end, so a much slower or
    // faster scroll fails here. The page rests one screen height below the title, 600 in this
    // window.
    menus.frames(0.4);
    EXPECT_GT(camera().scroll.y, 0.0);
    EXPECT_LT(camera().scroll.y, 600.0);
    menus.frames(0.4);
    EXPECT_DOUBLE_EQ(camera().scroll.y, 600.0);
}

TEST_F(Settings, TheResolutionWrapsAtBothEnds) {
    open();
    // The choice starts at index 0, so one step back lands on the last entry, index 7, and one
    // step on returns to 0.
    step(kResolution, false);
    EXPECT_EQ(label(kResolution), "1920x1200");
    EXPECT_EQ(player().resolution, 7);
    step(kResolution, true);
    EXPECT_EQ(label(kResolution), "800x600");
    EXPECT_EQ(player().resolution, 0);
    step(kFullScreen, true);
    EXPECT_EQ(label(kFullScreen), "yes") << "the full-screen choice wraps too";
}

TEST_F(Settings, AResolutionChangeInFullScreenKeepsTheWindowAndRebuildsThePageAtOnce) {
    auto first = open();
    // Zero stands for full screen and 1 for a window. The field is set directly, after the page is
    // open, so that only the step below can bring about a change.
    player().fullscreen = 0;
    const std::shared_ptr<WrapperState> holder = runtime().mainState;
    step(kResolution, true);
    auto rebuilt = page();
    ASSERT_TRUE(rebuilt);
    EXPECT_NE(rebuilt, first);
    EXPECT_NE(runtime().mainState, holder) << "a new holder";
    EXPECT_EQ(rebuilt->lastState, first->lastState) << "over the same title screen";
    EXPECT_TRUE(rebuilt->noScroll);
    EXPECT_EQ(runtime().bg->getWidth(), 800);
    EXPECT_EQ(runtime().bg->getHeight(), 600);
    EXPECT_DOUBLE_EQ(camera().scroll.y, 600.0) << "no scroll-in";
    EXPECT_EQ(label(kResolution), "1024x768");
}

TEST_F(Settings, AResolutionChangeInAWindowShapesItAndTakesTheMetricsAgain) {
    open();
    // The player's choice is still "no" to full screen here, so the step resizes the window
    // itself.
    step(kResolution, true);
    EXPECT_EQ(runtime().bg->getWidth(), 1024);
    EXPECT_EQ(runtime().bg->getHeight(), 768);
    // The scale follows the width over 320: 1024 / 320 = 3.2. The old scale would lay the new page
    // out for the old window.
    EXPECT_DOUBLE_EQ(runtime().screen.r_scale, 3.2);
    EXPECT_DOUBLE_EQ(camera().w, 1024.0);
    EXPECT_DOUBLE_EQ(camera().scroll.y, 768.0);
}

TEST_F(Settings, AfterTwoChangesOneEscapeReturnsToTheTitleAndASecondQuits) {
    open();
    player().fullscreen = 0;
    // Each step puts a new page over the same title screen. If a replaced page still listened, one
    // escape would be answered twice and could quit the game straight from the settings.
    step(kResolution, true);
    step(kResolution, true);
    menus.escape();
    auto title = menus.currentAs<TitleScreenState>();
    ASSERT_TRUE(title);
    EXPECT_EQ(camera().scroll.y, 0.0);
    EXPECT_FALSE(runtime().bg->quitRequested()) << "only one page answered";
    menus.escape();
    EXPECT_TRUE(runtime().bg->quitRequested());
}

// Full screen switches through the frame loop: the page is rebuilt a frame later and the loop holds the window
// at the chosen size.
TEST(SettingsLayout, TheRowsKeepClearOfThePagesBottomOnWideWindows) {
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1280, 720}, std::pair{1920, 1080}}) {
        test::MenuFixture menus(width, height);
        auto page = SettingState::create(TitleScreenState::create(nullptr), true);
        menus.show(page);
        const FancyButton& lowest = *page->selectors.back().arrows.next;
        // The page starts one screen height down, so subtracting the height measures from its own
        // top. The last row has to end above the lowest tenth: at 1280x720, no lower than 648.
        const double pageTop = height;
        EXPECT_LE(lowest.pos.y + lowest.h - pageTop, 0.9 * height) << width << "x" << height;
        EXPECT_LE(page->selectors.back().label->pos.y + page->selectors.back().label->h - pageTop, 0.9 * height)
            << width << "x" << height;
    }
}

TEST(SettingsInTheGame, FullScreenNoGivesAWindowOfTheChosenSize) {
    test::GameRun game;
    ASSERT_TRUE(game.core);
    Runtime& rt = game.runtime();
    rt.player->fullscreen = 0;
    rt.player->resolution = 2; // 1280x720
    // The graphics and the player's choice have to agree on full screen before the first frame, or
    // the loop would have a difference to settle before the press.
    game.graphics->setFullScreen(true);
    game.frame();
    game.frame();
    auto title = game.currentAs<TitleScreenState>();
    ASSERT_TRUE(title && title->settingsButton);
    game.press(*title->settingsButton);
    game.frame();
    auto page = game.currentAs<SettingState>();
    ASSERT_TRUE(page);
    EXPECT_EQ(game.graphics->getWidth(), 800) << "full screen: the size is left alone";

    game.press(*page->selectors[kFullScreen].arrows.next);
    // The change arrives in steps: the choice and the mode with the press, the window size by the
    // next frame, the rebuilt page by the one after. The checks have to keep this order.
    EXPECT_EQ(rt.player->fullscreen, 1);
    EXPECT_FALSE(game.graphics->isFullScreen());
    game.frame();
    EXPECT_EQ(game.graphics->getWidth(), 1280);
    EXPECT_EQ(game.graphics->getHeight(), 720);
    game.frame();
    auto rebuilt = game.currentAs<SettingState>();
    ASSERT_TRUE(rebuilt);
    EXPECT_NE(rebuilt, page);
    EXPECT_EQ(rebuilt->selectors[kFullScreen].label->string, "no");
    EXPECT_DOUBLE_EQ(rt.screen.r_scale, 4.0);
    EXPECT_DOUBLE_EQ(rt.quibG->camera->scroll.y, 720.0);

    // Goes to the backend directly, so the player's choice stays 1280x720 and the next frame has
    // something to restore.
    game.graphics->backend().setWindowSize(900, 500); // resized by hand
    game.frame();
    EXPECT_EQ(game.graphics->getWidth(), 1280) << "the frame loop puts the chosen size back";
}

} // namespace
} // namespace zm
