#include "objects/ParticleHandler.hpp"

#include "core/Camera.hpp"
#include "core/Runtime.hpp"
#include "core/TileSprites.hpp"
#include "core/quibGlobal.hpp"
#include "data/ParticlePreset.hpp"

#include <cstdio>
#include <string>

namespace zm {

namespace {

ParticlePreset readPreset(std::string_view file) {
    auto loaded = ParticlePreset::load(rt().bundleRoot, file);
    if (!loaded) {
        std::printf("particle preset %s\n", loaded.error.c_str());
        return {};
    }
    return std::move(*loaded.value);
}

} // namespace

ParticleLoader::ParticleLoader(std::shared_ptr<const quibSprite> sprite, std::string_view file)
    : ParticleLoader(std::move(sprite), readPreset(file)) {}

ParticleLoader::ParticleLoader(std::shared_ptr<const quibSprite> sprite, const ParticlePreset& preset)
    : particles_(std::make_unique<ParticleSystem>(std::move(sprite), findSheet("tiles"), 100, rt().random)),
      sizeStart_(rt().screen.r_scale / 2.0), sizeEnd_(rt().screen.r_scale / 2.0) {
    particles_->setGravity(1.0, 20.0);
    particles_->setRscale(rt().screen.r_scale);
    for (const auto& [key, value] : preset.settings) {
        valueChange(key, value);
    }
}

void ParticleLoader::valueChange(std::string_view key, double v) {
    ParticleSystem& p = *particles_;
    const double half = rt().screen.r_scale / 2.0;
    const auto colour = [&](double* channels, int i, bool start) {
        channels[i] = v;
        if (start) {
            p.setStartColor(channels[0], channels[1], channels[2], channels[3]);
        } else {
            p.setEndColor(channels[0], channels[1], channels[2], channels[3]);
        }
    };
    if (key == "EMISSION") {
        p.setEmissionRate(v);
    } else if (key == "SPREAD") {
        p.setSpread(v);
    } else if (key == "DIRECTION") {
        p.setDirection(v);
    } else if (key == "LIFE MIN") {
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
        p.setSize(sizeStart_ = v * half, sizeEnd_);
    } else if (key == "SIZE END") {
        p.setSize(sizeStart_, sizeEnd_ = v * half);
    } else if (key.size() > 2 && key[1] == ' ') {
        const std::string_view rest = key.substr(2);
        const int i = std::string_view("RGBA").find(key[0]);
        if (i >= 0 && i < 4 && (rest == "START" || rest == "END")) {
            colour(rest == "START" ? start_ : end_, i, rest == "START");
        }
    }
}

ParticleHandler::ParticleHandler(double x, double y, std::string_view file, std::shared_ptr<const quibSprite> sprite,
                                 ParticleHandlerOptions handlerOptions)
    : Object(x, y, 1.0, 1.0), options(handlerOptions), pl(std::move(sprite), file) {
    pl.getParticles().setPosition(x, y);
    pl.getParticles().start();
    if (options.preroll) {
        pl.getParticles().update(*options.preroll);
    }
}

void ParticleHandler::update() {
    const double elapsed = rt().quibG->elapsed;
    pl.getParticles().update(elapsed);
    age += elapsed;
    if (alive && !options.immortal && age > options.lifetime) {
        alive = false;
        pl.getParticles().stop();
    }
    if (!alive && exists && age > options.lifetime + options.cooldown) {
        exists = false;
    }
}

void ParticleHandler::draw() {
    const Camera& main = *rt().quibG->camera;
    pl.getParticles().draw(main.scroll.x, main.scroll.y, main.scale);
}

void ParticleHandler::setPosition(double x, double y) {
    Object::setPosition(x, y);
    pl.getParticles().setPosition(x, y);
}

std::shared_ptr<ParticleHandler> makeFeatherBurst(double x, double y, int frame) {
    const std::string sprite = "feather_" + std::to_string(frame) + ".png";
    return std::make_shared<ParticleHandler>(x, y, particlePresetFileName("feathers_start"),
                                             findSprite("tiles", sprite),
                                             ParticleHandlerOptions{.lifetime = 0.1, .cooldown = 2.0, .preroll = 0.25});
}

} // namespace zm
