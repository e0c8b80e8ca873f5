/*
 * Checks a small flier that patrols beside the tower, shoots at a room and dies either by the
 * player's hits or along with its target. The flier puts its shots into the world's bullet group,
 * a tween on the shared tweener carries them to the room, and the fake world records the damage. A
 * frame therefore has to advance the tweens, the flier and the bullets in turn. Setting
 * shootInterval to a huge value silences the flier where a test is about something else.
 */
#include "enemy_data/FlyingEnemy.hpp"

#include "core/ParticleSystems.hpp"
#include "core/Tweener.hpp"
#include "enemy_data/EnemyFixture.hpp"
#include "enemy_data/EnemyRegistry.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace zm {
namespace {

constexpr double kStep = 1.0 / 64.0;

class FlyingEnemyTest : public ::testing::Test {
protected:
    // Supplies the particle systems that a hit's burst goes into; a test below counts the bursts
    // there.
    FlyingEnemyTest() { runtime.runtime.particles = std::make_shared<ParticleSystems>(); }

    /// A flier beside the root room's left edge, well within range of its centre.
    std::shared_ptr<FlyingEnemy> spawnBesideTower() {
        const TowerLimits box = *world.getTowerLimits();
        auto flier = std::dynamic_pointer_cast<FlyingEnemy>(
            EnemyRegistry::standard().create("FlyingEnemy", box.minX - 38.0, box.minY + 20.0, world));
        EXPECT_TRUE(flier);
        return flier;
    }
    /// One frame as the play screen runs it: tweens, the enemy, the enemy bullets.
    void frame(FlyingEnemy& flier) {
        runtime.frame(kStep);
        flier.update();
        world.bulletGroup.update();
    }
    /// Frames until the flier has a shot in the air; at most one second of them.
    std::shared_ptr<FlyingEnemyShot> untilItShoots(FlyingEnemy& flier) {
        for (int i = 0; i < 64; ++i) {
            frame(flier);
            for (const auto& node : world.bulletGroup.members) {
                // A spent shot no longer exists but may still sit in the group, so membership
                // alone does not mean a shot is in the air.
                if (auto shot = std::dynamic_pointer_cast<FlyingEnemyShot>(node); shot && shot->exists) {
                    return shot;
                }
            }
        }
        // Records the failure but still has to return something, so callers assert on the pointer
        // before using it.
        ADD_FAILURE() << "no shot within a second";
        return nullptr;
    }

    test::EnemyRuntime runtime;
    test::FakeWorld world;
};

TEST_F(FlyingEnemyTest, ItPatrolsBetweenTheBoxesTopAndBottomAndSettlesLeftOfTheBox) {
    const TowerLimits box = *world.getTowerLimits();
    auto flier = std::dynamic_pointer_cast<FlyingEnemy>(
        EnemyRegistry::standard().create("FlyingEnemy", box.minX - 100.0, box.minY, world));
    ASSERT_TRUE(flier);
    flier->shootInterval = 1e9; // movement only
    bool wentUp = false;
    bool wentDown = false;
    // 400 frames are 6.25 s, time enough to cover the 100 pixels to the tower and to turn at both
    // ends of the patrol.
    for (int i = 0; i < 400; ++i) {
        const Vec2 before = flier->pos;
        frame(*flier);
        ASSERT_GE(flier->pos.y, box.minY);
        ASSERT_LE(flier->pos.y + flier->h, box.maxY);
        ASSERT_LE(std::abs(flier->pos.y - before.y), FlyingEnemy::kClimb + 1e-9);
        ASSERT_LE(std::abs(flier->pos.x - before.x), FlyingEnemy::kDrift + 1e-9);
        // The flier starts at the top of the box and may not leave it, so a move upward proves
        // that it went down and turned round.
        wentUp = wentUp || flier->pos.y < before.y;
        wentDown = wentDown || flier->pos.y > before.y;
    }
    EXPECT_TRUE(wentUp && wentDown);
    // Compared exactly: a flier that stepped past its place and back would fail here.
    EXPECT_DOUBLE_EQ(flier->pos.x, box.minX - FlyingEnemy::kStandOff); // there, without jitter
    EXPECT_DOUBLE_EQ(flier->w, 10.0);
    EXPECT_EQ(*flier->tint, (Tint{255.0, 0.0, 0.0, 255.0}));
    EXPECT_DOUBLE_EQ(flier->health, 2.0);
}

TEST_F(FlyingEnemyTest, ItsShotReachesTheRoomsCentreInAFifthOfASecondAndThenHitsItForOne) {
    auto flier = spawnBesideTower();
    auto shot = untilItShoots(*flier);
    ASSERT_TRUE(shot);
    EXPECT_DOUBLE_EQ(shot->w, 5.0);
    EXPECT_EQ(*shot->tint, (Tint{0.0, 0.0, 0.0, 255.0}));
    EXPECT_EQ(flier->target().get(), world.root.get());
    // Prevents a second shot, which could add another hit to the one counted below.
    flier->shootInterval = 1e9;
    int frames = 0;
    while (world.hits.empty() && frames < 64) {
        frame(*flier);
        ++frames;
    }
    ASSERT_EQ(world.hits.size(), 1u);
    EXPECT_EQ(world.hits[0].room, world.root.get());
    EXPECT_DOUBLE_EQ(world.hits[0].damage, 1.0);
    // A flight of 0.2 s is 12.8 frames and so ends on the 13th. Two frames of slack cover this
    // rounding and the frame in which the shot appeared.
    EXPECT_NEAR(frames * kStep, FlyingEnemyShot::kFlightTime, 2.0 * kStep);
    EXPECT_NEAR(shot->center().x, world.root->center().x, 1e-9);
    EXPECT_FALSE(shot->exists);
}

TEST_F(FlyingEnemyTest, NoRoomInRangeMeansNoShot) {
    const TowerLimits box = *world.getTowerLimits();
    // In 40 frames the flier gains at most 80 of the 600 pixels, so 520 still separate it from the
    // box's near edge.
    auto flier = std::dynamic_pointer_cast<FlyingEnemy>(
        EnemyRegistry::standard().create("FlyingEnemy", box.minX - 600.0, box.minY, world));
    for (int i = 0; i < 40; ++i) { // 2 pixels a frame: still far beyond 250 of the root room's centre
        frame(*flier);
    }
    EXPECT_TRUE(world.bulletGroup.members.empty());
}

TEST_F(FlyingEnemyTest, ItDiesWhenTheRoomItShotAtDiesAndAShotInFlightThenHitsNothing) {
    auto flier = spawnBesideTower();
    ASSERT_TRUE(untilItShoots(*flier));
    // Kills the target between the shot's launch and its arrival, so one event tests both the
    // flier's death and the harmless shot.
    world.root->alive = false;
    frame(*flier);
    EXPECT_FALSE(flier->alive);
    // Half a second, well beyond the flight time, so the shot has arrived by the end.
    for (int i = 0; i < 32; ++i) {
        frame(*flier);
    }
    EXPECT_TRUE(world.hits.empty());
    EXPECT_EQ(world.kills, 0); // not by the player's hand
}

TEST_F(FlyingEnemyTest, EveryHitCostsOneHealthWithABurstAndItsDeathGrowsFivefoldWhileFading) {
    auto flier = spawnBesideTower();
    flier->shootInterval = 1e9;
    frame(*flier);
    // The amount is ignored: 5.0 takes the health from 2 to 1, and the 0.25 further down takes the
    // last point.
    flier->hit(5.0);
    EXPECT_DOUBLE_EQ(flier->health, 1.0);
    EXPECT_TRUE(flier->alive);
    EXPECT_EQ(runtime.runtime.particles->burstCount(), 1u);
    EXPECT_EQ(runtime.runtime.particles->burst(0).particles.front().tint, (Tint{120.0, 0.0, 0.0, 255.0}));
    flier->hit(3.0, "freeze");
    EXPECT_DOUBLE_EQ(flier->health, 1.0);
    // Lifts the freeze by hand, since no beats are run here to count it down.
    flier->freeze = 0;

    // Taken before the death, because the growing sprite must spread around this point and not
    // from its corner.
    const Vec2 centre = flier->center();
    flier->hit(0.25);
    EXPECT_FALSE(flier->alive);
    EXPECT_EQ(world.kills, 1);
    int frames = 0;
    // Counts the frames until the flier is gone; the limit of 128, two seconds, keeps a flier that
    // stays from hanging the test.
    for (; frames < 128 && flier->exists; ++frames) {
        frame(*flier);
    }
    EXPECT_FALSE(flier->exists);
    EXPECT_NEAR(frames * kStep, FlyingEnemy::kDeathTime, 2.0 * kStep);
    EXPECT_NEAR(flier->w, 50.0, 1e-9);
    EXPECT_NEAR(flier->center().x, centre.x, 1e-9);
    EXPECT_NEAR(flier->tint->a, 0.0, 1e-9);
}

// The level goes while a shot flies: its tween runs out with nothing of the level to reach.
TEST_F(FlyingEnemyTest, AShotStillFlyingWhenItsLevelIsLeftReachesNothing) {
    // A world on the heap, so that it can be destroyed in the middle of the test while the runtime
    // and its tweener live on.
    auto level = std::make_unique<test::FakeWorld>();
    const TowerLimits box = *level->getTowerLimits();
    auto flier = std::make_shared<FlyingEnemy>(box.minX - 38.0, box.minY + 20.0, *level);
    for (int i = 0; i < 64 && level->bulletGroup.members.empty(); ++i) {
        runtime.frame(kStep);
        flier->update();
    }
    ASSERT_FALSE(level->bulletGroup.members.empty());
    const std::weak_ptr<SceneNode> flying = level->bulletGroup.members.front();
    // The flier was built on a reference to the level and goes first, so it does not outlive what
    // it refers to.
    flier.reset();
    level.reset();
    EXPECT_FALSE(flying.expired()); // the tween still holds it
    // After half a second the tween has ended and let go of the shot, its last owner.
    for (int i = 0; i < 32; ++i) {
        runtime.frame(kStep);
    }
    EXPECT_TRUE(flying.expired());
    EXPECT_TRUE(runtime.runtime.tweener->runningTweens().empty());
}

} // namespace
} // namespace zm
