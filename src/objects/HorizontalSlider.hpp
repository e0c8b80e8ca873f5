#pragma once

#include "core/Camera.hpp"
#include "core/Group.hpp"
#include "objects/DragArea.hpp"

#include <memory>
#include <optional>

namespace zm {

class Tween;

/// A strip that scrolls its contents sideways under finger 0: the contents draw through the strip's own
/// camera, a release flings them on with the touch's average speed (slowing by 0.9 a frame), and a
/// scroll past either end springs back over 1 s once no finger is down. A release after more than 80
/// units of travel is refused, so the button under the finger is not pressed. Must be held by a
/// shared_ptr (its bounce-back tween keeps it alive).
class HorizontalSlider : public DragArea {
public:
    /// The view through which the contents draw: the strip's rectangle, scroll starting at (0, 0).
    std::shared_ptr<Camera> sliderCamera;
    /// What scrolls.
    std::shared_ptr<Group> objs = std::make_shared<Group>();
    /// x and width bound the scroll: from viewingRect.pos.x to viewingRect.w - w.
    Rectangle viewingRect;
    Vec2 startTouch;
    double touchStartTime = 0.0;
    bool hasInertia = true;
    std::optional<Vec2> camera_vel;
    std::shared_ptr<Tween> cameraTween;
    /// Stretched along the strip's bottom edge at its own height, when set.
    std::shared_ptr<quibSprite> bgSprite;
    /// Tiled along the strip, scrolling with it, when set.
    std::shared_ptr<Object> backgroundSlide;

    HorizontalSlider(double x, double y, double w, double h);

    /// Adds obj to the contents, drawing through sliderCamera only.
    void addObject(const std::shared_ptr<Object>& obj);

    bool touchDown(double x, double y, int id) override;
    bool touchUp(double x, double y, int id) override;
    void update() override;
    void draw() override;

private:
    Vec2 toContent(double x, double y) const;
    void springBack();
};

} // namespace zm
