#pragma once

#include "engine/quibSpriteSheet.hpp"

#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace zm {

class quibSprite;

/// Uniform numbers in [0, 1) for an emitter. The game hands in its one seeded generator, so a run replays.
using UniformSource = std::function<double()>;

/// A colour of a particle's life, channels 0 to 255, straight alpha.
struct ParticleColor {
    double r = 255.0;
    double g = 255.0;
    double b = 255.0;
    double a = 255.0;
    bool operator==(const ParticleColor&) const = default;
};

/// A point emitter of sprite particles. Positions are world pixels; times are seconds of the emitter's clock,
/// which advances only through update(); angles are radians with y downward, so direction 0 points right and
/// 3π/2 (about 4.7) points up the screen. Every range (min, max) draws each particle's value uniformly between
/// its ends; an end may be given above the other, and the draw still lies between them. Lengths, speeds and
/// accelerations are in design units and scaled by rscale / 2 (setRscale), so an effect looks alike at every
/// window size. Particles past the capacity are not made. Not thread-safe; holds no global state.
class ParticleSystem {
public:
    /// sprite and sheet: what every particle draws; capacity: particles alive at once. random must be callable.
    ParticleSystem(std::shared_ptr<const quibSprite> sprite, std::shared_ptr<quibSpriteSheet> sheet, int capacity,
                   UniformSource random);

    /// Where new particles start; particles already out keep moving on their own.
    void setPosition(double x, double y);
    /// Starts emission over time at the emission rate.
    void start();
    /// Stops emission over time; living particles live on.
    void stop();
    bool isActive() const { return active_; }

    /// Advances the clock: emits at the rate while active, then moves, ages and removes particles. Steps longer
    /// than maxStep are taken in slices, so a preroll of a quarter second spreads its particles out.
    void update(double seconds);
    /// Queues every particle on the sheet's default layer: centred on (p - scroll) * scale, scaled by its size *
    /// rscale / 2 * scale, rotated, in its colour (premultiplied for the sheet). Size and colour go from the
    /// start to the end values over each particle's life. Needs a sheet and a sprite.
    void draw(double scrollX, double scrollY, double scale) const;
    /// Bursts n particles at once at the position, whether or not emission is active.
    void add(int n);

    /// Screen scale (window width / 320); 2 draws design units 1:1.
    void setRscale(double rscale) { rscale_ = rscale; }
    /// Particles per second while active; 0 emits only through add().
    void setEmissionRate(double rate) { emissionRate_ = rate; }
    /// Width of the cone of directions around the direction, radians.
    void setSpread(double spread) { spread_ = spread; }
    void setDirection(double direction) { direction_ = direction; }
    /// Seconds each particle lives.
    void setParticleLife(double min, double max) { life_ = {min, max}; }
    /// Starting speed, design units per second.
    void setSpeed(double min, double max) { speed_ = {min, max}; }
    /// Downward acceleration, design units per second squared.
    void setGravity(double min, double max) { gravity_ = {min, max}; }
    /// Acceleration across the line from the emitter to the particle, clockwise positive, units per s².
    void setTangentialAcceleration(double min, double max) { tangential_ = {min, max}; }
    /// Starting angle of the sprite.
    void setRotation(double min, double max) { rotation_ = {min, max}; }
    /// Spin in radians per second, changing from start to end over a particle's life; the variation (0 to 1)
    /// scales each particle's spin by a factor drawn from [1 - variation, 1 + variation]. The two-value form
    /// keeps the variation.
    void setSpin(double start, double end) { spinStart_ = start, spinEnd_ = end; }
    void setSpin(double start, double end, double variation);
    /// Sprite scale at birth and at death, before rscale / 2.
    void setSize(double start, double end) { sizeStart_ = start, sizeEnd_ = end; }
    void setStartColor(double r, double g, double b, double a) { startColor_ = {r, g, b, a}; }
    void setEndColor(double r, double g, double b, double a) { endColor_ = {r, g, b, a}; }

    /// Inspection, for tests and tools.
    struct Range {
        double min = 0.0;
        double max = 0.0;
        bool operator==(const Range&) const = default;
    };
    struct Particle {
        double x = 0.0, y = 0.0;   ///< world pixels
        double vx = 0.0, vy = 0.0; ///< pixels per second
        double gravity = 0.0;      ///< pixels per second squared
        double tangential = 0.0;
        double age = 0.0, life = 1.0;
        double rotation = 0.0;
        double spinStart = 0.0, spinEnd = 0.0; ///< radians per second
    };
    /// Longer than a 60 Hz frame with its jitter, so each frame of play is one step, not two half steps.
    static constexpr double maxStep = 1.0 / 50.0;
    const std::vector<Particle>& particles() const { return particles_; }
    /// The box around the living particles' positions (world pixels) as they last moved or were made; min above
    /// max when there are none. A quick test before a look at every particle.
    struct Bounds {
        double minX = std::numeric_limits<double>::infinity();
        double minY = std::numeric_limits<double>::infinity();
        double maxX = -std::numeric_limits<double>::infinity();
        double maxY = -std::numeric_limits<double>::infinity();
        void take(double x, double y);
    };
    const Bounds& bounds() const { return bounds_; }
    int capacity() const { return capacity_; }
    double emissionRate() const { return emissionRate_; }
    double spread() const { return spread_; }
    double direction() const { return direction_; }
    Range particleLife() const { return life_; }
    Range speed() const { return speed_; }
    Range gravity() const { return gravity_; }
    Range tangentialAcceleration() const { return tangential_; }
    Range rotation() const { return rotation_; }
    Range spin() const { return {spinStart_, spinEnd_}; }
    double spinVariation() const { return spinVariation_; }
    Range size() const { return {sizeStart_, sizeEnd_}; }
    ParticleColor startColor() const { return startColor_; }
    ParticleColor endColor() const { return endColor_; }

private:
    double pick(const Range& range) const;
    void emit();
    void step(double seconds);

    std::shared_ptr<const quibSprite> sprite_;
    std::shared_ptr<quibSpriteSheet> sheet_;
    int capacity_;
    UniformSource random_;
    std::vector<Particle> particles_;
    Bounds bounds_;
    double x_ = 0.0, y_ = 0.0;
    bool active_ = false;
    double owed_ = 0.0; ///< particles due from the rate but not yet emitted
    double rscale_ = 2.0;
    double emissionRate_ = 10.0;
    double spread_ = 0.0;
    double direction_ = 4.71238898038469; // up the screen
    Range life_{1.0, 1.0};
    Range speed_{50.0, 50.0};
    Range gravity_{0.0, 0.0};
    Range tangential_{0.0, 0.0};
    Range rotation_{0.0, 0.0};
    double spinStart_ = 0.0, spinEnd_ = 0.0, spinVariation_ = 0.0;
    double sizeStart_ = 1.0, sizeEnd_ = 1.0;
    ParticleColor startColor_;
    ParticleColor endColor_;
};

} // namespace zm
