/*
 * Turns touches into presses by remembering which fingers went down inside. A touch down marks the
 * finger; a touch up unmarks it wherever it lands and commits only if it is still inside. The
 * camera versions do the same against the on-screen box instead of the world box. A press ends in
 * call, after which nothing of the button may be used, since the handler may have freed it.
 */
#include "objects/Button.hpp"

#include "core/Camera.hpp"
#include "core/PdLink.hpp"
#include "core/Runtime.hpp"
#include "core/TileSprites.hpp"
#include "core/quibGlobal.hpp"

namespace zm {

Button::Button(double x, double y, double w, double h, std::shared_ptr<quibSprite> sprite) : Object(x, y, w, h) {
    this->sprite = std::move(sprite);
    layer = 2;
}

bool Button::touchDown(double x, double y, int id) {
    if (!doesPointTouch({x, y})) {
        return true;
    }
    markFinger(id);
    return !noBubble;
}

bool Button::touchUp(double x, double y, int id) {
    const bool held = unmarkFinger(id);
    if (held && doesPointTouch({x, y}) && onPress) {
        return commitPress(x, y, id);
    }
    return true;
}

void Button::draw() {
    if (sprite || (drawType == DrawType::Svg && svg)) {
        Object::draw();
        return;
    }
    if (tint->a <= 0.0) {
        return;
    }
    const auto white = findSprite("tiles", "white.png");
    if (!white) {
        return;
    }
    // White is borrowed for this one draw and cleared again; left set, it would send the next draw
    // into the sprite branch above.
    sprite = white;
    drawStretched();
    sprite = nullptr;
}

bool Button::cameraTouchDown(double x, double y, int id) {
    if (screenBox(*rt().quibG->camera).doesPointTouch({x, y})) {
        markFinger(id);
    }
    return true;
}

bool Button::cameraTouchUp(double x, double y, int id) {
    const bool held = unmarkFinger(id);
    if (held && onPress && screenBox(*rt().quibG->camera).doesPointTouch({x, y})) {
        return commitPress(x, y, id);
    }
    return true;
}

void Button::clearTouches() {
    for (int id = 0; id < 12; ++id) {
        unmarkFinger(id);
    }
}

void Button::markFinger(int id) {
    // A second touch down with the same id must not raise the count, or one release would leave it
    // too high.
    if (!isMarked(id)) {
        fingerDown[id] = true;
        ++fingerCount;
    }
}

bool Button::unmarkFinger(int id) {
    if (fingerDown.erase(id) == 0) {
        return false;
    }
    --fingerCount;
    return true;
}

bool Button::isMarked(int id) const {
    return fingerDown.contains(id);
}

bool Button::commitPress(double x, double y, int id) {
    if (rt().pd) {
        rt().pd->playEffect("click");
    }
    return call(onPress, x, y, id);
}

bool Button::call(const TouchHandler& handler, double x, double y, int id) {
    if (!handler) {
        return true;
    }
    // Through a copy: a handler that replaces the screen may free this object, and the handler with it.
    const TouchHandler copy = handler;
    return copy(x, y, id);
}

Rectangle Button::screenBox(const Camera& camera) const {
    const Vec2 at = getCameraOffset(camera);
    return Rectangle(at.x, at.y, w, h);
}

} // namespace zm
