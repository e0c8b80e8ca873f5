#include "engine/ParticleSystem.hpp"

#include "engine/quibSprite.hpp"
#include "engine/quibSpriteSheet.hpp"

#include <algorithm>
#include <cmath>

namespace zm {

ParticleSystem::ParticleSystem(std::shared_ptr<const quibSprite> sprite, std::shared_ptr<quibSpriteSheet> sheet,
                               int capacity, std::mt19937_64& random)
    : sprite_(std::move(sprite)), sheet_(std::move(sheet)), capacity_(std::max(capacity, 0)), random_(&random) {
    particles_.reserve(static_cast<std::size_t>(capacity_));
}

double ParticleSystem::uniform(double min, double max) {
    if (!(max > min)) {
        return min;
    }
    return std::uniform_real_distribution<double>(min, max)(*random_);
}

void ParticleSystem::emitOne() {
    if (static_cast<int>(particles_.size()) >= capacity_) {
        return;
    }
    const double angle = direction_ + uniform(-spread_ / 2.0, spread_ / 2.0);
    const double speed = uniform(speedMin_, speedMax_);
    Particle p{};
    p.x = x_;
    p.y = y_;
    p.vx = std::cos(angle) * speed;
    p.vy = std::sin(angle) * speed;
    p.gravity = uniform(gravityMin_, gravityMax_);
    p.rotation = uniform(rotationMin_, rotationMax_);
    p.spinStart = spinStart_ + (spinEnd_ - spinStart_) * uniform(0.0, std::clamp(spinVariation_, 0.0, 1.0));
    p.size = sizeStart_ + (sizeEnd_ - sizeStart_) * uniform(0.0, std::clamp(sizeVariation_, 0.0, 1.0));
    p.life = std::max(uniform(lifeMin_, lifeMax_), 1e-6);
    particles_.push_back(p);
}

void ParticleSystem::add(int n) {
    for (int i = 0; i < n; ++i) {
        emitOne();
    }
}

void ParticleSystem::update(double seconds) {
    if (!(seconds > 0.0)) {
        return;
    }
    for (Particle& p : particles_) {
        p.age += seconds;
        if (tangential_ != 0.0) {
            const double len = std::hypot(p.vx, p.vy);
            if (len > 0.0) {
                p.vx += -p.vy / len * tangential_ * seconds;
                p.vy += p.vx / len * tangential_ * seconds;
            }
        }
        p.vy += p.gravity * seconds;
        p.x += p.vx * seconds;
        p.y += p.vy * seconds;
        const double t = std::min(p.age / p.life, 1.0);
        p.rotation += (p.spinStart + (spinEnd_ - p.spinStart) * t) * seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    if (emitting_ && rate_ > 0.0) {
        emitDebt_ += rate_ * seconds;
        const int n = static_cast<int>(emitDebt_);
        emitDebt_ -= n;
        add(n);
    }
}

void ParticleSystem::draw(double scrollX, double scrollY, double scale) const {
    if (!sprite_ || !sheet_) {
        return;
    }
    const int layer = sheet_->defaultLayer();
    for (const Particle& p : particles_) {
        const double t = std::min(p.age / p.life, 1.0);
        const auto mix = [t](double a, double b) { return std::clamp(a + (b - a) * t, 0.0, 255.0); };
        const double a = mix(startColor_.a, endColor_.a);
        const double k = a / 255.0;
        const double size = (p.size + (sizeEnd_ - p.size) * t) * rscale_ * scale;
        sheet_->addCenterRotatedTile(*sprite_, (p.x - scrollX) * scale, (p.y - scrollY) * scale, layer, 0, size,
                                     p.rotation, mix(startColor_.r, endColor_.r) * k,
                                     mix(startColor_.g, endColor_.g) * k, mix(startColor_.b, endColor_.b) * k, a);
    }
}

} // namespace zm
