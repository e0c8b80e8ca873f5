/*
 * Drives walking enemies through a fake world with two separate clocks. Frames advance a fixed
 * time step and run the walker's update, which moves it; beats call sync, which counts down hits
 * and freezes without moving anything. A test can therefore let a walker run for many frames
 * without a hit, or make it hit while it stands still. Walkers come from the standard registry by
 * class name, so their tuning is checked along with their behaviour. Hits, kills and added objects
 * are read back from the world, and sent messages from the runtime.
 */
#include "enemy_data/KidEnemy.hpp"

#include "enemy_data/EnemyFixture.hpp"
#include "enemy_data/EnemyRegistry.hpp"
#include "engine/quibSprite.hpp"
#include "objects/Effects.hpp"
#include "objects/ParticleHandler.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace zm {
namespace {

// A power of two is exact in binary, so 64 steps add up to exactly one second with no rounding
// drift.
constexpr double kStep = 1.0 / 64.0;

class KidEnemyTest : public ::testing::Test {
protected:
    // Declared before the world so that it is destroyed after it: objects held by the world are
    // released while the runtime still exists.
    test::EnemyRuntime runtime;
    test::FakeWorld world;

    // The expectation only records a failure and the test goes on, so a class that is not a T
    // gives the caller a null pointer along with the class name in the message.
    template <class T = KidEnemy> std::shared_ptr<T> spawn(std::string_view className) {
        auto enemy = std::dynamic_pointer_cast<T>(EnemyRegistry::standard().create(className, 0, 300, world));
        EXPECT_TRUE(enemy) << className;
        return enemy;
    }
    /// A walker of that class with its top-left corner at (x, y), at rest.
    template <class T = KidEnemy> std::shared_ptr<T> spawnAt(std::string_view className, double x, double y) {
        auto enemy = spawn<T>(className);
        enemy->setPosition(x, y);
        // Equal last and current positions mean that the placement itself does not count as
        // movement in the next frame.
        enemy->last = enemy->pos;
        return enemy;
    }
    /// A room of side 60 × r_scale with its top-left corner at (x, y).
    std::shared_ptr<Object> addRoom(double x, double y) {
        const double side = 60.0 * r();
        auto room = std::make_shared<Object>(x, y, side, side);
        world.roomGroup.add(room);
        return room;
    }
    void frames(KidEnemy& enemy, int n) {
        for (int i = 0; i < n; ++i) {
            // The runtime steps first, so the update works with the time of the current frame.
            runtime.frame(kStep);
            enemy.update();
        }
    }
    /// Frames until the walker clings (at most max); true when it does.
    bool runUntilClinging(KidEnemy& enemy, int max = 1000) {
        // The walker holds its room weakly, so a destroyed room reads as not clinging. No frame
        // runs when it already clings.
        for (int i = 0; i < max && !enemy.hittingRoom.lock(); ++i) {
            frames(enemy, 1);
        }
        return enemy.hittingRoom.lock() != nullptr;
    }
    void beats(Enemy& enemy, int n) {
        for (int i = 0; i < n; ++i) {
            enemy.sync();
        }
    }
    double r() const { return runtime.runtime.screen.r_scale; }
    double ground() const { return world.groundLine(); }
};

TEST_F(KidEnemyTest, EveryWalkerClassDropsInBesideTheTowerWithItsOwnTuning) {
    struct Row {
        const char* name;
        double health, hitRate, hitPower, runRate;
        Tint tint;
    };
    const std::vector<Row> rows{
        {"KidEnemy", 2, 6, 0.5, 200, {}},
        {"KidAngryEnemy", 3, 4, 1, 200, {}},
        {"SwimmerEnemy", 3, 5, 1, 220, {}},
        {"MechanicEnemy", 4, 5, 1, 180, {200, 200, 255, 255}},
        {"MechanicAngryEnemy", 5, 4, 1.5, 200, {255, 150, 150, 255}},
        {"MechanicZombieEnemy", 6, 6, 2, 140, {150, 255, 150, 255}}, // keys "mechanic_zombiehealth" and so on
        {"YetiEnemy", 8, 6, 2, 120, {}},
        {"YetiAngryEnemy", 12, 5, 3, 150, {255, 100, 100, 255}},
        {"AlienEnemy", 4, 5, 4, 200, {}},
    };
    // Ties the table to the list of classes: a walker class added without a row here stops the
    // test.
    ASSERT_EQ(rows.size(), kidClasses().size());
    const TowerLimits box = *world.getTowerLimits();
    for (const Row& row : rows) {
        // Spawns vary in side and distance, so each class is sampled several times and every
        // sample must lie within the limits.
        for (int i = 0; i < 8; ++i) {
            auto walker = spawn(row.name);
            EXPECT_EQ(dynamic_cast<AlienEnemy*>(walker.get()) != nullptr, std::string(row.name) == "AlienEnemy");
            // Half of 75 design units, rounded down to a whole pixel: at a scale of 1, 37.5
            // becomes 37.
            EXPECT_DOUBLE_EQ(walker->w, std::floor(75.0 * r() / 2.0));
            EXPECT_DOUBLE_EQ(walker->h, walker->w);
            EXPECT_DOUBLE_EQ(walker->pos.y, 0.0);
            // The walker may stand on either side of the tower. In both cases the gap is measured
            // from its left edge, without its width.
            const double distance = walker->pos.x < box.minX ? box.minX - walker->pos.x : walker->pos.x - box.maxX;
            EXPECT_GE(distance, 100.0 * r() - 1e-9) << row.name;
            EXPECT_LE(distance, 200.0 * r() + 1e-9) << row.name;
            // The remainder is taken to the nearest whole number, so 149.9999999 and 150.0000001
            // both give nearly 0. It shows that the distance is a whole number of design units.
            EXPECT_NEAR(std::remainder(distance / r(), 1.0), 0.0, 1e-9) << row.name;
            EXPECT_DOUBLE_EQ(walker->health, row.health) << row.name;
            EXPECT_DOUBLE_EQ(walker->hitRate, row.hitRate) << row.name;
            EXPECT_DOUBLE_EQ(walker->hit_power, row.hitPower) << row.name;
            // Speeds are halved like the size: a run rate of 200 gives 100 pixels at a scale of 1.
            EXPECT_DOUBLE_EQ(walker->x_speed, row.runRate * r() / 2.0) << row.name;
            EXPECT_DOUBLE_EQ(walker->acceleration.y, 1200.0 * r() / 2.0);
            EXPECT_DOUBLE_EQ(walker->tint->a, 0.0); // fades in
        }
        auto walker = spawn(row.name);
        // One long frame with no update of the walker: the fade to the class's own tint is carried
        // by the runtime alone.
        runtime.frame(1.5);
        EXPECT_EQ(*walker->tint, row.tint) << row.name;
    }
}

TEST_F(KidEnemyTest, AChildFallsRunsIntoTheNearestRoomAndHitsItEveryCycle) {
    const Object& root = *world.root;
    auto kid = spawnAt("KidEnemy", root.pos.x - 150.0 * r(), 0.0);
    while (!kid->touching.down) {
        frames(*kid, 1);
    }
    // Landing puts the walker one pixel above the ground line, not on it. Other height checks here
    // rely on that pixel.
    EXPECT_DOUBLE_EQ(kid->pos.y, ground() - kid->h - 1.0);
    EXPECT_DOUBLE_EQ(kid->velocity.y, 0.0);
    ASSERT_TRUE(runUntilClinging(*kid));
    EXPECT_EQ(kid->hittingRoom.lock().get(), world.root.get());
    EXPECT_TRUE(kid->showsHitAnimation());
    EXPECT_EQ(kid->flip, 0); // the room is on its right
    // Its right edge ends up on the room's left edge, so it neither overlaps the room nor leaves a
    // gap.
    EXPECT_NEAR(kid->pos.x + kid->w, root.pos.x, 1e-6);
    EXPECT_DOUBLE_EQ(kid->velocity.x, 0.0);
    const Vec2 held = kid->pos;
    // Clinging has to be stable: gravity and the run toward the room must not move it over the
    // next frames.
    frames(*kid, 30);
    EXPECT_EQ(kid->pos, held);
    EXPECT_EQ(kid->hittingRoom.lock().get(), world.root.get());

    // The cycle has run since the spawn: the first hit ends it, then one every six beats.
    beats(*kid, 5);
    // The rate is six beats and frames do not count, so after the fall and the run the count is
    // still full: five beats leave one to go, beat 6 hits and beat 12 hits again.
    EXPECT_TRUE(world.hits.empty());
    beats(*kid, 1);
    ASSERT_EQ(world.hits.size(), 1u);
    EXPECT_EQ(world.hits[0].room, world.root.get());
    EXPECT_DOUBLE_EQ(world.hits[0].damage, 0.5);
    EXPECT_EQ(runtime.sent("kid_hit_building").size(), 1u);
    const auto smash = world.addedOf<ParticleHandler>();
    ASSERT_EQ(smash.size(), 1u);
    EXPECT_EQ(smash[0]->pos, kid->pos);
    beats(*kid, 5);
    EXPECT_EQ(world.hits.size(), 1u);
    beats(*kid, 1);
    EXPECT_EQ(world.hits.size(), 2u);
}

TEST_F(KidEnemyTest, AChildThatLandsOnARoomClingsToItAndHitsItFromAbove) {
    auto room = addRoom(100.0, 300.0);
    auto kid = spawnAt("KidEnemy", 120.0, 0.0);
    ASSERT_TRUE(runUntilClinging(*kid));
    EXPECT_EQ(kid->hittingRoom.lock(), room);
    // Unlike a walker on the side of a room, this one both clings and stands, which later decides
    // whether it can run on at once.
    EXPECT_TRUE(kid->touching.down);
    EXPECT_NEAR(kid->pos.y + kid->h, room->pos.y, 1e-6);
    beats(*kid, 6);
    ASSERT_EQ(world.hits.size(), 1u);
    EXPECT_EQ(world.hits[0].room, room.get());
}

TEST_F(KidEnemyTest, WhenItsRoomDiesAStandingWalkerRunsOnAtOnceAndAHangingOneFallsFirst) {
    // Standing on a room: it lets go and runs for the nearest living room (the hotel) the next frame.
    auto roof = addRoom(100.0, 300.0);
    auto standing = spawnAt("KidEnemy", 120.0, 0.0);
    ASSERT_TRUE(runUntilClinging(*standing));
    // The group and this test still own the dead room, so the walker's weak pointer does not
    // expire. It has to look at the alive flag to let go.
    roof->alive = false;
    frames(*standing, 1);
    EXPECT_FALSE(standing->hittingRoom.lock());
    EXPECT_FALSE(standing->showsHitAnimation());
    // The dead room is closer but no longer counts in the search.
    EXPECT_EQ(standing->nearestRoom.lock(), world.root);
    EXPECT_GT(standing->acceleration.x, 0.0);

    // Hanging on the side of a raised room: it first falls, then runs once it stands.
    auto raised = addRoom(100.0, 200.0);
    // One pixel left of the room and level with its side, so that it meets the side and not the
    // top.
    auto hanging = spawnAt("KidEnemy", raised->pos.x - standing->w - 1.0, 220.0);
    // Gravity is switched off for the approach. At 200 pixels a second it covers about 3 pixels a
    // frame, enough to cross the gap before it could drop below the room.
    hanging->acceleration.y = 0.0;
    hanging->velocity.x = 200.0;
    ASSERT_TRUE(runUntilClinging(*hanging, 30));
    EXPECT_EQ(hanging->hittingRoom.lock(), raised);
    EXPECT_FALSE(hanging->touching.down);
    // Gravity must be back before the room dies, or the walker would hang in the air and never
    // reach the ground for the loop below.
    hanging->acceleration.y = hanging->y_speed;
    raised->alive = false;
    frames(*hanging, 1);
    EXPECT_FALSE(hanging->hittingRoom.lock());
    // No run while falling: the horizontal push waits until it stands.
    EXPECT_DOUBLE_EQ(hanging->acceleration.x, 0.0);
    EXPECT_GT(hanging->velocity.y, 0.0);
    while (!hanging->touching.down) {
        frames(*hanging, 1);
    }
    // The landing is found during one update and the run starts in the next, hence the extra
    // frame.
    frames(*hanging, 1);
    EXPECT_GT(hanging->acceleration.x, 0.0);
}

TEST_F(KidEnemyTest, AWalkerFrozenInMidAirHangsThereUntilTheFreezeEndsThenFallsOn) {
    auto kid = spawnAt("KidEnemy", 50.0, 0.0);
    frames(*kid, 5);
    // For a freeze the amount is a number of beats, not damage: 2 would otherwise kill this child,
    // which has a health of 2.
    kid->hit(2, "freeze");
    const Vec2 held = kid->pos;
    const Vec2 velocity = kid->velocity;
    const auto frame = kid->sprite;
    frames(*kid, 100);
    EXPECT_EQ(kid->pos, held);
    EXPECT_EQ(kid->sprite, frame);
    beats(*kid, 2); // frozen beats do not count the hitting cycle down
    // Both beats went to the freeze, so the count to the next hit is still full.
    EXPECT_DOUBLE_EQ(kid->nextHit, kid->hitRate);
    EXPECT_FALSE(kid->isFrozen());
    frames(*kid, 1);
    EXPECT_GT(kid->pos.y, held.y);
    // The fall resumes at the speed it had. Five frames at 600 × r_scale give about 47 × r_scale,
    // while a fall restarted from rest would have only about 9 after one frame.
    EXPECT_GT(kid->velocity.y, velocity.y);
}

TEST_F(KidEnemyTest, ChildrenJumpAtCloseRoomsOnSmallScreensAndRunIntoThemOnLargeOnes) {
    for (const double scale : {1.0, 2.5}) {
        // Set before the room and the child are made, since both take their sizes from it.
        runtime.runtime.screen.r_scale = scale;
        // Drops the hotel and the room of the previous round, so the new room is the only one to
        // run for.
        world.roomGroup.members.clear();
        auto room = addRoom(400.0, ground() - 60.0 * scale);
        auto kid = spawnAt("KidEnemy", 0.0, 0.0);
        kid->setPosition(room->pos.x - kid->w, ground() - kid->h);
        kid->last = kid->pos;
        frames(*kid, 1); // lands
        ASSERT_TRUE(kid->touching.down);
        frames(*kid, 1);
        // The jump distance is 100 real pixels at every scale, while rooms and walkers grow. Side
        // by side at a scale of 1 the centres are about 50 apart (30 + 18.5 across, 11.5 up), at
        // 2.5 more than 121 (75 + 46.5 across), so only the small screen gets a jump.
        const double distance = room->center().distance(kid->center());
        if (scale < 2.0) {
            EXPECT_LT(distance, 100.0);
            EXPECT_LT(kid->velocity.y, 0.0) << "a jump up at the room";
        } else {
            EXPECT_GT(distance, 100.0);
            EXPECT_DOUBLE_EQ(kid->acceleration.x, kid->x_speed);
            EXPECT_GE(kid->velocity.y, 0.0) << "no jump";
        }
    }
}

TEST_F(KidEnemyTest, AYetiRunsForTheHotelPastNearerRoomsAndClingsToAnyRoomInItsWay) {
    const Object& root = *world.root;
    auto nearer = addRoom(root.pos.x - 400.0 * r(), ground() - 60.0 * r());
    // Ten pixels to the right of the nearer room, with the hotel much further to the right, so the
    // two possible targets lie in opposite directions.
    auto yeti = spawnAt("YetiEnemy", nearer->pos.x + nearer->w + 10.0, 0.0);
    frames(*yeti, 1);
    EXPECT_EQ(yeti->flip, 0);
    EXPECT_GT(yeti->acceleration.x, 0.0); // toward the hotel, not the nearer room on its left
    // It heads for the hotel directly and does not fill in a nearest room.
    EXPECT_FALSE(yeti->nearestRoom.lock());

    auto inTheWay = addRoom(root.pos.x - 150.0 * r(), ground() - 60.0 * r());
    bool landed = false;
    for (int i = 0; i < 1000 && !yeti->hittingRoom.lock(); ++i) {
        frames(*yeti, 1);
        // The height check can only start after the first landing, because the walker is still
        // dropping in from above before that.
        landed = landed || yeti->touching.down;
        if (landed) {
            EXPECT_GE(yeti->pos.y, ground() - yeti->h - 1.0); // never jumps
        }
    }
    EXPECT_EQ(yeti->hittingRoom.lock(), inTheWay);
}

TEST_F(KidEnemyTest, AnAlienStopsWithinRangeAndZapsEverySixBeatsKeepingItsCountAcrossMoves) {
    const Vec2 c = world.root->center();
    const auto placeAt = [&](AlienEnemy& alien, double distance) {
        // Puts the two centres exactly the given distance apart at the same height, so the range
        // can be tested just outside and just inside 120 design units.
        alien.setPosition(c.x - distance - alien.w / 2.0, c.y - alien.h / 2.0);
        alien.last = alien.pos;
        // From rest, one frame moves it far less than the one design unit left to the limit, so
        // the frame itself cannot carry it across.
        alien.velocity = {};
    };
    auto alien = spawn<AlienEnemy>("AlienEnemy");
    placeAt(*alien, 121.0 * r());
    frames(*alien, 1);
    EXPECT_EQ(alien->aiMode, AlienEnemy::AiMode::TowardsBuilding);

    placeAt(*alien, 119.0 * r());
    frames(*alien, 1);
    EXPECT_EQ(alien->aiMode, AlienEnemy::AiMode::Shoot);
    EXPECT_TRUE(alien->showsHitAnimation());
    EXPECT_DOUBLE_EQ(alien->hangShift(), 0.0); // it hangs on nothing: its bolt leaves from its own picture
    EXPECT_EQ(alien->target.lock(), world.root);
    const Vec2 held = alien->pos;
    frames(*alien, 30);
    EXPECT_EQ(alien->pos, held); // stands still, even in the air

    beats(*alien, 5);
    EXPECT_TRUE(world.hits.empty());
    beats(*alien, 1);
    ASSERT_EQ(world.hits.size(), 1u);
    EXPECT_DOUBLE_EQ(world.hits[0].damage, 4.0);
    EXPECT_EQ(world.addedOf<AlienLightning>().size(), 1u);
    EXPECT_EQ(runtime.sent("alien_shoot").size(), 1u);

    // Three beats count in range, the ten outside do not, two more make five, and the last one is
    // the sixth that fires.
    beats(*alien, 3);
    placeAt(*alien, 130.0 * r());
    frames(*alien, 1);
    ASSERT_EQ(alien->aiMode, AlienEnemy::AiMode::TowardsBuilding);
    beats(*alien, 10); // no zaps while out of range, and the count waits
    EXPECT_EQ(world.hits.size(), 1u);
    placeAt(*alien, 100.0 * r());
    frames(*alien, 1);
    beats(*alien, 2);
    EXPECT_EQ(world.hits.size(), 1u);
    beats(*alien, 1);
    EXPECT_EQ(world.hits.size(), 2u);
}

TEST_F(KidEnemyTest, AnAlienWalksOnTheGroundTowardTheNearestRoomWithoutJumping) {
    auto alien = spawnAt<AlienEnemy>("AlienEnemy", world.root->pos.x + 400.0 * r(), 0.0);
    while (!alien->touching.down) {
        frames(*alien, 1);
    }
    frames(*alien, 1);
    EXPECT_EQ(alien->flip, 1);
    EXPECT_DOUBLE_EQ(alien->acceleration.x, -alien->x_speed);
    for (int i = 0; i < 1000 && alien->aiMode != AlienEnemy::AiMode::Shoot; ++i) {
        frames(*alien, 1);
        // Set one pixel above the ground on landing, it sinks back to it under gravity: standing every few frames.
        EXPECT_GE(alien->pos.y, ground() - alien->h - 1.0);
        // With the check above, this keeps it within the one pixel over the ground: a jump would
        // break the lower bound, sinking to the line the upper one.
        EXPECT_LT(alien->pos.y, ground() - alien->h);
    }
    EXPECT_EQ(alien->aiMode, AlienEnemy::AiMode::Shoot);
    EXPECT_LT(alien->center().distance(world.root->center()), 120.0 * r());
}

TEST_F(KidEnemyTest, AKilledWalkerIsGoneAtOnceAndLeavesADeathSpin) {
    for (const char* name : {"KidEnemy", "YetiEnemy", "AlienEnemy"}) {
        // Emptied for each walker, so the death spin and the kill message counted below are its
        // own. The kill count runs on and is compared with its earlier value.
        world.added.clear();
        runtime.pd->clearMessages();
        const int kills = world.kills;
        auto walker = spawn(name);
        frames(*walker, 2);
        // Leaves exactly 0.5 health, so the next hit brings it to zero: zero is already dead.
        walker->hit(walker->health - 0.5);
        EXPECT_TRUE(walker->alive);
        walker->hit(0.5);
        EXPECT_FALSE(walker->alive) << name;
        EXPECT_FALSE(walker->exists) << name;
        EXPECT_TRUE(walker->killb2d);
        EXPECT_EQ(world.kills, kills + 1);
        EXPECT_EQ(world.addedOf<DeathSpin>().size(), 1u) << name;
        EXPECT_EQ(runtime.selectors(), (std::vector<std::string>{"kid_kill"})) << name;
        walker->hit(5);
        EXPECT_EQ(world.kills, kills + 1); // dies once
    }
}

TEST_F(KidEnemyTest, TheTrimmedPictureIsMirroredWhenFacingLeftAndHangsOnTheRoomItHits) {
    auto kid = spawnAt("KidEnemy", 100.0, 100.0);
    auto sprite = std::make_shared<quibSprite>(1);
    // The full picture is 80 × 60 and the kept part 70 × 50 at (2, 5), so 80 - 2 - 70 = 8 pixels
    // are missing on the right.
    sprite->setFrame({0, 0, 70, 50}, 80, 60, 2, 5); // trimmed 2 px from the left, 8 from the right
    kid->sprite = sprite;
    // The walker's box stands for the untrimmed picture, so the scale comes from 80 × 60 and the
    // trimmed part is drawn smaller than the box.
    const double sx = kid->w / 80.0;
    const double sy = kid->h / 60.0;
    kid->flip = 0;
    const ScreenBox right = kid->pictureBox();
    EXPECT_DOUBLE_EQ(right.x, 100.0 + 2.0 * sx);
    EXPECT_DOUBLE_EQ(right.y, 100.0 + 5.0 * sy);
    EXPECT_DOUBLE_EQ(right.w, 70.0 * sx);
    EXPECT_DOUBLE_EQ(right.h, 50.0 * sy);
    kid->flip = 1;
    // Mirroring swaps the margins: the 8 pixels missing on the right are now on the left.
    EXPECT_DOUBLE_EQ(kid->pictureBox().x, 100.0 + 8.0 * sx);

    EXPECT_DOUBLE_EQ(kid->hangShift(), 0.0);

    // Clinging to the hotel on its right, the picture moves 12 design units toward it; on its left, 18.
    auto fromLeft = spawnAt("KidEnemy", world.root->pos.x - 150.0 * r(), 0.0);
    ASSERT_TRUE(runUntilClinging(*fromLeft));
    EXPECT_DOUBLE_EQ(fromLeft->hangShift(), 12.0 * r());
    auto fromRight = spawnAt("KidEnemy", world.root->pos.x + world.root->w + 150.0 * r(), 0.0);
    ASSERT_TRUE(runUntilClinging(*fromRight));
    EXPECT_EQ(fromRight->flip, 1);
    EXPECT_DOUBLE_EQ(fromRight->hangShift(), -18.0 * r());
    // Emptied so that the count is the single tile this draw adds.
    runtime.runtime.sheets["enemies"]->clear();
    fromRight->draw();
    EXPECT_EQ(runtime.runtime.sheets["enemies"]->tileCount(), 1);
}

} // namespace
} // namespace zm
