#pragma once

#include "engine/quibColor.hpp"

#include <memory>
#include <random>
#include <vector>

namespace zm {

class quibSprite;
class quibSpriteSheet;

/// A particle emitter: particles leave its position at a rate, fly in a cone, fall by a gravity, spin, grow
/// or shrink and blend from a start colour to an end colour over their life. Times are seconds of its own
/// clock (advanced by update), angles radians with 0 pointing to +x and pi/2 down, lengths pixels.
/// Drawn as centred, rotated tiles of one sprite on its sheet's default layer.
class ParticleSystem {
public:
    /// capacity: most particles alive at once; new ones are dropped beyond it. random: the game's one
    /// generator, which must outlive the emitter.
    ParticleSystem(std::shared_ptr<const quibSprite> sprite, std::shared_ptr<quibSpriteSheet> sheet, int capacity,
                   std::mt19937_64& random);

    void setPosition(double x, double y) { x_ = x, y_ = y; }
    double getX() const { return x_; }
    double getY() const { return y_; }
    /// Starts emitting at the emission rate; stop() ends emission while live particles play out.
    void start() { emitting_ = true; }
    void stop() { emitting_ = false; }
    bool isEmitting() const { return emitting_; }

    /// Particles per second while emitting; 0 emits only on add().
    void setEmissionRate(double rate) { rate_ = rate; }
    /// Width of the cone around the direction, radians.
    void setSpread(double spread) { spread_ = spread; }
    void setDirection(double direction) { direction_ = direction; }
    void setParticleLife(double min, double max) { lifeMin_ = min, lifeMax_ = max; }
    void setSpeed(double min, double max) { speedMin_ = min, speedMax_ = max; }
    /// Downward acceleration, pixels per second squared, drawn per particle from [min, max].
    void setGravity(double min, double max) { gravityMin_ = min, gravityMax_ = max; }
    /// Starting rotation of a particle, drawn from [min, max].
    void setRotation(double min, double max) { rotationMin_ = min, rotationMax_ = max; }
    /// Radians per second at the start and end of a particle's life; variation 0..1 randomises the start.
    void setSpin(double start, double end, double variation = 0.0) {
        spinStart_ = start, spinEnd_ = end, spinVariation_ = variation;
    }
    /// Sprite scale at the start and end of a particle's life (after the r_scale factor).
    void setSize(double start, double end, double variation = 0.0) {
        sizeStart_ = start, sizeEnd_ = end, sizeVariation_ = variation;
    }
    /// Straight alpha, channels 0 to 255.
    void setStartColor(double r, double g, double b, double a) { startColor_ = {r, g, b, a}; }
    void setEndColor(double r, double g, double b, double a) { endColor_ = {r, g, b, a}; }
    /// Multiplies every size: the screen's r_scale.
    void setRscale(double rscale) { rscale_ = rscale; }
    /// Acceleration across the direction of flight, pixels per second squared.
    void setTangentialAcceleration(double a) { tangential_ = a; }

    /// Emits n particles at once, whether or not the emitter is emitting.
    void add(int n);
    /// Advances the clock by seconds: ages and moves live particles, emits new ones while emitting.
    void update(double seconds);
    /// Queues every live particle through a camera at scroll (pixels) and zoom scale.
    void draw(double scrollX, double scrollY, double scale) const;

    int count() const { return static_cast<int>(particles_.size()); }
    int capacity() const { return capacity_; }

private:
    struct Color {
        double r = 255.0, g = 255.0, b = 255.0, a = 255.0;
    };
    struct Particle {
        double x, y, vx, vy, gravity, rotation, spinStart, size, age = 0.0, life;
    };
    double uniform(double min, double max);
    void emitOne();

    std::shared_ptr<const quibSprite> sprite_;
    std::shared_ptr<quibSpriteSheet> sheet_;
    int capacity_;
    std::mt19937_64* random_;
    std::vector<Particle> particles_;
    double x_ = 0.0, y_ = 0.0;
    bool emitting_ = false;
    double rate_ = 0.0, emitDebt_ = 0.0;
    double spread_ = 0.0, direction_ = 0.0;
    double lifeMin_ = 1.0, lifeMax_ = 1.0;
    double speedMin_ = 0.0, speedMax_ = 0.0;
    double gravityMin_ = 0.0, gravityMax_ = 0.0;
    double rotationMin_ = 0.0, rotationMax_ = 0.0;
    double spinStart_ = 0.0, spinEnd_ = 0.0, spinVariation_ = 0.0;
    double sizeStart_ = 1.0, sizeEnd_ = 1.0, sizeVariation_ = 0.0;
    Color startColor_, endColor_;
    double rscale_ = 1.0;
    double tangential_ = 0.0;
};

} // namespace zm
