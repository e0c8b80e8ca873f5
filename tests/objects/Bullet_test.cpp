/*
 * Fires plain, ice and homing shots into a running defence scene and checks how they fly, expire,
 * hit and give up their physics bodies. The fire helper gives a shot its body, puts it in the shot
 * list and aims it; frame and frames then advance the scene, so contacts are reported and the
 * groups update. Results are read from the shots and enemies, the effects in the scene and the
 * messages it sent. The hit tests mostly use shots at rest that already overlap an enemy, so one
 * frame is enough for a contact.
 */
#include "objects/Bullet.hpp"

#include "core/quibGlobal.hpp"
#include "engine/QuibBox2d.hpp"
#include "objects/Aim.hpp"
#include "objects/Effects.hpp"
#include "objects/ParticleHandler.hpp"
#include "room_types/DefenceFixture.hpp"

#include <gtest/gtest.h>

#include <numbers>

namespace zm {
namespace {

using test::DefenceFixture;

/// A shot at (x, y) in the play screen's shot list, flying at velocity.
template <class Shot> std::shared_ptr<Shot> fire(DefenceFixture& play, std::shared_ptr<Shot> shot, Vec2 velocity) {
    shot->makeBody(play.state->box2d);
    play.state->bullets->addRecycle(shot);
    shot->velocity = velocity;
    // The rotation is derived from the velocity, so this has to follow the assignment above; a
    // test that changes velocity later calls it again.
    shot->updateRotation();
    return shot;
}

// Rotation follows pi minus velocity.angle(), the formula the homing test checks. Flying straight
// down gives pi and flying right gives pi / 2.
TEST(Bullet, ItsBoxIsItsFrameAtHalfTheScreenScaleAndItPointsWhereItFlies) {
    DefenceFixture play;
    auto shot = fire(play, std::make_shared<Bullet>(100, 100), {0, 50});
    EXPECT_DOUBLE_EQ(shot->w, test::kBulletFrame * play.r() / 2);
    EXPECT_DOUBLE_EQ(shot->scale, play.r() / 2);
    EXPECT_DOUBLE_EQ(shot->damageAmount, 1.0); // "bullet_damage"
    EXPECT_NEAR(shot->rot, std::numbers::pi, 1e-12);
    shot->velocity = {50, 0};
    shot->updateRotation();
    EXPECT_NEAR(shot->rot, std::numbers::pi / 2, 1e-12);
}

// The lifetime counts updates, not seconds: 200 updates last about 3.3 s at the first step and 10
// s at the second, and the shots live through both. They start far out at x -5000 and drift at 1
// pixel per second, so they meet nothing on the way.
TEST(Bullet, AShotThatMeetsNobodyIsGoneAfter201UpdatesWithItsKindsEffect) {
    for (const double step : {1.0 / 60.0, 1.0 / 20.0}) {
        DefenceFixture play;
        auto plain = fire(play, std::make_shared<Bullet>(-5000, 0), {-1, 0});
        auto ice = fire(play, std::make_shared<FreezeBullet>(-5000, 100, 10), {-1, 0});
        auto homing = fire(play, std::make_shared<HomingBullet>(-5000, 200, nullptr), {-1, 0});
        play.frames(200, step);
        EXPECT_TRUE(plain->alive && ice->alive && homing->alive);
        EXPECT_TRUE(play.effects<Explosion>().empty());
        play.frame(step);
        EXPECT_FALSE(plain->exists || ice->exists || homing->exists);
        ASSERT_EQ(play.effects<Explosion>().size(), 1u);
        EXPECT_DOUBLE_EQ(play.effects<Explosion>()[0]->max, 0.7);
        // The immortal bullet and money emitters, and the ice shot's snow burst.
        EXPECT_EQ(play.effects<ParticleHandler>().size(), 3u);
    }
}

// Damage 2 takes the health from 3 to 1. The five further frames show that the spent shot does not
// strike again.
TEST(Bullet, AHitDamagesTheEnemyOnceAndEndsTheShotWithItsSound) {
    DefenceFixture play;
    auto enemy = play.spawn(300, 100, 20, 20, 3);
    auto shot = fire(play, std::make_shared<Bullet>(310, 110, nullptr, 2.0), {0, 0});
    play.frame();
    EXPECT_FALSE(shot->alive);
    EXPECT_DOUBLE_EQ(enemy->health, 1);
    EXPECT_EQ(play.sent("bulletHit"), (std::vector<PdList>{{1}}));
    play.frames(5);
    EXPECT_DOUBLE_EQ(enemy->health, 1);
}

// The sum is checked because either enemy may be the one that is hit: 3 + 3 less one default
// damage of 1 leaves 5.
TEST(Bullet, OneShotTouchingTwoEnemiesInOneStepHitsOnlyOneOfThem) {
    DefenceFixture play;
    auto first = play.spawn(300, 100, 20, 20, 3);
    auto second = play.spawn(305, 100, 20, 20, 3);
    fire(play, std::make_shared<Bullet>(312, 110), {0, 0});
    play.frame();
    EXPECT_DOUBLE_EQ(first->health + second->health, 5.0);
    EXPECT_EQ(play.sent("bulletHit").size(), 1u);
}

TEST(Bullet, AShotEndedInAContactReportKeepsItsBodyUntilItsGroupsNextUpdate) {
    DefenceFixture play;
    play.spawn(300, 100, 20, 20, 3);
    auto shot = fire(play, std::make_shared<Bullet>(310, 110), {0, 0});
    // The frame is played by hand here, so that the checks fall between the contact report and the
    // next group update. Box2D does not allow a body to be destroyed while its world is stepping,
    // which is why the body has to outlive the hit.
    play.scene.step(1.0 / 60.0);
    play.state->update();
    const int bodies = play.state->box2d->bodyCount();
    play.state->box2d->step(1.0 / 60.0); // the hit is reported in here
    EXPECT_FALSE(shot->alive);
    EXPECT_TRUE(shot->b2d);
    EXPECT_EQ(play.state->box2d->bodyCount(), bodies);
    play.frame();
    EXPECT_EQ(play.state->box2d->bodyCount(), bodies - 1);
}

// The dead enemy stays in place with only its alive flag cleared, and two shots lie on the same
// spot, so one position covers both the dead enemy and the other shot.
TEST(Bullet, RoomsOtherShotsAndDeadEnemiesLetAShotPass) {
    DefenceFixture play;
    auto dead = play.spawn(300, 100, 20, 20, 3);
    dead->alive = false;
    const Vec2 hotel = play.state->rootRoom->center();
    auto overRoom = fire(play, std::make_shared<Bullet>(hotel.x, hotel.y), {0, 0});
    auto overDead = fire(play, std::make_shared<Bullet>(310, 110), {0, 0});
    auto overShot = fire(play, std::make_shared<Bullet>(310, 110), {0, 0});
    play.frames(3);
    EXPECT_TRUE(overRoom->alive && overDead->alive && overShot->alive);
    EXPECT_TRUE(play.sent("bulletHit").empty());
}

// The shot's 10 beats are added to the 4 already there, giving 14, rather than replacing them.
TEST(Bullet, AnIceShotAddsFreezeBeatsTakesNoHealthAndThrowsNoHitParticles) {
    DefenceFixture play;
    auto enemy = play.spawn(300, 100, 20, 20, 3);
    enemy->freeze = 4;
    fire(play, std::make_shared<FreezeBullet>(310, 110, 10), {0, 0});
    // The emitter is held as a base pointer and the cast is unchecked, so bulletParticles must
    // really be a ParticleHandler.
    auto hits = std::static_pointer_cast<ParticleHandler>(play.scene.runtime.mainState->bulletParticles);
    const Vec2 emitterBefore = hits->pos;
    play.frame();
    EXPECT_EQ(enemy->freeze, 14);
    EXPECT_DOUBLE_EQ(enemy->health, 3);
    EXPECT_EQ(hits->pos, emitterBefore);
}

// The shot has no velocity, so its position at the hit is still the one it was made with and can
// be compared exactly.
TEST(Bullet, APlainHitMovesTheHitEmitterToTheShot) {
    DefenceFixture play;
    play.spawn(300, 100, 20, 20, 3);
    fire(play, std::make_shared<Bullet>(310, 110), {0, 0});
    play.frame();
    auto hits = std::static_pointer_cast<ParticleHandler>(play.scene.runtime.mainState->bulletParticles);
    EXPECT_EQ(hits->pos, Vec2(310, 110));
}

TEST(Bullet, AHomingShotSteersAtItsTargetAndAfterItsDeathAtWhereItWas) {
    DefenceFixture play;
    auto target = play.spawn(600, 100, 20, 20, 3);
    auto shot = fire(play, std::make_shared<HomingBullet>(100, 100, target), {0, 0});
    play.frame();
    EXPECT_GT(shot->velocity.x, 0);
    EXPECT_NEAR(shot->velocity.y, 0, 1e-9);
    EXPECT_NEAR(shot->velocity.x, 300 * play.r() / 60.0, 1e-9);
    // The target dies and its slot is taken by another enemy: the shot keeps flying at the old place.
    target->kill(false);
    const Vec2 place = target->pos;
    // Emptying the list and dropping the test's own pointer leaves the shot to answer targetPoint
    // from the place it remembers.
    play.state->enemies->members.clear();
    target.reset();
    // This enemy stands 300 pixels lower, so steering towards it would show up as a vertical
    // velocity.
    auto bystander = play.spawn(600, 400, 20, 20, 3);
    play.frames(10);
    ASSERT_TRUE(shot->targetPoint());
    EXPECT_EQ(*shot->targetPoint(), place);
    EXPECT_NEAR(shot->velocity.y, 0, 1e-9);
    EXPECT_NEAR(shot->rot, std::numbers::pi - shot->velocity.angle(), 1e-12);
    // ...and still hits another enemy that stands in its way.
    auto inTheWay = play.spawn(shot->pos.x + 15, shot->pos.y - 10, 20, 20, 3);
    play.frames(10);
    EXPECT_LT(inTheWay->health, 3);
    EXPECT_DOUBLE_EQ(bystander->health, 3);
}

} // namespace
} // namespace zm
