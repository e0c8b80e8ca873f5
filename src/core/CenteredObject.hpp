#pragma once

#include "core/Object.hpp"

#include <memory>

namespace zm {

/// A circular scene object that spins and scales: pos is its centre, w its diameter in circle tests.
/// center() is not redefined: it answers pos + (w / 2, h / 2), half a box right of and below the drawn centre.
class CenteredObject : public Object {
public:
    /// Scale of the sprite or quad group.
    double scale = 1.0;
    /// Rotation in radians, clockwise on screen.
    double rot = 0.0;

    /// (x, y) is the centre.
    CenteredObject(double x, double y, double w, double h);

    bool isCentered() const override { return true; }
    /// SVG art: placed at pos, scaled and rotated, through the main camera without shake and without tint.
    /// A sprite: centred on the zoomed offset (with shake) of each camera, culled against the camera's own
    /// rectangle unless forceDraw. Otherwise the white box with pos as its top-left.
    void draw() override;
};

/// A white ring of the given radius centred on (0, 0): segments + 1 quads of "white.png" (the last covers the
/// first again) between radius - width / 2 and radius + width / 2, on the "tiles" sheet. Null when that sheet
/// or sprite is not loaded.
std::shared_ptr<ObjectGroup> circleSvgGen(double radius, int segments = 20, double width = 2.0);

} // namespace zm
