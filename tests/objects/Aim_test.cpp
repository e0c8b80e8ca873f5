#include "objects/Aim.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace zm {
namespace {

constexpr double pi = std::numbers::pi;

struct AimCase {
    const char* where;
    Vec2 target; ///< from a turret at (100, 100)
    double wanted;
};

TEST(Aim, TheWantedAngleOfATargetAllRoundTheTurret) {
    const Vec2 turret(100, 100);
    const AimCase cases[] = {
        {"straight below", {100, 150}, 0.0},
        {"left", {40, 100}, pi / 2},
        {"straight above", {100, 20}, pi},
        {"right", {170, 100}, 3 * pi / 2},
        {"lower left", {50, 150}, pi / 4},
        {"upper right", {150, 50}, 5 * pi / 4},
        {"just right of straight below", {100.001, 150}, 2 * pi - 2e-5},
    };
    for (const AimCase& c : cases) {
        const double wanted = wantedAim(turret, c.target);
        EXPECT_NEAR(wanted, c.wanted, 1e-6) << c.where;
        EXPECT_GE(wanted, 0.0) << c.where;
        EXPECT_LT(wanted, 2 * pi) << c.where;
        // The wanted angle points at the target.
        const Vec2 dir = aimDirection(wanted);
        Vec2 toward(c.target.x - turret.x, c.target.y - turret.y);
        toward.normalize();
        EXPECT_NEAR(dir.x, toward.x, 1e-6) << c.where;
        EXPECT_NEAR(dir.y, toward.y, 1e-6) << c.where;
    }
}

TEST(Aim, ATurretTurnsAtMostItsStepAndStopsExactlyOnTheWantedAngle) {
    EXPECT_DOUBLE_EQ(turnToward(1.0, 1.05, 0.1), 1.05);
    EXPECT_DOUBLE_EQ(turnToward(1.0, 2.0, 0.1), 1.1);
    EXPECT_DOUBLE_EQ(turnToward(1.0, 0.0, 0.1), 0.9);
    EXPECT_DOUBLE_EQ(turnToward(1.0, 1.0, 0.0), 1.0);
}

TEST(Aim, ATargetPassingUnderTheTurretIsFollowedTheLongWayOverTheTop) {
    // Just left of straight below, then just right of it: the turret climbs through pi instead of crossing 0.
    double aim = wantedAim({100, 100}, {99, 150});
    const double wanted = wantedAim({100, 100}, {101, 150});
    double highest = aim;
    for (int frame = 0; frame < 1000 && aim != wanted; ++frame) {
        aim = turnToward(aim, wanted, 0.05);
        highest = std::max(highest, aim);
    }
    EXPECT_DOUBLE_EQ(aim, wanted);
    EXPECT_GT(highest, pi);
}

TEST(Aim, HomingSteersAtThreeHundredScaledPixelsPerSecondSquaredWithoutASpeedLimit) {
    const double r = 2.5;
    const double dt = 1.0 / 60.0;
    // Target straight to the right of a shot flying down.
    const Vec2 v = homingVelocity({0, 100}, {0, 0}, {50, 0}, dt, r);
    EXPECT_DOUBLE_EQ(v.x, 300 * r * dt);
    EXPECT_DOUBLE_EQ(v.y, 100);
    // Diagonal target: the steering is along the unit vector.
    const Vec2 d = homingVelocity({0, 0}, {0, 0}, {30, 40}, dt, r);
    EXPECT_NEAR(d.x, 0.6 * 300 * r * dt, 1e-12);
    EXPECT_NEAR(d.y, 0.8 * 300 * r * dt, 1e-12);
    // Keeps speeding up while the target lies ahead.
    Vec2 chase(0, 100);
    for (int i = 0; i < 600; ++i) {
        chase = homingVelocity(chase, {0, 0}, {0, 1000}, dt, r);
    }
    EXPECT_NEAR(chase.y, 100 + 600 * 300 * r * dt, 1e-6);
    // On the target itself there is no direction to steer in.
    EXPECT_EQ(homingVelocity({5, 6}, {10, 10}, {10, 10}, dt, r), Vec2(5, 6));
}

} // namespace
} // namespace zm
