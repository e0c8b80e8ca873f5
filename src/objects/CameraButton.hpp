#pragma once

#include "core/SvgLoader.hpp"
#include "objects/Button.hpp"

#include <memory>
#include <vector>

namespace zm {

/// A button hit-tested at its on-screen position under the main camera (scroll and scroll factor, no zoom),
/// so it works for buttons that scroll with the world and for buttons fixed on screen. It never stops the walk
/// on a touch down; onPress receives the release position and id. The box itself never moves: onPress sees
/// the world position.
class CameraButton : public Button {
public:
    using Button::Button;

    bool touchDown(double x, double y, int id) override;
    bool touchUp(double x, double y, int id) override;
    /// Hover highlighting is off: does nothing.
    bool mouseMoved(double x, double y) override;

    /// An invisible button over one panel region: fixed on screen (scroll factor (0, 0)), tint alpha 0, and a
    /// press that plays the click and calls the region's operation.
    static std::shared_ptr<CameraButton> forRegion(const SvgTouchRegion& region);
};

/// Invisible buttons over every box of a panel drawn at (x, y) with the given scale; a press on the box <id>
/// calls callbacks[id] (the screen's `<id>_callback`) when the screen has one, and only clicks otherwise.
std::vector<std::shared_ptr<CameraButton>> svgRegionButtons(const std::map<std::string, IdBox>& boxes, double x,
                                                            double y, double scale, const SvgCallbacks& callbacks);

} // namespace zm
