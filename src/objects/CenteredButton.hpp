#pragma once

#include "core/CenteredObject.hpp"
#include "objects/Button.hpp"

namespace zm {

/// A centred button fixed on screen (scroll factor 0): a touch down inside its box, centred on pos,
/// presses it at once. Its drawing is the centred object's.
class CenteredButton : public CenteredObject {
public:
    /// Called on a touch down inside; its result is the touch walk's.
    TouchHandler onPress;

    /// (x, y) is the centre, in window pixels.
    CenteredButton(double x, double y, double w, double h);

    /// The box test is half-open, as every box's: the left and top edges are inside.
    bool touchDown(double x, double y, int id) override;
};

} // namespace zm
