/*
 * Drives frame animations and one-shot timers from a frame clock that the tests move by hand. The
 * fixture puts a quibGlobal in a Runtime and opens a RuntimeScope on it, and at() then sets the
 * clock to an absolute time. The animation tests query getSprite() after such a move and the wait
 * tests update a Group or the wait itself, so results depend only on the times given and the order
 * of the calls.
 */
#include "core/AnimationModel.hpp"

#include "core/Group.hpp"
#include "core/TimeWait.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zm {

namespace {

class FrameClockTest : public ::testing::Test {
protected:
    void SetUp() override { runtime_.quibG = std::make_shared<quibGlobal>(320.0, 480.0); }
    /// Advances the frame clock to t seconds.
    void at(double seconds) { runtime_.quibG->update(seconds * 1000.0); }

    Runtime runtime_;
    // Declared after runtime_ so that it is destroyed first, while the runtime it refers to still
    // exists.
    RuntimeScope scope_{runtime_};
};

using AnimationModelTest = FrameClockTest;
using TimeWaitTest = FrameClockTest;

} // namespace

TEST_F(AnimationModelTest, LoopingFramesFollowTheClockAndRestartAfterTheEnd) {
    AnimationModel<std::string> walk({"a", "b", "c"}, {.rate = 100});
    struct Step {
        double t;
        const char* frame;
    };
    at(2.0);
    // The query at 2.0 starts the run, and 100 ms a frame puts 2.15 in b and 2.25 in c. The query
    // at 2.31 is past the end at 2.3 and restarts there; 2.42 is then 0.11 s in, and 2.62 restarts
    // again.
    for (const Step& step : {Step{2.0, "a"},
                             {2.05, "a"},
                             {2.15, "b"},
                             {2.25, "c"},
                             {2.299, "c"},
                             {2.31, "a"},
                             {2.35, "a"},
                             {2.42, "b"},
                             {2.62, "a"}}) {
        at(step.t);
        EXPECT_EQ(walk.getSprite(), step.frame) << "at " << step.t;
    }
    ASSERT_TRUE(walk.startTime);
    EXPECT_DOUBLE_EQ(*walk.startTime, 2.62) << "the time beyond the end is dropped";
}

TEST_F(AnimationModelTest, StartsAtTheFirstQueryOrAtStartAnimation) {
    AnimationModel<std::string> anim({"a", "b"}, {.rate = 100});
    at(5.0);
    EXPECT_FALSE(anim.startTime);
    at(5.15);
    EXPECT_EQ(anim.getSprite(), "a");
    at(5.3);
    EXPECT_EQ(anim.getSprite(), "b");
    anim.startAnimation();
    EXPECT_EQ(anim.getSprite(), "a");
}

TEST_F(AnimationModelTest, ANonLoopingAnimationCallsItsEndOnEveryQueryPastTheEnd) {
    int ends = 0;
    AnimationModel<std::string> strike({"a", "b"}, {.rate = 41, .loop = false, .endCallback = [&] { ++ends; }});
    at(1.0);
    EXPECT_EQ(strike.getSprite(), "a");
    // Two frames of 41 ms end 0.082 s after the start, so both queries at 0.1 s return the last
    // frame and run the callback.
    at(1.1);
    EXPECT_EQ(strike.getSprite(), "b");
    EXPECT_EQ(strike.getSprite(), "b");
    EXPECT_EQ(ends, 2);
}

TEST_F(AnimationModelTest, EmptyListsAndBadRatesYieldNoFrameOutsideTheList) {
    AnimationModel<std::string> empty({});
    EXPECT_EQ(empty.getSprite(), "");
    AnimationModel<std::string> still({"a", "b"}, {.rate = 0, .loop = false});
    at(1.0);
    EXPECT_EQ(still.getSprite(), "b");
    AnimationModel<std::string> early({"a", "b"});
    early.startTime = 3.0;
    EXPECT_EQ(early.getSprite(), "a") << "a clock behind the start shows the first frame";
}

TEST_F(TimeWaitTest, FiresOnceOnTheFirstUpdateWhoseStepsReachItsTime) {
    Group waits;
    int fired = 0;
    auto wait = waits.add(std::make_shared<TimeWait>([&] { ++fired; }, 0.96));
    double t = 0.0;
    double accumulated = 0.0;
    at(t);
    int frames = 0;
    // At 1/60 s a step, 57 steps make 0.95 and the 58th about 0.967, which fires the wait. The
    // limit of 100 stops the loop if it never fires.
    while (fired == 0) {
        ASSERT_LT(frames++, 100);
        t += 1.0 / 60.0;
        at(t);
        accumulated += runtime_.quibG->elapsed;
        waits.update();
        if (fired == 0) {
            EXPECT_LT(accumulated, 0.96);
        }
    }
    EXPECT_GE(accumulated, 0.96 - 1e-12);
    EXPECT_FALSE(wait->alive);
    EXPECT_FALSE(wait->exists);
    for (int i = 0; i < 10; ++i) {
        t += 1.0 / 60.0;
        at(t);
        waits.update();
        wait->update();
    }
    EXPECT_EQ(fired, 1);
}

TEST_F(TimeWaitTest, ASpentWaitsSlotIsReused) {
    Group waits;
    waits.add(std::make_shared<TimeWait>([] {}, 0.0));
    at(0.016);
    waits.update();
    // The wait of 0 s is already spent, so the new one takes over its slot and the list does not
    // grow.
    auto next = waits.addRecycle(std::make_shared<TimeWait>([] {}, 1.0));
    ASSERT_EQ(waits.members.size(), 1u);
    EXPECT_EQ(waits.members[0], next);
}

} // namespace zm
