/*
 * Ties a press to one finger id: going down inside stores it, and only the release of that id is
 * tested again. Both handlers return true, hit or not.
 */
#include "objects/RegionButton.hpp"

#include "core/PdLink.hpp"
#include "core/Runtime.hpp"

namespace zm {

RegionButton::RegionButton(double x, double y, double w, double h, std::function<void()> press)
    : Object(x, y, w, h), press(std::move(press)) {
    setScrollFactor(std::make_shared<Vec2>(0.0, 0.0));
}

bool RegionButton::touchDown(double x, double y, int id) {
    if (doesPointTouch({x, y})) {
        heldBy_ = id;
    }
    return true;
}

bool RegionButton::touchUp(double x, double y, int id) {
    if (heldBy_ != id) {
        return true;
    }
    // Released before press runs, so the callback finds no finger held.
    heldBy_ = -1;
    if (doesPointTouch({x, y})) {
        rt().pd->playEffect("click");
        if (press) {
            press();
        }
    }
    return true;
}

} // namespace zm
