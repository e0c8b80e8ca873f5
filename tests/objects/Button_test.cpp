/*
 * Sends touches to buttons and drag areas, directly or through a Group, and checks who reacts, in
 * what order and with what answer. Handlers and the click sound write to one log in the scene, so
 * comparing that log checks both the calls and their order. A handler's true lets the walk through
 * a group go on and false stops it. Plain buttons act on release, centred ones on touch down, and
 * drag areas report start, moves and release. The camera variants also convert between world and
 * screen positions before testing for a hit.
 */
#include "objects/Button.hpp"

#include "core/Group.hpp"
#include "objects/CameraButton.hpp"
#include "objects/CameraDragArea.hpp"
#include "objects/CenteredButton.hpp"
#include "objects/DragArea.hpp"
#include "objects/TextButton.hpp"
#include "objects/WidgetFixture.hpp"

#include <gtest/gtest.h>

namespace zm {
namespace {

using test::WidgetRuntime;
using Log = std::vector<std::string>;

/// A press handler that logs its name and answers result.
TouchHandler logs(WidgetRuntime& scene, std::string name, bool result = true) {
    // The scene is captured by reference and the name and result by value, so the handler must not
    // run after its scene is gone.
    return [&scene, name, result](double, double, int) {
        scene.log.push_back(name);
        return result;
    };
}

// The box runs from 10 up to but not including 40 on both axes, so x 10 hits and x 40 misses.
// touchUp answers true in each case, committed or not, and forgets the finger either way.
TEST(Button, PressCommitsOnlyWhenTheFingerGoesDownAndComesUpInside) {
    struct Case {
        const char* what;
        Vec2 down, up;
        bool commits;
    };
    const Case cases[] = {
        {"inside both times", {15, 15}, {25, 25}, true},
        {"slides out before release", {15, 15}, {60, 15}, false},
        {"goes down outside, comes up inside", {60, 15}, {15, 15}, false},
        {"right edge is outside", {15, 15}, {40, 15}, false},
        {"left edge is inside", {10, 10}, {10, 10}, true},
    };
    for (const Case& c : cases) {
        // A fresh scene per case starts with an empty log, so no entry carries over.
        WidgetRuntime scene;
        Button button(10, 10, 30, 30);
        button.onPress = logs(scene, "press");
        button.touchDown(c.down.x, c.down.y, 0);
        EXPECT_TRUE(button.touchUp(c.up.x, c.up.y, 0)) << c.what;
        EXPECT_EQ(scene.log, c.commits ? Log({"sounds click", "press"}) : Log{}) << c.what;
        EXPECT_TRUE(button.fingerDown.empty()) << c.what << ": the button forgets the finger";
        EXPECT_EQ(button.fingerCount, 0) << c.what;
    }
}

// Finger 2 was never held, so its release inside the box does nothing. Releasing finger 1 commits
// while finger 0 stays held, which takes the count from 2 to 1.
TEST(Button, FingersAreTrackedById) {
    WidgetRuntime scene;
    Button button(0, 0, 50, 50);
    button.onPress = logs(scene, "press");
    button.touchDown(10, 10, 0);
    button.touchDown(20, 20, 1);
    EXPECT_EQ(button.fingerCount, 2);
    button.touchUp(10, 10, 2); // never went down
    EXPECT_TRUE(scene.log.empty());
    button.touchUp(10, 10, 1);
    EXPECT_EQ(scene.log, Log({"sounds click", "press"}));
    EXPECT_EQ(button.fingerCount, 1);
    EXPECT_TRUE(button.fingerDown.contains(0));
}

// The click belongs to a committed press with a handler; without one the release still answers
// true but stays silent.
TEST(Button, WithoutOnPressAReleasePlaysNoClick) {
    WidgetRuntime scene;
    Button button(0, 0, 50, 50);
    button.touchDown(10, 10, 0);
    EXPECT_TRUE(button.touchUp(10, 10, 0));
    EXPECT_TRUE(scene.log.empty());
}

TEST(Button, APressMayFreeItsOwnButton) {
    WidgetRuntime scene;
    Group screen;
    auto button = screen.add(std::make_shared<Button>(0, 0, 10, 10));
    const std::weak_ptr<Button> watch = button;
    int presses = 0;
    // The handler reads keep after the screen has been cleared. If the button's destruction also
    // destroyed the running handler, keep would be gone by then, so the handler has to be kept
    // alive for the length of the call.
    button->onPress = [&screen, &presses, keep = std::make_shared<int>(1)](double, double, int) {
        screen.clear(); // the screen goes, and its button with it
        presses += *keep;
        return true;
    };
    // Drops the test's own reference, so that the group holds the last one and clear really frees
    // the button.
    button.reset();
    screen.touchDown(5, 5, 0);
    EXPECT_TRUE(screen.touchUp(5, 5, 0));
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(watch.expired());
}

// The point (30, 30) lies in both boxes, 0 to 50 and 20 to 70. The later added button is asked
// first. With noBubble it keeps the touch down to itself; in the last case both hold the finger,
// but the false from the top handler ends the release before the bottom one commits.
TEST(Button, OverlappingButtonsLaterAddedFirstNoBubbleAndFalseStopTheWalk) {
    struct Case {
        const char* what;
        bool topNoBubble;
        bool topResult;
        Log expected;
    };
    const Case cases[] = {
        {"both commit", false, true, {"sounds click", "top", "sounds click", "bottom"}},
        {"noBubble keeps the finger from the lower one", true, true, {"sounds click", "top"}},
        {"onPress false stops the release", false, false, {"sounds click", "top"}},
    };
    for (const Case& c : cases) {
        WidgetRuntime scene;
        Group screen;
        auto bottom = screen.add(std::make_shared<Button>(0, 0, 50, 50));
        auto top = screen.add(std::make_shared<Button>(20, 20, 50, 50));
        bottom->onPress = logs(scene, "bottom");
        top->onPress = logs(scene, "top", c.topResult);
        top->noBubble = c.topNoBubble;
        EXPECT_EQ(screen.touchDown(30, 30, 0), !c.topNoBubble) << c.what;
        EXPECT_EQ(bottom->fingerDown.contains(0), !c.topNoBubble) << c.what;
        screen.touchUp(30, 30, 0);
        EXPECT_EQ(scene.log, c.expected) << c.what;
    }
}

// The screen position is the world position less scroll times scroll factor: 150 - 100 * 1 = 50
// when scrolling, and 150 when fixed. The box is 20 wide, so x 55 hits the first and x 155 the
// second. The zoom of 3 must not change either.
TEST(CameraButton, HitAtItsScreenPositionWithoutZoom) {
    struct Case {
        const char* what;
        Vec2 scrollFactor;
        Vec2 touch;
        bool commits;
    };
    const Case cases[] = {
        {"fixed on screen: hit where it stands", {0, 0}, {155, 15}, true},
        {"fixed on screen: not where the scroll would put it", {0, 0}, {55, 15}, false},
        {"scrolling: world x 150 shows at screen x 50", {1, 1}, {55, 15}, true},
        {"scrolling: not at its world position", {1, 1}, {155, 15}, false},
    };
    for (const Case& c : cases) {
        WidgetRuntime scene;
        scene.camera().scroll = {100, 0};
        scene.camera().scale = 3; // zoom is not taken into account
        CameraButton button(150, 10, 20, 20);
        button.setScrollFactor(std::make_shared<Vec2>(c.scrollFactor));
        Vec2 seen;
        button.onPress = [&](double x, double, int id) {
            // Records the position while the handler runs, so that a hit test which shifts pos to
            // screen coordinates has to restore it before calling onPress.
            seen = button.pos;
            scene.log.push_back("press " + std::to_string(static_cast<int>(x)) + " " + std::to_string(id));
            return true;
        };
        // The touch down answers true for a miss as well; only the log tells whether the button
        // took the finger.
        EXPECT_TRUE(button.touchDown(c.touch.x, c.touch.y, 3)) << c.what;
        button.touchUp(c.touch.x, c.touch.y, 3);
        const Log expected{"sounds click", "press " + std::to_string(static_cast<int>(c.touch.x)) + " 3"};
        EXPECT_EQ(scene.log, c.commits ? expected : Log{}) << c.what;
        if (c.commits) {
            EXPECT_EQ(seen, Vec2(150, 10)) << c.what << ": onPress sees the world position";
        }
    }
}

TEST(CameraButton, PanelRegionsBecomeInvisibleButtonsThatCallTheirOperation) {
    WidgetRuntime scene;
    scene.camera().scroll = {500, 500};
    const std::map<std::string, IdBox> boxes{{"resume", {0, 0, 10, 10}}, {"menu", {0, 20, 10, 30}}};
    int resumed = 0;
    const SvgCallbacks callbacks{{"resume", [&] { ++resumed; }}};
    Group panel;
    // Each box is scaled by 2 and then moved by (100, 50). The resume box becomes x 100 to 120, y
    // 50 to 70, and the menu box y 90 to 110, so the touches below land in one each. The camera's
    // scroll of 500 has no effect, because the scroll factor is 0.
    for (const auto& button : svgRegionButtons(boxes, 100, 50, 2.0, callbacks)) {
        EXPECT_EQ(button->tint->a, 0.0);
        EXPECT_EQ(*button->scrollFactor, Vec2(0, 0));
        panel.add(button);
    }
    panel.touchDown(105, 55, 0);
    panel.touchUp(105, 55, 0);
    EXPECT_EQ(resumed, 1);
    panel.touchDown(105, 95, 0); // the menu box: no operation, only the click
    panel.touchUp(105, 95, 0);
    EXPECT_EQ(scene.log, Log({"sounds click", "sounds click"}));
    panel.draw();
    EXPECT_EQ(scene.queuedTiles(0) + scene.queuedTiles(2), 0u) << "invisible regions queue nothing";
}

TEST(DragArea, ReportsStartEveryMoveAndTheReleaseAnywhereWithoutClick) {
    WidgetRuntime scene;
    DragArea area(0, 0, 100, 100);
    std::vector<Vec2> previous;
    area.onStart = logs(scene, "start");
    area.onMove = [&](double, double, int id) {
        // During onMove lastPos still holds the point before this move, which lets a handler work
        // out the distance dragged. It is updated after the call, so the first move sees the touch
        // down at (10, 10).
        previous.push_back(area.lastPos.at(id));
        scene.log.push_back("move");
        return false; // ignored: the walk goes on
    };
    area.onPress = logs(scene, "release");
    EXPECT_TRUE(area.touchDown(10, 10, 1));
    EXPECT_TRUE(area.touchMoved(20, 30, 1));
    EXPECT_TRUE(area.touchMoved(300, 40, 1));
    EXPECT_TRUE(area.touchMoved(5, 5, 2)); // a finger that is not held
    EXPECT_TRUE(area.touchUp(400, 400, 1));
    EXPECT_EQ(scene.log, Log({"start", "move", "move", "release"}));
    EXPECT_EQ(previous, std::vector<Vec2>({{10, 10}, {20, 30}}));
    // The release at (400, 400) does not overwrite the last move.
    EXPECT_EQ(area.lastPos.at(1), Vec2(300, 40));
    EXPECT_EQ(area.fingerCount, 0);
    EXPECT_TRUE(area.touchUp(50, 50, 1)) << "a second release reports nothing";
    EXPECT_EQ(scene.log.size(), 4u);
}

// Unlike a button, a drag area calls its handler on touch down, so a false from the upper one
// stops the walk before the lower one starts.
TEST(DragArea, OnStartAnswersTheTouchDown) {
    WidgetRuntime scene;
    Group screen;
    auto below = screen.add(std::make_shared<DragArea>(0, 0, 100, 100));
    auto above = screen.add(std::make_shared<DragArea>(0, 0, 100, 100));
    below->onStart = logs(scene, "below");
    above->onStart = logs(scene, "above", false);
    EXPECT_FALSE(screen.touchDown(10, 10, 0));
    EXPECT_EQ(scene.log, Log({"above"}));
}

// The left camera shows the area at screen x 0 to 50 and the right one at 420 to 470. Touching x
// 430 misses the first and hits the second, while x 200 misses both and leaves the finger
// untracked. lastPos keeps the screen point, not the world point.
TEST(CameraDragArea, FirstCameraThatHitsDecides) {
    WidgetRuntime scene;
    auto left = std::make_shared<Camera>(0, 0, 320, 480);
    auto right = std::make_shared<Camera>(320, 0, 320, 480);
    right->scroll = {-100, 0};
    CameraDragArea area(0, 0, 50, 50);
    area.cameras = {left, right};
    area.onStart = logs(scene, "start");
    EXPECT_TRUE(area.touchDown(430, 10, 0)); // on the right camera: 0 + 320 + 100
    EXPECT_EQ(scene.log, Log({"start"}));
    EXPECT_EQ(area.lastPos.at(0), Vec2(430, 10));
    EXPECT_TRUE(area.touchDown(200, 10, 1));
    EXPECT_FALSE(area.fingerDown.contains(1));
}

// The handler runs on touch down without a click, and a touch outside answers true so that the
// walk goes on.
TEST(CenteredButton, PressesOnTouchDownInsideItsCentredBoxWhateverTheCamera) {
    WidgetRuntime scene;
    CenteredButton button(100, 50, 20, 10); // box 90..110 x 45..55
    button.onPress = logs(scene, "pressed", false);
    rt().quibG->camera->pos.set(300, 300); // fixed on screen: the scroll never moves it
    EXPECT_TRUE(button.touchDown(89, 50, 0));
    EXPECT_TRUE(button.touchDown(110, 50, 0)); // right edge is outside
    EXPECT_TRUE(scene.log.empty());
    EXPECT_FALSE(button.touchDown(90, 45, 0)); // top-left edge inside; the handler's false stops the walk
    EXPECT_EQ(scene.log, Log{"pressed"});
    EXPECT_EQ(button.scrollFactor->x, 0.0);
}

// The label starts at 10 + 40 = 50 across and 20 + 10 = 30 down. Moving the button to 0 has to
// carry the label along to 40.
TEST(TextButton, CentresItsTextOnTheBoxAndPressesAsAButton) {
    WidgetRuntime scene;
    TextButton button(10, 20, 100, 40, "AB", 200, 0, 0);
    EXPECT_DOUBLE_EQ(button.label->pos.x, 10 + (100 - 20) / 2.0); // "AB" is 20 wide, 20 tall
    EXPECT_DOUBLE_EQ(button.label->pos.y, 20 + (40 - 20) / 2.0);
    EXPECT_EQ(button.tint->r, 200);
    button.setPosition(0, 0);
    EXPECT_DOUBLE_EQ(button.label->pos.x, 40);
    button.onPress = logs(scene, "pressed");
    button.touchDown(5, 5, 1);
    button.touchUp(5, 5, 1);
    // The click is logged before the handler runs, so the handler's entry is the last one.
    EXPECT_EQ(scene.log.back(), "pressed");
}

} // namespace
} // namespace zm
