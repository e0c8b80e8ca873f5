/*
 * Checks the fliers and ground runners that share one class and differ by the registry name they
 * are created under. An enemy picks its own start around the tower and heads for it, then ends
 * either by crashing into a room or by being shot down, and the two endings differ in sound,
 * explosion size and kill count. The tests call handleCollision() and hit() directly and read the
 * outcome from the fake world's lists and the recorded audio messages. Frames move an enemy, while
 * beats given by sync() wear off a freeze.
 */
#include "enemy_data/GullEnemy.hpp"

#include "core/HealthBar.hpp"
#include "enemy_data/EnemyFixture.hpp"
#include "enemy_data/EnemyRegistry.hpp"
#include "objects/Effects.hpp"
#include "objects/ParticleHandler.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace zm {
namespace {

constexpr double kStep = 1.0 / 64.0;

class GullEnemyTest : public ::testing::Test {
protected:
    test::EnemyRuntime runtime;
    test::FakeWorld world;

    std::shared_ptr<GullEnemy> spawn(std::string_view className) {
        // The cast checks that the name leads to this class. The position passed in does not
        // decide where the enemy starts, as the tests of the start positions show.
        auto enemy = std::dynamic_pointer_cast<GullEnemy>(EnemyRegistry::standard().create(className, 0, 300, world));
        EXPECT_TRUE(enemy) << className;
        return enemy;
    }
    void frames(GullEnemy& enemy, int n) {
        for (int i = 0; i < n; ++i) {
            runtime.frame(kStep);
            enemy.update();
        }
    }
    double r() const { return runtime.runtime.screen.r_scale; }
};

TEST_F(GullEnemyTest, AFlierStartsOnTheUpperHalfCircleAndFliesAtTheRootRoomsCentre) {
    // The start point is random, so the rules are checked on 20 gulls.
    for (int i = 0; i < 20; ++i) {
        auto gull = spawn("GullEnemy");
        const Vec2 c = world.root->center();
        const double d = world.getTowerLimits()->diagonal();
        // The distance is taken from the gull's corner, not its centre. For the root room alone
        // the diagonal is about 134 design units, which puts the start about 268 away.
        EXPECT_NEAR(gull->pos.distance(c), 2.0 * d, 1e-9);
        EXPECT_LE(gull->pos.y, c.y + 1e-9);
        const Vec2 toCentre = c.copy().sub(gull->pos).normalize();
        // Half of the speed 120 times the screen scale: at a scale of 1 the gull covers 60 pixels
        // a second.
        EXPECT_NEAR(gull->velocity.x, toCentre.x * 120.0 * r() * 0.5, 1e-9);
        EXPECT_NEAR(gull->velocity.y, toCentre.y * 120.0 * r() * 0.5, 1e-9);
        EXPECT_EQ(gull->flip, gull->velocity.x < 0.0 ? 1 : 0);
    }
}

TEST_F(GullEnemyTest, SizesHealthAndTuningComeFromTheClassRow) {
    auto gull = spawn("GullEnemy");
    // At a scale of 1 the 80 by 60 frame gives 80 / 2 * 0.75 = 30 across and 22.5 down, floored to
    // 22.
    EXPECT_DOUBLE_EQ(gull->w, std::floor(test::kFrameWidth * r() / 2.0 * 0.75));
    EXPECT_DOUBLE_EQ(gull->h, std::floor(test::kFrameHeight * r() / 2.0 * 0.75));
    auto plane = spawn("PlaneEnemy");
    EXPECT_DOUBLE_EQ(plane->w, std::floor(test::kFrameWidth * r() / 2.0));
    auto zombie = spawn("BalloonZombieEnemy");
    EXPECT_DOUBLE_EQ(zombie->health, 7.0);
    EXPECT_DOUBLE_EQ(zombie->damage, 7.0);
    EXPECT_EQ(*zombie->tint, (Tint{100.0, 255.0, 100.0, 255.0}));
    EXPECT_DOUBLE_EQ(spawn("GullAngryEnemy")->speed, 240.0);
}

TEST_F(GullEnemyTest, AGroundRunnerStandsOnTheGroundLineAndRunsAtTheTower) {
    for (const char* name : {"GroundEnemy", "GroundRatEnemy", "GroundMarsEnemy"}) {
        for (int i = 0; i < 10; ++i) {
            auto runner = spawn(name);
            const double d = world.getTowerLimits()->diagonal();
            const Object& root = *world.root;
            // Lines up the runner's bottom edge with that of the root room, so runners of
            // different heights share one ground line.
            EXPECT_DOUBLE_EQ(runner->pos.y, root.pos.y + root.h - runner->h) << name;
            // Measured from x = 0 and not from the tower's centre, which is why the sign of x
            // tells the side below.
            EXPECT_DOUBLE_EQ(std::abs(runner->pos.x), 2.0 * d) << name;
            EXPECT_DOUBLE_EQ(runner->velocity.y, 0.0);
            const bool fromLeft = runner->pos.x < 0.0;
            EXPECT_EQ(runner->velocity.x > 0.0, fromLeft) << name;
            EXPECT_DOUBLE_EQ(std::abs(runner->velocity.x), runner->speed * r() * 0.5);
        }
    }
}

TEST_F(GullEnemyTest, AFrozenFlierHangsStillAndThenFliesOnAtTheSameSpeed) {
    auto gull = spawn("GullEnemy");
    // Gets the gull under way first, so that the saved velocity is that of a gull in flight.
    frames(*gull, 2);
    const Vec2 velocity = gull->velocity;
    gull->hit(2, "freeze");
    gull->hit(1, "freeze"); // freezes add up
    EXPECT_EQ(gull->freeze, 3);
    const Vec2 held = gull->pos;
    // About half a second of frames with no beat among them: the freeze must not run out by
    // itself.
    frames(*gull, 30);
    EXPECT_EQ(gull->pos, held);
    // The count goes from 3 to 2 to 1, still frozen, and the sync() after that takes it to 0.
    EXPECT_FALSE(gull->syncFreeze());
    EXPECT_FALSE(gull->syncFreeze());
    gull->sync();
    EXPECT_FALSE(gull->isFrozen());
    EXPECT_TRUE(gull->syncFreeze());
    frames(*gull, 1);
    EXPECT_NE(gull->pos, held);
    EXPECT_EQ(gull->velocity, velocity);
    EXPECT_TRUE(gull->b2d);
}

TEST_F(GullEnemyTest, ACrashNeedsOneUpdateThenHitsTheRoomOnceAndEndsWithABigExplosion) {
    auto gull = spawn("GullEnemy");
    // Before its first update the gull ignores even a real room, so neither its life nor the hit
    // list may change.
    gull->handleCollision(world.root.get());
    EXPECT_TRUE(gull->alive);
    EXPECT_TRUE(world.hits.empty());
    frames(*gull, 1);
    // Not a member of the room group, which is how the fake world tells rooms from other objects.
    Object stranger(0, 0, 10, 10);
    gull->handleCollision(&stranger);
    EXPECT_TRUE(gull->alive);
    runtime.pd->clearMessages();
    // Called twice in a row, as one crash may report several contacts; the second must do no
    // further damage.
    gull->handleCollision(world.root.get());
    gull->handleCollision(world.root.get());
    ASSERT_EQ(world.hits.size(), 1u);
    EXPECT_EQ(world.hits[0].damage, 1.0);
    EXPECT_FALSE(gull->alive);
    EXPECT_EQ(world.kills, 0); // a crash is not a kill
    EXPECT_EQ(runtime.selectors(), (std::vector<std::string>{"enemyHit", "gull_hit_building"}));
    EXPECT_EQ(runtime.sent("enemyHit")[0].at(0).asSymbol(), "GullEnemy");
    const auto explosions = world.addedOf<Explosion>();
    ASSERT_EQ(explosions.size(), 1u);
    EXPECT_DOUBLE_EQ(explosions[0]->max, Explosion::defaultSize);
    EXPECT_TRUE(gull->killb2d);
    EXPECT_EQ(world.addedOf<DeathSpin>().size(), 1u);
    // Gone a second later; the trail drifts on until then.
    frames(*gull, 63);
    EXPECT_TRUE(gull->exists);
    frames(*gull, 2);
    EXPECT_FALSE(gull->exists);
}

TEST_F(GullEnemyTest, AShotDownFlierCountsAKillAndShowsASmallExplosion) {
    auto gull = spawn("GullZombieEnemy"); // health 3
    frames(*gull, 1);
    runtime.pd->clearMessages();
    gull->hit(2);
    EXPECT_TRUE(gull->alive);
    // Brings the health from 1 to exactly 0, which has to count as dead.
    gull->hit(1); // exactly the health left
    EXPECT_FALSE(gull->alive);
    EXPECT_EQ(world.kills, 1);
    EXPECT_EQ(runtime.selectors(), (std::vector<std::string>{"gull_bullet_kill"}));
    EXPECT_EQ(runtime.sent("gull_bullet_kill")[0].at(0).asFloat(), 1.0);
    const auto explosions = world.addedOf<Explosion>();
    ASSERT_EQ(explosions.size(), 1u);
    EXPECT_DOUBLE_EQ(explosions[0]->max, 0.3);
    gull->hit(5);
    EXPECT_EQ(world.kills, 1); // dies once
}

TEST_F(GullEnemyTest, FeathersFallFromBirdsAndPlanesOnly) {
    // Pairs a class name with the number of feather effects its death must add.
    const std::vector<std::pair<const char*, std::size_t>> cases{
        {"GullEnemy", 2}, {"GullAngryEnemy", 2}, {"PlaneEnemy", 2},         {"BalloonEnemy", 0},
        {"DinoEnemy", 0}, {"GroundEnemy", 0},    {"GroundRatGreenEnemy", 0}};
    for (const auto& [name, feathers] : cases) {
        // The world keeps added effects across spawns, so without this the feathers of earlier
        // classes would be counted too.
        world.added.clear();
        auto enemy = spawn(name);
        enemy->kill(true);
        EXPECT_EQ(world.addedOf<ParticleHandler>().size(), feathers) << name;
    }
}

TEST_F(GullEnemyTest, ABossBarIsMeasuredAgainstTheHealthAtCreation) {
    auto gull = spawn("BalloonAngryEnemy"); // health 5
    gull->healthbar = std::make_shared<HealthBar>(0, 0, 100, 10);
    gull->healthbar->setValue(1.0);
    gull->hit(3, "freeze");
    // A freezing hit costs no health, so the bar must stay full.
    EXPECT_DOUBLE_EQ(gull->healthbar->value, 1.0);
    gull->hit(2.5);
    // 2.5 of the 5 points are left, which makes 0.5.
    EXPECT_DOUBLE_EQ(gull->healthbar->value, 0.5);
}

TEST_F(GullEnemyTest, SpawningWithNoLivingRoomUsesTheLastTowerThatHadOne) {
    // Has to be created while the room lives: this spawn leaves behind the tower limits that the
    // late one falls back on.
    auto first = spawn("GullEnemy");
    const double d = world.getTowerLimits()->diagonal();
    world.root->alive = false;
    ASSERT_FALSE(world.getTowerLimits());
    auto late = spawn("GullEnemy");
    EXPECT_NEAR(late->pos.distance(world.root->center()), 2.0 * d, 1e-9);
    // Without usable limits the direction could turn into NaN, which a distance check alone might
    // not explain.
    EXPECT_TRUE(std::isfinite(late->velocity.x));
}

TEST_F(GullEnemyTest, AFlierInViewDrawsItsTrailAndItsFrameWhileAliveAndNothingOffScreen) {
    auto gull = spawn("GullEnemy");
    // Far outside the camera's view. The 20 frames give the gull time to lay a trail, so an empty
    // result is not just for lack of one.
    gull->pos = {-5000.0, -5000.0};
    frames(*gull, 20);
    runtime.tiles->clear();
    gull->draw();
    EXPECT_EQ(runtime.tiles->tileCount(), 0);
    EXPECT_EQ(runtime.runtime.sheets["enemies"]->tileCount(), 0);

    gull = spawn("GullEnemy");
    gull->pos = {300.0, 200.0}; // in the view of the camera at rest
    frames(*gull, 20);
    // Both counts build up from draw to draw, so they are emptied to measure the next draw alone.
    runtime.tiles->clear();
    runtime.runtime.sheets["enemies"]->clear();
    gull->draw();
    EXPECT_GT(runtime.tiles->tileCount(), 0);
    // The trail goes to the tiles and the gull's own frame to the enemies sheet, which lets the
    // two be told apart.
    EXPECT_EQ(runtime.runtime.sheets["enemies"]->tileCount(), 1);
    gull->kill(true);
    runtime.runtime.sheets["enemies"]->clear();
    gull->draw();
    EXPECT_EQ(runtime.runtime.sheets["enemies"]->tileCount(), 0);
}

} // namespace
} // namespace zm
