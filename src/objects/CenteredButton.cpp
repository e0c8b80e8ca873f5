/*
 * Presses on touch down instead of release, against a box built around the centre: x 100 with w 40
 * covers 80 up to but not including 120.
 */
#include "objects/CenteredButton.hpp"

namespace zm {

CenteredButton::CenteredButton(double x, double y, double w, double h) : CenteredObject(x, y, w, h) {
    setScrollFactor(std::make_shared<Vec2>(0.0, 0.0));
    layer = 2;
}

bool CenteredButton::touchDown(double x, double y, int id) {
    const Rectangle box(pos.x - w / 2, pos.y - h / 2, w, h);
    if (!box.doesPointTouch({x, y}) || !onPress) {
        return true;
    }
    const TouchHandler press = onPress; // the handler may free this button
    return press(x, y, id);
}

} // namespace zm
