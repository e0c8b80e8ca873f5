/*
 * Maps points between screen and world and moves the view over time. The mappings read pos, scroll
 * and, where zoom counts, scale, and leave shakeOffset out. zoomTo() hands scroll and scale to the
 * tweener, while update() sets scroll afresh from a followed object, so following overrides a
 * scroll tween's value.
 */
#include "core/Camera.hpp"

#include "core/Object.hpp"
#include "core/Runtime.hpp"
#include "core/Tweener.hpp"
#include "core/quibGlobal.hpp"

#include <cmath>

namespace zm {

Camera::Camera(double x, double y, double w, double h) : Rectangle(x, y, w, h) {}

void Camera::scrollTo(double x, double y) {
    scroll.set(x, y);
}

Vec2 Camera::getPosition(double x, double y) const {
    return {std::trunc(x + scroll.x - pos.x), std::trunc(y + scroll.y - pos.y)};
}

Vec2 Camera::getPositionZoom(double x, double y) const {
    // With pos.x 0, scroll.x 10 and scale 2, screen x 100 gives trunc(100 + 20) / 2 = 60, and
    // worldToScreen takes 60 back to 100.
    return {std::trunc(x + scroll.x * scale - pos.x) / scale, std::trunc(y + scroll.y * scale - pos.y) / scale};
}

Vec2 Camera::worldToScreen(const Vec2& v) const {
    return {std::trunc((v.x - scroll.x) * scale + pos.x), std::trunc((v.y - scroll.y) * scale + pos.y)};
}

Vec2 Camera::getOffset(double x, double y) const {
    return {std::trunc(x - scroll.x + pos.x), std::trunc(y - scroll.y + pos.y)};
}

bool Camera::isPointOnScreen(double x, double y) const {
    return doesPointTouch({x, y});
}

void Camera::shake(double duration) {
    shakeDuration = duration;
}

void Camera::zoomTo(double sx, double sy, double s) {
    cancelTween();
    Tweener& tweener = *rt().tweener;
    // The tweens write through raw pointers into this camera, so they are handed a shared owner.
    // lock() gives null when no shared_ptr owns the camera.
    const std::shared_ptr<const void> keepAlive = weak_from_this().lock();
    tween = tweener.addTween(keepAlive, {{&scroll.x, sx}, {&scroll.y, sy}});
    scaletween = tweener.addTween(keepAlive, {{&scale, s}});
}

void Camera::cancelTween() {
    if (!hasRuntime() || !rt().tweener) {
        return;
    }
    if (tween) {
        rt().tweener->removeTween(tween);
    }
    if (scaletween) {
        rt().tweener->removeTween(scaletween);
    }
}

void Camera::resetView() {
    if (tween && hasRuntime() && rt().tweener) {
        rt().tweener->removeTween(tween);
    }
    scroll.set(0.0, 0.0);
    scale = 1.0;
}

void Camera::update() {
    if (const auto target = follow.lock()) {
        scroll = target->center().sub(Vec2(w / 2.0, h / 2.0));
    }
    if (shakeDuration <= 0.0) {
        return;
    }
    Runtime& runtime = rt();
    shakeDuration -= runtime.quibG->elapsed;
    if (shakeDuration <= 0.0) {
        shakeOffset.set(0.0, 0.0);
        return;
    }
    // Dividing by scale keeps the shake equally wide on screen: at r_scale 1 and scale 2 the
    // offset is within 2.5 world pixels, which zoom shows as 5.
    const double reach = 10.0 * runtime.screen.r_scale / scale;
    const double ux = runtime.random01();
    const double uy = runtime.random01();
    shakeOffset.set((ux - 0.5) * reach, (uy - 0.5) * reach);
}

} // namespace zm
