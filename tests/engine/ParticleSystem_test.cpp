/*
 * Drives a particle emitter through emission, motion, death and drawing, and checks its particle
 * list, bounding box and queued tiles. A test sets the ranges first and then emits, because a
 * particle takes its life, speed and gravity when it is created. Particles come from a started
 * emitter's updates or from a burst, and updates then age, move and remove them. Random values
 * come from a fixed seed, which makes runs repeatable.
 */
#include "engine/ParticleSystem.hpp"

#include "engine/quibSprite.hpp"
#include "engine/quibSpriteSheet.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <random>

namespace zm {
namespace {

/// An emitter of a 16 x 16 sprite on its own sheet, drawing from a seeded generator.
struct Emitter {
    std::shared_ptr<quibSpriteSheet> sheet = std::make_shared<quibSpriteSheet>(3, 1000, 0, 144);
    std::shared_ptr<quibSprite> sprite = std::make_shared<quibSprite>(1);
    // Declared before the system so that the generator exists by the time the system can call for
    // a number.
    std::mt19937_64 random{7};
    ParticleSystem system;

    // The callback captures this, so an Emitter must stay where it was built: a copy's system
    // would still draw from the first one's generator.
    explicit Emitter(int capacity = 100)
        : system(sprite, sheet, capacity, [this] { return std::uniform_real_distribution<double>(0.0, 1.0)(random); }) {
        sprite->setFrame({0, 0, 16, 16}, 16, 16);
        // Ten seconds outlasts the tests that set no life of their own, so none of their particles
        // die midway.
        system.setParticleLife(10, 10);
    }
};

TEST(ParticleSystem, EmitsAtItsRateWhileStartedOnly) {
    Emitter e;
    e.system.setEmissionRate(30);
    // A full second before start() must leave nothing owed, or the count after the next second
    // would be near 60 instead of 30.
    e.system.update(1.0);
    EXPECT_TRUE(e.system.particles().empty()) << "not started";
    e.system.start();
    for (int frame = 0; frame < 60; ++frame) {
        e.system.update(1.0 / 60.0);
    }
    // Sixty steps of 1/60 may not add up to exactly one second, so the last particle can fall on
    // either side.
    EXPECT_NEAR(static_cast<double>(e.system.particles().size()), 30.0, 1.0);
    const std::size_t emitted = e.system.particles().size();
    e.system.stop();
    e.system.update(0.5);
    EXPECT_EQ(e.system.particles().size(), emitted) << "stop ends emission; particles live on";
}

TEST(ParticleSystem, EmissionZeroShowsParticlesOnlyThroughABurst) {
    Emitter e;
    e.system.setEmissionRate(0);
    e.system.start();
    e.system.update(2.0);
    EXPECT_TRUE(e.system.particles().empty());
    e.system.setPosition(40, 50);
    // A burst ignores the rate and places its particles at the emitter's current position; with no
    // update in between, the coordinates are exact.
    e.system.add(7);
    ASSERT_EQ(e.system.particles().size(), 7u);
    EXPECT_EQ(e.system.particles().front().x, 40.0);
    EXPECT_EQ(e.system.particles().front().y, 50.0);
}

TEST(ParticleSystem, CapacityBoundsTheParticlesAlive) {
    Emitter e(10);
    e.system.add(25);
    EXPECT_EQ(e.system.particles().size(), 10u);
}

TEST(ParticleSystem, ParticlesDieAtTheEndOfTheirLife) {
    Emitter e;
    e.system.setParticleLife(0.1, 0.2);
    e.system.add(20);
    // Below the shortest possible life of 0.1, so all 20 remain. The next step brings the age to
    // 0.21, past the longest life of 0.2.
    e.system.update(0.09);
    EXPECT_EQ(e.system.particles().size(), 20u);
    e.system.update(0.12);
    EXPECT_TRUE(e.system.particles().empty());
}

// Removal moves survivors down over the dead: each must still take exactly one step and keep its place.
TEST(ParticleSystem, SurvivorsBehindTheDeadMoveOnceAndKeepTheirOrder) {
    Emitter e;
    e.system.setSpeed(0, 0);
    e.system.setGravity(60, 60);
    const double lives[] = {5.0, 0.01, 5.0, 0.01, 0.01, 5.0};
    // Position and life are changed before each burst of one, which marks every particle by its x.
    // Those at 10, 30 and 40 die in the 0.02 step, leaving 0, 20 and 50.
    for (int i = 0; i < 6; ++i) {
        e.system.setPosition(10.0 * i, 0.0);
        e.system.setParticleLife(lives[i], lives[i]);
        e.system.add(1);
    }
    e.system.update(0.02);
    const auto& survivors = e.system.particles();
    ASSERT_EQ(survivors.size(), 3u);
    const double startX[] = {0.0, 20.0, 50.0};
    for (std::size_t i = 0; i < survivors.size(); ++i) {
        EXPECT_EQ(survivors[i].x, startX[i]) << "in emission order";
        // One step gives 60 * 0.02 = 1.2. A survivor stepped again after being moved down would
        // show 2.4 and an age of 0.04.
        EXPECT_DOUBLE_EQ(survivors[i].vy, 60.0 * 0.02) << "one step of gravity";
        EXPECT_DOUBLE_EQ(survivors[i].age, 0.02);
    }
    // The box is worked out from the survivors, not from those that just died.
    EXPECT_EQ(e.system.bounds().minX, 0.0);
    EXPECT_EQ(e.system.bounds().maxX, 50.0);
}

TEST(ParticleSystem, DirectionOfAboutFourPointSevenPointsUpTheScreen) {
    Emitter e;
    e.system.setDirection(4.7444460482785);
    e.system.setSpread(0);
    e.system.setSpeed(100, 100);
    e.system.setGravity(0, 0);
    e.system.setRscale(4); // twice the design size
    e.system.add(1);
    const auto& p = e.system.particles().front();
    // The angle is about 0.03 past three quarters of a turn and y points down, so nearly all of
    // the speed, 100 doubled to 200, goes upwards and about 6.4 is left for x.
    EXPECT_NEAR(p.vy, -200.0, 0.2);
    EXPECT_NEAR(p.vx, 6.5, 0.1);
    e.system.update(0.5);
    EXPECT_LT(e.system.particles().front().y, -99.0);
}

TEST(ParticleSystem, EveryRangeDrawsBetweenItsEndsEvenWhenReversed) {
    Emitter e;
    e.system.setParticleLife(2.5, 2.0);
    e.system.setSpeed(60, 224);
    e.system.setGravity(220.4, 195.5); // as one shipped preset gives it
    e.system.setRotation(6.23, 0);
    e.system.setDirection(1.0);
    // The spread is the full width of the fan: 0.5 around 1.0 allows angles from 0.75 to 1.25.
    e.system.setSpread(0.5);
    e.system.add(100);
    bool reachedLowHalf = false;
    for (const auto& p : e.system.particles()) {
        EXPECT_GE(p.life, 2.0);
        EXPECT_LE(p.life, 2.5);
        EXPECT_GE(p.gravity, 195.5);
        EXPECT_LE(p.gravity, 220.4);
        EXPECT_GE(p.rotation, 0.0);
        EXPECT_LE(p.rotation, 6.23);
        const double speed = std::hypot(p.vx, p.vy);
        EXPECT_GE(speed, 60.0 - 1e-9);
        EXPECT_LE(speed, 224.0 + 1e-9);
        const double angle = std::atan2(p.vy, p.vx);
        EXPECT_GE(angle, 0.75 - 1e-9);
        EXPECT_LE(angle, 1.25 + 1e-9);
        // The middle of 195.5 to 220.4 is about 208, so a value below it shows that draws reach
        // the lower half.
        reachedLowHalf = reachedLowHalf || p.gravity < 208.0;
    }
    EXPECT_TRUE(reachedLowHalf) << "a reversed range is not collapsed to one end";
}

TEST(ParticleSystem, GravityPullsDownAndSpinTurnsTheSprite) {
    Emitter e;
    e.system.setSpeed(0, 0);
    e.system.setGravity(100, 100);
    e.system.setSpin(2, 2, 0);
    e.system.add(1);
    e.system.update(1.0);
    const auto& p = e.system.particles().front();
    EXPECT_NEAR(p.vy, 100.0, 1e-9);
    // Constant pull gives 0.5 * 100 * 1 * 1 = 50 even in a single long step. Moving by the final
    // velocity alone would give 100.
    EXPECT_NEAR(p.y, 50.0, 1.0);
    EXPECT_NEAR(p.rotation, 2.0, 1e-9);
}

TEST(ParticleSystem, APrerollSpreadsItsParticlesOverTheStep) {
    Emitter e;
    e.system.setEmissionRate(40);
    e.system.setSpeed(100, 100);
    e.system.setGravity(0, 0);
    e.system.start();
    e.system.update(0.25);
    ASSERT_GE(e.system.particles().size(), 9u);
    // 40 a second over 0.25 s makes about 10 particles, 0.025 s apart. The oldest is at the front,
    // about 0.22 s ahead of the newest; giving them all one age would bunch them together.
    EXPECT_GT(e.system.particles().front().age, e.system.particles().back().age + 0.15);
}

// The box around the particles is what a quick test of "is any particle here" trusts: it must hold every living
// particle after moves, deaths and bursts, and be empty once they are gone.
TEST(ParticleSystem, BoundsHoldEveryLivingParticle) {
    Emitter e;
    const auto expectHeld = [&e](const char* when) {
        const ParticleSystem::Bounds& box = e.system.bounds();
        for (const ParticleSystem::Particle& p : e.system.particles()) {
            EXPECT_TRUE(p.x >= box.minX && p.x <= box.maxX && p.y >= box.minY && p.y <= box.maxY) << when;
        }
    };
    // The longest life is 0.6 and the loop runs for 0.5 s, so particles with shorter lives die
    // while new ones arrive.
    e.system.setParticleLife(0.2, 0.6);
    e.system.setSpeed(50, 300);
    e.system.setSpread(6.0);
    e.system.setGravity(100, 400);
    e.system.setEmissionRate(60);
    e.system.setPosition(100, 50);
    e.system.start();
    for (int frame = 0; frame < 30; ++frame) {
        e.system.update(1.0 / 60.0);
        expectHeld("while emitting");
    }
    e.system.setPosition(-500, 900);
    e.system.add(5);
    // No update runs after the burst, so add() itself has to widen the box.
    expectHeld("after a burst elsewhere");
    EXPECT_LE(e.system.bounds().minX, -500.0);
    e.system.stop();
    e.system.update(1.0);
    ASSERT_TRUE(e.system.particles().empty());
    // An empty box has its minimum above its maximum, so no point can test as inside it.
    EXPECT_GT(e.system.bounds().minX, e.system.bounds().maxX) << "no particles, no box";
}

TEST(ParticleSystem, DrawsScaledCentredTilesInItsFadingColour) {
    Emitter e;
    e.system.setSpeed(0, 0);
    e.system.setGravity(0, 0);
    e.system.setParticleLife(2, 2);
    e.system.setSize(1, 3);
    e.system.setStartColor(255, 0, 0, 255);
    e.system.setEndColor(255, 0, 0, 0);
    e.system.setPosition(100, 60);
    e.system.add(1);
    // Size goes from 1 to 3 and is 2 halfway; alpha goes from 255 to 0.
    e.system.update(1.0); // half its life: size 2, alpha 127.5
    e.system.draw(50, 0, 2);
    ASSERT_EQ(e.sheet->tileCount(), 1);
    const auto v = e.sheet->layerVertices(0);
    // The midpoint of two opposite corners is the tile's centre, which must sit on the particle.
    EXPECT_FLOAT_EQ((v[kTopLeft].x + v[kBottomRight].x) / 2.0f, 100.0f) << "(100 - 50) * 2";
    EXPECT_FLOAT_EQ(v[kTopRight].x - v[kTopLeft].x, 64.0f) << "16 px * size 2 * zoom 2";
    // Allows 127 or 128, whichever way the half is rounded.
    EXPECT_NEAR(v[kTopLeft].color.a, 127.5, 0.5);
    EXPECT_EQ(v[kTopLeft].color.r, v[kTopLeft].color.a) << "premultiplied: 255 * alpha / 255";
    EXPECT_EQ(v[kTopLeft].color.g, 0);
}

} // namespace
} // namespace zm
