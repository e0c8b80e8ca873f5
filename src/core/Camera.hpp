#pragma once

#include "core/Rectangle.hpp"
#include "core/Vec2.hpp"

#include <memory>

namespace zm {

class Object;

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

    /// Once per frame, from quibGlobal's update: follows, and counts the shake down by the frame time,
    /// drawing a new offset within +-5 * r_scale / scale on each axis while it lasts.
    void update() override;
};

} // namespace zm
