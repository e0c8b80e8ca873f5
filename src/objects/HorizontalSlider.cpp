/*
 * Scrolls a strip of objects by changing the x scroll of its own camera. Finger 0, the fling
 * velocity left by a release and the spring-back tween all write that scroll. The tween is kept
 * apart from the other two: it is removed when finger 0 goes down, and it starts only with no
 * finger counted and the velocity dropped. Touches go to the drag area first and reach the
 * contents, in content coordinates, only if it accepts them.
 */
#include "objects/HorizontalSlider.hpp"

#include "core/Runtime.hpp"
#include "core/TileSprites.hpp"
#include "core/Tweener.hpp"
#include "core/quibGlobal.hpp"
#include "engine/quibSprite.hpp"

#include <cmath>

namespace zm {

namespace {

// Travel (in window pixels, not scaled) beyond which a release is a swipe, not a press.
constexpr double kPressTravel = 80.0;
// Applied once per update, whatever the frame time. At 60 updates a second, a fling of 600 a
// second travels about 600 / 60 / (1 - 0.9) = 100 further.
constexpr double kFlingDecay = 0.9;
constexpr double kBounceSeconds = 1.0;

} // namespace

HorizontalSlider::HorizontalSlider(double x, double y, double w, double h)
    : DragArea(x, y, w, h), sliderCamera(std::make_shared<Camera>(x, y, w, h)), viewingRect(x, y, w, h) {
    layer = 0;
    onStart = [this](double sx, double sy, int id) {
        if (id == 0) {
            ++fingerCount;
            startTouch.set(sx, sy);
            touchStartTime = rt().quibG->last_t;
            if (cameraTween) {
                rt().tweener->removeTween(cameraTween);
                cameraTween = nullptr;
            }
        }
        return true;
    };
    onMove = [this](double mx, double, int id) {
        if (id == 0) {
            // The scroll runs against the finger: moving right by 5 lowers it by 5, so the
            // contents follow. lastPos must still hold the previous position here.
            sliderCamera->scroll.x -= mx - lastPos[id].x;
        }
        return true;
    };
    onPress = [this](double ux, double uy, int id) {
        if (id != 0) {
            return true;
        }
        --fingerCount;
        const double held = rt().quibG->last_t - touchStartTime;
        // A release at the same timestamp as the press would divide by zero. Going from x 300 to
        // 200 in 0.25 s gives 400 a second, continuing the way the drag scrolled.
        if (hasInertia && held > 0.0) {
            camera_vel = Vec2((startTouch.x - ux) / held, (startTouch.y - uy) / held);
        }
        return std::abs(ux - startTouch.x) <= kPressTravel;
    };
}

void HorizontalSlider::addObject(const std::shared_ptr<Object>& obj) {
    obj->cameras = {sliderCamera};
    objs->add(obj);
}

Vec2 HorizontalSlider::toContent(double x, double y) const {
    // On a strip at x 100 scrolled by 40, a touch at 150 is content x 90.
    return Vec2(x - sliderCamera->pos.x + sliderCamera->scroll.x, y - sliderCamera->pos.y + sliderCamera->scroll.y);
}

bool HorizontalSlider::touchDown(double x, double y, int id) {
    if (!DragArea::touchDown(x, y, id)) {
        return false;
    }
    const Vec2 p = toContent(x, y);
    return objs->touchDown(p.x, p.y, id);
}

bool HorizontalSlider::touchUp(double x, double y, int id) {
    if (!DragArea::touchUp(x, y, id)) {
        return false;
    }
    const Vec2 p = toContent(x, y);
    objs->touchUp(p.x, p.y, id);
    // Widgets beneath hear of the release only when it happened off the strip.
    return !doesPointTouch({x, y});
}

void HorizontalSlider::update() {
    objs->update();
    if (camera_vel) {
        sliderCamera->scroll.x += camera_vel->x * rt().quibG->elapsed;
        camera_vel->mult(kFlingDecay);
        if (camera_vel->length() < 1.0) {
            camera_vel.reset();
        }
    }
    if (fingerCount == 0 && !cameraTween) {
        springBack();
    }
}

void HorizontalSlider::springBack() {
    const double low = viewingRect.pos.x;
    // With a viewing width of 1000 and a strip of 300 the end is 700; a scroll of 750 goes back
    // there.
    const double high = viewingRect.w - w;
    double* scrollX = &sliderCamera->scroll.x;
    std::optional<double> goal;
    if (*scrollX < low) {
        goal = low;
    } else if (*scrollX + w > viewingRect.w) {
        goal = high;
    }
    if (!goal) {
        return;
    }
    camera_vel.reset();
    // Held weakly, so the callback does nothing once the slider is gone. Without a shared_ptr
    // owner the lock would fail, and cameraTween would stay set and block further springing until
    // the next touch.
    const std::weak_ptr<SceneNode> self = weak_from_this();
    cameraTween =
        rt().tweener->addTween(sliderCamera, {{scrollX, *goal}},
                               {kBounceSeconds, "outExpo", [self] {
                                    if (auto slider = std::static_pointer_cast<HorizontalSlider>(self.lock())) {
                                        slider->cameraTween = nullptr;
                                    }
                                }});
}

void HorizontalSlider::draw() {
    if (bgSprite) {
        // drawStretched works from the members, so the background borrows sprite, y and height and
        // gives them back. With y 100, height 80 and art 30 high it is drawn at 150.
        const std::shared_ptr<quibSprite> keep = sprite;
        const double keepY = pos.y, keepH = h;
        sprite = bgSprite;
        h = bgSprite->getHeight();
        pos.y = keepY + keepH - h;
        drawStretched();
        sprite = keep;
        pos.y = keepY;
        h = keepH;
    }
    if (backgroundSlide && backgroundSlide->w > 0) {
        const double tile = backgroundSlide->w;
        const double shift = std::fmod(std::floor(sliderCamera->scroll.x), tile);
        const int copies = static_cast<int>(std::ceil(w / tile)) + 1;
        const Vec2 home = backgroundSlide->pos;
        for (int i = 0; i < copies; ++i) {
            backgroundSlide->pos.set(pos.x - tile - shift + i * tile, home.y);
            backgroundSlide->draw();
        }
        backgroundSlide->pos = home;
    }
    objs->draw();
}

} // namespace zm
