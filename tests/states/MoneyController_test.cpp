#include "objects/MoneyController.hpp"

#include "core/Tweener.hpp"
#include "objects/Pulsers.hpp"
#include "objects/StringObject.hpp"
#include "room_types/RoomRoot.hpp"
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
    EXPECT_NEAR(money.moneyDisplay->pos.x + money.moneyDisplay->w, money.moneyboxX, 1e-9);
    money.setAmount(0);
    EXPECT_EQ(money.moneyDisplay->string, "0");
}

TEST(MoneyController, EscapeOpensThePauseScreenOnlyWhileThePlayScreenIsCurrent) {
    PlayFixture play;
    int pauses = 0;
    LevelScreens screens = defaultLevelScreens();
    screens.pause = [&](const std::shared_ptr<PlayState>&) {
        ++pauses;
        return std::make_shared<Group>();
    };
    auto state = play.open(play.record("1_1"), screens);
    EXPECT_EQ(pauses, 1); // made once, at set-up
    Runtime& rt = play.scene.runtime;
    rt.keyPressSubs.deliver(27);
    EXPECT_EQ(rt.mainState->substate, state->moneyController->pauseState);
    rt.mainState->changeState(state);
    rt.keyPressSubs.deliver(27); // unsubscribed when the pause opened; resuming subscribes again
    EXPECT_EQ(rt.mainState->substate, state);
    state->moneyController->setKeyInput();
    state->rootRoom->kill();
    state->update(); // lost: escape no longer pauses
    rt.keyPressSubs.deliver(27);
    EXPECT_NE(rt.mainState->substate, state->moneyController->pauseState);
}

TEST(Pulsers, AMarkerIsReusedOnlyAfterItsFadeHasEnded) {
    PlayFixture play;
    auto state = play.open();
    Pulsers& pulsers = *state->pulsers;
    const Room& root = *state->rootRoom;
    pulsers.addPulse(root);
    play.runTweens(0.2);
    pulsers.addPulse(root);
    ASSERT_EQ(pulsers.pulsers->members.size(), 2u);
    const auto& first = static_cast<Object&>(*pulsers.pulsers->members[0]);
    const double r = play.scene.runtime.screen.r_scale;
    EXPECT_NEAR(first.w, root.w + 5 * r, 0.5 * r); // about halfway through growing by 10 r_scale
    play.runTweens(0.5);
    EXPECT_FALSE(first.exists);
    pulsers.addPulse(root);
    pulsers.addPulse(root);
    EXPECT_EQ(pulsers.pulsers->members.size(), 2u);
    EXPECT_DOUBLE_EQ(first.tint->a, Pulsers::kStartAlpha);
    EXPECT_EQ(first.pos, root.pos);
}

} // namespace
} // namespace zm
