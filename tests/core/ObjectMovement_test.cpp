/*
 * Checks how an object's velocity and position advance over one frame and how overlapping pairs
 * are pushed apart, against positions worked out by hand. Separation works from the step between
 * last and pos, so most separation tests write those two directly, while the stepping tests set
 * the elapsed time and let update() do it. One test runs the real frame order, update() first and
 * then a group's overlap() with Object::separate as callback. The last tests cover the overlap
 * test itself, the order of its callbacks and the centre of a box.
 */
#include "core/Object.hpp"

#include "core/CenteredObject.hpp"
#include "core/Group.hpp"
#include "core/Runtime.hpp"
#include "core/quibGlobal.hpp"

#include <gtest/gtest.h>

namespace zm {
namespace {

/// Movement and separation need only the frame clock.
class ObjectMovement : public testing::Test {
protected:
    ObjectMovement() : scope_(runtime_) { runtime_.quibG = std::make_shared<quibGlobal>(800, 600); }
    void setElapsed(double s) { runtime_.quibG->elapsed = s; }

private:
    // Declared before scope_, so it is constructed first and destroyed last; the scope refers to
    // it for its whole life.
    Runtime runtime_;
    RuntimeScope scope_;
};

// A plain Object neither steps in update() nor gives way in separation, as the rooms below rely
// on; both flags must change for a body that does.
Object mover(double x, double y, double w = 10, double h = 10) {
    Object o(x, y, w, h);
    o.moves = true;
    o.immovable = false;
    return o;
}

/// Puts the object where it was before this frame's step and where it is now.
void placeStep(Object& o, Vec2 from, Vec2 to) {
    o.last = from;
    o.pos = to;
}

} // namespace

TEST_F(ObjectMovement, VelocityStepsFollowAccelerationThenDragThenTheClamp) {
    struct Case {
        const char* name;
        double v, a, d;
        // Left empty, no clamp applies.
        std::optional<double> m;
        double elapsed, expected;
    };
    for (const Case& c : {
             Case{"drag slows", 100, 0, 40, {}, 0.5, 80},
             Case{"drag stops at rest, never reverses", 10, 0, 30, {}, 0.5, 0},
             Case{"drag stops at rest going left", -10, 0, 30, {}, 0.5, 0},
             Case{"clamp from above", 80, 0, 0, 50.0, 1, 50},
             Case{"clamp from below", -80, 0, 0, 50.0, 1, -50},
             Case{"acceleration before drag", 0, 100, 20, {}, 1, 80},
             Case{"drag before the clamp", 100, 0, 20, 90.0, 1, 80},
             Case{"drag applies while accelerating", 100, 50, 10, 120.0, 1, 120},
         }) {
        // The order shows in the numbers: 0 + 100 - 20 gives 80, where drag before acceleration
        // would find nothing to slow and give 100. Likewise 100 - 20 = 80 stays under the clamp of
        // 90, while clamping first would give 70.
        EXPECT_DOUBLE_EQ(computeVelocity(c.v, c.a, c.d, c.m, c.elapsed), c.expected) << c.name;
    }
}

TEST_F(ObjectMovement, StepMovesByTheMeanOfOldAndNewVelocity) {
    setElapsed(0.5);
    Object o = mover(0, 0);
    o.velocity = {100, 0};
    o.drag = {40, 0};
    o.update();
    EXPECT_DOUBLE_EQ(o.velocity.x, 80);
    // Drag takes 40 * 0.5 = 20 off the velocity, 100 to 80; the mean of 90 over 0.5 s moves the
    // object 45.
    EXPECT_DOUBLE_EQ(o.pos.x, 45);
    // update() keeps the position before the step here, which separation later needs to know how
    // far the object came.
    EXPECT_EQ(o.last, Vec2(0, 0));
    EXPECT_DOUBLE_EQ(o.x1, 0); // the corner cache is not refreshed by movement
}

TEST_F(ObjectMovement, ObjectThatDoesNotMoveStillForgetsWhatItTouched) {
    setElapsed(0.5);
    Object o(3, 4, 10, 10);
    // The velocity has no effect because moves was not set, yet the contacts below must still be
    // cleared, or they would pile up from frame to frame.
    o.velocity = {100, 100};
    o.touching.right = true;
    o.touching.other.push_back(&o);
    o.update();
    EXPECT_EQ(o.pos, Vec2(3, 4));
    EXPECT_FALSE(o.touching.right);
    EXPECT_TRUE(o.touching.other.empty());
}

TEST_F(ObjectMovement, WalkerIntoARoomIsPushedBackAndStops) {
    Object walker = mover(0, 0);
    walker.velocity = {60, 0};
    Object room(10, -20, 50, 50);
    placeStep(walker, {0, 0}, {3, 0});
    EXPECT_TRUE(Object::separate(walker, room));
    // The walker's right side at 13 reaches 3 past the room's left side at 10. The room is
    // immovable, so the walker takes the whole correction.
    EXPECT_DOUBLE_EQ(walker.pos.x, 0);
    EXPECT_DOUBLE_EQ(walker.velocity.x, 0);
    EXPECT_TRUE(walker.touching.right);
    EXPECT_TRUE(room.touching.left);
    EXPECT_EQ(walker.touching.other, (std::vector<Object*>{&room}));
    EXPECT_EQ(room.touching.other, (std::vector<Object*>{&walker}));
}

TEST_F(ObjectMovement, WalkerFallingOntoARoomStandsOnIt) {
    Object walker = mover(20, 0);
    walker.velocity = {0, 100};
    walker.elasticity = 0.5;
    Object room(0, 12, 100, 50);
    placeStep(walker, {20, 0}, {20, 4});
    EXPECT_TRUE(Object::separate(walker, room));
    // The bottom at 14 is 2 below the floor's top at 12, so y goes from 4 back to 2. There was no
    // step in x, so only the y axis resolves.
    EXPECT_DOUBLE_EQ(walker.pos.y, 2);
    EXPECT_DOUBLE_EQ(walker.velocity.y, -50); // keeps half its speed, reversed
    EXPECT_TRUE(walker.touching.down);
    EXPECT_TRUE(room.touching.up);
}

TEST_F(ObjectMovement, SeparationCasesThatResolveNothing) {
    // A 10-wide walker stepping right toward a room whose left side is at x = 20.
    struct Case {
        const char* name;
        double fromX, toX;
        bool walkerImmovable;
        // The first flag is the left side, the one the third case turns off.
        Sides roomAllows;
    };
    const Sides all{true, true, true, true};
    // An overlap is resolved only up to the length of the step plus one pixel. From 12 to 15 the
    // right side is at 25, 5 past the room's side, and the limit is 3 + 1 = 4. From 8 to 11 the
    // overlap is 1, so those rows fail only for the reason they name.
    for (const Case& c : {
             Case{"overlap 5 is deeper than the step of 3 plus one pixel", 12, 15, false, all},
             Case{"both immovable", 8, 11, true, all},
             Case{"room refuses entry through its left side", 8, 11, false, {false, true, true, true}},
             Case{"no movement relative to the room", 11, 11, false, all},
         }) {
        Object walker = mover(0, 0);
        walker.immovable = c.walkerImmovable;
        Object room(20, -20, 50, 50);
        room.allowCollisions = c.roomAllows;
        placeStep(walker, {c.fromX, 0}, {c.toX, 0});
        EXPECT_FALSE(Object::separateX(walker, room)) << c.name;
        EXPECT_DOUBLE_EQ(walker.pos.x, c.toX) << c.name;
        EXPECT_FALSE(walker.touching.right) << c.name;
    }
    Object walker = mover(0, 0);
    Object room(20, -20, 50, 50);
    placeStep(walker, {8, 0}, {11, 0});
    EXPECT_TRUE(Object::separateX(walker, room)); // the same step is resolved when nothing forbids it
    EXPECT_DOUBLE_EQ(walker.pos.x, 10);
}

TEST_F(ObjectMovement, SweptBoxesPullAMoverUpAgainstAnObjectAheadOfIt) {
    // Both moved right this step; their swept boxes (0..15 and 14..27) meet though the present boxes
    // (5..15 and 17..27) do not, so the signed overlap of -2 pulls the mover forward against the other.
    Object walker = mover(0, 0);
    Object lift(14, 0, 10, 10);
    placeStep(walker, {0, 0}, {5, 0});
    placeStep(lift, {14, 0}, {17, 0});
    EXPECT_TRUE(Object::separateX(walker, lift));
    // Subtracting the overlap of -2 from 5 gives 7, which puts the right side at 17, where the
    // immovable lift begins.
    EXPECT_DOUBLE_EQ(walker.pos.x, 7);
    EXPECT_TRUE(walker.touching.right);
}

TEST_F(ObjectMovement, WalkerStepsAndIsSeparatedFromTheRoomGroup) {
    setElapsed(0.1);
    Group rooms;
    rooms.add(std::make_shared<Object>(0, 20, 100, 20));  // floor, top at 20
    rooms.add(std::make_shared<Object>(40, -40, 20, 60)); // wall, left side at 40
    // The bottom starts at 20.5, already 0.5 into the floor. The first step adds 1, and the
    // overlap of 1.5 stays within the limit of the step plus one pixel.
    auto walker = std::make_shared<Object>(20, 10.5, 10, 10);
    walker->moves = true;
    walker->immovable = false;
    walker->velocity = {40, 10}; // 4 and 1 pixels per step
    const auto step = [&] {
        // Must run before the overlap call: it records last, moves the walker and clears the
        // contacts of the frame before.
        walker->update();
        rooms.overlap(*walker, {}, &Object::separate);
    };
    step(); // to (24, 11.5): 1.5 into the floor, lifted back onto it
    // Only y resolves against the floor. Along x the walker's right side is 34 past the floor's
    // left side, far deeper than its step of 4 plus one pixel.
    EXPECT_DOUBLE_EQ(walker->pos.y, 10);
    EXPECT_DOUBLE_EQ(walker->velocity.y, 0);
    EXPECT_TRUE(walker->touching.down);
    EXPECT_FALSE(walker->touching.right);
    step(); // to (28, 10): right side at 38, short of the wall
    EXPECT_DOUBLE_EQ(walker->pos.x, 28);
    EXPECT_FALSE(walker->touching.right);
    step(); // to (32, 10): 2 into the wall, pushed back against it
    EXPECT_DOUBLE_EQ(walker->pos.x, 30);
    EXPECT_DOUBLE_EQ(walker->velocity.x, 0);
    EXPECT_TRUE(walker->touching.right);
    // Just the wall: update() dropped the earlier contacts, and resting exactly on the floor's
    // edge is not an overlap.
    EXPECT_EQ(walker->touching.other.size(), 1u);
}

TEST_F(ObjectMovement, TwoMoversShareTheOverlap) {
    Object a = mover(0, 0);
    Object b = mover(12, 0);
    a.velocity = {10, 0};
    b.velocity = {-10, 0};
    placeStep(a, {0, 0}, {2, 0});
    placeStep(b, {12, 0}, {10, 0});
    EXPECT_TRUE(Object::separateX(a, b));
    // The right side of a at 12 overlaps the left side of b at 10 by 2. Neither is immovable, so
    // each gives way by 1, and both keep their velocity, unlike a mover that hits an immovable
    // object.
    EXPECT_DOUBLE_EQ(a.pos.x, 1);
    EXPECT_DOUBLE_EQ(b.pos.x, 11);
    EXPECT_DOUBLE_EQ(a.velocity.x, 10);
    EXPECT_DOUBLE_EQ(b.velocity.x, -10);
}

TEST_F(ObjectMovement, ImmovableFirstObjectPushesTheSecond) {
    Object room(0, 0, 10, 10);
    Object walker = mover(0, 0);
    walker.velocity = {-30, 0};
    placeStep(walker, {11, 0}, {8, 0});
    EXPECT_TRUE(Object::separateX(room, walker));
    // The walker's left side at 8 is 2 inside the room, whose right side is at 10. Being the
    // second argument, it is pushed the other way and the touching sides are mirrored.
    EXPECT_DOUBLE_EQ(walker.pos.x, 10);
    EXPECT_DOUBLE_EQ(walker.velocity.x, 0);
    EXPECT_TRUE(room.touching.right);
    EXPECT_TRUE(walker.touching.left);
}

TEST_F(ObjectMovement, OverlapPicksBoxOrCircleTests) {
    struct Case {
        const char* name;
        std::shared_ptr<Object> a, b;
        bool overlaps;
    };
    const auto box = [](double x, double y, double w) { return std::make_shared<Object>(x, y, w, w); };
    // Here x and y are the middle of the circle and d its diameter, so circle(0, 0, 10) has the
    // box -5..5 on both axes.
    const auto circle = [](double x, double y, double d) { return std::make_shared<CenteredObject>(x, y, d, d); };
    for (const Case& c : {
             Case{"boxes sharing an edge", box(0, 0, 10), box(10, 0, 10), false},
             Case{"boxes overlapping", box(0, 0, 10), box(9, 9, 10), true},
             Case{"circles closer than their radii", circle(0, 0, 10), circle(9, 0, 10), true},
             Case{"circles exactly touching", circle(0, 0, 10), circle(10, 0, 10), false},
             Case{"circles whose boxes overlap but discs do not", circle(0, 0, 10), circle(8, 8, 10), false},
             Case{"circle against box uses its centred box", circle(0, 0, 10), box(4, 4, 10), true},
             Case{"centred box misses", circle(0, 0, 10), box(5, 0, 10), false},
             Case{"box against circle", box(4, 4, 10), circle(0, 0, 10), true},
         }) {
        // Two circles compare centre distance with the sum of the radii: (8, 8) is about 11.3
        // away, more than 10, though the boxes overlap. A circle against a box falls back to
        // boxes: the corner (4, 4) lies about 5.7 from the centre, outside the disc, and still
        // counts.
        EXPECT_EQ(c.a->overlap(*c.b), c.overlaps) << c.name;
    }
}

TEST_F(ObjectMovement, OverlapRunsProcessThenNotifyWithThisObjectFirst) {
    Object a(0, 0, 10, 10);
    Object b(5, 5, 10, 10);
    std::vector<std::string> calls;
    // The notify callback is passed before the process callback but runs after it. Comparing
    // addresses proves that both receive the objects themselves, with a first.
    const bool hit = a.overlap(
        b, [&](Object& x, Object& y) { calls.push_back(std::string("notify ") + (&x == &a && &y == &b ? "ab" : "?")); },
        [&](Object& x, Object& y) { calls.push_back(std::string("process ") + (&x == &a && &y == &b ? "ab" : "?")); });
    EXPECT_TRUE(hit);
    EXPECT_EQ(calls, (std::vector<std::string>{"process ab", "notify ab"}));
}

TEST_F(ObjectMovement, CenterIsTheMiddleOfTheBox) {
    const Object o(10, 20, 4, 6);
    EXPECT_EQ(o.center(), Vec2(12, 23));
    Vec2 out;
    o.center(out);
    EXPECT_EQ(out, Vec2(12, 23));
    // center() adds half the size to pos here too, although the overlap tests treat pos as the
    // circle's middle.
    EXPECT_EQ(CenteredObject(100, 100, 10, 10).center(), Vec2(105, 105));
}

} // namespace zm
