/*
 * Each pulse takes a spent marker from the group, or adds one, lays it over the object's box and
 * starts its fade, move and growth together. The end of the fade clears exists, and that is what
 * frees the marker for the next pulse.
 */
#include "objects/Pulsers.hpp"

#include "core/Runtime.hpp"
#include "core/TileSprites.hpp"
#include "core/Tweener.hpp"

namespace zm {

class Pulsers::Marker : public Object {
public:
    Marker() : Object(0.0, 0.0, 10.0, 10.0) {
        drawType = DrawType::Stretched;
        sprite = findSprite("tiles", "white.png");
    }
    /// Held weakly: each tween holds the marker while it runs.
    std::vector<std::weak_ptr<Tween>> tweens;
};

Pulsers::Pulsers() {
    add(pulsers);
}

void Pulsers::addPulse(const Object& object) {
    std::shared_ptr<Marker> marker;
    for (std::size_t i = pulsers->members.size(); i-- > 0;) {
        if (!pulsers->members[i]->exists) {
            // The cast relies on the group holding nothing but Markers.
            marker = std::static_pointer_cast<Marker>(pulsers->members[i]);
            marker->exists = true;
            marker->alive = true;
            break;
        }
    }
    if (!marker) {
        marker = pulsers->add(std::make_shared<Marker>());
    }
    Tweener& tweener = *rt().tweener;
    // Only the end of the fade frees a marker, so its other tweens may still be running; left in
    // place they would write over the new position and size.
    for (const auto& tween : marker->tweens) {
        if (const auto running = tween.lock()) {
            tweener.removeTween(running);
        }
    }
    marker->pos = object.pos;
    marker->w = object.w;
    marker->h = object.h;
    marker->setScrollFactor(object.scrollFactor);
    marker->setColor(255.0, 255.0, 255.0, kStartAlpha);
    const double grow = 5.0 * rt().screen.r_scale;
    const TweenOptions linear{kFadeTime, "easeNone", nullptr};
    TweenOptions fade = linear;
    fade.onComplete = [weak = std::weak_ptr<Marker>(marker)] {
        if (const auto m = weak.lock()) {
            m->exists = false;
        }
    };
    // The corner moves out by grow while the size gains twice that, which keeps the centre still.
    // At r_scale 2, a box 40 wide at x 100 ends 60 wide at x 90, centred on 120 throughout.
    marker->tweens = {
        tweener.addTween(marker, {{&marker->tint->a, 0.0}}, fade),
        tweener.addTween(marker, {{&marker->pos.x, marker->pos.x - grow}, {&marker->pos.y, marker->pos.y - grow}},
                         linear),
        tweener.addTween(marker, {{&marker->w, marker->w + 2.0 * grow}, {&marker->h, marker->h + 2.0 * grow}}, linear),
    };
}

} // namespace zm
