/*
 * Runs short-lived particle bursts: addSystem creates all particles of a burst at one point,
 * update ages and steps them, and draw queues them on the "tiles" sheet for each camera. A spawner
 * sets the starting motion and a step function changes particles afterwards, with ring and fade as
 * defaults. Time is counted in update calls, not seconds.
 */
#include "core/ParticleSystems.hpp"

#include "core/Camera.hpp"
#include "core/Runtime.hpp"
#include "core/quibGlobal.hpp"
#include "engine/quibSprite.hpp"
#include "engine/quibSpriteSheet.hpp"

#include <cmath>
#include <numbers>

namespace zm {

BurstMotion ParticleSystems::ring(int i, int count) {
    // A burst of one particle has no ring to spread over.
    const double a = count == 0 ? 0.0 : static_cast<double>(i) / count * 2.0 * std::numbers::pi;
    // Starts at (0, 4) for i = 0; with count = 4, i = 1 gives a quarter turn and (4, 0).
    return {{4.0 * std::sin(a), 4.0 * std::cos(a)}, 0.0};
}

void ParticleSystems::fade(BurstParticle& particle) {
    particle.velocity.x *= 0.99;
    particle.velocity.y *= 0.99;
    particle.pos.x += particle.velocity.x;
    particle.pos.y += particle.velocity.y;
    // Shrinks linearly from startSize: half is left at age 15 and nothing at age 30.
    particle.size = particle.startSize * (1.0 - particle.age / 30.0);
}

ParticleSystems::Burst& ParticleSystems::addSystem(std::shared_ptr<const quibSprite> sprite, double x, double y,
                                                   BurstOptions options) {
    auto burst = std::make_unique<Burst>();
    burst->sprite = std::move(sprite);
    burst->lifetime = options.lifetime;
    burst->step = options.step ? std::move(options.step) : BurstStep(fade);
    const BurstSpawner spawner = options.spawner ? std::move(options.spawner) : BurstSpawner(ring);
    // The bound is inclusive, so count = 8 creates nine particles and count = 0 creates one.
    for (int i = 0; i <= options.count; ++i) {
        const BurstMotion motion = spawner(i, options.count);
        burst->particles.push_back({{x, y}, motion.velocity, motion.spin, 0, options.tint, options.size, options.size});
    }
    bursts_.push_back(std::move(burst));
    // The burst sits behind a unique_ptr, so this reference survives growth of bursts_, but ends
    // when update erases the burst.
    return *bursts_.back();
}

void ParticleSystems::update() {
    // Walking backwards lets erase shift only entries already visited.
    for (std::size_t i = bursts_.size(); i-- > 0;) {
        Burst& burst = *bursts_[i];
        // The first particle stands for the whole burst, as they start together and age together.
        // The check precedes the ageing, so a lifetime of 10 allows 11 steps before removal.
        if (burst.particles.empty() || burst.particles.front().age > burst.lifetime) {
            bursts_.erase(bursts_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        for (BurstParticle& particle : burst.particles) {
            ++particle.age;
            burst.step(particle);
        }
    }
}

void ParticleSystems::draw() {
    const auto tiles = rt().sheets.find("tiles");
    if (tiles == rt().sheets.end() || !tiles->second || !rt().quibG) {
        return;
    }
    quibSpriteSheet& sheet = *tiles->second;
    const double r_scale = rt().screen.r_scale;
    for (const std::shared_ptr<Camera>& camera : rt().quibG->cameras) {
        for (const std::unique_ptr<Burst>& burst : bursts_) {
            if (!burst->sprite) {
                continue;
            }
            for (const BurstParticle& p : burst->particles) {
                const double x = std::trunc((p.pos.x - camera->xWithShake()) * camera->scale + camera->pos.x);
                const double y = std::trunc((p.pos.y - camera->yWithShake()) * camera->scale + camera->pos.y);
                // Colour is premultiplied by the clamped alpha, while alpha itself is passed as
                // given.
                const double alpha = clampChannel(p.tint.a) / 255.0;
                sheet.addCenterRotatedTile(*burst->sprite, x, y, 0, 0, camera->scale * p.size * r_scale * 0.5, p.spin,
                                           p.tint.r * alpha, p.tint.g * alpha, p.tint.b * alpha, p.tint.a);
            }
        }
    }
}

} // namespace zm
