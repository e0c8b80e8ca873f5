/*
 * Checks how the play screen moves its camera: the view at the start, the fit that frames the
 * tower, and panning by finger. A world point appears on screen at (world - scroll) x scale, and
 * most checks turn tower or ground edges into screen pixels that way. The fit runs as separate
 * tweens for scroll and zoom, so a test has to run the tween clock before it reads a settled
 * camera. Panning writes the scroll directly and has to get along with a fit that is still
 * running.
 */
#include "core/Camera.hpp"
#include "core/ScreenInfo.hpp"
#include "core/Tweener.hpp"
#include "models/WindowSettings.hpp"
#include "objects/MoneyController.hpp"
#include "room_types/RoomRoot.hpp"
#include "states/PlayFixture.hpp"
#include "states/PlayState.hpp"

#include <gtest/gtest.h>

namespace zm {
namespace {

using test::PlayFixture;

// A 320 x 480 window: r_scale 1, the hotel at x 130 to 190, y 360 to 480, one button at x 135 to 185, y 420 to 470.

struct FitCase {
    std::string name;
    int roomsOnTop;
    // Zoom and scroll belong together. For the hotel alone, its bottom at world y 480 appears at
    // (480 - 165.9722) x 1.2100840 = 380, which is 100 above the window's bottom, and the view's
    // centre is 27.7778 + 160 / 1.2100840 = 160, the hotel's middle.
    double zoom;
    Vec2 scroll;
};

class CameraFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(CameraFit, AReleaseFitsTheTowerCentredAcrossWithItsBottomAboveTheButtons) {
    const FitCase& c = GetParam();
    PlayFixture play(320, 480);
    auto state = play.open("1_0");
    std::shared_ptr<Room> top = state->rootRoom;
    for (int i = 0; i < c.roomsOnTop; ++i) {
        // Each room is built on the previous one, so the tower grows as one column and its centre
        // stays at x 160.
        top = play.buildOn(*state, top);
    }
    // A release that cannot pay still fits the camera.
    state->moneyController->setAmount(0);
    // The drag starts inside the button; a touch that began above the button row would pan
    // instead.
    state->touchDown(160, 445, 0);
    state->touchMoved(100, 200, 0);
    state->touchUp(100, 200, 0);
    // Confirms that the unpaid release added no room, so the expected fit is for the tower built
    // above.
    ASSERT_EQ(state->rooms->members.size(), 1u + c.roomsOnTop);
    // Long enough for the fit to settle, as the comparisons below need its end values.
    play.runTweens(1.1);
    const Camera& camera = play.scene.camera();
    EXPECT_NEAR(camera.scale, c.zoom, 1e-6);
    EXPECT_NEAR(camera.scroll.x, c.scroll.x, 1e-3);
    EXPECT_NEAR(camera.scroll.y, c.scroll.y, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(PlayScreen, CameraFit,
                         ::testing::Values(FitCase{"TheHotelAlone", 0, 1.2100840, {27.7778, 165.9722}},
                                           FitCase{"ARoomOnTheHotel", 1, 0.9965397, {-0.5556, 98.6806}}),
                         [](const auto& info) { return info.param.name; });

struct WideFitCase {
    std::string name;
    int width, height, roomsOnTop;
};

class WideWindowFit : public ::testing::TestWithParam<WideFitCase> {};

// On wide windows the band above the tower is shorter than the top bar; the fit still shows the whole tower.
TEST_P(WideWindowFit, TheTowersTopStaysBelowTheTopBarAndItsBottomAboveTheButtons) {
    const WideFitCase& c = GetParam();
    PlayFixture play(c.width, c.height);
    auto state = play.open("1_0");
    std::shared_ptr<Room> top = state->rootRoom;
    for (int i = 0; i < c.roomsOnTop; ++i) {
        top = play.buildOn(*state, top);
    }
    // Calls the fit directly, so no drag and no money are involved.
    state->fixCameraPosition();
    play.runTweens(1.1);
    const Camera& camera = play.scene.camera();
    const auto box = state->getTowerLimits();
    // The top edge may stand lower than the top bar but not behind it; the small tolerance absorbs
    // rounding in the tweened values.
    EXPECT_GE((box->minY - camera.scroll.y) * camera.scale, state->moneyController->topBarBottom - 1e-6);
    // The bottom edge is pinned, not merely limited: it rests exactly on the upper edge of the
    // band kept for the buttons.
    EXPECT_NEAR((box->maxY - camera.scroll.y) * camera.scale, c.height - PlayState::kInterfaceBand * barScale(), 1e-6);
    // Compares in world units: half the window's width divided by the zoom is the distance from
    // the scroll to the middle of the view.
    EXPECT_NEAR((box->minX + box->maxX) / 2.0, camera.scroll.x + c.width / 2.0 / camera.scale, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(PlayScreen, WideWindowFit,
                         ::testing::Values(WideFitCase{"TheHotelAloneAt1920x1080", 1920, 1080, 0},
                                           WideFitCase{"FourFloorsAt1280x720", 1280, 720, 4},
                                           WideFitCase{"TwelveFloorsAt800x600", 800, 600, 12}),
                         [](const auto& info) { return info.param.name; });

// Every window size of the settings page, with the tower growing from the hotel alone to twenty rooms on it:
// once each fit has settled, and on every frame on the way, the ground reaches the bottom of the view.
TEST(PlayCamera, TheGroundCoversTheBottomOfTheViewAtEverySizeAndHeight) {
    for (const ResolutionOption& size : resolutionOptions) {
        const int width = size.width;
        const int height = size.height;
        PlayFixture play(width, height);
        auto state = play.open("1_0");
        const Camera& camera = play.scene.camera();
        // Reads the camera through a reference, so each call gives the value for the current
        // frame.
        const auto groundBottomOnScreen = [&] {
            return (state->groundPlane->pos.y + state->groundPlane->h - camera.scroll.y) * camera.scale;
        };
        std::shared_ptr<Room> top = state->rootRoom;
        // The camera is not reset between heights, so each fit starts from the settled view of the
        // tower one room lower.
        for (int floors = 0; floors <= 20; ++floors) {
            if (floors > 0) {
                top = play.buildOn(*state, top);
            }
            state->fixCameraPosition();
            // 70 frames of 1/60 s are about 1.17 s, a little more than the 1.1 s that the other
            // tests allow a fit.
            for (int frame = 0; frame < 70; ++frame) {
                play.runTweens(1.0 / 60.0);
                // A smaller value would mean a strip below the ground plane is in view. It is
                // checked within the loop because scroll and zoom change together and a gap could
                // open midway.
                ASSERT_GE(groundBottomOnScreen(), height - 1e-6)
                    << width << "x" << height << ", " << floors << " rooms on top";
            }
            // The upper limit for the settled view: the plane's top edge may not sink below the
            // window's bottom.
            ASSERT_LE((state->groundPlane->pos.y - camera.scroll.y) * camera.scale, height)
                << "the ground line is on screen";
        }
    }
}

struct StartCase {
    std::string name;
    int width, height;
    // Tells which of the two starting views the window size leads to.
    bool fitted;
};

class StartView : public ::testing::TestWithParam<StartCase> {};

// The view starts with the ground line 97 bar units above the screen's bottom at zoom 1, unless that cuts off the
// hotel's top (wide windows): then it starts as the fit of the hotel alone, the whole hotel below the top bar.
TEST_P(StartView, TheHotelsTopIsOnTheScreenFromTheStart) {
    const StartCase& c = GetParam();
    PlayFixture play(c.width, c.height);
    auto state = play.open("1_0");
    const Camera& camera = play.scene.camera();
    const Room& hotel = *state->rootRoom;
    const double bar = barScale();
    const double top = (hotel.pos.y - camera.scroll.y) * camera.scale;
    if (!c.fitted) {
        // At 800 x 600 the bar scale is 2.5, so the scroll is 242.5 and the hotel's top at world y
        // 300 appears at 57.5, still on screen.
        EXPECT_EQ(camera.scroll, Vec2(0, 97 * bar));
        EXPECT_DOUBLE_EQ(camera.scale, 1.0);
        EXPECT_GE(top, 0.0);
    } else {
        EXPECT_GE(top, state->moneyController->topBarBottom - 1e-6);
        EXPECT_NEAR((hotel.pos.y + hotel.h - camera.scroll.y) * camera.scale, c.height - 100 * bar, 1e-6);
        // The starting fit is applied at once; an animated one would leave a zoom tween here.
        EXPECT_FALSE(camera.scaletween);
    }
}

INSTANTIATE_TEST_SUITE_P(PlayScreen, StartView,
                         ::testing::Values(StartCase{"At320x480", 320, 480, false},
                                           StartCase{"At800x600", 800, 600, false},
                                           StartCase{"At1280x720", 1280, 720, true},
                                           StartCase{"At1920x1080", 1920, 1080, true}),
                         [](const auto& info) { return info.param.name; });

TEST(PlayCamera, ATowerOfNoLivingRoomLeavesTheCameraWhereItIs) {
    PlayFixture play(320, 480);
    auto state = play.open("1_0");
    // With the hotel dead the tower has no extent to fit, so the call must start no tween and
    // leave the scroll alone.
    state->rootRoom->kill();
    state->fixCameraPosition();
    EXPECT_FALSE(play.scene.camera().scaletween);
    EXPECT_EQ(play.scene.camera().scroll, Vec2(0, 97));
}

TEST(PlayCamera, PanningTakesTheScrollFromARunningFitWhileItsZoomRunsOn) {
    PlayFixture play(320, 480);
    auto state = play.open("1_0");
    Camera& camera = play.scene.camera();
    state->fixCameraPosition();
    play.runTweens(0.1);
    // Scroll and zoom are copied in the middle of the fit, and the clock stands still until the
    // move, so the pan can be measured from them exactly.
    const Vec2 before = camera.scroll;
    const double zoom = camera.scale;
    state->touchDown(100, 200, 0);
    state->touchMoved(110, 180, 0);
    // The pan drops the scroll tween. If it stayed, the next frame would overwrite the panned
    // position.
    EXPECT_FALSE(camera.tween);
    // The finger's 10 px right and 20 px up are divided by the current zoom, so the world keeps
    // pace with the finger.
    EXPECT_NEAR(camera.scroll.x, before.x - 10 / zoom, 1e-9);
    EXPECT_NEAR(camera.scroll.y, before.y + 20 / zoom, 1e-9);
    const Vec2 panned = camera.scroll;
    play.runTweens(1.0);
    EXPECT_EQ(camera.scroll, panned);
    // 0.1 s plus 1.0 s completes the fit's zoom, although its scroll was abandoned.
    EXPECT_NEAR(camera.scale, 1.2100840, 1e-6);
}

struct PanCase {
    std::string name;
    Vec2 down;
    Vec2 to;
    int id;
    // At zoom 1 the scroll changes by the finger's path reversed: from (100, 200) to (130, 150)
    // gives (0 - 30, 97 + 50) = (-30, 147). A drag up by 2300 would give 2397 and is held at 1440
    // - 480 = 960.
    Vec2 scroll;
};

class Panning : public ::testing::TestWithParam<PanCase> {};

TEST_P(Panning, OnlyTheFirstFingerFromAboveTheButtonRowPansAndNeverBelowTheGround) {
    const PanCase& c = GetParam();
    PlayFixture play(320, 480);
    auto state = play.open("1_0");
    // The start point decides whether a drag pans. (20, 400) misses the button itself, yet it
    // counts as the button row, so that drag leaves the view alone.
    state->touchDown(c.down.x, c.down.y, c.id);
    state->touchMoved(c.to.x, c.to.y, c.id);
    EXPECT_EQ(play.scene.camera().scroll, c.scroll);
}

// The view starts at scroll (0, 97); the ground plane's bottom edge is at world y 3 x 480.
INSTANTIATE_TEST_SUITE_P(
    PlayScreen, Panning,
    ::testing::Values(PanCase{"TheWorldFollowsTheFinger", {100, 200}, {130, 150}, 0, {-30, 147}},
                      PanCase{"AFingerFromTheButtonRowNeverPans", {20, 400}, {20, 100}, 0, {0, 97}},
                      PanCase{"ASecondFingerNeverPans", {100, 200}, {130, 150}, 1, {0, 97}},
                      PanCase{"TheViewStopsAtTheGroundPlanesBottom", {100, 300}, {100, -2000}, 0, {0, 3 * 480 - 480}},
                      PanCase{"UpwardIsFree", {100, 200}, {100, 2200}, 0, {0, -1903}}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace zm
