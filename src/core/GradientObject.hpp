#pragma once

#include "core/Object.hpp"
#include "engine/quibColor.hpp"

#include <memory>

namespace zm {

/// A vertical two-colour gradient over its box, c1 at the top and c2 at the bottom (menu skies).
class GradientObject : public Object {
public:
    /// Top and bottom colours, held as the caller passed them (not copied); used unchanged when drawn, so
    /// callers pass opaque colours or transparent black. Channels are clamped to 0..255 when drawn.
    std::shared_ptr<quibColor> c1;
    std::shared_ptr<quibColor> c2;
    /// When set, copied into c1 and c2 on every update, so tweening them fades the gradient.
    std::shared_ptr<Tint> tintTop;
    std::shared_ptr<Tint> tintBottom;

    GradientObject(double x, double y, double w, double h, std::shared_ptr<quibColor> c1,
                   std::shared_ptr<quibColor> c2);

    void update() override;
    /// Through each camera, with zoom and shake; culled when the on-screen box misses the camera's rectangle.
    void draw() override;
};

/// Queues the four-corner colour tile of o's sprite over the band of o's box from y to y + h (world
/// pixels), top colour above and bottom colour below, through each of o's cameras with zoom and shake,
/// when the on-screen band strictly overlaps the camera's rectangle.
void drawGradientBand(const Object& o, double y, double h, const quibColor& top, const quibColor& bottom);

} // namespace zm
