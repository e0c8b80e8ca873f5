/*
 * Takes the saw boss through its cycle: it runs at the tower, strikes, rebounds, backs off past a
 * line left of the tower and runs again. The current state is a pointer to a member function, so
 * tests wait for a state by comparing that pointer after each update. Strikes are read from the
 * fake world and messages from the runtime. The last test plays a real level instead.
 */
#include "enemy_data/WoodBossEnemy.hpp"

#include "core/Camera.hpp"
#include "enemy_data/EnemyFixture.hpp"
#include "enemy_data/EnemyRegistry.hpp"
#include "engine/ObjectGroup.hpp"
#include "objects/BossHealthBar.hpp"
#include "room_types/RoomRoot.hpp"
#include "states/LevelRun.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace zm {
namespace {

constexpr double kStep = 1.0 / 64.0;

class WoodBossEnemyTest : public ::testing::Test {
protected:
    test::EnemyRuntime runtime;
    test::FakeWorld world;

    // The world is a parameter so that a test can use one that it destroys before the runtime.
    std::shared_ptr<WoodBossEnemy> spawn(EnemyWorld& in) {
        auto boss =
            std::dynamic_pointer_cast<WoodBossEnemy>(EnemyRegistry::standard().create("WoodBossEnemy", 0, 0, in));
        EXPECT_TRUE(boss);
        return boss;
    }
    std::shared_ptr<WoodBossEnemy> spawn() { return spawn(world); }
    void frames(WoodBossEnemy& boss, int n) const {
        for (int i = 0; i < n; ++i) {
            runtime.frame(kStep);
            boss.update();
        }
    }
    /// Frames until the state changes to `state` (at most 20 s); false when it never did.
    bool runUntil(WoodBossEnemy& boss, WoodBossEnemy::State state) const {
        // At 64 frames a second this is 20 seconds. The state is read after the update, so at
        // least one frame passes even if the boss was in that state already.
        for (int i = 0; i < 20 * 64; ++i) {
            frames(boss, 1);
            if (boss.aiState == state) {
                return true;
            }
        }
        return false;
    }
    int runs() const { return static_cast<int>(runtime.sent("mountain_boss_run").size()); }
    double r() const { return runtime.runtime.screen.r_scale; }
};

TEST_F(WoodBossEnemyTest, EntersLeftOfTheTowerAtTheRootRoomsHeightWithItsBarAndAShake) {
    auto boss = spawn();
    const TowerLimits limits = *world.getTowerLimits();
    EXPECT_GT(boss->w, 0.0);
    EXPECT_DOUBLE_EQ(boss->h, boss->w);
    EXPECT_DOUBLE_EQ(boss->w, boss->mainSvg->getMaxX());
    // The gap of 60 design units lies between its right edge and the tower, so its own width is
    // taken off as well.
    EXPECT_DOUBLE_EQ(boss->pos.x, limits.minX - boss->w - 60.0 * r());
    EXPECT_DOUBLE_EQ(boss->center().y, world.root->center().y);
    EXPECT_DOUBLE_EQ(boss->acceleration.x, 120.0 * r() / 2.0);
    EXPECT_DOUBLE_EQ(boss->acceleration.y, 0.0);
    EXPECT_EQ(boss->aiState, &WoodBossEnemy::toBuilding);
    // The bundle's tuning, not the fallbacks.
    EXPECT_DOUBLE_EQ(boss->health, 130.0);
    EXPECT_DOUBLE_EQ(boss->hitPower, 5.0);
    EXPECT_DOUBLE_EQ(boss->backupDistance, 150.0 * r());
    EXPECT_EQ(runtime.selectors(), (std::vector<std::string>{"mountain_boss_on", "mountain_boss_run"}));
    EXPECT_DOUBLE_EQ(runtime.camera().shakeDuration, 1.5);
    const auto bars = world.addedOf<BossHealthBar>();
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0], boss->healthbar);
    EXPECT_DOUBLE_EQ(bars[0]->value, 1.0);
    EXPECT_TRUE(boss->b2d);
}

TEST_F(WoodBossEnemyTest, RamsTheTowerReboundsBacksPastTheLineAndRamsAgain) {
    auto boss = spawn();
    const double minX = world.getTowerLimits()->minX;
    ASSERT_TRUE(runUntil(*boss, &WoodBossEnemy::awayBuilding));
    ASSERT_EQ(world.hits.size(), 1u);
    EXPECT_EQ(world.hits[0].room, world.root.get());
    EXPECT_DOUBLE_EQ(world.hits[0].damage, 5.0);
    EXPECT_LE(boss->pos.x + boss->w, minX); // pushed out of the room
    EXPECT_LT(boss->velocity.x, 0.0);       // and thrown back
    EXPECT_DOUBLE_EQ(boss->acceleration.x, -boss->x_speed);
    // One run message came with the entry and one with the rebound. The turn back to the tower
    // below adds the third.
    EXPECT_EQ(runs(), 2);

    ASSERT_TRUE(runUntil(*boss, &WoodBossEnemy::toBuilding));
    // The line is measured with the left edge: it turns once that edge is 150 design units beyond
    // the tower's left side.
    EXPECT_LT(boss->pos.x, minX - boss->backupDistance);
    EXPECT_DOUBLE_EQ(boss->acceleration.x, boss->x_speed);
    EXPECT_EQ(runs(), 3);
    EXPECT_EQ(world.hits.size(), 1u);

    ASSERT_TRUE(runUntil(*boss, &WoodBossEnemy::awayBuilding));
    EXPECT_EQ(world.hits.size(), 2u);
    EXPECT_DOUBLE_EQ(boss->center().y, world.root->center().y); // no gravity: it keeps its height
}

TEST_F(WoodBossEnemyTest, EveryRoomMetInTheStrikeFrameTakesOneHit) {
    auto boss = spawn();
    // A room one pixel further out than the root, beside it: a fast strike runs into both in one frame, the
    // root first (it comes first in the list), and a dead room in the way takes nothing.
    const Object& root = *world.root;
    // The outer room fills the last pixel before the root. The dead one starts half a pixel
    // further out, so the boss would meet it first if it counted.
    auto outer = std::make_shared<Object>(root.pos.x - 1.0, boss->pos.y, 1.0, boss->h);
    auto dead = std::make_shared<Object>(root.pos.x - 1.5, boss->pos.y, 1.0, boss->h);
    dead->alive = false;
    world.rooms().add(outer);
    world.rooms().add(dead);
    boss->pos.x = root.pos.x - 2.0 - boss->w;
    // Six pixels in one frame take its right edge from 2 before the root to 4 inside it. Pushed
    // back to the root's edge, it still overlaps the outer room, so that one is hit too and sets
    // the final position one pixel further left.
    boss->velocity.x = 6.0 / kStep;
    frames(*boss, 1);
    EXPECT_EQ(boss->aiState, &WoodBossEnemy::awayBuilding);
    ASSERT_EQ(world.hits.size(), 2u);
    EXPECT_EQ(world.hits[0].room, world.root.get());
    EXPECT_EQ(world.hits[1].room, outer.get());
    EXPECT_DOUBLE_EQ(boss->pos.x + boss->w, outer->pos.x);
}

TEST_F(WoodBossEnemyTest, AFreezeDoesNotStopItButIsCountedDown) {
    auto frozen = spawn();
    auto free = spawn();
    frozen->hit(10, "freeze");
    frames(*frozen, 30);
    frames(*free, 30);
    // A twin that was never frozen gives the expected path, so no speeds have to be written down
    // here.
    EXPECT_EQ(frozen->pos, free->pos);
    EXPECT_EQ(frozen->velocity, free->velocity);
    for (int i = 0; i < 10; ++i) {
        frozen->sync();
    }
    EXPECT_FALSE(frozen->isFrozen());
}

TEST_F(WoodBossEnemyTest, AKilledBossShattersAndFadesWhileItMovesOnWithoutStriking) {
    auto boss = spawn();
    // Half of the 130 health, so the bar shows 0.5 and the second such hit brings it to exactly
    // zero.
    boss->hit(65);
    EXPECT_DOUBLE_EQ(boss->healthbar->value, 0.5);
    // Drops the entry messages, so that only the death is listed below and the run count starts
    // again from zero.
    runtime.pd->clearMessages();
    boss->hit(65);
    EXPECT_FALSE(boss->alive);
    EXPECT_EQ(world.kills, 1);
    EXPECT_EQ(runtime.selectors(), (std::vector<std::string>{"mountain_boss_kill"}));
    EXPECT_TRUE(boss->killb2d);
    EXPECT_TRUE(boss->mainSvg->isExploding());
    EXPECT_TRUE(boss->saw->svg->isExploding());
    boss->kill(true);
    EXPECT_EQ(runtime.sent("mountain_boss_kill").size(), 1u); // dies once

    // Still running: it reaches the tower and rebounds, but the room takes nothing.
    const double spin = boss->saw->rot;
    // Death does not stop the states: the rebound still happens and sends its run message, the
    // only one counted below.
    ASSERT_TRUE(runUntil(*boss, &WoodBossEnemy::awayBuilding));
    EXPECT_TRUE(world.hits.empty());
    EXPECT_LT(boss->velocity.x, 0.0);
    EXPECT_GT(boss->saw->rot, spin);
    EXPECT_EQ(runs(), 1);

    // 3.5 s after the death it is gone.
    while (runtime.runtime.quibG->last_t < 3.4) {
        frames(*boss, 1);
    }
    EXPECT_TRUE(boss->exists);
    EXPECT_LT(boss->tint->a, 255.0);
    // 13 frames are about 0.2 seconds, which takes the clock from 3.4 past the end at 3.5.
    frames(*boss, 13);
    EXPECT_FALSE(boss->exists);
}

TEST_F(WoodBossEnemyTest, TheFadeOfADeadBossNeverReachesALevelThatWasLeft) {
    auto level = std::make_unique<test::FakeWorld>();
    auto boss = spawn(*level);
    boss->kill(true);
    const std::weak_ptr<WoodBossEnemy> gone = boss;
    // With this pointer and the level gone nothing may own the boss any more, so the fade must not
    // hold it. If it did, the weak pointer would stay valid.
    boss.reset();
    level.reset();
    EXPECT_TRUE(gone.expired());
    // Five seconds outlast the 3.5 second fade, so its steps and its end both come up after the
    // boss is gone.
    for (int i = 0; i < 5 * 64; ++i) {
        runtime.frame(kStep);
    }
    EXPECT_TRUE(runtime.runtime.tweener->runningTweens().empty());
}

TEST_F(WoodBossEnemyTest, WithNoLivingRoomItPlacesAndBacksOffByTheLastTowerThatHadOne) {
    auto boss = spawn();
    // Read while the root still lives: once it is dead the limits are empty and the boss has to
    // rely on those it remembers.
    const double minX = world.getTowerLimits()->minX;
    world.root->alive = false;
    ASSERT_FALSE(world.getTowerLimits());
    auto late = spawn();
    EXPECT_DOUBLE_EQ(late->pos.x, boss->pos.x);
    boss->aiState = &WoodBossEnemy::awayBuilding;
    // One pixel short of the line it keeps backing off. Two pixels further left it is one past the
    // line and turns.
    boss->pos.x = minX - boss->backupDistance + 1.0;
    boss->update();
    EXPECT_EQ(boss->aiState, &WoodBossEnemy::awayBuilding);
    boss->pos.x -= 2.0;
    boss->update();
    EXPECT_EQ(boss->aiState, &WoodBossEnemy::toBuilding);
}

TEST_F(WoodBossEnemyTest, TheTiltFollowsTheSpeedWithinAQuarterTurnAndTheSawStaysOnTheArm) {
    auto boss = spawn();
    const double quarter = std::numbers::pi / 4.0;
    // The tilt is 0.002 × r_scale for each pixel per second, so a speed of 100 gives 0.2 at a
    // scale of 1. It stops at pi / 4 on both sides, which the huge speeds reach.
    const std::vector<std::pair<double, double>> cases{
        {0.0, 0.0}, {100.0, 0.2 * r()}, {-100.0, -0.2 * r()}, {1e6, quarter}, {-1e6, -quarter}};
    for (const auto& [speed, tilt] : cases) {
        boss->velocity.x = speed;
        EXPECT_NEAR(boss->tilt(), tilt, 1e-12) << speed;
        boss->draw();
        // The arm's end of the body art (218, 110) is where the saw's centre is drawn.
        const Point arm = boss->mainSvg->transform().apply({218.0, 110.0});
        // The body's transform gives a place relative to the boss, while the saw has a position in
        // the world, so the boss's position is added first.
        EXPECT_NEAR(boss->pos.x + arm.x, boss->saw->pos.x, 1e-9) << speed;
        EXPECT_NEAR(boss->pos.y + arm.y, boss->saw->pos.y, 1e-9) << speed;
    }
    // Once dead the body keeps the tilt it had.
    boss->velocity.x = 1e6;
    boss->draw();
    const Affine held = boss->mainSvg->transform();
    boss->kill(true);
    // A living boss would swing over to the opposite tilt at this speed, so an unchanged transform
    // shows that the angle is held.
    boss->velocity.x = -1e6;
    boss->draw();
    EXPECT_EQ(boss->mainSvg->transform(), held);
}

// In its own level, on the real play screen: with nothing built, two rams bring the hotel down.
TEST(WoodBossLevel, WithNothingBuiltTheSawBossRamsTheHotelDown) {
    test::LevelRun run("3_5");
    ASSERT_TRUE(run.play());
    const auto play = run.play();
    play->waveController->startWaves();
    std::shared_ptr<WoodBossEnemy> boss;
    // Ends when the hotel falls or at the frame limit. The checks after the loop tell the two
    // apart.
    while (play->rootRoom->alive && run.core->frame() < test::LevelRun::kMaxFrames) {
        run.frame(false);
        for (const auto& member : play->enemies->members) {
            // Keeps the first boss found. Owning it here lets the test look at it after the loop,
            // whatever happens to the group.
            boss = boss ? boss : std::dynamic_pointer_cast<WoodBossEnemy>(member);
        }
    }
    ASSERT_TRUE(boss);
    EXPECT_TRUE(boss->alive);
    EXPECT_FALSE(play->rootRoom->alive);
    EXPECT_LT(run.seconds(), 20.0);
    int bars = 0;
    for (const auto& member : play->members) {
        bars += std::dynamic_pointer_cast<BossHealthBar>(member) != nullptr;
    }
    EXPECT_EQ(bars, 1);
}

} // namespace
} // namespace zm
