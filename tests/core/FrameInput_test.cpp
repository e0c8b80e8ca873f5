/*
 * Exercises window metrics, drag limiting, key delivery, resumable tasks and the event script
 * parser, each test on objects of its own. The tests act as the frame loop by hand: they call
 * endFrame, deliver or resumeAll and compare what was let through, and in which order. Several
 * lists here may change while they are being walked, so the expected call logs pin down both the
 * order and the moment a change takes effect.
 */
#include "core/EventScript.hpp"
#include "core/KeySubscriptions.hpp"
#include "core/PointerRouter.hpp"
#include "core/ScreenInfo.hpp"
#include "core/Tasks.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace zm {

TEST(ScreenInfo, MetricsFollowTheWindowSize) {
    struct Case {
        double w, h;
        double r_scale;
        const char* ipad;
        double letterbox;
    };
    // r_scale is the width over 320 and the letterbox width is two thirds of the height: 1280 x
    // 720 gives 1280 / 320 = 4 and 720 * 2 / 3 = 480.
    const Case cases[] = {
        {320, 480, 1.0, "", 320},       {640, 960, 2.0, "", 640},         {800, 600, 2.5, "_ipad", 400},
        {1024, 768, 3.2, "_ipad", 512}, {1280, 720, 4.0, "_ipad", 480.0},
    };
    for (const Case& c : cases) {
        const ScreenMetrics m = screenMetricsFor(c.w, c.h);
        EXPECT_DOUBLE_EQ(m.r_scale, c.r_scale) << c.w;
        EXPECT_EQ(m.ipad, c.ipad) << c.w;
        EXPECT_DOUBLE_EQ(m.letterboxWidth, c.letterbox) << c.h;
        EXPECT_TRUE(m.retina);
    }
}

TEST(PointerRouter, FirstDragOfEachButtonPassesPerFrame) {
    PointerRouter router;
    EXPECT_TRUE(router.passDrag(0));
    EXPECT_FALSE(router.passDrag(0));
    EXPECT_TRUE(router.passDrag(1));
    // Three drags were offered; the refused one is not counted.
    EXPECT_EQ(router.dragCount(), 2);
    router.endFrame();
    EXPECT_EQ(router.dragCount(), 0);
    EXPECT_TRUE(router.passDrag(0));
}

TEST(KeySubscriptions, LastSubscribedFirstAndChangesDuringDeliveryWaitForTheNextPress) {
    KeySubscriptions keys;
    std::vector<std::string> calls;
    auto a = std::make_shared<int>(1);
    auto b = std::make_shared<int>(2);
    auto c = std::make_shared<int>(3);
    keys.pressedSubscribe(a, [&](int k) { calls.push_back("a" + std::to_string(k)); });
    keys.pressedSubscribe(b, [&](int k) {
        calls.push_back("b" + std::to_string(k));
        // On escape b leaves, drops a before its turn, and brings c in.
        keys.pressedUnsubscribe(b.get());
        // a has not had its turn in this press, so delivery must notice the removal instead of
        // calling from a list fixed at the start.
        keys.pressedUnsubscribe(a.get());
        keys.pressedSubscribe(c, [&](int k2) { calls.push_back("c" + std::to_string(k2)); });
    });
    keys.deliver(27);
    EXPECT_EQ(calls, (std::vector<std::string>{"b27"}));
    calls.clear();
    keys.deliver(27);
    EXPECT_EQ(calls, (std::vector<std::string>{"c27"}));
}

TEST(KeySubscriptions, SubscriberThatHasGoneIsSkipped) {
    KeySubscriptions keys;
    int calls = 0;
    {
        auto gone = std::make_shared<int>(0);
        keys.pressedSubscribe(gone, [&](int) { ++calls; });
    }
    // The block above dropped the last owner, so the subscription must not keep its subscriber
    // alive. After delivery the entry itself is gone too.
    keys.deliver(27);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(keys.size(), 0u);
}

TEST(TaskList, ThrowingTaskEndsAloneAndFinishedTasksLeaveNextFrame) {
    TaskList tasks;
    std::vector<std::string> order;
    int title = 0;
    tasks.add([&] {
        order.push_back("title");
        return ++title == 2;
    });
    tasks.add([&]() -> bool {
        order.push_back("broken");
        throw std::runtime_error("boom");
    });
    tasks.resumeAll();
    EXPECT_EQ(order, (std::vector<std::string>{"broken", "title"}));
    // The task that threw has ended but still holds its place; it is taken out in the next
    // resumeAll, hence 2 here and 1 after the second pass.
    EXPECT_EQ(tasks.size(), 2u);
    order.clear();
    tasks.resumeAll(); // the broken task is gone; the title task finishes now
    EXPECT_EQ(order, (std::vector<std::string>{"title"}));
    EXPECT_EQ(tasks.size(), 1u);
    tasks.resumeAll();
    EXPECT_EQ(tasks.size(), 0u);
}

TEST(EventScript, ReadsEveryKindAndSkipsCommentsAndBlankLines) {
    const EventScript s = parseEventScript("# a drag\n\n3 down 10 20 0\n4 move 11.5 21 0\n5 up 12 22 0\n"
                                           "6 key 27\n7 drop /tmp/a file.svg\n");
    ASSERT_TRUE(s.ok()) << s.error;
    ASSERT_EQ(s.events.size(), 5u);
    EXPECT_EQ(s.events[0].frame, 3);
    EXPECT_EQ(s.events[1].kind, ScriptedEvent::Kind::Move);
    EXPECT_DOUBLE_EQ(s.events[1].x, 11.5);
    EXPECT_EQ(s.events[3].key, 27);
    // The path of a drop runs to the end of the line, so a space inside it is kept.
    EXPECT_EQ(s.events[4].path, "/tmp/a file.svg");
}

TEST(EventScript, MalformedLineNamesItsNumber) {
    // In turn: button missing, frame below 1, frame not a number, unknown kind, a field too many,
    // path missing.
    const char* bad[] = {"1 down 10 20\n", "0 key 27\n", "x key 27\n", "1 jump 1 2 3\n", "1 key 27 28\n", "1 drop\n"};
    for (const char* text : bad) {
        const EventScript s = parseEventScript(std::string("# header\n") + text);
        EXPECT_FALSE(s.ok()) << text;
        EXPECT_EQ(s.error.rfind("line 2: ", 0), 0u) << s.error;
        EXPECT_TRUE(s.events.empty());
    }
}

} // namespace zm
