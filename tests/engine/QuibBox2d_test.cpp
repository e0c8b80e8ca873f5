/*
 * Checks which contacts the physics world reports, in what order and when. ContactLog turns the
 * world's start and end callbacks into lines of text; a test places square bodies, calls step, and
 * compares the lines that take hands over and clears. Contacts are found during step, so moving or
 * destroying a body shows in the log after the next step. Further tests cover bodies that outlast
 * their world or the object they carry.
 */
#include "engine/QuibBox2d.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zm {
namespace {

/// A named data object and a world that logs every report as "begin a b" / "end a b".
struct ContactLog {
    std::shared_ptr<QuibBox2d> world = std::make_shared<QuibBox2d>();
    std::vector<std::string> reports;
    std::vector<std::shared_ptr<std::string>> names;

    ContactLog() {
        // The callbacks hold this, so a ContactLog must stay where it was built while its world
        // can still report.
        world->setStartCallback([this](auto a, auto b) { log("begin", a, b); });
        world->setEndCallback([this](auto a, auto b) { log("end", a, b); });
    }
    std::unique_ptr<QuibBox2dRect> body(const std::string& name, double cx, double cy, int kind,
                                        BodyMotion motion = BodyMotion::Dynamic) {
        // The two tens are half sizes: bodies are 20 px wide and high, so two on the same row
        // touch while their centres are at most 20 px apart.
        auto rect = std::make_unique<QuibBox2dRect>(world, cx, cy, 10, 10, kind, 0.4, 0.4, true, motion);
        // This list holds the owning pointers to the names; a test ends a named object by
        // resetting its entry.
        names.push_back(std::make_shared<std::string>(name));
        rect->setData(names.back());
        return rect;
    }
    void log(const char* what, const std::shared_ptr<void>& a, const std::shared_ptr<void>& b) {
        // The cast is valid because body gives each of its bodies a std::string as data. An object
        // that has gone is written as a dash.
        const auto name = [](const std::shared_ptr<void>& p) { return p ? *static_cast<std::string*>(p.get()) : "-"; };
        reports.push_back(std::string(what) + " " + name(a) + " " + name(b));
    }
    std::vector<std::string> take() { return std::exchange(reports, {}); }
};

TEST(QuibBox2d, ReportsBeginAndEndOnceEachWhileTouchingLasts) {
    ContactLog w;
    auto room = w.body("room", 0, 0, 0, BodyMotion::Static);
    auto gull = w.body("gull", 100, 0, 1);
    w.world->step(1.0 / 60);
    EXPECT_TRUE(w.take().empty());
    gull->setPosition(15, 0); // overlapping by 5 px
    w.world->step(1.0 / 60);
    EXPECT_EQ(w.take(), (std::vector<std::string>{"begin room gull"}));
    for (int i = 0; i < 5; ++i) {
        // The gull moves from 15 to 11 and so stays in touch throughout; neither a second begin
        // nor an end may appear.
        gull->setPosition(15 - i, 0);
        w.world->step(1.0 / 60);
    }
    EXPECT_TRUE(w.take().empty());
    gull->setPosition(20.5, 0); // half a pixel clear
    w.world->step(1.0 / 60);
    EXPECT_EQ(w.take(), (std::vector<std::string>{"end room gull"}));
}

TEST(QuibBox2d, DestroyingATouchingBodyReportsTheEndAfterTheDispatch) {
    ContactLog w;
    auto room = w.body("room", 0, 0, 0, BodyMotion::Static);
    auto bullet = w.body("bullet", 5, 0, 2);
    auto gull = w.body("gull", 5, 5, 1);
    auto bee = w.body("bee", 5, -5, 1); // two enemies: no report between them
    // The bullet's report destroys it; the end comes in the same step, after every begin of that step.
    w.world->setStartCallback([&](auto a, auto b) {
        w.log("begin", a, b);
        bullet->destroy();
    });
    w.world->step(0.0);
    const auto reports = w.take();
    // All four bodies overlap. Room and bullet each meet gull and bee, which makes four begins;
    // the destroyed bullet then ends its two contacts. Room with bullet and gull with bee go
    // unreported.
    ASSERT_EQ(reports.size(), 6u);
    EXPECT_EQ(std::count_if(reports.begin(), reports.begin() + 4, [](auto& r) { return r.rfind("begin", 0) == 0; }), 4);
    EXPECT_EQ(std::count_if(reports.begin() + 4, reports.end(), [](auto& r) { return r.rfind("end", 0) == 0; }), 2);
    EXPECT_EQ(w.world->bodyCount(), 3);
    gull->destroy();
    w.world->step(0.0);
    EXPECT_EQ(w.take(), (std::vector<std::string>{"end room gull"}));
}

TEST(QuibBox2d, OnlyPairsWithOneKindOneBodyReport) {
    struct Case {
        int a;
        int b;
        bool reports;
    };
    // 0 rooms and mines, 1 enemies and their projectiles, 2 the player's shots.
    for (const Case c : {Case{0, 0, false}, Case{0, 1, true}, Case{0, 2, false}, Case{1, 1, false}, Case{1, 2, true},
                         Case{2, 2, false}}) {
        SCOPED_TRACE(std::to_string(c.a) + " against " + std::to_string(c.b));
        ContactLog w;
        auto first = w.body("a", 0, 0, c.a);
        // The pair starts 100 px apart, so the contact begins through the move and ends through
        // the destroy: two reports, or none for a silent pair.
        auto second = w.body("b", 100, 0, c.b);
        w.world->step(1.0 / 60);
        second->setPosition(5, 0);
        w.world->step(1.0 / 60);
        second->destroy();
        w.world->step(1.0 / 60);
        EXPECT_EQ(w.take().size(), c.reports ? 2u : 0u);
    }
}

TEST(QuibBox2d, ASharedEdgeTouchesAndAGapDoesNot) {
    ContactLog w;
    auto room = w.body("room", 0, 0, 0, BodyMotion::Static);
    auto edge = w.body("edge", 20, 0, 1);
    // With half sizes of 10, centres 20.3 px apart leave a gap of 0.3 px, while the body at 20
    // shares an edge with the room.
    auto gap = w.body("gap", 0, 20.3, 1);
    w.world->step(0.0);
    EXPECT_EQ(w.take(), (std::vector<std::string>{"begin room edge"}));
}

TEST(QuibBox2d, BodiesOutliveTheirWorldHarmlessly) {
    auto world = std::make_shared<QuibBox2d>();
    auto body = std::make_unique<QuibBox2dRect>(world, 0, 0, 5, 5, 1);
    auto data = std::make_shared<int>(1);
    body->setData(data);
    // This gives up the test's own pointer to the world. The calls below must work without one,
    // and destroy must still mark the body.
    world.reset();
    body->setPosition(3, 3);
    body->destroy();
    EXPECT_TRUE(body->isDestroyed());
}

TEST(QuibBox2d, ReportsNameObjectsThatHaveGoneAsNull) {
    ContactLog w;
    auto room = w.body("room", 0, 0, 0, BodyMotion::Static);
    auto gull = w.body("gull", 5, 0, 1);
    w.world->step(0.0);
    w.take();
    // The list held the last owning pointer. The expected dash relies on the body not keeping its
    // data alive.
    w.names.back().reset(); // the gull object is gone; its body ends later
    gull.reset();
    w.world->step(0.0);
    EXPECT_EQ(w.take(), (std::vector<std::string>{"end room -"}));
}

} // namespace
} // namespace zm
