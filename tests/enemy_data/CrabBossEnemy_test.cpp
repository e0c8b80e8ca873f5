/*
 * Follows the crab boss through its cycle: it runs at the tower, claws it, backs off, jumps three
 * times and turns back. The first fixture moves the clock, the effects layer and one crab by hand
 * in a fake world, and hold() drops the crab straight into a chosen state. A claw is a delayed
 * effect that waits in the main state's particles layer, so that layer has to be updated along
 * with the crab for a hit to land. The second fixture plays a real level, where the pause screen,
 * leaving the level and tall towers can be tried.
 */
#include "enemy_data/CrabBossEnemy.hpp"

#include "core/Camera.hpp"
#include "core/HealthBar.hpp"
#include "core/WrapperState.hpp"
#include "enemy_data/EnemyFixture.hpp"
#include "enemy_data/EnemyRegistry.hpp"
#include "engine/ObjectGroup.hpp"
#include "objects/BossHealthBar.hpp"
#include "room_types/RoomRoot.hpp"
#include "states/PauseState.hpp"
#include "states/PlayFixture.hpp"
#include "states/PlayState.hpp"
#include "states/PlayWorld.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace zm {
namespace {

constexpr double kStep = 1.0 / 64.0;
using AiState = CrabBossEnemy::AiState;
using Facing = CrabBossEnemy::Facing;

class CrabBossTest : public ::testing::Test {
protected:
    // The main state has to be there before a crab attacks, because its particles layer holds the
    // waiting claws and frame() updates it.
    CrabBossTest() { runtime.runtime.mainState = std::make_shared<WrapperState>(std::make_shared<Group>()); }

    test::EnemyRuntime runtime;
    test::FakeWorld world;

    double r() const { return runtime.runtime.screen.r_scale; }
    // The camera's height serves as the y of the ground. y grows downward, so anything standing
    // has a smaller y.
    double groundTop() const { return runtime.runtime.quibG->camera->h; }

    std::shared_ptr<CrabBossEnemy> spawn() {
        auto crab =
            std::dynamic_pointer_cast<CrabBossEnemy>(EnemyRegistry::standard().create("CrabBossEnemy", 0, 300, world));
        EXPECT_TRUE(crab);
        if (crab) {
            world.enemyGroup.add(crab);
        }
        return crab;
    }
    // The crab picks its side when it is built, so crabs are made until one fits. The rejected
    // ones stay in enemyGroup but are not updated by frame(). A failed spawn returns null at once;
    // otherwise the loop would never end.
    std::shared_ptr<CrabBossEnemy> spawnOn(Facing side) {
        for (;;) {
            auto crab = spawn();
            if (!crab || crab->facingDirection == side) {
                return crab;
            }
        }
    }
    /// One frame: the clock and tweens, the effects layer (where claws wait), then the crab.
    void frame(CrabBossEnemy& crab) {
        runtime.frame(kStep);
        // Comes before the crab's update, so a claw started in this frame is first advanced in the
        // next one.
        runtime.runtime.mainState->particles->update();
        crab.update();
    }
    /// Frames until done() or the time runs out; true when done() came.
    bool runUntil(CrabBossEnemy& crab, const std::function<bool()>& done, double seconds = 30.0) {
        // The condition is tested after a frame, so at least one frame runs. A time that is not a
        // multiple of the step rounds up: 0.1 s takes 7 frames.
        for (double t = 0.0; t < seconds; t += kStep) {
            frame(crab);
            if (done()) {
                return true;
            }
        }
        return false;
    }
    // A condition that is never met lets the whole time pass.
    void runFor(CrabBossEnemy& crab, double seconds) {
        runUntil(
            crab, [] { return false; }, seconds);
    }
    /// A room of the fake tower: a plain object among its rooms.
    std::shared_ptr<Object> addRoom(double x, double y, double w, double h) {
        auto room = std::make_shared<Object>(x, y, w, h);
        world.roomGroup.add(room);
        return room;
    }
    /// Puts the crab in the air in a state, at rest.
    static void hold(CrabBossEnemy& crab, AiState state, double x, double y) {
        // Writes the state directly. Facing, jump count and timers keep their values, and the
        // acceleration is zeroed, so a test that needs a run sets it again after this call.
        crab.aiState = state;
        crab.pos = {x, y};
        crab.velocity = {0.0, 0.0};
        crab.acceleration = {0.0, 0.0};
    }
};

TEST_F(CrabBossTest, ItDropsInBesideTheTowerWithItsBarTuningAndCameraShake) {
    bool seen[2] = {false, false};
    for (int i = 0; i < 16; ++i) {
        // Cleared for each crab, so the single bar and the single message found below belong to
        // this one.
        world.added.clear();
        runtime.pd->clearMessages();
        auto crab = spawn();
        ASSERT_TRUE(crab);
        EXPECT_DOUBLE_EQ(crab->w, 197.0 * r());
        EXPECT_DOUBLE_EQ(crab->h, 159.5 * r());
        EXPECT_DOUBLE_EQ(crab->pos.y, -crab->h - 300.0 * r());
        const TowerLimits box = *world.getTowerLimits();
        const bool left = crab->facingDirection == Facing::left;
        seen[left ? 0 : 1] = true;
        // The two sides are measured differently. On the left the gap runs from the crab's right
        // edge to the tower; on the right one more crab width is taken off, so its left edge
        // stands w plus the gap away from the tower.
        const double gap = left ? box.minX - (crab->pos.x + crab->w) : crab->pos.x - crab->w - box.maxX;
        EXPECT_GE(gap, 100.0);
        EXPECT_LE(gap, 200.0);
        EXPECT_NEAR(gap, std::round(gap), 1e-9) << "a whole number of world units";
        // It starts with half of the 150 run acceleration, pointed at the tower from either side.
        EXPECT_DOUBLE_EQ(crab->acceleration.x, left ? 150.0 * r() / 2.0 : -150.0 * r() / 2.0);
        EXPECT_EQ(crab->aiState, AiState::toBuilding);
        EXPECT_DOUBLE_EQ(crab->health, 90.0);
        EXPECT_DOUBLE_EQ(crab->hitPower, 10.0);
        EXPECT_DOUBLE_EQ(crab->jumpDistance, 100.0 * r());
        const auto bars = world.addedOf<BossHealthBar>();
        ASSERT_EQ(bars.size(), 1u);
        EXPECT_EQ(bars[0], crab->healthbar);
        EXPECT_DOUBLE_EQ(bars[0]->value, 1.0);
        EXPECT_EQ(runtime.sent("crab_boss_on").size(), 1u);
        EXPECT_DOUBLE_EQ(runtime.runtime.quibG->camera->shakeDuration, 1.5);
    }
    // The side is random, hence the 16 crabs. With equal odds, all of them on one side would
    // happen once in 32768 runs.
    EXPECT_TRUE(seen[0] && seen[1]);
}

TEST_F(CrabBossTest, TheFrameCachesLoadOnceAndTheReleaseLeavesLivingCrabsTheirFrames) {
    auto& cache = runtime.runtime.crabFrames;
    CrabBossEnemyPreload();
    ASSERT_EQ(cache.size(), 4u);
    for (const auto& [list, frames] : cache) {
        const auto* names = runtime.runtime.data->animations.find(list);
        ASSERT_TRUE(names) << list;
        EXPECT_EQ(frames.size(), names->size()) << list << ": every entry of the list has its art";
    }
    // A copy of the list, not a reference, because the cache entry disappears with the unload
    // below.
    const auto idleFrames = cache.at("bossCrabIdleAnimation");
    const auto idle = idleFrames.front();
    CrabBossEnemyPreload();
    EXPECT_EQ(cache.at("bossCrabIdleAnimation").front(), idle) << "a second preload loads nothing";

    auto crab = spawn();
    CrabBossEnemyUnload();
    EXPECT_TRUE(cache.empty());
    // Run after the unload, so the crab has to animate from the frames it took when it was built.
    runFor(*crab, 0.2);
    EXPECT_NE(std::find(idleFrames.begin(), idleFrames.end(), crab->svg), idleFrames.end())
        << "the crab keeps drawing the frames it held";

    auto next = spawn(); // built on an empty cache: loads it itself
    EXPECT_EQ(cache.at("bossCrabIdleAnimation").size(),
              runtime.runtime.data->animations.find("bossCrabIdleAnimation")->size());
    // The frame comes from a fresh load and is a different object from the one the first preload
    // made.
    EXPECT_NE(next->svg, idle);
}

// Frozen or not, the crab goes through its whole cycle: the beat only counts its freeze down.
TEST_F(CrabBossTest, ItRunsClawsBacksOffJumpsThreeTimesAndComesBackFrozenOrNot) {
    for (const bool frozen : {false, true}) {
        for (const Facing side : {Facing::left, Facing::right}) {
            SCOPED_TRACE(std::string(frozen ? "frozen, " : "") +
                         (side == Facing::left ? "from the left" : "from the right"));
            auto crab = spawnOn(side);
            ASSERT_TRUE(crab);
            if (frozen) {
                // A freeze far longer than the test. No beat is sent here, so it does not run
                // down, and the crab must still be frozen when the cycle ends.
                crab->hit(10000, "freeze");
            }
            runtime.pd->clearMessages();
            world.hits.clear();
            // Keeps the order of the states and not their length: an entry is added when the state
            // differs from the last one. The list starts with the first state, so six entries mean
            // five changes.
            std::vector<AiState> states{crab->aiState};
            const bool cycled = runUntil(*crab, [&] {
                if (crab->aiState != states.back()) {
                    states.push_back(crab->aiState);
                }
                return states.size() == 6;
            });
            ASSERT_TRUE(cycled) << "stopped in " << CrabBossEnemy::stateName(crab->aiState);
            EXPECT_EQ(states, (std::vector<AiState>{AiState::toBuilding, AiState::attack, AiState::awayBuilding,
                                                    AiState::jump, AiState::distanceReset, AiState::toBuilding}));
            ASSERT_EQ(world.hits.size(), 1u);
            EXPECT_EQ(world.hits[0].room, world.root.get());
            EXPECT_DOUBLE_EQ(world.hits[0].damage, 10.0);
            // In order: the claw landing, the run away from the tower, the three jumps, and the
            // run back.
            EXPECT_EQ(runtime.selectors(),
                      (std::vector<std::string>{"crab_boss_hit", "crab_boss_run", "crab_boss_jump", "crab_boss_jump",
                                                "crab_boss_jump", "crab_boss_run"}));
            // The jumps may have carried the crab over the tower, so its facing is compared with
            // where it is now and not with the side it started from.
            const bool onLeft = crab->center().x < world.root->center().x;
            EXPECT_EQ(crab->facingDirection, onLeft ? Facing::left : Facing::right) << "it faces the side it is on";
            EXPECT_EQ(crab->isFrozen(), frozen);
            // Taken out before the next pass, which spawns a crab of its own.
            crab->kill(false);
        }
    }
}

TEST_F(CrabBossTest, TheClawLandsAfterNineteenAttackFramesAndTheCrabTurnsAwayAfterTheLast) {
    auto crab = spawnOn(Facing::left);
    ASSERT_TRUE(runUntil(*crab, [&] { return crab->aiState == AiState::attack; }));
    EXPECT_DOUBLE_EQ(crab->acceleration.x, 0.0);
    // Stops two steps short of the delay, where no hit may have landed. The three steps after it
    // end one step past the delay, which pins the claw to that narrow window.
    runFor(*crab, CrabBossEnemy::clawDelay - 2.0 * kStep);
    EXPECT_TRUE(world.hits.empty());
    runFor(*crab, 3.0 * kStep);
    EXPECT_EQ(world.hits.size(), 1u);
    EXPECT_EQ(crab->aiState, AiState::attack) << "it still stands after the claw";
    const std::size_t attackFrames = runtime.runtime.data->animations.find("bossCrabAttackAnimation")->size();
    // Added to the time already run, this makes the whole attack list at 0.120 s a frame plus
    // about a step, so the last attack frame is over.
    runFor(*crab, static_cast<double>(attackFrames) * 0.120 - CrabBossEnemy::clawDelay);
    EXPECT_NE(crab->aiState, AiState::attack);
    // One more frame lets the new state's animation show its first picture.
    frame(*crab);
    EXPECT_EQ(crab->svg, runtime.runtime.crabFrames.at("bossCrabLeftAnimation").front());
}

// The claw waits in the effects layer; it lands only when the crab and its room both still live.
TEST_F(CrabBossTest, AClawLandsOnlyWhenCrabAndRoomLiveUntilItFalls) {
    for (const char* dies : {"crab", "room"}) {
        SCOPED_TRACE(dies);
        // A pass may leave the root dead, and the crab needs a living room to run at, so each pass
        // begins by restoring it.
        world.root->alive = true;
        auto crab = spawnOn(Facing::left);
        ASSERT_TRUE(runUntil(*crab, [&] { return crab->aiState == AiState::attack; }));
        runtime.pd->clearMessages();
        world.hits.clear();
        // One second into the wind-up: the claw is already waiting but has not landed.
        runFor(*crab, 1.0);
        if (std::string(dies) == "crab") {
            crab->hit(90);
            EXPECT_FALSE(crab->alive);
        } else {
            world.root->alive = false;
        }
        // Runs on for the full delay, so the time at which the claw was due is about a second past
        // when the hits are checked.
        runFor(*crab, CrabBossEnemy::clawDelay);
        EXPECT_TRUE(world.hits.empty());
        EXPECT_TRUE(runtime.sent("crab_boss_hit").empty());
    }
}

TEST_F(CrabBossTest, TwoRoomsTouchedInTheFrameOfContactAreBothClawedUnderOneAttack) {
    auto crab = spawn();
    // Falling onto a low room while running into the side of a tall one.
    auto low = addRoom(1000, groundTop() - 150, 150, 150);
    auto tall = addRoom(1400, 0, 150, groundTop());
    // One unit short of the tall room's side and one unit above the low room's top, touching
    // neither yet.
    hold(*crab, AiState::toBuilding, tall->pos.x - crab->w - 1.0, low->pos.y - crab->h - 1.0);
    // One step moves the crab 200 / 64 = 3.125 units each way, which closes both one-unit gaps in
    // the same frame. A slower crab could touch one room first and begin its attack on that room
    // alone.
    crab->velocity = {200.0, 200.0};
    frame(*crab);
    ASSERT_EQ(crab->aiState, AiState::attack);
    runFor(*crab, CrabBossEnemy::clawDelay + kStep);
    ASSERT_EQ(world.hits.size(), 2u);
    // Both hits come from a single wind-up, in the order in which the rooms were added to the
    // group.
    EXPECT_EQ(world.hits[0].room, low.get());
    EXPECT_EQ(world.hits[1].room, tall.get());
    EXPECT_EQ(runtime.sent("crab_boss_hit").size(), 2u);
}

TEST_F(CrabBossTest, LandingOnARoomsTopDuringTheJumpsJumpsAgainFromThere) {
    auto crab = spawn();
    auto roof = addRoom(1000, groundTop() - 300, 600, 300);
    // Starts 20 units above the roof, in the jump state, with no speed of its own.
    hold(*crab, AiState::jump, 1050, roof->pos.y - crab->h - 20.0);
    runtime.pd->clearMessages();
    // Stops in the very frame of the landing, so the checks below see the feet still on the roof
    // and the new upward speed already set.
    ASSERT_TRUE(runUntil(
        *crab, [&] { return crab->jumpCount == 1; }, 2.0));
    EXPECT_NEAR(crab->pos.y + crab->h, roof->pos.y, 1e-9);
    EXPECT_DOUBLE_EQ(crab->velocity.y, -600.0 * r());
    EXPECT_EQ(runtime.sent("crab_boss_jump").size(), 1u);
    EXPECT_EQ(crab->aiState, AiState::jump);
}

TEST_F(CrabBossTest, TheBarFollowsHitsAndTheDeathShattersACopyFadesAndEnds) {
    auto crab = spawnOn(Facing::right);
    // Far from the tower, so no room interferes, and in the attack state, so it stays in place.
    // One unit above groundTop() is its resting height, which is checked again during the fade.
    hold(*crab, AiState::attack, -2000.0, groundTop() - crab->h - 1.0);
    runFor(*crab, 0.1);
    const auto shown = crab->svg;
    // Half of its 90 health, so the bar must read 0.5.
    crab->hit(45);
    EXPECT_DOUBLE_EQ(crab->healthbar->value, 0.5);
    // The 5 is a length of freeze and takes no health, so the bar must not move and the next 45 is
    // exactly what is left.
    crab->hit(5, "freeze");
    EXPECT_DOUBLE_EQ(crab->healthbar->value, 0.5);
    runtime.pd->clearMessages();
    crab->hit(45);
    EXPECT_FALSE(crab->alive);
    // Dead but still present: it has to go on being updated and drawn until the fade is over.
    EXPECT_TRUE(crab->exists);
    EXPECT_EQ(world.kills, 1);
    EXPECT_DOUBLE_EQ(crab->healthbar->value, 0.0);
    EXPECT_EQ(runtime.selectors(), std::vector<std::string>{"crab_boss_kill"});
    ASSERT_TRUE(crab->svg);
    EXPECT_TRUE(crab->svg->isExploding());
    // The frames are shared through the cache, so the one to be shattered must be a separate copy.
    EXPECT_NE(crab->svg, shown);
    EXPECT_FALSE(shown->isExploding()) << "the next crab must not inherit a shattered frame";
    EXPECT_DOUBLE_EQ(crab->svg->transform().a, -shown->transform().a) << "it shatters mirrored, as it was shown";
    crab->hit(90);
    EXPECT_EQ(world.kills, 1) << "it dies once";

    // The times round up to 218 and then 13 frames, so the crab must still exist after 3.41 s and
    // be gone after 3.61 s.
    runFor(*crab, 3.4);
    EXPECT_TRUE(crab->exists);
    EXPECT_DOUBLE_EQ(crab->pos.y, groundTop() - crab->h - 1.0) << "the ground holds it while it fades";
    runFor(*crab, 0.2);
    EXPECT_FALSE(crab->exists);
    EXPECT_DOUBLE_EQ(crab->tint->a, 0.0);
}

// A turn made in mid-leap carries the crab over the tower: where it comes down, it runs back at the tower.
TEST_F(CrabBossTest, ACrabThatTurnedInTheAirAndLandedOnTheFarSideRunsBackToClaw) {
    auto crab = spawn();
    const TowerLimits box = *world.getTowerLimits();
    // High in the air and a full jumpDistance plus its own width from the tower's left side, far
    // enough for the next update to turn it toward the building.
    hold(*crab, AiState::distanceReset, box.minX - crab->jumpDistance - crab->w, -1500.0);
    // Keeps it flying to the right after the turn, over the tower and down on the other side.
    crab->velocity.x = 900.0;
    frame(*crab);
    ASSERT_EQ(crab->aiState, AiState::toBuilding);
    // Still the side it turned on. The facing is corrected at the landing, which the checks after
    // the run confirm.
    EXPECT_EQ(crab->facingDirection, Facing::left);
    ASSERT_TRUE(runUntil(
        *crab, [&] { return crab->touching.down; }, 10.0));
    EXPECT_GT(crab->center().x, world.root->center().x) << "it came down on the far side";
    EXPECT_EQ(crab->facingDirection, Facing::right);
    EXPECT_LT(crab->acceleration.x, 0.0) << "back toward the tower";
    EXPECT_TRUE(runUntil(
        *crab, [&] { return crab->aiState == AiState::attack; }, 20.0));
}

TEST_F(CrabBossTest, ARunNeverOutgrowsFiveSecondsOfAcceleration) {
    auto crab = spawnOn(Facing::left);
    // So far from the tower that 20 s of running does not reach it and the speed is never
    // interrupted.
    hold(*crab, AiState::toBuilding, -100000.0, groundTop() - crab->h - 1.0);
    crab->acceleration.x = crab->x_speed;
    runFor(*crab, 20.0);
    // With x_speed as the acceleration, the limit is reached after 5 s. The remaining 15 s show
    // that it holds.
    EXPECT_DOUBLE_EQ(crab->velocity.x, 5.0 * crab->x_speed);
}

// With every room dead the tower box is empty: the crab keeps turning at the sides of the last tower it saw.
TEST_F(CrabBossTest, WithNoLivingRoomItTurnsAtTheLastTowerBox) {
    auto crab = spawnOn(Facing::right);
    // Read while the root still lives; once it is dead there is no tower box to ask for.
    const TowerLimits box = *world.getTowerLimits();
    world.root->alive = false;
    hold(*crab, AiState::awayBuilding, box.maxX, groundTop() - crab->h - 1.0);
    // hold() zeroed the acceleration, so the run away from the tower has to be started again.
    crab->acceleration.x = crab->x_speed;
    ASSERT_TRUE(runUntil(
        *crab, [&] { return crab->aiState == AiState::jump; }, 10.0));
    EXPECT_GT(crab->pos.x, box.maxX + crab->jumpDistance);
    // The turn comes in the first frame past jumpDistance. The 20 units allow for the distance
    // covered in that one frame.
    EXPECT_LT(crab->pos.x, box.maxX + crab->jumpDistance + 20.0);
}

// On a real play screen: the claw's wait lives in the effects layer, which runs on under the pause screen.
class CrabInALevel : public ::testing::Test {
protected:
    // The order of these members matters: runtime refers into play, and level is opened through
    // play, so play has to be built first.
    test::PlayFixture play;
    Runtime& runtime = play.scene.runtime;
    std::shared_ptr<PlayState> level = play.open("2_5");

    // Updates the whole main state, as in play, instead of a single crab, so the level or whatever
    // screen replaced it is what runs.
    void frame() const {
        play.scene.step(kStep);
        runtime.tweener->update(kStep);
        runtime.mainState->update();
    }
    std::shared_ptr<CrabBossEnemy> spawnCrab() {
        auto crab = std::dynamic_pointer_cast<CrabBossEnemy>(
            EnemyRegistry::standard().create("CrabBossEnemy", 0, 300, *level->enemyWorld));
        EXPECT_TRUE(crab);
        if (crab) {
            // Membership in the level's enemies group is what gets the crab updated by frame().
            level->enemies->addRecycle(crab);
        }
        return crab;
    }
    /// The level's crab, run until it has begun to claw the hotel.
    std::shared_ptr<CrabBossEnemy> crabWindingUp() {
        auto crab = spawnCrab();
        if (!crab) {
            return crab;
        }
        // Gives up after 1920 frames, or 30 s; the check below then reports a crab that never
        // attacked.
        for (int i = 0; i < 64 * 30 && crab->aiState != AiState::attack; ++i) {
            frame();
        }
        EXPECT_EQ(crab->aiState, AiState::attack);
        return crab;
    }
    /// Stacks rooms on the hotel until `rooms` stand on the root, every one too sturdy for the claws to fell.
    void buildTowerOf(int rooms) {
        std::shared_ptr<Room> top = level->rootRoom;
        for (const auto& node : level->rooms->members) {
            // The highest room has the smallest y. The search starts at the root, which is also
            // the answer while nothing stands on it.
            if (auto room = std::dynamic_pointer_cast<Room>(node); room && room->pos.y < top->pos.y) {
                top = room;
            }
        }
        // Counts the rooms already there without the root, so a later call just adds the
        // difference: going from 3 rooms to 5 builds 2 more.
        for (int built = level->rooms->countLiving() - 1; built < rooms; ++built) {
            top = play.buildOn(*level, top);
        }
        for (const auto& node : level->rooms->members) {
            if (auto room = std::dynamic_pointer_cast<Room>(node)) {
                // Claws take 10 at a time, so the tower keeps its height for the whole test.
                room->setHealth(1e9);
            }
        }
    }
};

TEST_F(CrabInALevel, AClawWoundUpBeforeThePauseLandsDuringIt) {
    auto crab = crabWindingUp();
    ASSERT_TRUE(crab);
    const double before = level->rootRoom->health;
    runtime.mainState->changeState(level->makePauseScreen());
    // The level's screen has been replaced by now, so the hit has to come from the effects layer
    // running on underneath the pause.
    for (double t = 0.0; t < CrabBossEnemy::clawDelay + kStep; t += kStep) {
        frame();
    }
    EXPECT_EQ(play.sent("crab_boss_hit").size(), 1u);
    EXPECT_DOUBLE_EQ(level->rootRoom->health, before - 10.0);
}

TEST_F(CrabInALevel, AClawWoundUpWhenTheLevelIsLeftNeverReachesIt) {
    // Weak, like the pointer to the level below, so the test itself does not keep alive what it
    // expects to be released.
    std::weak_ptr<CrabBossEnemy> crab = crabWindingUp();
    ASSERT_FALSE(crab.expired());
    const std::weak_ptr<PlayState> left = level;
    runtime.mainState->changeState(std::make_shared<Group>());
    // Drops the fixture's own reference. If the level survives this, something else is holding it,
    // for instance the waiting claw.
    level.reset();
    // Runs one second longer than the claw needs, so a claw that was still pending would have
    // landed.
    for (double t = 0.0; t < CrabBossEnemy::clawDelay + 1.0; t += kStep) {
        frame();
    }
    EXPECT_TRUE(left.expired()) << "nothing keeps the left level";
    EXPECT_TRUE(play.sent("crab_boss_hit").empty());
}

// Towers whose top the third jump just clears, or clears from a turn made in the air: the crab comes down on
// the far side. From either side and wherever it lands, it comes back to claw and never strays from the hotel.
TEST_F(CrabInALevel, OverATowerItsJumpsJustClearItAlwaysComesBackToClaw) {
    const double rootCentre = level->rootRoom->center().x;
    for (const int rooms : {3, 5}) {
        buildTowerOf(rooms);
        for (int seed = 0; seed < 6; ++seed) {
            SCOPED_TRACE(std::to_string(rooms) + " rooms on the root, seed " + std::to_string(seed));
            // A fixed seed makes each run repeatable, and the trace above names the one that
            // failed.
            runtime.random.seed(seed);
            auto crab = spawnCrab();
            ASSERT_TRUE(crab);
            int attacks = 0;
            double farthest = 0.0;
            AiState was = crab->aiState;
            for (double t = 0.0; t < 60.0; t += kStep) {
                frame();
                // Adds one on entering the attack state, not for each frame spent in it, so three
                // means three separate attacks.
                attacks += crab->aiState == AiState::attack && was != AiState::attack;
                was = crab->aiState;
                farthest = std::max(farthest, std::abs(crab->center().x - rootCentre));
            }
            EXPECT_GE(attacks, 3) << "it stopped in " << CrabBossEnemy::stateName(crab->aiState);
            EXPECT_LT(farthest, 2000.0 * runtime.screen.r_scale) << "a run away for good goes a hundred times as far";
            crab->kill(false);
            // The next crab is not spawned until this one is gone, so no two crabs share the
            // tower.
            while (crab->exists) {
                frame();
            }
        }
    }
}

} // namespace
} // namespace zm
