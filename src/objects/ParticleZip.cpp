/*
 * A tween writes into a shared record and raises its flag at the end. Each update copies that
 * record to the zip and its handler, until the flag clears exists and drawing stops.
 */
#include "objects/ParticleZip.hpp"

#include "core/Runtime.hpp"
#include "core/Tweener.hpp"

namespace zm {

ParticleZip::ParticleZip(double x, double y, double x2, double y2, std::string_view file, const std::string& sprite,
                         ParticleOptions options)
    : Object(x, y, 1.0, 1.0), ph(std::make_shared<ParticleHandler>(x, y, file, sprite, options)),
      path_(std::make_shared<Path>(Path{x, y, false})) {
    TweenOptions move;
    // Captured weakly, so the callback does not itself keep the record alive and does nothing once
    // it is gone.
    move.onComplete = [path = std::weak_ptr<Path>(path_)] {
        if (const auto p = path.lock()) {
            p->arrived = true;
        }
    };
    rt().tweener->addTween(path_, {{&path_->x, x2}, {&path_->y, y2}}, std::move(move));
}

void ParticleZip::update() {
    if (path_->arrived) {
        exists = false;
        return;
    }
    pos = Vec2(path_->x, path_->y);
    ph->setPosition(pos.x, pos.y);
    ph->update();
}

void ParticleZip::draw() {
    if (!path_->arrived) {
        ph->draw();
    }
}

} // namespace zm
