/*
 * Drives a boss through its orbit pushes, its three-second aim, its shot and its death, and judges
 * it by what it leaves behind. The first fixture builds the boss from the registry into a fake
 * world that records room hits and added effects, while a recording audio link keeps the messages.
 * Two separate clocks matter: sync() is a beat that counts toward moves and shots, whereas
 * runFor() runs frames that move the boss and swing its gun. The second fixture puts the boss into
 * a real level, where it gets frames through the state that is current.
 */
#include "enemy_data/DeathStarEnemy.hpp"

#include "core/Tweener.hpp"
#include "core/WrapperState.hpp"
#include "enemy_data/EnemyFixture.hpp"
#include "enemy_data/EnemyRegistry.hpp"
#include "engine/ObjectGroup.hpp"
#include "objects/Effects.hpp"
#include "states/PauseState.hpp"
#include "states/PlayFixture.hpp"
#include "states/PlayWorld.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace zm {
namespace {

// A power of two, so the elapsed time adds up without rounding and the number of frames is exact:
// 2.9 s is 185.6 steps and gives 186 frames.
constexpr double kStep = 1.0 / 64.0;
constexpr double kPi = std::numbers::pi;

class DeathStarTest : public ::testing::Test {
protected:
    // Must be declared before the world, whose constructor reads the screen scale and the camera
    // size through rt().
    test::EnemyRuntime runtime;
    test::FakeWorld world;

    std::shared_ptr<DeathStarEnemy> spawn() {
        auto star =
            std::dynamic_pointer_cast<DeathStarEnemy>(EnemyRegistry::standard().create("DeathStarEnemy", 0, 0, world));
        EXPECT_TRUE(star);
        // Drops what was sent during creation, so a test that compares the whole list of selectors
        // sees just what the boss sends afterwards.
        runtime.pd->clearMessages();
        return star;
    }
    // Runs frames while the elapsed time is below the given seconds, so a length of kStep / 2.0
    // gives exactly one frame. The clock and the shared tweens advance before the boss does, and
    // no beat is run.
    void runFor(DeathStarEnemy& star, double seconds) const {
        for (double t = 0.0; t < seconds; t += kStep) {
            runtime.frame(kStep);
            star.update();
        }
    }
    /// A room of the fake level at that box.
    std::shared_ptr<Object> room(double x, double y, double w, double h) {
        auto box = std::make_shared<Object>(x, y, w, h);
        world.roomGroup.add(box);
        return box;
    }
    double r() const { return runtime.runtime.screen.r_scale; }
};

TEST_F(DeathStarTest, ItReadsItsOwnRatesAndOrbitsEitherWay) {
    auto star = spawn();
    EXPECT_EQ(star->moveRate, 4);
    EXPECT_EQ(star->moveCount, 4);
    EXPECT_EQ(star->shootCount, 20);
    EXPECT_EQ(star->shootRate, 20);
    EXPECT_DOUBLE_EQ(star->hitPower, 6.0);
    EXPECT_FALSE(star->shooting);
    EXPECT_DOUBLE_EQ(star->rot, 0.0);
    int backward = 0;
    // The sense is drawn at creation, so one spawn proves little. With even odds, 20 spawns would
    // all agree about once in 524,288 runs.
    for (int i = 0; i < 20; ++i) {
        const double d = spawn()->direction;
        EXPECT_TRUE(d == 1.0 || d == -1.0);
        backward += d < 0.0;
    }
    EXPECT_GT(backward, 0);
    EXPECT_LT(backward, 20);
}

TEST_F(DeathStarTest, EachPushAddsTheStepAlongTheOrbitToTheVelocityAndPushesAddUp) {
    auto star = spawn();
    // Fixes the random sense, because the turn of +0.4 rad expected below belongs to a sense of 1.
    star->direction = 1.0;
    const Vec2 c = world.root->center();
    const TowerLimits box = *world.getTowerLimits();
    // The farthest the tower extends upward or to either side of the root room's centre. With the
    // root room alone, 60 by 120 design units, that is 60 upward against 30 sideways, times the
    // screen scale.
    const double reach = std::max({std::abs(c.y - box.minY), std::abs(c.x - box.minX), box.maxX - c.x});
    const Vec2 middle = star->center();
    // The push aims at a point on a circle of radius reach + boss_h: the unit vector from the root
    // room to the boss is turned, stretched and moved back to world coordinates. Taking off the
    // boss's own centre leaves the step.
    const Vec2 step = middle.copy().sub(c).normalize().rotate(0.4).mult(reach + star->boss_h).add(c).sub(middle);
    for (int beat = 0; beat < 5; ++beat) {
        star->sync();
    }
    EXPECT_EQ(runtime.sent("alien_boss_move").size(), 1u);
    EXPECT_NEAR(star->velocity.x, step.x, 1e-9);
    EXPECT_NEAR(star->velocity.y, step.y, 1e-9);
    // No frame has run since the first push, so the boss's centre is unchanged and this push adds
    // the same step again.
    star->move();
    EXPECT_NEAR(star->velocity.x, 2.0 * step.x, 1e-9);
    // Each frame keeps 95 % of it, after the shooter's sideways drag.
    star->velocity = {100.0, 0.0};
    // One frame: the drag takes 10 / 64 = 0.15625 off 100, and 95 % of 99.84375 is about 94.85.
    runFor(*star, kStep / 2.0);
    EXPECT_NEAR(star->velocity.x, (100.0 - 10.0 * kStep) * 0.95, 1e-9);
}

TEST_F(DeathStarTest, TheAimSwingsTheGunAtTheRootRoomAndTheFirstRoomOnTheLineTakesTheShot) {
    auto star = spawn();
    // A room between the boss and the hotel shields it.
    const Vec2 from = star->center();
    const Vec2 to = world.root->center();
    const Vec2 mid = from.copy().add(to).mult(0.5);
    auto shield = room(mid.x - 20.0, mid.y - 20.0, 40.0, 40.0);
    for (int beat = 0; beat < 21; ++beat) {
        star->sync();
    }
    ASSERT_TRUE(star->shooting);
    ASSERT_TRUE(star->line);
    // While aiming nothing counts.
    const int moves = star->moveRate;
    for (int beat = 0; beat < 10; ++beat) {
        star->sync();
    }
    EXPECT_EQ(star->moveRate, moves);
    EXPECT_EQ(star->shootCount, 20);

    // Cancels the push gathered during the beats, so that the boss stays at the centre saved in
    // `from`, from which the aim is checked below.
    star->velocity = {0.0, 0.0};
    runtime.pd->clearMessages();
    runFor(*star, 2.9);
    EXPECT_TRUE(world.hits.empty());
    // Goes on frame by frame and stops at the one that fires, while the beam is still narrow and
    // the gun has not yet swung back.
    for (int i = 0; i < 20 && star->shooting; ++i) {
        runFor(*star, kStep / 2.0);
    }
    EXPECT_FALSE(star->shooting);
    ASSERT_EQ(world.hits.size(), 1u);
    EXPECT_EQ(world.hits[0].room, shield.get());
    EXPECT_DOUBLE_EQ(world.hits[0].damage, 6.0);
    EXPECT_EQ(runtime.selectors(), (std::vector<std::string>{"alien_boss_shoot"}));
    // The gun points at the root room's centre.
    const Vec2 aim = Vec2(0.0, 1.0).rotate(star->rot);
    const Vec2 toRoot = to.copy().sub(from).normalize();
    EXPECT_NEAR(aim.x, toRoot.x, 1e-6);
    EXPECT_NEAR(aim.y, toRoot.y, 1e-6);

    // A beam 2 design units wide, widening to 20 (the line scales them to the screen), and a green flash.
    const auto beams = world.addedOf<PlayerLine>();
    ASSERT_EQ(beams.size(), 1u);
    EXPECT_EQ(*beams[0]->a, star->gunPoint());
    EXPECT_LT(beams[0]->w, 3.0);
    const auto flashes = world.addedOf<Explosion>();
    ASSERT_EQ(flashes.size(), 1u);
    EXPECT_EQ(*flashes[0]->tint, (Tint{100.0, 255.0, 150.0, 255.0}));
    // Advances the clock without updating the boss: the beam's widening runs on the shared
    // tweener, while the swing back waits for the boss's own updates.
    for (double t = 0.0; t < 1.1; t += kStep) {
        runtime.frame(kStep);
    }
    EXPECT_DOUBLE_EQ(beams[0]->w, 20.0);

    // Then the gun swings back upright over 3 s while the counters run again.
    runFor(*star, 2.0);
    EXPECT_GT(std::abs(star->rot), 1e-3);
    runFor(*star, 2.0);
    EXPECT_DOUBLE_EQ(star->rot, 0.0);
}

TEST_F(DeathStarTest, WithNoRoomOnTheLineNothingIsHitButTheGunStillSwingsBack) {
    auto star = spawn();
    // The dead root room still has a centre to aim at, but the search for a target passes it over.
    // The return swing must therefore start without depending on a hit.
    world.root->alive = false;
    star->shoot();
    runFor(*star, 3.05);
    EXPECT_FALSE(star->shooting);
    EXPECT_TRUE(world.hits.empty());
    EXPECT_TRUE(world.addedOf<PlayerLine>().empty());
    EXPECT_TRUE(world.addedOf<Explosion>().empty());
    EXPECT_TRUE(runtime.sent("alien_boss_shoot").empty());
    ASSERT_TRUE(star->rotTween);
    runFor(*star, 3.05);
    EXPECT_DOUBLE_EQ(star->rot, 0.0);
}

TEST_F(DeathStarTest, TheTargetSearchKeepsTheNearestRoomAndStaysFiniteAlongARoomsEdge) {
    auto star = spawn();
    star->rot = 0.0; // straight down
    const Vec2 gun = star->gunPoint();
    // Straight down along the left edge of a room: entered where the ray meets its top.
    auto edge = room(gun.x, gun.y + 50.0, 40.0, 40.0);
    DeathStarEnemy::Target found = star->findTarget();
    ASSERT_EQ(found.room, edge.get());
    EXPECT_TRUE(std::isfinite(found.t));
    EXPECT_DOUBLE_EQ(found.t, 50.0);
    EXPECT_EQ(found.hitPoint(), Vec2(gun.x, gun.y + 50.0));
    // A room holding the gun point is entered behind it: the nearest of all.
    auto around = room(gun.x - 10.0, gun.y - 10.0, 20.0, 20.0);
    found = star->findTarget();
    ASSERT_EQ(found.room, around.get());
    // The distance is signed: the room's top lies 10 above the gun, so it is entered at -10, which
    // beats 50.
    EXPECT_DOUBLE_EQ(found.t, -10.0);
    // A later room as near as the one found does not replace it; a dead one is passed over.
    around->alive = false;
    room(gun.x, gun.y + 50.0, 10.0, 10.0);
    EXPECT_EQ(star->findTarget().room, edge.get());
}

TEST_F(DeathStarTest, TheTargetAngleLiesInAFullTurnSoFromUpLeftTheGunSwingsNearlyAllTheWayRound) {
    struct Case {
        Vec2 offset; ///< of the boss's centre from the root room's centre
        double angle;
    };
    // A boss above the root room needs no turn, and one to its right needs a quarter turn. In the
    // last case the gun must point along (0.6, 0.8), an angle of about -0.64 rad, which is given
    // as 5.64 to stay within 0 to 2 pi.
    const std::vector<Case> cases{{{0.0, -100.0}, 0.0},
                                  {{100.0, 0.0}, kPi / 2.0},
                                  {{0.0, 100.0}, kPi},
                                  {{-100.0, 0.0}, 3.0 * kPi / 2.0},
                                  {{-60.0, -80.0}, 2.0 * kPi - std::atan2(0.6, 0.8)}};
    for (const Case& c : cases) {
        auto star = spawn();
        const Vec2 at = world.root->center().add(c.offset);
        star->pos = {at.x - star->w / 2.0, at.y - star->h / 2.0};
        star->shoot();
        ASSERT_TRUE(star->rotTween);
        const TweenField& field = star->rotTween->fields.at(0);
        // Start plus change is where the swing will end, so the angle can be checked without
        // running the three seconds.
        EXPECT_NEAR(field.start + field.change, c.angle, 1e-9) << c.offset.x << "," << c.offset.y;
        EXPECT_GE(field.start + field.change, 0.0);
        EXPECT_LT(field.start + field.change, 2.0 * kPi);
    }
}

TEST_F(DeathStarTest, LandingOnTheGroundReversesTheOrbitOnceWhileRestingThereDoesNot) {
    auto star = spawn();
    const double ground = world.ground->pos.y;
    const double sense = star->direction;
    // Sinks the bottom edge 5 pixels into the ground; the next frame has to put it back on the
    // line as well as turn the orbit.
    star->pos.y = ground - star->h + 5.0;
    star->velocity = {0.0, 0.0};
    runFor(*star, kStep / 2.0);
    EXPECT_DOUBLE_EQ(star->direction, -sense);
    EXPECT_DOUBLE_EQ(star->pos.y + star->h, ground);
    runFor(*star, 1.0); // resting on it
    EXPECT_DOUBLE_EQ(star->direction, -sense);
    star->pos.y -= 50.0;
    // This frame in the air separates the two contacts. Without it the boss would still count as
    // resting and the orbit would not turn back.
    runFor(*star, kStep / 2.0);
    star->pos.y = ground - star->h;
    runFor(*star, kStep / 2.0);
    EXPECT_DOUBLE_EQ(star->direction, sense);
}

TEST_F(DeathStarTest, AFrozenBossDriftsAndSwingsButStartsNoMoveAndNoAim) {
    auto star = spawn();
    star->shoot();
    // The freeze is counted in beats, not frames, so the 29 beats below end one short of thawing.
    star->hit(30, "freeze");
    star->velocity = {50.0, 0.0};
    const Vec2 before = star->pos;
    runFor(*star, 1.0);
    EXPECT_GT(star->pos.x, before.x);
    EXPECT_NE(star->rot, 0.0);
    // With the second before, this makes 3.1 s, just past the end of the aim.
    runFor(*star, 2.1);
    EXPECT_FALSE(star->shooting);
    for (int beat = 0; beat < 29; ++beat) {
        star->sync();
    }
    EXPECT_EQ(star->moveRate, 4);
    EXPECT_EQ(star->shootCount, 20);
    EXPECT_TRUE(runtime.sent("alien_boss_move").empty());
}

TEST_F(DeathStarTest, KilledMidAimItShattersTurnedAsItStoodFiresNothingAndTheNextStarIsWhole) {
    auto star = spawn();
    star->shoot();
    runFor(*star, 1.0);
    const double held = star->rot;
    star->kill(true);
    EXPECT_FALSE(star->alive);
    EXPECT_TRUE(star->svg->isExploding());
    EXPECT_EQ(runtime.selectors(), (std::vector<std::string>{"alien_boss_kill"}));
    // One second of aiming and these three go past the moment at which the shot would have been
    // fired.
    runFor(*star, 3.0);
    EXPECT_TRUE(world.hits.empty());
    EXPECT_TRUE(runtime.sent("alien_boss_shoot").empty());
    // The art keeps the turn it died with.
    ObjectGroup turned = *star->svg;
    turned.resetTransform();
    turned.rotateAround(held, star->boss_w / 2.0, star->boss_h / 2.0);
    EXPECT_EQ(star->svg->transform(), turned.transform());
    // Shattering one star must not show in the art of a star created after it.
    auto next = spawn();
    EXPECT_FALSE(next->svg->isExploding());
    runFor(*star, 0.6);
    EXPECT_FALSE(star->exists);
}

// On a real play screen: the swing is the boss's own, so it stands still under the pause screen and never fires
// into a level that has been left.
class DeathStarInALevel : public ::testing::Test {
protected:
    // Has to come first, because the two members below are initialised from it.
    test::PlayFixture play;
    Runtime& runtime = play.scene.runtime;
    std::shared_ptr<PlayState> level = play.open("5_5");

    // Updates whichever state is current, so the boss gets frames only while its level is that
    // state. The shared tweener runs on in either case.
    void runFor(double seconds) const {
        for (double t = 0.0; t < seconds; t += kStep) {
            play.scene.step(kStep);
            runtime.tweener->update(kStep);
            runtime.mainState->update();
        }
    }
    std::shared_ptr<DeathStarEnemy> aiming() {
        auto star = std::dynamic_pointer_cast<DeathStarEnemy>(
            EnemyRegistry::standard().create("DeathStarEnemy", 0, 300, *level->enemyWorld));
        EXPECT_TRUE(star);
        // ASSERT_TRUE cannot be used in a function that returns a value, so a failed cast is
        // handled by hand and the caller asserts on the result.
        if (star) {
            level->enemies->addRecycle(star);
            star->shoot();
        }
        return star;
    }
};

TEST_F(DeathStarInALevel, AnAimStandsStillWhileTheLevelIsPausedAndFiresOnceItGoesOn) {
    auto star = aiming();
    ASSERT_TRUE(star);
    runFor(1.0);
    const double held = star->rot;
    runtime.mainState->changeState(level->makePauseScreen());
    // Longer than the whole aim, so a swing left to the shared tweener would have finished and
    // fired by now.
    runFor(4.0);
    EXPECT_DOUBLE_EQ(star->rot, held);
    EXPECT_TRUE(star->shooting);
    EXPECT_TRUE(play.sent("alien_boss_shoot").empty());
    runtime.mainState->changeState(level);
    // The second before the pause and these 2.1 s make 3.1 s of aiming, enough for one shot.
    runFor(2.1);
    EXPECT_FALSE(star->shooting);
    EXPECT_EQ(play.sent("alien_boss_shoot").size(), 1u);
}

TEST_F(DeathStarInALevel, AnAimUnderWayWhenTheLevelIsLeftNeverReachesIt) {
    // Holds the boss weakly, as a shared pointer here would keep it alive and defeat the check at
    // the end.
    std::weak_ptr<DeathStarEnemy> star = aiming();
    ASSERT_FALSE(star.expired());
    const std::weak_ptr<PlayState> left = level;
    runtime.mainState->changeState(std::make_shared<Group>());
    // Gives up the fixture's own reference, so that anything still keeping the level alive shows
    // up below.
    level.reset();
    runFor(4.0);
    EXPECT_TRUE(left.expired()) << "nothing keeps the left level";
    EXPECT_TRUE(star.expired()) << "nothing keeps its boss";
    EXPECT_TRUE(play.sent("alien_boss_shoot").empty());
}

} // namespace
} // namespace zm
