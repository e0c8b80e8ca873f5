#pragma once

#include "core/Object.hpp"
#include "objects/ParticleLoader.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zm {

/// How long a handler emits and lingers.
struct ParticleOptions {
    double lifetime = 0.25;        ///< seconds of emission
    double cooldown = 1.0;         ///< seconds after emission before the handler and its particles go
    bool immortal = false;         ///< emits until a screen removes it
    std::optional<double> preroll; ///< seconds the emitter is advanced at once after it starts
};

/// A scene object that runs one preset emitter at a point: emitting (alive) until its age passes the lifetime,
/// then fading (not alive; old particles move on) until the cooldown has passed too, then gone (not existing,
/// its particles with it). Add it to the effects layer with addRecycle.
class ParticleHandler : public Object {
public:
    std::shared_ptr<ParticleLoader> pl;
    double age = 0.0; ///< seconds since it was made
    ParticleOptions options;

    /// Loads the preset file with the "tiles" sprite, starts it at (x, y) and runs the preroll.
    ParticleHandler(double x, double y, std::string_view file, const std::string& sprite, ParticleOptions options = {});

    /// Advances the emitter by quibG's elapsed and steps the life cycle.
    void update() override;
    /// Through the main camera's scroll (no shake) and zoom.
    void draw() override;
    /// Moves the object and the emitter.
    void setPosition(double x, double y) override;

    const std::shared_ptr<ParticleSystem>& particles() const { return pl->particles; }
};

} // namespace zm
