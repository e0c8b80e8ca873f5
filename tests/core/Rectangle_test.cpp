/*
 * Checks the geometry of boxes and line segments with small tables of hand-computed cases: point
 * and box tests, raycast, sweep, nearest point, side of entry and outline. The y axis points down,
 * so the top side has the smaller y. Points on the left and top edges count as inside, while two
 * boxes that only share an edge do not touch. Boxes also keep cached corners, which go stale when
 * pos or the size is written directly.
 */
#include "core/Rectangle.hpp"

#include <gtest/gtest.h>

namespace zm {

TEST(Rectangle, PointTestIsHalfOpen) {
    const Rectangle box(10, 20, 30, 40);
    struct Case {
        Vec2 p;
        bool inside;
    };
    for (const Case& c : {
             Case{{10, 20}, true}, // top-left corner
             Case{{10, 59}, true}, // left edge
             Case{{39.9, 20}, true},
             Case{{40, 30}, false}, // right edge
             Case{{20, 60}, false}, // bottom edge
             Case{{9.99, 30}, false},
         }) {
        EXPECT_EQ(box.doesPointTouch(c.p), c.inside) << c.p.toString();
    }
    // With no width the range 10 <= x < 10 is empty, so not even a point on the left edge is
    // inside.
    EXPECT_FALSE(Rectangle(10, 20, 0, 40).doesPointTouch({10, 30}));
}

TEST(Rectangle, BoxTestIsStrict) {
    const Rectangle box(0, 0, 10, 10);
    struct Case {
        Rectangle other;
        bool touches;
    };
    for (const Case& c : {
             Case{{10, 0, 5, 5}, false},   // shares the right edge
             Case{{0, -5, 10, 5}, false},  // shares the top edge
             Case{{10, 10, 5, 5}, false},  // shares a corner
             Case{{9.5, 9.5, 5, 5}, true}, // corners overlap
             Case{{2, 2, 1, 1}, true},     // inside
         }) {
        EXPECT_EQ(box.doesRectangleTouch(c.other), c.touches)
            << c.other.pos.toString() << " " << c.other.w << "x" << c.other.h;
    }
    EXPECT_TRUE(box.doesRectangleTouch(box));
    const Rectangle flat(0, 0, 10, 0);
    // A box without height fails the strict comparison even against itself.
    EXPECT_FALSE(flat.doesRectangleTouch(flat));
}

TEST(Rectangle, RaycastUsesTheSlabMethod) {
    const Rectangle box(10, 0, 10, 10);
    struct Case {
        const char* name;
        Vec2 o;
        Vec2 d;
        std::optional<double> t0;
    };
    for (const Case& c : {
             Case{"along x from the left", {2, 5}, {1, 0}, 8.0},
             Case{"t counts in multiples of d", {2, 5}, {4, 0}, 2.0},
             Case{"origin inside gives a negative t0", {15, 5}, {1, 0}, -5.0},
             Case{"pointing away misses", {25, 5}, {1, 0}, std::nullopt},
             Case{"parallel outside the slab misses", {2, 12}, {1, 0}, std::nullopt},
             Case{"diagonal into the corner region", {0, -10}, {1, 1}, 10.0},
             Case{"negative direction swaps the bounds", {30, 5}, {-1, 0}, 10.0},
             Case{"origin on a plane of a parallel slab counts as inside", {2, 0}, {1, 0}, 8.0},
         }) {
        // The result is the parameter along d, not a distance: from x = 2 to the side at 10 is 8,
        // or 2 steps of d = 4. In the last row the origin lies on the plane y = 0 with d.y = 0,
        // where dividing would give 0 / 0, so the parallel axis needs its own inside test.
        EXPECT_EQ(box.raycast(c.o, c.d), c.t0) << c.name;
    }
}

TEST(Rectangle, CornerCacheIsWrittenOnlyBySetPosition) {
    Rectangle box(12, 3, 10, 5);
    EXPECT_EQ(box.pos, Vec2(12, 3));
    EXPECT_DOUBLE_EQ(box.x2, 22);
    box.w = 50;
    EXPECT_DOUBLE_EQ(box.x2, 22);
    box.pos.x = 100;
    EXPECT_DOUBLE_EQ(box.x1, 12);
    box.setPosition(0, 0);
    // setPosition() rebuilds the corners from the current size, so the width of 50 written earlier
    // shows up only now.
    EXPECT_DOUBLE_EQ(box.x2, 50);
    EXPECT_DOUBLE_EQ(box.y2, 5);
}

TEST(Rectangle, SetColorStoresTheChannelsAndTheTint) {
    Rectangle box(0, 0, 1, 1);
    EXPECT_EQ(*box.tint, (Tint{255, 255, 255, 255}));
    box.setColor(10, 20, 30);
    EXPECT_EQ(box.red, 10);
    EXPECT_EQ(box.blue, 30);
    // setColor() takes no alpha; the tint stays opaque.
    EXPECT_EQ(*box.tint, (Tint{10, 20, 30, 255}));
}

TEST(Line2d, CrossingNeedsEachSegmentToStraddleTheOther) {
    const Line2d a({0, 0}, {10, 10});
    EXPECT_TRUE(a.check_intersection(Line2d({0, 10}, {10, 0})));
    EXPECT_FALSE(a.check_intersection(Line2d({20, 0}, {30, 10})));
    EXPECT_FALSE(a.check_intersection(Line2d({5, 6}, {5, 20}))); // straddles the line, not the segment
    // The cross products of these three triples are 1, -1 and 0: results 0 and 1 tell the two
    // turning directions apart, and 3 means the points lie on one line.
    EXPECT_EQ(Line2d::check_tri_clock_dir({0, 0}, {1, 0}, {1, 1}), 0);
    EXPECT_EQ(Line2d::check_tri_clock_dir({0, 0}, {1, 0}, {1, -1}), 1);
    EXPECT_EQ(Line2d::check_tri_clock_dir({0, 0}, {1, 0}, {2, 0}), 3);
}

TEST(Rectangle, SideOfEntryFollowsTheDirectionOfTravel) {
    const Rectangle box(0, 0, 10, 10);
    // The segment ends inside the box, and the second argument gives the direction of travel;
    // moving down (0, 1) enters through the top.
    EXPECT_EQ(box.whatSideDoesLineTouch(Line2d({5, -5}, {5, 5}), {0, 1}), BoxSide::Top);
    EXPECT_EQ(box.whatSideDoesLineTouch(Line2d({5, 15}, {5, 5}), {0, -1}), BoxSide::Bottom);
    EXPECT_EQ(box.whatSideDoesLineTouch(Line2d({-5, 5}, {5, 5}), {1, 0}), BoxSide::Left);
    EXPECT_EQ(box.whatSideDoesLineTouch(Line2d({15, 5}, {5, 5}), {-1, 0}), BoxSide::Right);
    EXPECT_EQ(box.whatSideDoesLineTouch(Line2d({20, 5}, {30, 5}), {1, 0}), BoxSide::None);
}

TEST(Rectangle, SweepTestFindsWhenTwoMovingBoxesMeet) {
    const Rectangle mover(0, 0, 10, 10);
    struct Case {
        Rectangle other;
        Vec2 m1, m2;
        bool hit;
        // Times are fractions of the step, from 0 to 1. A gap of 10 closed by a relative step of
        // 20 gives 0.5; the boxes would part at 30 / 20 = 1.5, so exit is capped at 1.
        double enter, exit;
    };
    for (const Case& c : {
             Case{{5, 5, 10, 10}, {0, 0}, {0, 0}, true, 0, 0},       // overlapping already
             Case{{20, 0, 10, 10}, {20, 0}, {0, 0}, true, 0.5, 1},   // meets halfway, still inside at the end
             Case{{20, 0, 10, 10}, {10, 0}, {-10, 0}, true, 0.5, 1}, // both moving
             Case{{20, 0, 10, 10}, {5, 0}, {0, 0}, false, 0, 0},     // stops short
             Case{{20, 30, 10, 10}, {40, 0}, {0, 0}, false, 0, 0},   // passes above
             Case{{-30, 0, 10, 10}, {20, 0}, {0, 0}, false, 0, 0},   // moves away
         }) {
        const SweepResult r = mover.sweepTest(c.other, c.m1, c.m2);
        EXPECT_EQ(r.hit, c.hit) << c.other.pos.toString();
        // On a miss only the flag is compared; the times in those rows play no part.
        if (c.hit) {
            EXPECT_DOUBLE_EQ(r.enter, c.enter) << c.other.pos.toString();
            EXPECT_DOUBLE_EQ(r.exit, c.exit) << c.other.pos.toString();
        }
    }
}

TEST(Rectangle, NearestPointClampsOutsideAndGoesToTheNearestEdgeInside) {
    const Rectangle box(0, 0, 100, 50);
    EXPECT_EQ(box.nearestPointToPoint({-20, 30}), Vec2(0, 30));
    EXPECT_EQ(box.nearestPointToPoint({150, -10}), Vec2(100, 0));
    EXPECT_EQ(box.nearestPointToPoint({90, 25}), Vec2(100, 25)); // inside: right edge is 10 away
    // The bottom edge is 5 away and the top 45, so y moves to 50 while x is kept.
    EXPECT_EQ(box.nearestPointToPoint({50, 45}), Vec2(50, 50));
}

TEST(Rectangle, OutlineIsTheFourEdgesClockwise) {
    const Rectangle box(1, 2, 3, 4);
    std::vector<Line2d> lines;
    box.drawOutline(lines);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].p1, Vec2(1, 2));
    EXPECT_EQ(lines[1].p1, Vec2(4, 2));
    EXPECT_EQ(lines[2].p1, Vec2(4, 6));
    // The last edge ends where the first began, which closes the loop.
    EXPECT_EQ(lines[3].p2, Vec2(1, 2));
}

} // namespace zm
