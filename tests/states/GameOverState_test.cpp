/*
 * Checks how the game-over screen lays out its card and button, that taps elsewhere do not leave
 * it, and where the button leads. Each test builds a fresh fixture, which sets the glyph height
 * and leaves a camera zoom half done before it creates the screen, so the screen has to cope with
 * both from the start. The fixture's own route counts its calls and returns a known group; the
 * last test takes the default route instead.
 */
#include "states/GameOverState.hpp"

#include "core/Camera.hpp"
#include "core/Tweener.hpp"
#include "objects/FancyButton.hpp"
#include "objects/MultilineString.hpp"
#include "states/EndScreenFixture.hpp"
#include "states/OverlayState.hpp"
#include "states/TitleScreenState.hpp"

#include <gtest/gtest.h>

namespace zm {
namespace {

using test::EndScreenFixture;

struct GameOverScreen : EndScreenFixture {
    /// glyphHeight: the line cell of every glyph in atlas pixels.
    explicit GameOverScreen(double glyphHeight = 24.0) {
        // This must run before the screen is created, because the card's words are fitted by glyph
        // size. 24 is the height the base fixture already gave, so the default changes nothing.
        for (auto& [name, glyph] : scene.runtime.sprites["tiles"]) {
            if (name.ends_with("_market_deco_60.png")) {
                glyph->setFrame({0, 0, 8, 8}, 16, glyphHeight);
            }
        }
        Camera& main = *scene.runtime.quibG->camera;
        main.zoomTo(300.0, 400.0, 2.0); // a level's fit still running
        runTweens(0.25);
        screen = GameOverState::create([this] {
            ++titles;
            return title;
        });
        scene.runtime.mainState->changeState(screen);
    }
    std::shared_ptr<GameOverState> screen;
    std::shared_ptr<Group> title = std::make_shared<Group>();
    int titles = 0;
};

TEST(GameOverScreen, TheVictoryCardLiesOverADarkScreenWithTheViewReset) {
    GameOverScreen play;
    const Camera& main = *play.scene.runtime.quibG->camera;
    // Long enough for a zoom that was still running to move the camera again: the reset view below
    // holds only if the old zoom was stopped too.
    play.runTweens(1.0);
    EXPECT_EQ(main.scroll, Vec2(0.0, 0.0));
    EXPECT_DOUBLE_EQ(main.scale, 1.0);
    EXPECT_DOUBLE_EQ(play.screen->blackout->tint->a, 191.0);
    const OverlayState& card = *play.screen->card;
    ASSERT_TRUE(card.text);
    EXPECT_EQ(card.title.words->string, "Victory!");
    EXPECT_EQ(card.pictures.frames.size(), 1u);
    const FancyButton& yay = *play.screen->yay;
    ASSERT_TRUE(yay.string);
    EXPECT_EQ(yay.string->string, "Yay");
    EXPECT_DOUBLE_EQ(yay.pos.x, main.w / 2.0 - yay.w / 2.0);
}

TEST(GameOverScreen, YayStandsBelowThePictureAndTheWordsStayOnItsCard) {
    // Line cells of 24, 100 and 200 atlas pixels: the larger words get smaller until they fit on the card.
    for (const double glyphHeight : {24.0, 100.0, 200.0}) {
        GameOverScreen play(glyphHeight);
        const OverlayState& card = *play.screen->card;
        const FancyButton& yay = *play.screen->yay;
        // With an r_scale of 2.5, for example, the gap is 25 pixels and the button's lower edge
        // lies at 575 in the 600 pixel window.
        const double gap = 10.0 * play.scene.runtime.screen.r_scale;
        ASSERT_TRUE(card.picture && card.wordCard) << glyphHeight;
        EXPECT_DOUBLE_EQ(yay.pos.y + yay.h, 600.0 - gap) << glyphHeight;
        EXPECT_LE(card.picture->pos.y + card.picture->h, yay.pos.y - gap + 1e-9) << glyphHeight;
        // A picture made smaller to leave room for the button keeps its proportions: 400 high
        // means 300 wide.
        EXPECT_NEAR(card.picture->w, card.picture->h * 768.0 / 1024.0, 1e-9) << glyphHeight;
        test::expectLinesInside(card.title, *card.wordCard, std::to_string(glyphHeight));
        test::expectLinesInside(card.text, *card.wordCard, std::to_string(glyphHeight));
    }
}

TEST(GameOverScreen, OnlyYayLeavesAndItLeadsToTheTitleScreen) {
    GameOverScreen play;
    const FancyButton& yay = *play.screen->yay;
    // One tap far from the button and one just 5 pixels left of it at half its height. The frame
    // after each tap gives a delayed change of screen the chance to show.
    for (const Vec2& tap : {Vec2(10.0, 10.0), Vec2(yay.pos.x - 5.0, yay.pos.y + yay.h / 2.0)}) {
        play.press(tap.x, tap.y);
        play.frame();
        EXPECT_EQ(play.current(), play.screen);
        EXPECT_EQ(play.screen->members.back(), play.screen->yay);
        // The card has to survive the tap as well, unlike a story card, which a tap takes away.
        EXPECT_NE(std::find(play.screen->members.begin(), play.screen->members.end(), play.screen->card),
                  play.screen->members.end());
    }
    EXPECT_EQ(play.titles, 0);
    EXPECT_TRUE(play.sent("sounds").empty());
    play.press(yay.pos.x + yay.w / 2.0, yay.pos.y + yay.h / 2.0);
    EXPECT_EQ(play.titles, 1);
    EXPECT_EQ(play.current(), play.title);
    EXPECT_EQ(play.sent("sounds").size(), 1u); // the click
}

TEST(GameOverScreen, TheGameOverRouteLeadsToTheTitleScreen) {
    GameOverScreen play;
    const MenuRoutes routes = defaultMenuRoutes();
    auto screen = std::dynamic_pointer_cast<GameOverState>(routes.gameOver());
    ASSERT_TRUE(screen);
    play.scene.runtime.mainState->changeState(screen);
    // The view is reset, so the button's position can be pressed as window coordinates without
    // converting through the camera.
    play.press(screen->yay->pos.x + screen->yay->w / 2.0, screen->yay->pos.y + screen->yay->h / 2.0);
    EXPECT_TRUE(std::dynamic_pointer_cast<TitleScreenState>(play.current()));
}

} // namespace
} // namespace zm
