#pragma once

#include "engine/ParticleSystem.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace zm {

/// Makes an emitter of a "tiles" sprite and applies a particle preset to it. Paired settings (life, speed,
/// gravity, rotation, spin, size) remember both halves, so each key hands the emitter the remembered other
/// half and the result does not depend on the order of the keys.
class ParticleLoader {
public:
    /// Room for this many particles per emitter.
    static constexpr int kCapacity = 100;

    /// sprite: a frame name of the "tiles" atlas; file: the preset's whole file name in the bundle's
    /// particle-data folder. A preset that cannot be read prints one console line and leaves the emitter with
    /// its starting settings. Needs a runtime; the emitter draws from rt().random.
    ParticleLoader(const std::string& sprite, std::string_view file);

    /// Applies one preset setting; keys outside the preset vocabulary (the name field among them) do nothing.
    void valueChange(std::string_view key, double value);

    const std::shared_ptr<ParticleSystem>& getParticles() const { return particles; }

    std::shared_ptr<ParticleSystem> particles;

private:
    void applyColor(char channel, bool start, double value);

    double lifeMin_ = 1.0, lifeMax_ = 1.0;
    double speedMin_ = 1.0, speedMax_ = 1.0;
    double gravityMin_ = 1.0, gravityMax_ = 1.0;
    double rotationMin_ = 0.0, rotationMax_ = 0.0;
    double spinStart_ = 0.0, spinEnd_ = 0.0;
    // Sizes are kept and handed over unscaled; the emitter scales them by r_scale / 2 when it draws.
    double sizeStart_ = 1.0, sizeEnd_ = 1.0;
    ParticleColor startColor_{128.0, 128.0, 128.0, 128.0};
    ParticleColor endColor_{128.0, 128.0, 128.0, 128.0};
};

} // namespace zm
