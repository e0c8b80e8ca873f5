/*
 * Simulates a capped pool of particles and queues them as rotated sprites. update() cuts time into
 * slices; each step moves, ages and drops the living particles first and emits the due ones after,
 * so a newborn first moves in the following step. Bursts and timed emission share emit(), which
 * draws a particle's random values once, at birth. Speeds and accelerations are stored already
 * scaled, while size and colour are worked out from age when drawing.
 */
#include "engine/ParticleSystem.hpp"

#include "engine/quibSprite.hpp"
#include "engine/quibSpriteSheet.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace zm {

namespace {

double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

/// Moves, turns and ages one particle by a step of the emitter at (emitterX, emitterY).
void advance(ParticleSystem::Particle& p, double emitterX, double emitterY, double seconds) {
    const double t = p.life > 0.0 ? std::clamp(p.age / p.life, 0.0, 1.0) : 1.0;
    double ax = 0.0;
    double ay = p.gravity;
    if (p.tangential != 0.0) {
        const double dx = p.x - emitterX;
        const double dy = p.y - emitterY;
        const double length = std::hypot(dx, dy);
        // A newborn sits exactly on an emitter that has not moved; without this test 0 / 0 would
        // turn its velocity into NaN.
        if (length > 0.0) {
            // (-dy, dx) / length is the offset turned a quarter: a particle at offset (10, 0) is
            // pushed along (0, 1), down the screen.
            ax += -dy / length * p.tangential;
            ay += dx / length * p.tangential;
        }
    }
    // Velocity changes before position, so the move uses the new speed: from rest, gravity 100
    // over 0.02 s gives vy 2 and a drop of 0.04.
    p.vx += ax * seconds;
    p.vy += ay * seconds;
    p.x += p.vx * seconds;
    p.y += p.vy * seconds;
    p.rotation += lerp(p.spinStart, p.spinEnd, t) * seconds;
    p.age += seconds;
}

} // namespace

ParticleSystem::ParticleSystem(std::shared_ptr<const quibSprite> sprite, std::shared_ptr<quibSpriteSheet> sheet,
                               int capacity, UniformSource random)
    : sprite_(std::move(sprite)), sheet_(std::move(sheet)), capacity_(std::max(0, capacity)),
      random_(std::move(random)) {
    assert(random_ && "an emitter needs a source of random numbers");
    // Where asserts are compiled out, a constant 0.5 stands in: the middle of every range and the
    // centre of the cone.
    if (!random_) {
        random_ = [] { return 0.5; };
    }
    particles_.reserve(static_cast<std::size_t>(capacity_));
}

void ParticleSystem::setPosition(double x, double y) {
    x_ = x;
    y_ = y;
}

void ParticleSystem::start() {
    active_ = true;
}

void ParticleSystem::stop() {
    active_ = false;
    // Drops the fraction of a particle still due, so a later start() counts from zero.
    owed_ = 0.0;
}

void ParticleSystem::setSpin(double start, double end, double variation) {
    setSpin(start, end);
    spinVariation_ = variation;
}

double ParticleSystem::pick(const Range& range) const {
    return lerp(range.min, range.max, random_());
}

void ParticleSystem::add(int n) {
    for (int i = 0; i < n; ++i) {
        emit();
    }
}

void ParticleSystem::emit() {
    if (static_cast<int>(particles_.size()) >= capacity_) {
        return;
    }
    const double unit = rscale_ / 2.0;
    Particle p;
    p.x = x_;
    p.y = y_;
    // The order of draws from here on is part of a replay: swapping two of them gives other
    // particles from the same seed.
    const double angle = direction_ + (random_() - 0.5) * spread_;
    const double speed = pick(speed_) * unit;
    p.vx = std::cos(angle) * speed;
    p.vy = std::sin(angle) * speed;
    p.gravity = pick(gravity_) * unit;
    p.tangential = pick(tangential_) * unit;
    p.life = pick(life_);
    p.rotation = pick(rotation_);
    const auto vary = [this] { return 1.0 + spinVariation_ * (2.0 * random_() - 1.0); };
    p.spinStart = spinStart_ * vary();
    p.spinEnd = spinEnd_ * vary();
    particles_.push_back(p);
    bounds_.take(p.x, p.y);
}

void ParticleSystem::Bounds::take(double x, double y) {
    minX = std::min(minX, x);
    minY = std::min(minY, y);
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
}

void ParticleSystem::update(double seconds) {
    if (!(seconds > 0.0)) {
        return;
    }
    // A preroll of 0.25 s is 12.5 times maxStep, so it runs as 13 equal slices of about 0.0192 s.
    const int slices = static_cast<int>(std::ceil(seconds / maxStep));
    for (int i = 0; i < slices; ++i) {
        step(seconds / slices);
    }
}

void ParticleSystem::step(double seconds) {
    // One pass: every particle moves and ages, and those that lived out their life leave; the rest keep
    // their order. A particle moves down into its kept place before it is stepped there, so that the copy
    // reads what no store has just touched. The box grows in a local, which stays in registers where a member
    // could alias a particle.
    Bounds bounds;
    auto kept = particles_.begin();
    for (auto p = particles_.begin(); p != particles_.end(); ++p) {
        if (kept != p) {
            *kept = *p;
        }
        advance(*kept, x_, y_, seconds);
        // kept stays put, so the next survivor overwrites the dead particle: with A, B, C and B
        // dying, C lands in B's place.
        if (kept->age >= kept->life) {
            continue;
        }
        bounds.take(kept->x, kept->y);
        ++kept;
    }
    particles_.erase(kept, particles_.end());
    // Must come before emission, as emit() adds each newborn to bounds_.
    bounds_ = bounds;
    if (!active_ || !(emissionRate_ > 0.0)) {
        return;
    }
    // The fraction carries over: 100 per second over 0.0125 s makes 1.25 due, one is emitted and
    // 0.25 waits. A full pool still pays off the debt, so no backlog builds up.
    owed_ += emissionRate_ * seconds;
    while (owed_ >= 1.0) {
        owed_ -= 1.0;
        emit();
    }
}

void ParticleSystem::draw(double scrollX, double scrollY, double scale) const {
    if (!sheet_ || !sprite_) {
        return;
    }
    sheet_->addCenterRotatedTiles(*sprite_, sheet_->defaultLayer(), 0, particles_.size(), [&](std::size_t i) {
        const Particle& p = particles_[i];
        const double t = p.life > 0.0 ? std::clamp(p.age / p.life, 0.0, 1.0) : 1.0;
        const double size = lerp(sizeStart_, sizeEnd_, t) * rscale_ / 2.0 * scale;
        const double a = std::clamp(lerp(startColor_.a, endColor_.a, t), 0.0, 255.0);
        const auto channel = [&](double from, double to) {
            // A channel of 200 at alpha 127.5 becomes 100.
            return std::clamp(lerp(from, to, t), 0.0, 255.0) * a / 255.0;
        };
        return quibSpriteSheet::CenterRotatedTile{(p.x - scrollX) * scale,
                                                  (p.y - scrollY) * scale,
                                                  size,
                                                  p.rotation,
                                                  channel(startColor_.r, endColor_.r),
                                                  channel(startColor_.g, endColor_.g),
                                                  channel(startColor_.b, endColor_.b),
                                                  a};
    });
}

} // namespace zm
