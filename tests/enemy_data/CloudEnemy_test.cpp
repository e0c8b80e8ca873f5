/*
 * Exercises the hovering shooters and their projectiles against a fake world whose time is moved
 * by hand. Two clocks run apart: each sync() is one beat, counted toward the shot and the upward
 * kick, while frames() passes the seconds that the wind-up and the motion use. A test of a shot
 * therefore calls beatsToShot() to start the attack, then frames() to let the projectile leave,
 * and finds it through shots() in world.bulletGroup. Other tests build projectiles by class name
 * and pass them collisions directly. The last one runs the whole path in a real level, with
 * physics deciding the contacts.
 */
#include "enemy_data/CloudEnemy.hpp"

#include "enemy_data/EnemyFixture.hpp"
#include "enemy_data/EnemyRegistry.hpp"
#include "enemy_data/LightningEnemy.hpp"
#include "objects/Bullet.hpp"
#include "objects/Effects.hpp"
#include "objects/ParticleHandler.hpp"
#include "room_types/DefenceFixture.hpp"
#include "room_types/RoomRoot.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace zm {
namespace {

// A power of two, so sums of steps are exact in a double and a count of frames converts to seconds
// without drift: 24 steps are exactly 0.375 s.
constexpr double kStep = 1.0 / 64.0;

class CloudEnemyTest : public ::testing::Test {
protected:
    // Declared before world, so it is constructed first and destroyed last.
    test::EnemyRuntime runtime;
    test::FakeWorld world;

    // Goes through the registry as the game does, then casts. EXPECT_TRUE records a wrong or
    // unknown class but does not stop the test, so the caller still receives the null pointer.
    std::shared_ptr<CloudEnemy> spawn(std::string_view className = "CloudEnemy") {
        auto enemy = std::dynamic_pointer_cast<CloudEnemy>(EnemyRegistry::standard().create(className, 0, 300, world));
        EXPECT_TRUE(enemy) << className;
        return enemy;
    }
    /// A shooter held still in the air, well away from the rooms and the ground.
    std::shared_ptr<CloudEnemy> hovering() {
        auto cloud = spawn();
        cloud->pos = {20.0, 100.0};
        cloud->acceleration = {0.0, 0.0};
        return cloud;
    }
    // Moves the clock before the enemy, so each update sees the new time. No sync() is called
    // here, so any number of frames leaves the beat counters alone.
    void frames(CloudEnemy& enemy, int n) {
        for (int i = 0; i < n; ++i) {
            runtime.frame(kStep);
            enemy.update();
        }
    }
    /// Beats until the shooter fires (its attack starts and the counter is reset); -1 when none comes within limit.
    static int beatsToShot(CloudEnemy& enemy, int limit = 100) {
        // A shot shows as a counter that was 0 before the beat and is back at shootRate after it.
        // With a rate of 19, beats 1 to 19 bring the counter from 19 to 0 and beat 20 fires, so
        // the result is 20.
        for (int beat = 1; beat <= limit; ++beat) {
            const int before = enemy.shootCount;
            enemy.sync();
            if (before == 0 && enemy.shootCount == enemy.shootRate) {
                EXPECT_EQ(enemy.currentAnimation, &enemy.shootAnimation);
                return beat;
            }
        }
        return -1;
    }
    std::vector<std::shared_ptr<LightningEnemy>> shots() const {
        std::vector<std::shared_ptr<LightningEnemy>> out;
        for (const auto& node : world.bulletGroup.members) {
            // Dead projectiles may still be members of the group, so they are filtered out here.
            if (auto shot = std::dynamic_pointer_cast<LightningEnemy>(node); shot && shot->alive) {
                out.push_back(shot);
            }
        }
        return out;
    }
    // Sizes and speeds are expected as multiples of this scale, which keeps the checks valid at
    // whatever screen size the runtime sets up.
    double r() const { return runtime.runtime.screen.r_scale; }
};

TEST_F(CloudEnemyTest, EachClassReadsItsKeysAndThrowsItsOwnShot) {
    struct Case {
        const char* name;
        double health;
        int shootRate;
        double shootTime;
        const char* shot;
        Tint tint;
    };
    const Tint white{};
    const std::vector<Case> cases{
        {"CloudEnemy", 6, 19, 0.369, "LightningEnemy", white},
        {"CloudAngryEnemy", 10, 10, 0.369, "LightningEnemy", white},
        {"FlyEnemy", 6, 17, 0.615, "PollenEnemy", white},
        {"FlyZombieEnemy", 6, 19, 0.615, "PollenEnemy", {100, 255, 100, 255}}, // no keys of its own
        {"BeeAngryEnemy", 9, 12, 0.615, "BeePollenEnemy", {255, 100, 100, 255}},
        {"BeeZombieEnemy", 18, 15, 0.615, "BeePollenEnemy", {100, 255, 100, 255}},
        {"UfoEnemy", 2, 20, 0.615, "UfoBallEnemy", white},
    };
    for (const Case& c : cases) {
        auto enemy = spawn(c.name);
        EXPECT_DOUBLE_EQ(enemy->health, c.health) << c.name;
        EXPECT_EQ(enemy->shootRate, c.shootRate) << c.name;
        // The counter starts full, not at zero, so a new shooter waits its whole rate before the
        // first shot.
        EXPECT_EQ(enemy->shootCount, c.shootRate) << c.name;
        EXPECT_DOUBLE_EQ(enemy->shootTime, c.shootTime) << c.name;
        EXPECT_EQ(enemy->shootEnemy, c.shot) << c.name;
        EXPECT_EQ(*enemy->tint, c.tint) << c.name;
        EXPECT_DOUBLE_EQ(enemy->w, 50.0 * r()) << c.name;
        // dirChange varies from one shooter to the next, so its rule is checked in place of a
        // value: an even number from 4 to 16.
        EXPECT_EQ(enemy->dirChange % 2, 0) << c.name;
        EXPECT_GE(enemy->dirChange, 4) << c.name;
        EXPECT_LE(enemy->dirChange, 16) << c.name;
        EXPECT_TRUE(enemy->b2d) << c.name;
    }
    // Covers the complete list of classes, beyond the rows above: each one must be both creatable
    // by the registry and found by findEnemyClass().
    for (const CloudOptions& options : cloudClasses()) {
        EXPECT_TRUE(EnemyRegistry::standard().has(options.className)) << options.className;
        EXPECT_TRUE(findEnemyClass(options.className)) << options.className;
    }
}

TEST_F(CloudEnemyTest, AShooterHoversBesideTheTowerOnEitherSide) {
    const TowerLimits box = *world.getTowerLimits();
    int lefts = 0;
    // The side is picked at random, so many shooters are needed to see both. Were the sides
    // equally likely, 40 in a row on one side would have a chance of 2 to the power -39.
    for (int i = 0; i < 40; ++i) {
        auto cloud = spawn("BeeEnemy");
        const bool left = cloud->pos.x < box.minX;
        // Both distances run to pos.x, the shooter's left edge. On the left its width therefore
        // lies inside the distance: at d = 100 the free gap is 100 minus w.
        const double d = left ? box.minX - cloud->pos.x : cloud->pos.x - box.maxX;
        EXPECT_GE(d, 100.0);
        EXPECT_LE(d, 200.0);
        EXPECT_EQ(d, std::floor(d));
        EXPECT_EQ(cloud->flip, left ? 0 : 1);
        EXPECT_GE(cloud->pos.y, box.minY);
        EXPECT_LE(cloud->pos.y, box.maxY);
        lefts += left ? 1 : 0;
    }
    EXPECT_GT(lefts, 0);
    EXPECT_LT(lefts, 40);
}

TEST_F(CloudEnemyTest, TheFirstShotComesOnBeatShootRatePlusOneAndLeavesAfterTheWindUp) {
    auto cloud = hovering(); // shoot rate 19
    EXPECT_EQ(beatsToShot(*cloud), 20);
    EXPECT_TRUE(shots().empty());
    // Drops what was sent up to here, so the list compared below holds just the launch.
    runtime.pd->clearMessages();
    frames(*cloud, 23); // 0.359 s of the 0.369 s wind-up
    EXPECT_TRUE(shots().empty());
    // The 24th frame brings the time to 0.375 s, the first step past the 0.369 s delay.
    frames(*cloud, 1);
    ASSERT_EQ(shots().size(), 1u);
    EXPECT_EQ(runtime.selectors(), (std::vector<std::string>{"lightning_shoot"}));

    // From the top-left corner toward the root room, twice as fast sideways as a plain aim.
    const LightningEnemy& bolt = *shots().front();
    // Rebuilds the aim from the bolt's centre at launch. The unit vector points from the root room
    // to the bolt, hence the minus signs below. An aim of (-0.6, -0.8) gives a velocity of (96,
    // 64) times the scale, down and to the right.
    Vec2 aim(cloud->pos.x + bolt.w / 2.0, cloud->pos.y + bolt.h / 2.0);
    aim.sub(world.root->center()).normalize();
    EXPECT_NEAR(bolt.velocity.x, -160.0 * r() * aim.x, 1e-9);
    EXPECT_NEAR(bolt.velocity.y, -80.0 * r() * aim.y, 1e-9);
    EXPECT_GT(bolt.velocity.x, 0.0);
    EXPECT_EQ(bolt.pos, cloud->pos);
    EXPECT_DOUBLE_EQ(bolt.acceleration.y, 40.0 * r());
    EXPECT_EQ(*bolt.tint, (Tint{0, 0, 0, 255}));

    // The attack runs its nine frames, then the idle loop is back; the next shot comes 20 beats later.
    frames(*cloud, 1);
    EXPECT_EQ(cloud->currentAnimation, &cloud->idleAnimation);
    // The counter went back to 19 when the attack began, and the frames since then passed no
    // beats, so the full 20 are still to come.
    EXPECT_EQ(beatsToShot(*cloud), 20);
}

TEST_F(CloudEnemyTest, FrozenBeatsCountNeitherTowardTheShotNorTheKick) {
    auto cloud = hovering();
    // For a freeze the number is a length in beats, not damage. The five sync() calls below use it
    // up exactly, so the next beat is the first to count.
    cloud->hit(5, "freeze");
    for (int i = 0; i < 5; ++i) {
        cloud->sync();
    }
    EXPECT_EQ(cloud->moveCount, 0);
    EXPECT_EQ(cloud->shootCount, 19);
    EXPECT_EQ(beatsToShot(*cloud), 20);
    // moveCount keeps running instead of restarting at each kick: 20 is already beyond the largest
    // dirChange of 16.
    EXPECT_EQ(cloud->moveCount, 20);
}

TEST_F(CloudEnemyTest, AShooterFrozenDuringItsWindUpLaunchesWithTheDelayLeftOnceThawed) {
    auto cloud = hovering();
    ASSERT_EQ(beatsToShot(*cloud), 20);
    // Twelve frames use 0.1875 s of the 0.369 s wind-up before the freeze.
    frames(*cloud, 12);
    const Vec2 held = cloud->pos;
    const auto frame = cloud->sprite;
    cloud->hit(2, "freeze");
    // Over three seconds pass, far more than the delay, yet the freeze holds the launch, the
    // position and the sprite. Time alone does not thaw the shooter; the two beats below do.
    frames(*cloud, 200);
    EXPECT_TRUE(shots().empty());
    EXPECT_EQ(cloud->pos, held);
    EXPECT_EQ(cloud->sprite, frame);
    cloud->sync();
    cloud->sync();
    // With the 12 frames before the freeze this makes 23, or 0.359 s, still short of the delay.
    // The next frame is the 24th and launches.
    frames(*cloud, 11);
    EXPECT_TRUE(shots().empty());
    frames(*cloud, 1);
    EXPECT_EQ(shots().size(), 1u);
}

TEST_F(CloudEnemyTest, AShooterKilledDuringItsWindUpNeverLaunchesAndGoesAtOnce) {
    auto cloud = hovering(); // health 6
    ASSERT_EQ(beatsToShot(*cloud), 20);
    runtime.pd->clearMessages();
    cloud->hit(6);
    // Unlike an enemy that fades out, it stops existing in the same call that kills it, and its
    // body is marked for removal.
    EXPECT_FALSE(cloud->alive);
    EXPECT_FALSE(cloud->exists);
    EXPECT_TRUE(cloud->killb2d);
    EXPECT_EQ(world.kills, 1);
    EXPECT_EQ(runtime.selectors(), (std::vector<std::string>{"cloud_kill"}));
    EXPECT_EQ(world.addedOf<ParticleHandler>().size(), 1u);
    // Almost a second, well past the moment the pending launch would have come.
    frames(*cloud, 60);
    EXPECT_TRUE(shots().empty());
    // A hit on a dead shooter must not count a second kill.
    cloud->hit(6);
    EXPECT_EQ(world.kills, 1);
}

TEST_F(CloudEnemyTest, TheKickComesEveryDirChangeBeatsWhileBelowTheTowersTop) {
    auto cloud = hovering();
    const double top = world.getTowerLimits()->minY;
    cloud->pos.y = top + 10.0;
    // Two full periods show that the kick repeats. With a dirChange of 4 it comes on beats 4 and
    // 8. No frames run, so the height stays where it was set.
    for (int beat = 1; beat <= 2 * cloud->dirChange; ++beat) {
        // Set again before each beat, so that a kick (-40, upward) cannot be confused with one
        // left over from an earlier beat.
        cloud->velocity.y = 5.0;
        cloud->sync();
        EXPECT_DOUBLE_EQ(cloud->velocity.y, beat % cloud->dirChange == 0 ? -40.0 : 5.0) << beat;
    }
    cloud->pos.y = top - 10.0; // above the top: no kick
    // One whole period has to contain a kick beat, so a missing kick can be due to the height
    // alone.
    for (int beat = 0; beat < cloud->dirChange; ++beat) {
        cloud->velocity.y = 5.0;
        cloud->sync();
    }
    EXPECT_DOUBLE_EQ(cloud->velocity.y, 5.0);
}

TEST_F(CloudEnemyTest, AShooterOverlappingARoomOrTheGroundIsPutOnTopOfItWithItsFallReversed) {
    auto cloud = spawn();
    const Object& root = *world.root;
    // Straddles the root room's left edge with half its width and sits 10 units below the room's
    // top, so the two overlap.
    cloud->pos = {root.pos.x - cloud->w / 2.0, root.pos.y + 10.0};
    cloud->velocity.y = 30.0;
    frames(*cloud, 1);
    EXPECT_DOUBLE_EQ(cloud->pos.y, root.pos.y - cloud->h);
    // The fall of 30 is turned upward. It is checked as a bound because this shooter keeps its own
    // acceleration, which can alter the speed within the frame.
    EXPECT_LT(cloud->velocity.y, -29.0);

    // A frozen shooter is not moved even when it overlaps.
    cloud->pos.y = root.pos.y + 10.0;
    cloud->hit(1, "freeze");
    frames(*cloud, 1);
    EXPECT_DOUBLE_EQ(cloud->pos.y, root.pos.y + 10.0);

    auto low = spawn();
    // At x = 20 it is clear of the rooms, so the ground it is sunk 5 units into is what pushes it
    // up.
    low->pos = {20.0, world.ground->pos.y - low->h + 5.0};
    low->velocity.y = 12.0;
    frames(*low, 1);
    EXPECT_DOUBLE_EQ(low->pos.y, world.ground->pos.y - low->h);
    EXPECT_LT(low->velocity.y, 0.0);
}

TEST_F(CloudEnemyTest, ADeadShooterDrawsNothing) {
    auto cloud = hovering();
    frames(*cloud, 1);
    auto& sheet = *runtime.runtime.sheets["enemies"];
    // Emptied before each draw, so the tile count belongs to that one call.
    sheet.clear();
    cloud->draw();
    EXPECT_EQ(sheet.tileCount(), 1);
    cloud->kill(false);
    sheet.clear();
    cloud->draw();
    EXPECT_EQ(sheet.tileCount(), 0);
}

// Adds nothing to the fixture; it gives the projectile tests a suite name of their own.
class LightningEnemyTest : public CloudEnemyTest {};

TEST_F(LightningEnemyTest, AShotStrikesOnlyTheFirstRoomItTouches) {
    auto second = std::make_shared<Object>(0, 0, 10, 10);
    world.roomGroup.add(second);
    auto bolt = makeProjectileNamed("PollenEnemy", 100, 100, world);
    ASSERT_TRUE(bolt);
    EXPECT_TRUE(bolt->b2d);
    EXPECT_EQ(*bolt->tint, (Tint{152, 120, 85, 255}));
    Object stranger(0, 0, 10, 10);
    // An object that is not among the world's rooms, and a null one, must leave the bolt alive and
    // cause no hit.
    bolt->handleCollision(&stranger);
    bolt->handleCollision(nullptr);
    EXPECT_TRUE(bolt->alive);
    bolt->handleCollision(world.root.get());
    // Physics can report two contacts in one step. The first has already killed the bolt, so this
    // one must do nothing, which the single hit below confirms.
    bolt->handleCollision(second.get());
    ASSERT_EQ(world.hits.size(), 1u);
    EXPECT_EQ(world.hits[0].room, world.root.get());
    EXPECT_DOUBLE_EQ(world.hits[0].damage, 1.0);
    EXPECT_EQ(runtime.selectors(), (std::vector<std::string>{"lightning_hit"}));
    EXPECT_FALSE(bolt->exists);
    EXPECT_TRUE(bolt->killb2d);
}

TEST_F(LightningEnemyTest, AShotFallsAlongItsHeadingAndDiesOnTheGroundHurtingNoRoom) {
    auto bolt = makeProjectileNamed("LightningEnemy", 100, 100, world);
    // The push is purely sideways, so the bolt comes down through its own acceleration and its
    // heading turns from level to downward.
    bolt->velocity = {50.0, 0.0};
    const double ground = world.ground->pos.y;
    int n = 0;
    // The cap of 2000 frames, about 31 s, ends the loop if the bolt never lands.
    while (bolt->alive && n++ < 2000) {
        runtime.frame(kStep);
        bolt->update();
        if (bolt->alive) {
            EXPECT_NEAR(bolt->rot, std::atan2(bolt->velocity.y, bolt->velocity.x), 1e-12);
        }
    }
    EXPECT_FALSE(bolt->alive);
    EXPECT_GE(bolt->pos.y + bolt->h, ground);
    // Contact is noticed after the move, so the bolt may sink by up to one step of its speed, with
    // one unit to spare: at 200 per second that is 3.125 + 1.
    EXPECT_LT(bolt->pos.y + bolt->h, ground + bolt->velocity.y * kStep + 1.0);
    EXPECT_TRUE(world.hits.empty());
    EXPECT_TRUE(runtime.selectors().empty());
}

TEST_F(LightningEnemyTest, ABombStrikesForTwoAndExplodesOnARoomAndOnTheGround) {
    auto bomb = std::dynamic_pointer_cast<BombDropEnemy>(makeProjectileNamed("BombDropEnemy", 100, 100, world));
    ASSERT_TRUE(bomb);
    EXPECT_DOUBLE_EQ(bomb->damageAmount, 2.0);
    EXPECT_GE(bomb->rotSpeed, -5.0);
    EXPECT_LE(bomb->rotSpeed, 5.0);
    const double start = bomb->brot;
    runtime.frame(kStep);
    bomb->update();
    // One step turns the bomb by rotSpeed / 64 from its starting angle, at most about 0.078 either
    // way. brot carries the angle from frame to frame, so both must agree afterwards.
    EXPECT_NEAR(bomb->rot, start + kStep * bomb->rotSpeed, 1e-12);
    EXPECT_DOUBLE_EQ(bomb->brot, bomb->rot);
    bomb->handleCollision(world.root.get());
    EXPECT_EQ(runtime.selectors(), (std::vector<std::string>{"lightning_hit", "bomber_bomb"}));
    ASSERT_EQ(world.hits.size(), 1u);
    EXPECT_DOUBLE_EQ(world.hits[0].damage, 2.0);
    auto explosions = world.addedOf<Explosion>();
    ASSERT_EQ(explosions.size(), 1u);
    EXPECT_DOUBLE_EQ(explosions[0]->max, 0.7);

    // Its top edge is already at ground level, so a single update is enough to set it off.
    auto low = makeProjectileNamed("BombDropEnemy", 100, world.ground->pos.y, world);
    runtime.pd->clearMessages();
    runtime.frame(kStep);
    low->update();
    EXPECT_FALSE(low->alive);
    EXPECT_EQ(runtime.selectors(), (std::vector<std::string>{"bomber_bomb"}));
    // Counts both bombs, one explosion each. The hits stay at one, because the ground blast hurts
    // no room.
    EXPECT_EQ(world.addedOf<Explosion>().size(), 2u);
    EXPECT_EQ(world.hits.size(), 1u);
}

TEST_F(LightningEnemyTest, AnUnknownShotClassThrowsNothing) {
    EXPECT_FALSE(makeProjectileNamed("SnowballEnemy", 0, 0, world));
    auto cloud = hovering();
    cloud->shootEnemy = "SnowballEnemy";
    // The class name does not matter until the launch, so the shooter still counts and attacks on
    // the usual beat.
    ASSERT_EQ(beatsToShot(*cloud), 20);
    frames(*cloud, 30);
    // Looks at the raw group instead of shots(), so that a projectile of any type would be
    // noticed.
    EXPECT_TRUE(world.bulletGroup.members.empty());
}

TEST(CloudEnemyInALevel, ItsBoltFliesPastPlayerBulletsAndStrikesTheHotelThroughThePhysicsWorld) {
    test::DefenceFixture play;
    auto& registry = EnemyRegistry::standard();
    auto cloud = std::dynamic_pointer_cast<CloudEnemy>(registry.create("CloudEnemy", 0, 0, *play.state->enemyWorld));
    ASSERT_TRUE(cloud);
    play.state->enemies->addRecycle(cloud);
    const double health = play.state->rootRoom->health;
    // An empty counter makes the very next beat fire, without 19 beats of waiting.
    cloud->shootCount = 0;
    cloud->sync();
    play.frames(30); // past the wind-up
    ASSERT_EQ(play.state->enemyBullets->countLiving(), 1);
    auto bolt = std::dynamic_pointer_cast<LightningEnemy>(play.state->enemyBullets->members.front());
    ASSERT_TRUE(bolt);

    cloud->pos.y -= 5000.0; // out of the bullet's way: it hits enemies only
    // Placed right on the bolt with a body in the same physics world, so the two meet in the next
    // frame. Both must survive it.
    auto bullet = std::make_shared<Bullet>(bolt->pos.x, bolt->pos.y);
    bullet->makeBody(play.state->box2d);
    play.state->bullets->addRecycle(bullet);
    play.frame();
    EXPECT_TRUE(bullet->alive);
    EXPECT_TRUE(bolt->alive);

    // The cap lets the test fail instead of hanging if the bolt never reaches anything.
    for (int i = 0; i < 600 && bolt->alive; ++i) {
        play.frame();
    }
    EXPECT_FALSE(bolt->alive);
    EXPECT_DOUBLE_EQ(play.state->rootRoom->health, health - 1.0);
    EXPECT_EQ(play.sent("lightning_hit").size(), 1u);
}

} // namespace
} // namespace zm
