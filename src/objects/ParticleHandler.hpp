#pragma once

#include "core/Object.hpp"
#include "engine/ParticleSystem.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zm {

struct ParticlePreset;

/// An emitter on the "tiles" sheet set up from a particle preset: room for 100 particles, gravity (1, 20) and
/// the screen's r_scale, then every key of the preset in turn. Paired keys hand the emitter the remembered other
/// half, so the pairs end the same whatever order the keys come in; both size ends are scaled by r_scale / 2.
class ParticleLoader {
public:
    /// file: the preset's whole file name in the bundle's particle-data folder. A preset that cannot be read
    /// prints one console line and leaves the starting values.
    ParticleLoader(std::shared_ptr<const quibSprite> sprite, std::string_view file);
    ParticleLoader(std::shared_ptr<const quibSprite> sprite, const ParticlePreset& preset);

    /// One key of the preset vocabulary; other keys do nothing.
    void valueChange(std::string_view key, double value);
    ParticleSystem& getParticles() { return *particles_; }

private:
    std::unique_ptr<ParticleSystem> particles_;
    double lifeMin_ = 1.0, lifeMax_ = 1.0, speedMin_ = 1.0, speedMax_ = 1.0, gravityMin_ = 1.0, gravityMax_ = 1.0;
    double rotationMin_ = 0.0, rotationMax_ = 0.0, spinStart_ = 0.0, spinEnd_ = 0.0, sizeStart_, sizeEnd_;
    double start_[4] = {128.0, 128.0, 128.0, 128.0};
    double end_[4] = {128.0, 128.0, 128.0, 128.0};
};

/// Options of a ParticleHandler; seconds.
struct ParticleHandlerOptions {
    double lifetime = 0.25;
    double cooldown = 1.0;
    bool immortal = false;
    std::optional<double> preroll;
};

/// Runs one preset emitter at a point for a lifetime, then lets its particles fade for the cooldown before it
/// stops existing. Lives in the effects layer of the screen holder.
class ParticleHandler : public Object {
public:
    ParticleHandler(double x, double y, std::string_view file, std::shared_ptr<const quibSprite> sprite,
                    ParticleHandlerOptions options = {});

    ParticleHandlerOptions options;
    ParticleLoader pl;
    /// Seconds since creation.
    double age = 0.0;

    void update() override;
    void draw() override;
    void setPosition(double x, double y) override;
};

/// The burst of feathers a downed bird drops: "feathers_start" with one of the two feather frames.
std::shared_ptr<ParticleHandler> makeFeatherBurst(double x, double y, int frame);

} // namespace zm
