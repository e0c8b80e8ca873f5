/*
 * Ties a particle emitter to the life of a scene object. update advances the emitter and the age,
 * then stops emission and finally clears exists as the age passes its limits.
 */
#include "objects/ParticleHandler.hpp"

#include "core/Camera.hpp"
#include "core/Runtime.hpp"
#include "core/quibGlobal.hpp"

namespace zm {

ParticleHandler::ParticleHandler(double x, double y, std::string_view file, const std::string& sprite,
                                 ParticleOptions options)
    : Object(x, y, 1.0, 1.0), pl(std::make_shared<ParticleLoader>(sprite, file)), options(options) {
    particles()->setPosition(x, y);
    particles()->start();
    if (options.preroll) {
        particles()->update(*options.preroll);
    }
}

void ParticleHandler::update() {
    const double elapsed = rt().quibG->elapsed;
    particles()->update(elapsed);
    age += elapsed;
    // With the default options emission stops once age passes 0.25 s and the object goes once it
    // passes 1.25 s. The preroll does not count towards age.
    if (alive && !options.immortal && age > options.lifetime) {
        alive = false;
        particles()->stop();
    }
    if (!alive && exists && age > options.lifetime + options.cooldown) {
        exists = false;
    }
}

void ParticleHandler::draw() {
    const Camera& camera = *rt().quibG->camera;
    particles()->draw(camera.scroll.x, camera.scroll.y, camera.scale);
}

void ParticleHandler::setPosition(double x, double y) {
    Object::setPosition(x, y);
    particles()->setPosition(x, y);
}

} // namespace zm
