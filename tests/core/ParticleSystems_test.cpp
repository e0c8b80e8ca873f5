/*
 * Checks the life of particle bursts: how addSystem() lays out the starting velocities, how
 * update() ages, steps and removes bursts, and how draw() queues a tile for each particle and
 * camera. Sprites may be null as long as nothing is drawn, so only the drawing test sets up a
 * runtime, cameras and a sprite sheet. Expected values come from the default motion, a ring with
 * speed 4 that starts at (0, 4).
 */
#include "core/ParticleSystems.hpp"

#include "core/Camera.hpp"
#include "core/Runtime.hpp"
#include "core/quibGlobal.hpp"
#include "engine/quibSprite.hpp"
#include "engine/quibSpriteSheet.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace zm {

TEST(ParticleSystems, ABurstIsARingWhoseFirstAndLastParticlesCoincide) {
    ParticleSystems particles;
    const auto& burst = particles.addSystem(nullptr, 10, 20, {.tint = {255, 0, 0, 128}});
    // Indices run from 0 to count inclusive, so the default of 20 gives 21 particles. The last has
    // gone the full turn and lands on the first, up to rounding, hence the tolerance below.
    ASSERT_EQ(burst.particles.size(), 21u);
    const BurstParticle& first = burst.particles.front();
    EXPECT_DOUBLE_EQ(first.velocity.x, 0.0);
    EXPECT_DOUBLE_EQ(first.velocity.y, 4.0);
    EXPECT_NEAR(burst.particles.back().velocity.x, 0.0, 1e-12);
    EXPECT_NEAR(burst.particles.back().velocity.y, 4.0, 1e-12);
    EXPECT_NEAR(burst.particles[5].velocity.x, 4.0, 1e-12) << "a quarter of the way round";
    EXPECT_EQ(first.pos, Vec2(10, 20));
    EXPECT_EQ(first.tint, (Tint{255, 0, 0, 128}));
}

TEST(ParticleSystems, TheDefaultStepSlowsMovesAndShrinks) {
    ParticleSystems particles;
    particles.addSystem(nullptr, 0, 0, {.count = 4, .size = 2.0});
    particles.update();
    const BurstParticle& p = particles.burst(0).particles[0];
    EXPECT_EQ(p.age, 1);
    EXPECT_DOUBLE_EQ(p.velocity.y, 3.96);
    // The velocity is reduced first, 4 * 0.99 = 3.96, and the particle then moves by the reduced
    // value; moving first would give 4.
    EXPECT_DOUBLE_EQ(p.pos.y, 3.96);
    EXPECT_DOUBLE_EQ(p.size, 2.0 * (1.0 - 1.0 / 30.0));
}

TEST(ParticleSystems, ABurstIsRemovedOnceItsFirstParticleHasOutlivedItsLifetime) {
    ParticleSystems particles;
    particles.addSystem(nullptr, 0, 0, {.lifetime = 3, .count = 1});
    for (int i = 0; i < 4; ++i) {
        particles.update();
    }
    // Entering the fourth update the age is 3, not yet over the lifetime, so the burst lives on
    // and reaches 4. Only the fifth update finds it too old.
    ASSERT_EQ(particles.burstCount(), 1u);
    EXPECT_EQ(particles.burst(0).particles[0].age, 4);
    particles.update();
    EXPECT_EQ(particles.burstCount(), 0u);
}

TEST(ParticleSystems, CustomSpawnerAndStepAndTheLastBurstStepsFirst) {
    ParticleSystems particles;
    std::vector<int> order;
    auto spawner = [](int i, int count) { return BurstMotion{{double(i), double(count)}, 0.5}; };
    particles.addSystem(nullptr, 0, 0, {.step = [&](BurstParticle&) { order.push_back(1); }, .count = 0});
    const auto& second = particles.addSystem(
        nullptr, 0, 0, {.step = [&](BurstParticle&) { order.push_back(2); }, .spawner = spawner, .count = 2});
    // The spawner gets the index and the requested count, so the third particle of a count of 2
    // receives (2, 2).
    EXPECT_EQ(second.particles[2].velocity, Vec2(2, 2));
    EXPECT_EQ(second.particles[2].spin, 0.5);
    particles.update();
    // The burst added last has three particles and steps first; the other, with a count of 0, has
    // one.
    EXPECT_EQ(order, (std::vector<int>{2, 2, 2, 1}));
}

TEST(ParticleSystems, ABurstOfOneParticleMovesStraightDown) {
    ParticleSystems particles;
    const auto& burst = particles.addSystem(nullptr, 0, 0, {.count = 0});
    ASSERT_EQ(burst.particles.size(), 1u);
    EXPECT_EQ(burst.particles[0].velocity, Vec2(0, 4));
    ParticleSystems none;
    // A negative count leaves no first particle whose age could be checked, so update() has to
    // drop the burst without looking at one.
    none.addSystem(nullptr, 0, 0, {.count = -3});
    none.update();
    EXPECT_EQ(none.burstCount(), 0u) << "a burst without particles ends at once";
}

TEST(ParticleSystems, DrawsEveryParticleThroughEveryCameraWithItsZoom) {
    Runtime runtime;
    RuntimeScope scope(runtime);
    runtime.screen.r_scale = 2.0;
    runtime.quibG = std::make_shared<quibGlobal>(320.0, 480.0);
    auto second = std::make_shared<Camera>(100.0, 0.0, 50.0, 50.0);
    runtime.quibG->cameras.push_back(second);
    Camera& main = *runtime.quibG->camera;
    main.scroll = Vec2(10, 0);
    main.scale = 2.0;
    auto sheet = std::make_shared<quibSpriteSheet>();
    runtime.sheets["tiles"] = sheet;
    auto sprite = std::make_shared<quibSprite>();
    sprite->setFrame({0, 0, 4, 4}, 4, 4);

    ParticleSystems particles;
    particles.addSystem(sprite, 20.25, 30, {.tint = {255, 0, 0, 128}, .count = 0, .size = 0.5});
    particles.draw();
    // One particle times two cameras; tile 0 belongs to the main camera and tile 1 to the second.
    ASSERT_EQ(sheet->tileCount(), 2);
    const auto vertices = sheet->layerVertices(0);
    auto centreAndWidth = [&](int tile) {
        const Vertex* v = &vertices[tile * kVerticesPerTile];
        return std::array<double, 3>{(v[kTopLeft].x + v[kBottomRight].x) / 2.0,
                                     (v[kTopLeft].y + v[kBottomRight].y) / 2.0, v[kTopRight].x - v[kTopLeft].x};
    };
    const auto throughMain = centreAndWidth(0);
    EXPECT_DOUBLE_EQ(throughMain[0], 20.0) << "(20.25 - 10) * 2, truncated";
    EXPECT_DOUBLE_EQ(throughMain[1], 60.0);
    EXPECT_DOUBLE_EQ(throughMain[2], 4.0 * 2.0 * 0.5 * 2.0 * 0.5);
    const auto throughSecond = centreAndWidth(1);
    // This camera sits at x = 100 without scroll or zoom: 100 + 20.25 is truncated to 120, and the
    // width is 2, half of that through the main camera.
    EXPECT_DOUBLE_EQ(throughSecond[0], 120.0);
    EXPECT_DOUBLE_EQ(throughSecond[2], 4.0 * 0.5 * 2.0 * 0.5);
    EXPECT_EQ(vertices[0].color.r, 128) << "tiles are queued premultiplied";
    EXPECT_EQ(vertices[0].color.a, 128);
}

} // namespace zm
