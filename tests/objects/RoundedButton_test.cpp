#include "objects/RoundedButton.hpp"

#include "objects/WidgetFixture.hpp"

#include <gtest/gtest.h>

namespace zm {
namespace {

using test::WidgetRuntime;

/// The nine panel frames, each 8 x 8 but the corners 6 x 6 and the left edge 4 wide.
void addPanelFrames(WidgetRuntime& scene) {
    const std::pair<const char*, double> frames[] = {
        {"_tl_outer.png", 6}, {"_tr_outer.png", 6}, {"_bl_outer.png", 6}, {"_br_outer.png", 6}, {"_t.png", 8},
        {"_b.png", 8},        {"_l.png", 4},        {"_r.png", 4},        {"_fill.png", 8},
    };
    for (const auto& [suffix, size] : frames) {
        auto sprite = std::make_shared<quibSprite>(1);
        sprite->setFrame({0, 0, size, size}, size, size, 0, 0);
        scene.runtime.sprites["tiles"][std::string("rounded") + suffix] = sprite;
    }
}

struct Box {
    double x, y, w, h;
    bool operator==(const Box&) const = default;
};

TEST(RoundedButton, APanelIsNinePiecesCornersAtTheirSizeEdgesStretched) {
    WidgetRuntime scene;
    addPanelFrames(scene);
    RoundedRect panel(100, 50, 40, 30);
    panel.draw();
    const int layer = scene.tiles->defaultLayer();
    ASSERT_EQ(scene.queuedTiles(layer), 9u);
    std::vector<Box> boxes;
    for (std::size_t i = 0; i < 9; ++i) {
        const Vertex& topLeft = scene.corner(i, kTopLeft, layer);
        const Vertex& bottomRight = scene.corner(i, kBottomRight, layer);
        boxes.push_back({topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y});
    }
    const std::vector<Box> expected{
        {104, 54, 32, 22},                   // fill, inside the 4-pixel edges
        {106, 50, 28, 4},  {106, 76, 28, 4}, // top and bottom edges between the corners
        {100, 56, 4, 18},  {136, 56, 4, 18}, // left and right edges
        {100, 50, 6, 6},   {134, 50, 6, 6},  {100, 74, 6, 6}, {134, 74, 6, 6}, // corners
    };
    EXPECT_EQ(boxes, expected);
}

TEST(RoundedButton, WithoutAFillFrameThePanelIsFilledWhite) {
    WidgetRuntime scene;
    addPanelFrames(scene);
    scene.runtime.sprites["tiles"].erase("rounded_fill.png");
    RoundedRect panel(0, 0, 40, 30);
    panel.draw();
    EXPECT_EQ(scene.queuedTiles(scene.tiles->defaultLayer()), 9u);
}

TEST(RoundedButton, TextIsCentredBelowThePaddingOverItsDropAndFollowsTheButton) {
    WidgetRuntime scene; // r_scale 2: padding (20, 4)
    RoundedButton button(100, 50, 60, 30, "AB");
    ASSERT_TRUE(button.text);
    EXPECT_DOUBLE_EQ(button.text->pos.x, 100 + (60 - 20) / 2.0);
    EXPECT_DOUBLE_EQ(button.text->pos.y, 54);
    EXPECT_DOUBLE_EQ(button.textDrop->pos.y, 52); // 1 x r_scale higher
    button.setPosition(0, 0);
    EXPECT_DOUBLE_EQ(button.text->pos.x, 20);
    button.pos.set(10, 10); // written directly: caught at the next update
    button.update();
    EXPECT_DOUBLE_EQ(button.text->pos.x, 30);
    EXPECT_DOUBLE_EQ(button.text->pos.y, 14);
    button.draw();
    // The fill (white: no panel frames here), then the drop's two glyphs and the text's, all on one layer.
    EXPECT_EQ(scene.queuedTiles(scene.tiles->defaultLayer()), 5u);
}

TEST(RoundedButton, TheCameraVariantIsHitWhereItIsOnScreen) {
    WidgetRuntime scene;
    RoundedCameraButton button(150, 0, 20, 20);
    int pressed = 0;
    button.onPress = [&](double, double, int) { return ++pressed, true; };
    scene.camera().scroll.set(100, 0);
    button.touchDown(55, 5, 0);
    button.touchUp(55, 5, 0);
    EXPECT_EQ(pressed, 1);
    button.touchDown(155, 5, 0); // its world position is not where it is drawn
    button.touchUp(155, 5, 0);
    EXPECT_EQ(pressed, 1);
}

} // namespace
} // namespace zm
