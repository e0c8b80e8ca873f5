/*
 * Draws scene objects about their centre and builds ring-shaped quad groups. draw() picks one of
 * three routes: a vector group through the main camera, a sprite queued on its sheet once for each
 * camera that sees it, or the plain rectangle. circleSvgGen() makes such a group from one white
 * sprite stretched over the segments.
 */
#include "core/CenteredObject.hpp"

#include "core/Camera.hpp"
#include "core/Runtime.hpp"
#include "core/TileSprites.hpp"
#include "core/quibGlobal.hpp"
#include "engine/ObjectGroup.hpp"
#include "engine/quibSprite.hpp"
#include "engine/quibSpriteSheet.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zm {

CenteredObject::CenteredObject(double x, double y, double w, double h) : Object(x, y, w, h) {}

void CenteredObject::draw() {
    if (drawType == DrawType::Svg && svg) {
        const Camera& main = *rt().quibG->camera;
        svg->setPosition(pos.x, pos.y);
        svg->resetTransform();
        svg->scale(scale, scale);
        svg->rotate(rot);
        svg->draw(main.scroll.x, main.scroll.y, main.scale);
        return;
    }
    if (!sprite) {
        Rectangle::draw();
        return;
    }
    // A sprite without a sheet draws nothing at all; the rectangle stands in only when the sprite
    // itself is missing.
    if (!sheet) {
        return;
    }
    const Tint c = tint->premultiplied();
    for (const auto& camera : drawCameras()) {
        const ScreenBox at = getCameraOffsetZoom(*camera);
        if (forceDraw || camera->doesBoxTouch(at.x, at.y, w, h)) {
            // scrollFactor->x sets how much of the camera's zoom reaches the size: camera scale 2
            // with factor 0.5 gives 1.5 times scale, and factor 0 ignores the zoom.
            const double s = scale * (1.0 + (camera->scale - 1.0) * scrollFactor->x);
            sheet->addCenterRotatedTile(*sprite, at.x, at.y, layer, flip, s, rot, c.r, c.g, c.b, c.a);
        }
    }
}

std::shared_ptr<ObjectGroup> circleSvgGen(double radius, int segments, double width) {
    const auto sheet = findSheet("tiles");
    const auto white = findSprite("tiles", "white.png");
    if (!sheet || !white) {
        return nullptr;
    }
    // At least one segment, since the angles below divide by this number.
    segments = std::max(segments, 1);
    auto ring = std::make_shared<ObjectGroup>(sheet);
    // Radius 10 with width 2 gives a band from 9 to 11.
    const double outer = radius + width / 2.0;
    const double inner = radius - width / 2.0;
    const auto at = [](double r, double theta) { return Point{r * std::cos(theta), r * std::sin(theta)}; };
    const quibColor white255(255.0, 255.0, 255.0, 255.0);
    for (int i = 0; i <= segments; ++i) {
        const double theta1 = 2.0 * std::numbers::pi * i / segments;
        const double theta2 = 2.0 * std::numbers::pi * (i + 1) / segments;
        // Around the quad: outer at theta1, outer at theta2, inner at theta2, inner at theta1.
        ring->addCorners(*white, Corners{at(outer, theta1), at(outer, theta2), at(inner, theta1), at(inner, theta2)},
                         white255);
    }
    return ring;
}

} // namespace zm
