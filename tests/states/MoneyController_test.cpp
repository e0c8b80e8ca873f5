/*
 * Tests the money display of the play screen: the amount as text, its place in the top bar at
 * several window sizes, and the escape key that leads from the level to its pause screen. The last
 * test covers the pulse markers, which are pooled and taken again once faded. Each test opens a
 * level through the fixture and reads the resulting objects directly.
 */
#include "objects/MoneyController.hpp"

#include "core/Tweener.hpp"
#include "objects/Pulsers.hpp"
#include "objects/StringObject.hpp"
#include "room_types/RoomRoot.hpp"
#include "states/PauseState.hpp"
#include "states/PlayFixture.hpp"

#include <gtest/gtest.h>

namespace zm {
namespace {

using test::PlayFixture;

TEST(MoneyController, ShowsTheFloorRightAlignedAndKeepsTheExactAmount) {
    PlayFixture play;
    auto state = play.open("1_1");
    MoneyController& money = *state->moneyController;
    EXPECT_EQ(money.moneyDisplay->string, "918");
    EXPECT_DOUBLE_EQ(money.moneyDisplay->pos.y, money.moneyboxY); // top on the box's top until the first change
    money.setAmount(12.75);
    EXPECT_DOUBLE_EQ(money.getAmount(), 12.75);
    EXPECT_EQ(money.moneyDisplay->string, "12");
    // The right edge stays on moneyboxX, so x has to be worked out again from the new width
    // whenever the number of digits changes, as here from "918" to "12".
    EXPECT_NEAR(money.moneyDisplay->pos.x + money.moneyDisplay->w, money.moneyboxX, 1e-9);
    money.setAmount(0);
    EXPECT_EQ(money.moneyDisplay->string, "0");
}

// The name becomes the suffix of the generated test, so it has to be unique and made of letters,
// digits and underscores.
struct WindowCase {
    std::string name;
    int width, height;
};

class MoneyBoxLayout : public ::testing::TestWithParam<WindowCase> {};

// The box belongs to the fixed interface: in the top bar beside the wave bar, never over the tower's ground or
// the room buttons, whatever the window's shape.
TEST_P(MoneyBoxLayout, TheMoneyBoxSitsInTheTopBarRightOfTheWaveBar) {
    const WindowCase& c = GetParam();
    PlayFixture play(c.width, c.height);
    auto state = play.open("5_1");
    const MoneyController& money = *state->moneyController;
    const Object& bar = *money.interface;
    const Object& box = *money.moneyDisplaySvg;
    ASSERT_TRUE(bar.svg && box.svg);
    // The art's extents are relative to the object's position, so a screen edge is the sum of the
    // two.
    const double left = box.pos.x + box.svg->getMinX(), right = box.pos.x + box.svg->getMaxX();
    const double top = box.pos.y + box.svg->getMinY(), bottom = box.pos.y + box.svg->getMaxY();
    EXPECT_GE(left, money.waveBg->pos.x + money.waveBg->w);
    EXPECT_LE(right, bar.pos.x + bar.svg->getMaxX());
    EXPECT_GE(top, bar.pos.y);
    EXPECT_LE(bottom, money.topBarBottom);
    // Limits the bar itself; a bar reaching down to the ground would otherwise satisfy the checks
    // above.
    EXPECT_LE(money.topBarBottom, c.height / 2.0);
    // The amount and the dollar sign inside the box.
    const StringObject& amount = *money.moneyDisplay;
    EXPECT_NEAR(amount.pos.x + amount.w, money.moneyboxX, 1e-9);
    EXPECT_GT(amount.pos.x, left);
    EXPECT_GE(amount.pos.y, top);
    EXPECT_LE(amount.pos.y + amount.h, bottom);
    const Object& dollar = *money.dollarSign;
    // The dollar sign is judged by its centre, which has to lie between the box's left edge and
    // the first digit.
    EXPECT_GT(dollar.pos.x + dollar.w / 2.0, left);
    EXPECT_LT(dollar.pos.x + dollar.w / 2.0, amount.pos.x);
    EXPECT_GT(dollar.pos.y + dollar.h / 2.0, top);
    EXPECT_LT(dollar.pos.y + dollar.h / 2.0, bottom);
}

// The shapes are 4:3, 16:9 at two sizes, and an upright 2:3 window.
INSTANTIATE_TEST_SUITE_P(PlayScreen, MoneyBoxLayout,
                         ::testing::Values(WindowCase{"At800x600", 800, 600}, WindowCase{"At1280x720", 1280, 720},
                                           WindowCase{"At1920x1080", 1920, 1080}, WindowCase{"At320x480", 320, 480}),
                         [](const auto& info) { return info.param.name; });

TEST(MoneyController, EscapeOpensThePauseScreenOnlyWhileThePlayScreenIsCurrent) {
    PlayFixture play;
    int pauses = 0;
    LevelScreens screens = defaultLevelScreens();
    // Wraps the usual pause screen to count how often one is made.
    screens.pause = [&](const std::shared_ptr<PlayState>& level) {
        ++pauses;
        return PauseState::create(level);
    };
    auto state = play.open(play.record("1_1"), screens);
    EXPECT_EQ(pauses, 1); // made once, at set-up
    Runtime& rt = play.scene.runtime;
    rt.keyPressSubs.deliver(27);
    EXPECT_EQ(rt.mainState->substate, state->moneyController->pauseState);
    // changeState alone shows the level again without the steps of a resume, so the level has no
    // key subscription yet and the next escape does nothing.
    rt.mainState->changeState(state);
    rt.keyPressSubs.deliver(27); // unsubscribed when the pause opened; resuming subscribes again
    EXPECT_EQ(rt.mainState->substate, state);
    // Subscribes by hand, so that the escape below could pause if the level were not lost.
    state->moneyController->setKeyInput();
    state->rootRoom->kill();
    state->update(); // lost: escape no longer pauses
    rt.keyPressSubs.deliver(27);
    // Rules out only the pause screen, as the loss itself may bring up another one.
    EXPECT_NE(rt.mainState->substate, state->moneyController->pauseState);
}

TEST(Pulsers, AMarkerIsReusedOnlyAfterItsFadeHasEnded) {
    PlayFixture play;
    auto state = play.open();
    Pulsers& pulsers = *state->pulsers;
    const Room& root = *state->rootRoom;
    pulsers.addPulse(root);
    play.runTweens(0.2);
    // The first marker is still fading after 0.2 s, so this pulse needs a second one.
    pulsers.addPulse(root);
    ASSERT_EQ(pulsers.pulsers->members.size(), 2u);
    const auto& first = static_cast<Object&>(*pulsers.pulsers->members[0]);
    const double r = play.scene.runtime.screen.r_scale;
    EXPECT_NEAR(first.w, root.w + 5 * r, 0.5 * r); // about halfway through growing by 10 r_scale
    // The first marker has now had 0.7 s and the second 0.5 s, and both are free again.
    play.runTweens(0.5);
    EXPECT_FALSE(first.exists);
    pulsers.addPulse(root);
    // Two pulses take both free markers, so the first is in use again whichever is picked first.
    // Its alpha and position must have been reset, or it would start faded.
    pulsers.addPulse(root);
    EXPECT_EQ(pulsers.pulsers->members.size(), 2u);
    EXPECT_DOUBLE_EQ(first.tint->a, Pulsers::kStartAlpha);
    EXPECT_EQ(first.pos, root.pos);
}

} // namespace
} // namespace zm
