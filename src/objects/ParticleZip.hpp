#pragma once

#include "objects/ParticleHandler.hpp"

#include <memory>

namespace zm {

/// Carries a preset emitter from one point to another over the tween runner's defaults (1 s, "outExpo"); the
/// zip and its particles go when the move completes, whatever the handler's own life cycle says.
class ParticleZip : public Object {
public:
    std::shared_ptr<ParticleHandler> ph;

    /// Needs rt().tweener.
    ParticleZip(double x, double y, double x2, double y2, std::string_view file, const std::string& sprite,
                ParticleOptions options = {});

    /// Takes the tweened position, moves the handler there and updates it.
    void update() override;
    void draw() override;

private:
    // The tween moves this record, not the zip, so it never reaches a zip that has been freed.
    struct Path {
        double x = 0.0;
        double y = 0.0;
        bool arrived = false;
    };
    std::shared_ptr<Path> path_;
};

} // namespace zm
