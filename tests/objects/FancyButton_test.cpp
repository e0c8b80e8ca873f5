/*
 * Builds buttons from the bundle's vector art and checks their size, label, overlay, touch
 * handling and drawing order. The art gives the button its width and height, and its text area
 * gives the label its height on the button. Label and overlay are separate objects with positions
 * of their own, which the button's update brings back in line after a move. Touches work as on a
 * plain button fixed to the screen.
 */
#include "objects/FancyButton.hpp"

#include "core/Tweener.hpp"
#include "objects/WidgetFixture.hpp"

#include <gtest/gtest.h>

namespace zm {
namespace {

/// r_scale 2, so the interface art is drawn at its own size; the bundle is the build tree's.
class ButtonScene : public test::WidgetRuntime {
public:
    // Has to run before a button is built, since the constructor looks for its art under this
    // root.
    ButtonScene() { runtime.bundleRoot = std::string(ZM_BUNDLE_DIR) + "/"; }
};

// The text area is measured from the art's own corner, so the label's y is the button's 200 plus
// minY. Across, the label is centred on the whole button and not on the text area.
TEST(FancyButton, TakesItsSizeFromTheArtAndLaysTheLabelIntoTheTextArea) {
    ButtonScene scene;
    FancyButton button(100, 200, "ABC");
    ASSERT_TRUE(button.svg);
    EXPECT_EQ(button.w, button.svg->getMaxX());
    EXPECT_EQ(button.h, button.svg->getMaxY());
    ASSERT_TRUE(button.string);
    const IdBox& area = button.svg->id.at("textarea");
    EXPECT_EQ(button.stringY, area.minY);
    EXPECT_EQ(button.string->pos.y, 200 + area.minY);
    EXPECT_EQ(button.string->pos.x + button.string->w / 2.0, 100 + button.w / 2.0) << "centred across";
    EXPECT_EQ(*button.string->tint, (Tint{0, 0, 0, 255}));
    EXPECT_EQ(*button.scrollFactor, Vec2(0, 0));
    EXPECT_EQ(*button.string->scrollFactor, Vec2(0, 0));
}

// No text and an empty text differ: nullopt makes no label, while an empty string makes one of
// width 0.
TEST(FancyButton, LabelOnlyWithATextAndATextArea) {
    ButtonScene scene;
    EXPECT_FALSE(FancyButton(0, 0, std::nullopt).string);
    EXPECT_FALSE(FancyButton(0, 0, "ABC", "button_score").string) << "that art has no text area";
    const FancyButton empty(0, 0, "");
    ASSERT_TRUE(empty.string) << "an empty text still makes a label";
    EXPECT_EQ(empty.string->w, 0.0);
}

// Centring puts the label at half of the button's width less the label's, which is negative here.
// A label 300 wide on a button of 100 would start 100 to the left and end 100 to the right.
TEST(FancyButton, AWideLabelExtendsEquallyPastBothSides) {
    ButtonScene scene;
    FancyButton button(10, 0, std::string(40, 'C'), "button_play", 1.0);
    ASSERT_GT(button.string->w, button.w);
    const double left = button.pos.x - button.string->pos.x;
    const double right = button.string->pos.x + button.string->w - (button.pos.x + button.w);
    EXPECT_DOUBLE_EQ(left, right);
}

TEST(FancyButton, LabelAndOverlayFollowATweenOfPosFromTheNextUpdate) {
    ButtonScene scene;
    auto button = std::make_shared<FancyButton>(0, 0, "AB", "button_play", 0.4, "button_gear");
    ASSERT_TRUE(button->overlay);
    const double labelOffset = button->string->pos.x - button->pos.x;
    // The tween writes straight into the button's pos, so the button is not told of the move. That
    // is why the label stays behind until update runs.
    scene.runtime.tweener->addTween(button, {{&button->pos.x, 50.0}, {&button->pos.y, 30.0}}, {.time = 1.0});
    // Two seconds overshoot the one-second tween, so pos ends exactly on its targets.
    scene.runtime.tweener->update(2.0);
    EXPECT_EQ(button->string->pos.x, labelOffset) << "not before the update";
    button->update();
    EXPECT_EQ(button->string->pos.x, 50 + labelOffset);
    EXPECT_EQ(button->string->pos.y, 30 + button->stringY);
    EXPECT_EQ(button->overlay->pos, Vec2(50, 30));
}

// With a scroll factor of 0, the camera's scroll of (300, 200) must not shift the hit box.
TEST(FancyButton, FixedOnScreenHitAtItsStatedPositionAndClicks) {
    ButtonScene scene;
    scene.camera().scroll = {300, 200};
    FancyButton button(100, 100, "AB");
    int presses = 0;
    button.onPress = [&](double, double, int) {
        ++presses;
        return true;
    };
    button.touchDown(110, 110, 0);
    button.touchUp(110, 110, 0);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(scene.log, std::vector<std::string>({"sounds click"}));
}

TEST(FancyButton, MissingArtGivesAnEmptyButtonThatStillPresses) {
    ButtonScene scene;
    // The missing art is reported on standard output, so it is captured while the button is built.
    // GetCapturedStdout ends the capture and has to be called once for it.
    testing::internal::CaptureStdout();
    FancyButton button(10, 10, "AB", "no_such_button");
    EXPECT_NE(testing::internal::GetCapturedStdout().find("file not found: "), std::string::npos);
    EXPECT_FALSE(button.string);
    button.draw();
    EXPECT_EQ(scene.queuedTiles(0) + scene.queuedTiles(2), 0u);
    int presses = 0;
    button.onPress = [&](double, double, int) { return ++presses > 0; };
    button.touchDown(15, 15, 0);
    button.touchUp(15, 15, 0);
    EXPECT_EQ(presses, 1) << "the box it was made with stays touchable";
}

TEST(FancyButton, DrawsFaceThenLabel) {
    ButtonScene scene;
    FancyButton(0, 0, std::nullopt).draw();
    // The face alone is counted first, so the label's two glyphs must be tiles face and face + 1
    // of the second drawing.
    const std::size_t face = scene.queuedTiles(0);
    ASSERT_GT(face, 0u);
    // Without this the tiles of the first button would still be counted and shift the indices
    // below.
    scene.tiles->clear();
    FancyButton(0, 0, "AB").draw();
    ASSERT_EQ(scene.queuedTiles(0), face + 2);
    EXPECT_FLOAT_EQ(scene.corner(face + 1, kTopRight).x - scene.corner(face + 1, kTopLeft).x, 4.0f)
        << "the last tile is the B, 10 wide at size 0.4";
}

} // namespace
} // namespace zm
