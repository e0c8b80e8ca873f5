/*
 * Routes touches to the on-screen hit tests of Button and builds invisible buttons over the
 * regions of SVG panels. svgRegionButtons gets the regions from svgTouchRegions and makes one
 * button for each, in the same order.
 */
#include "objects/CameraButton.hpp"

#include "core/Runtime.hpp"
#include "core/quibGlobal.hpp"

namespace zm {

bool CameraButton::touchDown(double x, double y, int id) {
    return cameraTouchDown(x, y, id);
}

bool CameraButton::touchUp(double x, double y, int id) {
    return cameraTouchUp(x, y, id);
}

bool CameraButton::mouseMoved(double, double) {
    return true;
}

std::shared_ptr<CameraButton> CameraButton::forRegion(const SvgTouchRegion& region) {
    auto button = std::make_shared<CameraButton>(region.x, region.y, region.w, region.h);
    button->setScrollFactor(std::make_shared<Vec2>(0.0, 0.0));
    // Alpha 0 makes Button::draw return before drawing, while touches are still tested.
    button->tint->a = 0.0;
    // Holds its own copy of the operation, so the region may go away.
    button->onPress = [press = region.press](double, double, int) {
        press();
        return true;
    };
    return button;
}

std::vector<std::shared_ptr<CameraButton>> svgRegionButtons(const std::map<std::string, IdBox>& boxes, double x,
                                                            double y, double scale, const SvgCallbacks& callbacks) {
    std::vector<std::shared_ptr<CameraButton>> buttons;
    for (const SvgTouchRegion& region : svgTouchRegions(boxes, x, y, scale, callbacks)) {
        buttons.push_back(CameraButton::forRegion(region));
    }
    return buttons;
}

} // namespace zm
