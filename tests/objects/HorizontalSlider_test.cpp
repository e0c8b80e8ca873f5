/*
 * Drives a slider with scripted touches and a hand-stepped frame clock, then checks where its
 * camera ends up. Touches scroll the camera, letting go can leave a velocity or start a tween, and
 * the frames that follow play these out. Touches and frames have to be interleaved as in a running
 * loop, because the release speed depends on the time that passed between touches.
 */
#include "objects/HorizontalSlider.hpp"

#include "core/Tweener.hpp"
#include "objects/WidgetFixture.hpp"

#include <gtest/gtest.h>

namespace zm {
namespace {

using test::WidgetRuntime;

struct SliderScene {
    WidgetRuntime scene;
    std::shared_ptr<HorizontalSlider> slider = std::make_shared<HorizontalSlider>(0, 100, 200, 50);

    // Content 600 wide in a slider 200 wide gives a resting scroll range of 0 to 400.
    SliderScene() { slider->viewingRect = Rectangle(0, 0, 600, 50); }
    /// One frame of the frame clock: the clock, the tweens, then the slider.
    void frame(double seconds = 1.0 / 60) {
        scene.step(seconds);
        rt().tweener->update(seconds);
        slider->update();
    }
    double scroll() const { return slider->sliderCamera->scroll.x; }
};

TEST(HorizontalSlider, DragScrollsByTheFingersHorizontalMovementOnly) {
    SliderScene s;
    s.frame();
    s.slider->touchDown(150, 120, 0);
    s.slider->touchMoved(120, 140, 0);
    s.slider->touchMoved(100, 110, 0);
    EXPECT_DOUBLE_EQ(s.scroll(), 50);
    EXPECT_DOUBLE_EQ(s.slider->sliderCamera->scroll.y, 0);
}

TEST(HorizontalSlider, AFlingCarriesOnAndSlowsToAStop) {
    SliderScene s;
    s.frame();
    s.slider->touchDown(150, 120, 0);
    s.frame(0.1);
    s.slider->touchMoved(100, 120, 0);
    s.slider->touchUp(100, 120, 0); // 50 px in 0.1 s
    ASSERT_TRUE(s.slider->camera_vel);
    EXPECT_DOUBLE_EQ(s.slider->camera_vel->x, 500);
    const double released = s.scroll();
    for (int i = 0; i < 200 && s.slider->camera_vel; ++i) {
        s.frame();
    }
    EXPECT_FALSE(s.slider->camera_vel);
    // The first frame covers 500 / 60 = 8.33 px and each later one 0.9 of the one before, so the
    // sum approaches 8.33 / 0.1 = 83.3 px. The tolerance covers the tail lost when the velocity is
    // dropped.
    EXPECT_NEAR(s.scroll() - released, 500.0 / 60 / (1 - 0.9), 2.0);
}

TEST(HorizontalSlider, AScrollPastEitherEndSpringsBackOnceLetGo) {
    // Dragging right by 150 takes the scroll to -150, which returns to 0; dragging left by 500
    // takes it to 500, which returns to 400.
    for (const auto& [drag, end] : {std::pair{150.0, 0.0}, {-500.0, 400.0}}) {
        SliderScene s;
        s.slider->hasInertia = false;
        s.frame();
        s.slider->touchDown(100, 120, 0);
        s.slider->touchMoved(100 + drag, 120, 0);
        s.frame();
        EXPECT_FALSE(s.slider->cameraTween) << "no bounce while the finger is down";
        s.slider->touchUp(100 + drag, 120, 0);
        s.frame();
        EXPECT_TRUE(s.slider->cameraTween);
        for (int i = 0; i < 90; ++i) {
            s.frame();
        }
        EXPECT_NEAR(s.scroll(), end, 1e-6) << drag;
        EXPECT_FALSE(s.slider->cameraTween);
    }
}

TEST(HorizontalSlider, ASwipeDoesNotPressTheButtonUnderTheFinger) {
    for (const auto& [travel, pressed] : {std::pair{80.0, true}, {81.0, false}}) {
        SliderScene s;
        auto button = std::make_shared<Button>(0, 0, 400, 50);
        int presses = 0;
        button->onPress = [&](double, double, int) { return ++presses, true; };
        s.slider->addObject(button);
        EXPECT_EQ(button->cameras.front(), s.slider->sliderCamera);
        s.frame();
        // Both releases, at 110 and 109, are still over the 400-wide button, so the distance
        // travelled alone decides.
        s.slider->touchDown(190, 120, 0);
        s.slider->touchUp(190 - travel, 120, 0);
        EXPECT_EQ(presses == 1, pressed) << travel;
    }
}

} // namespace
} // namespace zm
