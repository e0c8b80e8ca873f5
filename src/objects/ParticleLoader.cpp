/*
 * Creates a particle system and sets it up from the keys and values of a preset file. The
 * constructor feeds the pairs one by one to valueChange, which picks the matching setter or, for
 * colours, goes on to applyColor. Many setters take several values while a key carries one, so the
 * loader remembers the parts it was given.
 */
#include "objects/ParticleLoader.hpp"

#include "core/Runtime.hpp"
#include "core/TileSprites.hpp"
#include "data/ParticlePreset.hpp"

#include <cstdio>

namespace zm {

ParticleLoader::ParticleLoader(const std::string& sprite, std::string_view file)
    : particles(std::make_shared<ParticleSystem>(findSprite("tiles", sprite), findSheet("tiles"), kCapacity,
                                                 [] { return rt().random01(); })) {
    particles->setGravity(1.0, 20.0);
    particles->setRscale(rt().screen.r_scale);
    const DataResult<ParticlePreset> preset = ParticlePreset::load(rt().bundleRoot, file);
    // A failed load is printed, not thrown: the loader still holds an emitter, with the gravity
    // and scale set above.
    if (!preset) {
        std::printf("particle preset not loaded: %s\n", preset.error.c_str());
        return;
    }
    for (const auto& [key, value] : preset.value->settings) {
        valueChange(key, value);
    }
}

void ParticleLoader::valueChange(std::string_view key, double v) {
    ParticleSystem& p = *particles;
    if (key == "EMISSION") {
        p.setEmissionRate(v);
    } else if (key == "SPREAD") {
        p.setSpread(v);
    } else if (key == "DIRECTION") {
        p.setDirection(v);
    } else if (key == "LIFE MIN") {
        // The other half of the pair comes from its member. LIFE MIN 1 followed by LIFE MAX 3 ends
        // in setParticleLife(1, 3), and the reverse order ends the same way.
        p.setParticleLife(lifeMin_ = v, lifeMax_);
    } else if (key == "LIFE MAX") {
        p.setParticleLife(lifeMin_, lifeMax_ = v);
    } else if (key == "SPEED MIN") {
        p.setSpeed(speedMin_ = v, speedMax_);
    } else if (key == "SPEED MAX") {
        p.setSpeed(speedMin_, speedMax_ = v);
    } else if (key == "GRAVITY MIN") {
        p.setGravity(gravityMin_ = v, gravityMax_);
    } else if (key == "GRAVITY MAX") {
        p.setGravity(gravityMin_, gravityMax_ = v);
    } else if (key == "ROTATION MIN") {
        p.setRotation(rotationMin_ = v, rotationMax_);
    } else if (key == "ROTATION MAX") {
        p.setRotation(rotationMin_, rotationMax_ = v);
    } else if (key == "SPIN START") {
        p.setSpin(spinStart_ = v, spinEnd_);
    } else if (key == "SPIN END") {
        p.setSpin(spinStart_, spinEnd_ = v);
    } else if (key == "SPIN VARIATION") {
        p.setSpin(spinStart_, spinEnd_, v);
    } else if (key == "SIZE START") {
        p.setSize(sizeStart_ = v, sizeEnd_);
    } else if (key == "SIZE END") {
        // Matches a one-letter channel: "R START" gives 'R' and true, "A END" gives 'A' and false.
        // Other unknown keys are ignored.
        p.setSize(sizeStart_, sizeEnd_ = v);
    } else if (key.size() > 4 && key[1] == ' ' && (key.ends_with(" START") || key.ends_with(" END"))) {
        applyColor(key[0], key.ends_with(" START"), v);
    }
}

void ParticleLoader::applyColor(char channel, bool start, double value) {
    ParticleColor& color = start ? startColor_ : endColor_;
    switch (channel) {
    case 'R':
        color.r = value;
        break;
    case 'G':
        color.g = value;
        break;
    case 'B':
        color.b = value;
        break;
    case 'A':
        color.a = value;
        break;
    default:
        return;
    }
    // The emitter takes a whole colour, so the three channels not named by this key are sent again
    // as last stored.
    if (start) {
        particles->setStartColor(color.r, color.g, color.b, color.a);
    } else {
        particles->setEndColor(color.r, color.g, color.b, color.a);
    }
}

} // namespace zm
