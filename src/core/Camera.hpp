#pragma once

#include "core/Rectangle.hpp"
#include "core/Vec2.hpp"

#include <memory>

namespace zm {

class Object;
class Tween;

/// A view onto the world: the screen rectangle pos, w, h; the world point shown at its top-left corner
/// (scroll); a zoom about that corner (scale) and a screen shake. Objects turn world positions into
/// screen positions with Object's camera offsets, which read these fields.
class Camera : public Rectangle {
public:
    /// World position shown at the view's top-left corner, before zoom.
    Vec2 scroll;
    /// Zoom; 2 shows the world twice as large.
    double scale = 1.0;
    /// Seconds of shake left.
    double shakeDuration = 0.0;
    /// This frame's shake displacement in world pixels, added to the scroll by the paths that shake.
    Vec2 shakeOffset;
    /// An object to keep centred in the view, if any.
    std::weak_ptr<Object> follow;
    /// The scroll and zoom tweens of the latest zoomTo; kept after they end or are cancelled.
    std::shared_ptr<Tween> tween;
    std::shared_ptr<Tween> scaletween;

    Camera(double x, double y, double w, double h);

    void scrollTo(double x, double y);
    /// World position of a screen point without zoom, truncated toward zero.
    Vec2 getPosition(double x, double y) const;
    /// World position of a screen point under zoom (truncated before the division by the zoom).
    Vec2 getPositionZoom(double x, double y) const;
    /// Screen position of a world point under zoom, without shake, truncated toward zero.
    Vec2 worldToScreen(const Vec2& v) const;
    /// Screen position of a world point without zoom, truncated toward zero.
    Vec2 getOffset(double x, double y) const;
    double xWithShake() const { return scroll.x + shakeOffset.x; }
    double yWithShake() const { return scroll.y + shakeOffset.y; }
    /// True when the screen point lies in the view (half-open, like Rectangle's point test).
    bool isPointOnScreen(double x, double y) const;

    /// Starts a shake of duration seconds, replacing any shake in progress; the offset first moves at the
    /// next update.
    void shake(double duration = 0.5);

    /// Cancels a running zoomTo, then tweens the scroll to (sx, sy) and the zoom to s over the tween runner's
    /// defaults (1 second, "outExpo"). Needs rt().tweener.
    void zoomTo(double sx, double sy, double s);
    /// Takes both tweens of zoomTo out of the tween runner where they stand; the fields keep the records.
    void cancelTween();
    /// Back to scroll (0, 0) and zoom 1, as a screen that starts afresh wants it. A running scroll tween
    /// no longer moves the view; a running zoom tween goes on changing the zoom.
    void resetView();

    /// Once per frame, from quibGlobal's update: follows, and counts the shake down by the frame time,
    /// drawing a new offset within +-5 * r_scale / scale on each axis while it lasts.
    void update() override;
};

} // namespace zm
