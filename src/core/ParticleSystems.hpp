#pragma once

#include "core/SceneNode.hpp"
#include "core/Tint.hpp"
#include "core/Vec2.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace zm {

class quibSprite;

/// One particle of a burst. Positions are world pixels; velocity is pixels per frame; ages count frames.
struct BurstParticle {
    Vec2 pos;
    Vec2 velocity;
    double spin = 0.0; ///< rotation of the drawn tile, radians
    int age = 0;
    Tint tint;
    double size = 1.0;
    double startSize = 1.0;
};

/// What a spawner gives particle i of a burst of count.
struct BurstMotion {
    Vec2 velocity;
    double spin = 0.0;
};

using BurstSpawner = std::function<BurstMotion(int i, int count)>;
using BurstStep = std::function<void(BurstParticle&)>;

/// Options of ParticleSystems::addSystem.
struct BurstOptions {
    BurstStep step = nullptr;       ///< once per frame per particle; null: slow down, move, shrink over 30 frames
    Tint tint = {};                 ///< opaque white unless given
    int lifetime = 30;              ///< frames
    BurstSpawner spawner = nullptr; ///< null: a ring at speed 4, without spin
    int count = 20;                 ///< the burst has count + 1 particles
    double size = 1.0;
};

/// The global system of frame-counted particle bursts (`rt().particles`), updated and drawn once per frame by
/// the frame loop. Bursts draw on the "tiles" sheet through every camera of rt().quibG.
class ParticleSystems : public SceneNode {
public:
    struct Burst {
        std::shared_ptr<const quibSprite> sprite;
        int lifetime = 30;
        BurstStep step;
        std::vector<BurstParticle> particles;
    };

    /// Adds a burst of count + 1 particles at (x, y), each moving as the spawner gives for (i, count).
    Burst& addSystem(std::shared_ptr<const quibSprite> sprite, double x, double y, BurstOptions options = {});

    /// Removes the bursts whose particles have outlived the lifetime; ages and steps the others.
    void update() override;
    /// Queues every particle as a centred, rotated tile, scaled by zoom * size * r_scale * 0.5.
    void draw() override;

    std::size_t burstCount() const { return bursts_.size(); }
    const Burst& burst(std::size_t index) const { return *bursts_[index]; }

    /// The default spawner: particle i of count on a ring, (4 sin a, 4 cos a) with a = i / count of a turn.
    static BurstMotion ring(int i, int count);
    /// The default step: velocity * 0.99, position + velocity, size = start size * (1 - age / 30).
    static void fade(BurstParticle& particle);

private:
    // Held by pointer so that a step adding a burst does not move the particles it is working on.
    std::vector<std::unique_ptr<Burst>> bursts_;
};

} // namespace zm
