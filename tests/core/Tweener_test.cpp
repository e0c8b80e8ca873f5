/*
 * Checks the easing curves as plain functions of elapsed time, start, change and duration, then
 * the tweener that applies them to fields of shared objects. A test adds a tween with field
 * pointers and goals, drives it through update with explicit time steps, and reads the fields and
 * the returned handle afterwards. A tween completes on the first pass that takes its time strictly
 * past its duration, and several tests count frames around that limit. Tweens are visited in the
 * order they were added, and completion callbacks may add or remove tweens during a pass.
 */
#include "core/Tweener.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace zm {

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Box {
    double x = 0.0;
    double y = 0.0;
};

} // namespace

// Start 0, change 1 and duration 1 reduce each result to the bare curve value. The outExpo figure
// is 1.001 * (1 - 2^-5) = 0.96971875 and the inExpo figure is 2^-5 - 0.001 = 0.03025, so the small
// correction terms belong to the expected curves.
TEST(Easing, ValuesHalfwayThroughAUnitMove) {
    struct Case {
        const char* name;
        double value;
    };
    const Case cases[] = {
        {"easeNone", 0.5},       {"outExpo", 0.96971875},  {"inExpo", 0.03025},    {"outBounce", 0.765625},
        {"outSine", 0.70710678}, {"outElastic", 1.015625}, {"easeInOutSine", 0.5},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Tweener::equation(c.name)(0.5, 0.0, 1.0, 1.0), c.value, 1e-8) << c.name;
    }
}

TEST(Easing, EveryCurveStartsAtTheStartAndTheBoundedOnesEndAtTheGoal) {
    for (const auto& [name, func] : Tweener::equations()) {
        EXPECT_NEAR(func(0.0, 3.0, 2.0, 0.8), 3.0, 1e-12) << name;
        EXPECT_NEAR(func(0.8, 3.0, 0.0, 0.8), 3.0, 1e-12) << name << " with no change";
    }
    // With start 3 and change 2 the goal is 5. The comparison is exact: the plain outExpo formula
    // ends at 1.001 * (1 - 2^-10), slightly above 1, so the curve has to return the goal itself at
    // its duration.
    for (const char* name : {"outExpo", "outElastic", "inElastic", "inOutElastic"}) {
        EXPECT_EQ(Tweener::equation(name)(0.8, 3.0, 2.0, 0.8), 5.0) << name;
    }
    EXPECT_NEAR(easing::inOutElastic(0.4, 3.0, 2.0, 0.8), 4.0, 1e-9);
}

TEST(Tweener, CompletesOnTheFirstPassPastItsTimeWithTheExactGoal) {
    Tweener tweener;
    auto box = std::make_shared<Box>();
    int completions = 0;
    auto tween = tweener.addTween(box, {{&box->x, 10.0}},
                                  {.time = 0.2, .func = "easeNone", .onComplete = [&] { ++completions; }});
    // Summing the same steps that update receives keeps the rounding alike on both sides. Twelve
    // frames come to about 0.2, so rounding decides whether the twelfth or the thirteenth pass
    // completes.
    double accumulated = 0.0;
    int passes = 0;
    while (completions == 0) {
        ASSERT_LT(passes, 100);
        EXPECT_FALSE(accumulated > 0.2) << "still running after its time at pass " << passes;
        tweener.update(kFrame);
        accumulated += kFrame;
        ++passes;
        if (completions == 0) {
            EXPECT_NEAR(box->x, 10.0 * accumulated / 0.2, 1e-9);
        }
    }
    EXPECT_GT(accumulated, 0.2);
    EXPECT_EQ(box->x, 10.0);
    EXPECT_TRUE(tween->complete);
    EXPECT_TRUE(tweener.runningTweens().empty());
    tweener.update(kFrame);
    EXPECT_EQ(completions, 1);
}

TEST(Tweener, OutExpoOvershootsJustBeforeTheEndAndCompletionSetsTheGoal) {
    Tweener tweener;
    auto box = std::make_shared<Box>();
    tweener.addTween(box, {{&box->x, 100.0}}, {.time = 1.0});
    // At 0.999 the curve gives 1.001 * (1 - 2^-9.99), about 1.000016, which puts x near 100.0016.
    tweener.update(0.999);
    EXPECT_GT(box->x, 100.0);
    tweener.update(0.001);
    EXPECT_EQ(box->x, 100.0);
    EXPECT_EQ(tweener.runningTweens().size(), 1u) << "exactly at its time the tween is not yet complete";
    tweener.update(kFrame);
    EXPECT_EQ(box->x, 100.0);
    EXPECT_TRUE(tweener.runningTweens().empty());
}

TEST(Tweener, FirstFrameMovesNothing) {
    Tweener tweener;
    auto box = std::make_shared<Box>();
    auto tween = tweener.addTween(box, {{&box->x, 50.0}, {&box->y, -5.0}}, {.time = 0.5, .func = "outBounce"});
    tweener.update(0.0);
    EXPECT_EQ(box->x, 0.0);
    EXPECT_EQ(box->y, 0.0);
    EXPECT_EQ(tween->currentTime, 0.0);
}

TEST(Tweener, GoalsAlreadyHeldStillTimeOutAndComplete) {
    Tweener tweener;
    auto box = std::make_shared<Box>();
    box->x = 7.0;
    bool done = false;
    tweener.addTween(box, {{&box->x, 7.0}}, {.time = 0.1, .onComplete = [&] { done = true; }});
    // Six frames add up to about 0.1 without passing it, so completion waits for the seventh.
    for (int i = 0; i < 6; ++i) {
        tweener.update(kFrame);
        EXPECT_EQ(box->x, 7.0);
    }
    EXPECT_FALSE(done);
    tweener.update(kFrame);
    EXPECT_TRUE(done);
}

// A null owner and an empty field list leave just the clock and the callback. Three frames reach
// 0.05 but do not pass it, so the fourth one fires.
TEST(Tweener, ATweenWithoutFieldsIsATimer) {
    Tweener tweener;
    int fired = 0;
    tweener.addTween(nullptr, {}, {.time = 0.05, .onComplete = [&] { ++fired; }});
    tweener.update(kFrame);
    tweener.update(kFrame);
    tweener.update(kFrame);
    EXPECT_EQ(fired, 0);
    tweener.update(kFrame);
    EXPECT_EQ(fired, 1);
}

// The first tween is shorter than one frame and completes at once. Its goal is written before the
// callback runs, so the follow-up takes 10 as its start. The running pass must not advance it;
// half a second later it stands at 10 + 10 * 0.5 = 15.
TEST(Tweener, FollowUpAddedOnCompletionStartsAtTheGoalAndWaitsForTheNextPass) {
    Tweener tweener;
    auto box = std::make_shared<Box>();
    std::shared_ptr<Tween> followUp;
    tweener.addTween(box, {{&box->x, 10.0}},
                     {.time = 0.01, .onComplete = [&] {
                          followUp = tweener.addTween(box, {{&box->x, 20.0}}, {.time = 1.0, .func = "easeNone"});
                      }});
    tweener.update(kFrame);
    ASSERT_TRUE(followUp);
    EXPECT_EQ(followUp->fields[0].start, 10.0);
    EXPECT_EQ(followUp->currentTime, 0.0);
    EXPECT_EQ(box->x, 10.0);
    tweener.update(0.5);
    EXPECT_DOUBLE_EQ(box->x, 15.0);
}

TEST(Tweener, RemovalDuringAPassStopsATweenNotYetVisited) {
    Tweener tweener;
    auto box = std::make_shared<Box>();
    bool laterCompleted = false;
    std::shared_ptr<Tween> later;
    // Captured by reference because the handle is still empty here and is filled by the next
    // statement.
    tweener.addTween(nullptr, {}, {.time = 0.0, .onComplete = [&] { tweener.removeTween(later); }});
    later = tweener.addTween(box, {{&box->y, 4.0}}, {.time = 0.0, .onComplete = [&] { laterCompleted = true; }});
    tweener.update(kFrame);
    EXPECT_FALSE(laterCompleted);
    EXPECT_FALSE(later->complete);
    // A visit would have written 4 at once, since the tween has no length, so 0 shows that it was
    // skipped.
    EXPECT_EQ(box->y, 0.0);
    EXPECT_TRUE(tweener.runningTweens().empty());
}

TEST(Tweener, RemovingACompletedTweenChangesNothing) {
    Tweener tweener;
    auto box = std::make_shared<Box>();
    auto done = tweener.addTween(box, {{&box->x, 1.0}}, {.time = 0.0});
    tweener.update(kFrame);
    auto other = tweener.addTween(box, {{&box->y, 1.0}}, {.time = 1.0});
    // The finished tween has already left the list, so its old handle must match nothing and leave
    // the neighbour in place.
    tweener.removeTween(done);
    ASSERT_EQ(tweener.runningTweens().size(), 1u);
    EXPECT_EQ(tweener.runningTweens()[0], other);
    EXPECT_TRUE(done->complete);
}

// While held, the tween's time stands still but its fields are still written, so the 3 is replaced
// by the start value 0. After release a quarter second gives 10 * 0.25 = 2.5: the full second
// spent held does not count.
TEST(Tweener, HeldTweenKeepsWritingItsStartUntilReleased) {
    Tweener tweener;
    auto box = std::make_shared<Box>();
    auto tween = tweener.addTween(box, {{&box->x, 10.0}}, {.time = 1.0, .func = "easeNone"});
    tween->running = false;
    tweener.update(0.5);
    box->x = 3.0;
    tweener.update(0.5);
    EXPECT_EQ(box->x, 0.0);
    tween->running = true;
    tweener.update(0.25);
    EXPECT_DOUBLE_EQ(box->x, 2.5);
}

// The value comes from the start and the elapsed time, not from the field, so 99 becomes 5 at half
// time. A field that already equals its goal is left alone: at 0.75 the curve would give 7.5, yet
// x stays 10.
TEST(Tweener, AFieldMovedElsewhereIsPulledBackUnlessItHoldsTheGoal) {
    Tweener tweener;
    auto box = std::make_shared<Box>();
    tweener.addTween(box, {{&box->x, 10.0}}, {.time = 1.0, .func = "easeNone"});
    tweener.update(0.25);
    box->x = 99.0;
    tweener.update(0.25);
    EXPECT_DOUBLE_EQ(box->x, 5.0);
    box->x = 10.0;
    tweener.update(0.25);
    EXPECT_EQ(box->x, 10.0);
}

// Both tweens start from 0 and write in the same pass, first 5 and then -5, so the order of adding
// decides the result.
TEST(Tweener, TheLaterOfTwoTweensOnOneFieldWritesLast) {
    Tweener tweener;
    auto box = std::make_shared<Box>();
    tweener.addTween(box, {{&box->x, 10.0}}, {.time = 1.0, .func = "easeNone"});
    tweener.addTween(box, {{&box->x, -10.0}}, {.time = 1.0, .func = "easeNone"});
    tweener.update(0.5);
    EXPECT_DOUBLE_EQ(box->x, -5.0);
}

// The field pointers point into the boxes, so the tweener must share ownership while it writes.
// The handles a and b stay in scope here, which means ending or removing a tween has to release
// its object even while someone still holds the handle.
TEST(Tweener, KeepsItsObjectAliveUntilItEndsOrIsRemoved) {
    Tweener tweener;
    auto completing = std::make_shared<Box>();
    auto removed = std::make_shared<Box>();
    std::weak_ptr<Box> completingWatch = completing;
    std::weak_ptr<Box> removedWatch = removed;
    auto a = tweener.addTween(completing, {{&completing->x, 1.0}}, {.time = 0.1});
    auto b = tweener.addTween(removed, {{&removed->x, 1.0}}, {.time = 1.0});
    completing.reset();
    removed.reset();
    tweener.update(kFrame);
    EXPECT_FALSE(completingWatch.expired());
    tweener.removeTween(b);
    EXPECT_TRUE(removedWatch.expired());
    for (int i = 0; i < 10; ++i) {
        tweener.update(kFrame);
    }
    EXPECT_TRUE(completingWatch.expired());
    EXPECT_TRUE(a->complete);
}

TEST(Tweener, ZeroLengthTweenNeverWritesANonNumber) {
    Tweener tweener;
    auto box = std::make_shared<Box>();
    tweener.addTween(box, {{&box->x, 4.0}}, {.time = 0.0, .func = "easeNone"});
    // Elapsed time and duration are both 0, and dividing them would give a NaN. The goal is
    // written instead, but the tween stays listed because 0 is not past 0.
    tweener.update(0.0);
    EXPECT_EQ(box->x, 4.0);
    EXPECT_FALSE(tweener.runningTweens().empty());
    tweener.update(kFrame);
    EXPECT_TRUE(tweener.runningTweens().empty());
}

} // namespace zm
