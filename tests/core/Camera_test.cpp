/*
 * Checks the camera's coordinate conversions, shake, zoom and following, then the frame clock and
 * camera list of quibGlobal. Time comes in by two separate routes: quibGlobal::update takes the
 * clock in milliseconds and moves the shake, while Tweener::update takes a step in seconds and
 * moves scroll and scale. A test has to call the one that its effect runs on. Apart from the
 * conversions, the camera tests work on the main camera owned by quibGlobal, which is why updating
 * that object reaches it.
 */
#include "core/Camera.hpp"

#include "core/Object.hpp"
#include "core/Runtime.hpp"
#include "core/Tweener.hpp"
#include "core/quibGlobal.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace zm {
namespace {

class CameraTest : public testing::Test {
protected:
    // The scope opens before the body fills the runtime. Because runtime_ is declared ahead of
    // scope_, it exists when the scope binds to it and is destroyed after it.
    CameraTest() : scope_(runtime_) {
        runtime_.quibG = std::make_shared<quibGlobal>(640, 480);
        runtime_.tweener = std::make_shared<Tweener>();
        // This 2.0 is the factor that appears in the shake bounds below.
        runtime_.screen.r_scale = 2.0;
    }
    Camera& main() { return *runtime_.quibG->camera; }
    quibGlobal& quibG() { return *runtime_.quibG; }
    Tweener& tweener() { return *runtime_.tweener; }

private:
    Runtime runtime_;
    RuntimeScope scope_;
};

} // namespace

TEST_F(CameraTest, ScreenAndWorldConversionsTruncateTowardZero) {
    Camera c(0, 0, 640, 480);
    c.scroll = {10, 20};
    c.scale = 2;
    // The point is divided by the zoom before the scroll is added: 100 / 2 + 10 = 60 and 50 / 2 +
    // 20 = 45.
    EXPECT_EQ(c.getPositionZoom(100, 50), Vec2(60, 45));
    c.scale = 1;
    EXPECT_EQ(c.getPosition(0.5, -0.5), Vec2(10, 19)); // 10.5 -> 10, 19.5 -> 19
    c.scroll = {0, 0};
    EXPECT_EQ(c.worldToScreen({10.9, 0}), Vec2(10, 0));
    // Rounding down would give -11 here; truncation gives -10.
    EXPECT_EQ(c.worldToScreen({-10.9, 0}), Vec2(-10, 0));
    c.pos = {5, 5};
    c.scroll = {2.5, 0};
    EXPECT_EQ(c.getOffset(0, 0), Vec2(2, 5)); // trunc(-2.5 + 5)
    EXPECT_TRUE(c.isPointOnScreen(5, 5));
    // The right edge is not part of the view: 5 + 640 = 645 is the first x outside it.
    EXPECT_FALSE(c.isPointOnScreen(645, 5));
}

TEST_F(CameraTest, ShakeStaysWithinItsBoundAndEndsWithAZeroOffset) {
    Camera& c = main();
    double t = 1000;
    quibG().update(t);
    c.shake();
    EXPECT_EQ(c.shakeOffset, Vec2(0, 0)); // first moves at the next update
    const double bound = 5 * 2.0 / c.scale;
    bool moved = false;
    for (int frame = 0; frame < 29; ++frame) { // 29 frames of 1/60 s stay under 0.5 s
        t += 1000.0 / 60.0;
        quibG().update(t);
        EXPECT_LT(std::abs(c.shakeOffset.x), bound);
        EXPECT_LT(std::abs(c.shakeOffset.y), bound);
        // A single frame may happen to have a small or zero offset, so movement is only required
        // somewhere in the run.
        moved = moved || c.shakeOffset != Vec2(0, 0);
    }
    EXPECT_TRUE(moved);
    // Two more frames bring the total to about 0.517 s, past the default length of 0.5 s.
    t += 1000.0 / 60.0 * 2;
    quibG().update(t);
    EXPECT_EQ(c.shakeOffset, Vec2(0, 0));
    EXPECT_DOUBLE_EQ(c.xWithShake(), c.scroll.x);
}

TEST_F(CameraTest, ShakeBoundShrinksWithZoom) {
    Camera& c = main();
    c.scale = 4;
    c.shake(10);
    quibG().update(0);
    // The loop covers 2 s of a 10 s shake, so it is still shaking in each frame checked. At zoom 4
    // the bound is 5 * 2 / 4 = 2.5.
    for (int frame = 1; frame <= 200; ++frame) {
        quibG().update(frame * 10.0);
        EXPECT_LT(std::abs(c.shakeOffset.x), 5 * 2.0 / 4);
        EXPECT_LT(std::abs(c.shakeOffset.y), 5 * 2.0 / 4);
    }
}

TEST_F(CameraTest, NewShakeReplacesTheOneInProgress) {
    Camera& c = main();
    c.shake(0.5);
    quibG().update(0);
    quibG().update(300);
    EXPECT_NEAR(c.shakeDuration, 0.2, 1e-9);
    c.shake(1.5);
    // The new length replaces the 0.2 s that were left instead of being added to them.
    EXPECT_DOUBLE_EQ(c.shakeDuration, 1.5);
}

TEST_F(CameraTest, ZoomToTweensScrollAndScaleAndRestartsFromWhereItStands) {
    Camera& c = main();
    c.zoomTo(100, 50, 2);
    ASSERT_TRUE(c.tween);
    ASSERT_TRUE(c.scaletween);
    EXPECT_EQ(tweener().runningTweens().size(), 2u);
    tweener().update(0.5);
    const Vec2 midway = c.scroll;
    const double midScale = c.scale;
    EXPECT_GT(midway.x, 0);
    EXPECT_LT(midScale, 2.0 + 0.01);

    const auto firstScroll = c.tween;
    c.zoomTo(0, 0, 1);
    EXPECT_NE(c.tween, firstScroll);
    // The second zoom starts from the values reached half way through the first, so the view does
    // not jump.
    EXPECT_DOUBLE_EQ(c.tween->fields[0].start, midway.x);
    EXPECT_DOUBLE_EQ(c.scaletween->fields[0].start, midScale);
    // A step of zero moves no value but lets the tweener drop the replaced pair before they are
    // counted.
    tweener().update(0);
    EXPECT_EQ(tweener().runningTweens().size(), 2u); // the earlier pair is gone
    tweener().update(1.01);
    EXPECT_EQ(c.scroll, Vec2(0, 0));
    EXPECT_DOUBLE_EQ(c.scale, 1);
    EXPECT_TRUE(tweener().runningTweens().empty());
}

TEST_F(CameraTest, CancelTweenStopsWhereItStandsAndKeepsTheRecords) {
    Camera& c = main();
    c.zoomTo(100, 0, 3);
    tweener().update(0.2);
    const Vec2 stoppedAt = c.scroll;
    c.cancelTween();
    tweener().update(0.5);
    EXPECT_EQ(c.scroll, stoppedAt);
    // The pointer stays set after a cancel, so a tween that is not null does not mean that a zoom
    // is running.
    EXPECT_TRUE(c.tween);
    EXPECT_TRUE(tweener().runningTweens().empty());
    c.cancelTween(); // cancelling again changes nothing
    EXPECT_EQ(c.scroll, stoppedAt);
}

TEST_F(CameraTest, ResetViewLetsARunningZoomGoOn) {
    Camera& c = main();
    c.zoomTo(100, 100, 3);
    tweener().update(0.1);
    c.resetView();
    EXPECT_EQ(c.scroll, Vec2(0, 0));
    tweener().update(2);
    // The scroll tween no longer reaches the scroll after the reset, while the scale tween still
    // runs to its target of 3.
    EXPECT_EQ(c.scroll, Vec2(0, 0));
    EXPECT_DOUBLE_EQ(c.scale, 3);
}

TEST_F(CameraTest, FollowKeepsTheObjectCentred) {
    Camera& c = main();
    auto target = std::make_shared<Object>(1000, 500, 20, 20);
    c.follow = target;
    c.update();
    // The object's centre is 1000 + 20 / 2 = 1010 and 500 + 20 / 2 = 510, and half the view is
    // taken off each.
    EXPECT_EQ(c.scroll, Vec2(1010 - 320, 510 - 240));
}

TEST(quibGlobal, UpdateKeepsTheFrameClockInSeconds) {
    Runtime runtime;
    RuntimeScope scope(runtime);
    runtime.quibG = std::make_shared<quibGlobal>(800, 600);
    quibGlobal& g = *runtime.quibG;
    EXPECT_EQ(g.elapsed, 0);
    // The clock starts at 0, so the whole first time counts as one step.
    g.update(2500);
    EXPECT_DOUBLE_EQ(g.elapsed, 2.5);
    EXPECT_DOUBLE_EQ(g.last_t, 2.5);
    g.update(2516);
    EXPECT_NEAR(g.elapsed, 0.016, 1e-12);
}

TEST(quibGlobal, BuildScreenInfoReplacesTheMainCamera) {
    quibGlobal g(800, 600);
    // Holding the old camera keeps its address from being reused, which would make the comparison
    // below meaningless.
    const auto old = g.camera;
    old->scroll = {50, 50};
    old->scale = 2;
    g.buildScreenInfo(1024, 768);
    EXPECT_NE(g.camera, old);
    ASSERT_EQ(g.cameras.size(), 1u);
    EXPECT_EQ(g.cameras[0], g.camera);
    EXPECT_EQ(g.camera->scroll, Vec2(0, 0));
    EXPECT_DOUBLE_EQ(g.camera->scale, 1);
    EXPECT_DOUBLE_EQ(g.camera->w, 1024);
    EXPECT_DOUBLE_EQ(g.screen_rect.h, 768);
}

} // namespace zm
