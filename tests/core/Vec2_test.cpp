/*
 * Pins the conventions of the 2D vector: operations that change it in place and can be chained,
 * and angles in a space where y points down. Angle and rotate run in opposite directions, so code
 * that combines them has to flip a sign.
 */
#include "core/Vec2.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace zm {

TEST(Vec2, NormalizeLeavesTheZeroVectorAlone) {
    Vec2 zero(0, 0);
    EXPECT_EQ(zero.normalize(), Vec2(0, 0));
    Vec2 v(3, 4);
    v.normalize();
    EXPECT_DOUBLE_EQ(v.x, 0.6);
    EXPECT_DOUBLE_EQ(v.y, 0.8);
}

TEST(Vec2, AngleIsMeasuredFromStraightDownTowardPlusX) {
    const double pi = std::numbers::pi;
    struct Case {
        Vec2 v;
        double angle;
    };
    for (const Case& c : {Case{{0, 1}, 0.0}, Case{{1, 0}, pi / 2}, Case{{0, -1}, pi}, Case{{-1, 0}, -pi / 2}}) {
        EXPECT_DOUBLE_EQ(c.v.angle(), c.angle) << c.v.toString();
    }
}

TEST(Vec2, RotateTurnsClockwiseOnScreenAndOppositeToAngle) {
    Vec2 right(1, 0);
    right.rotate(std::numbers::pi / 2);
    EXPECT_NEAR(right.x, 0.0, 1e-12);
    EXPECT_NEAR(right.y, 1.0, 1e-12);

    Vec2 down(0, 1);
    // Rotating (0, 1) by 0.3 gives (-sin 0.3, cos 0.3), which leans toward minus x and therefore
    // has the angle -0.3.
    EXPECT_NEAR(down.rotate(0.3).angle(), -0.3, 1e-12);
}

TEST(Vec2, InPlaceOperationsChainAndCopyKeepsAValue) {
    Vec2 v(1, 2);
    const Vec2 kept = v.copy();
    // (1, 2) becomes (2, 3), then (4, 6), then (3, 6).
    v.add({1, 1}).mult(2).sub({1, 0});
    EXPECT_EQ(v, Vec2(3, 6));
    EXPECT_EQ(kept, Vec2(1, 2));
    EXPECT_DOUBLE_EQ(Vec2(0, 0).distance({3, 4}), 5.0);
    EXPECT_DOUBLE_EQ(Vec2(0, 0).distanceSq({3, 4}), 25.0);
    EXPECT_EQ(Vec2(1.5, -2).toString(), "Vector: 1.5, -2");
}

} // namespace zm
