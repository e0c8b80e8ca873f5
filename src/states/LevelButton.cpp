/*
 * Builds a level's button from a highlight, a box, an optional mark and a number, and keeps these
 * parts in step with the button. The parts belong to no group, so the overrides have to pass
 * position, scroll factor and drawing on to them by hand. setPosition() is the one place that lays
 * the parts out; the constructor and setComplete() call it after making them.
 */
#include "states/LevelButton.hpp"

#include "core/Runtime.hpp"
#include "core/SvgLoader.hpp"
#include "core/TileSprites.hpp"
#include "core/Tweener.hpp"
#include "data/SvgArtNames.hpp"
#include "objects/StringObject.hpp"

#include <string>

namespace zm {

namespace {

constexpr double kWidth = 40.0;
constexpr double kHeight = 80.0;
constexpr double kPad = 6.0;
constexpr double kMarkInset = 8.0;
constexpr double kLabelSize = 1.0;
constexpr double kLockSide = 10.0;

std::shared_ptr<Object> whiteBox(double w, double h, const Tint& colour) {
    auto part = std::make_shared<Object>(0.0, 0.0, w, h);
    part->drawType = DrawType::Stretched;
    part->sprite = findSprite("tiles", "white.png");
    part->setColor(colour.r, colour.g, colour.b, colour.a);
    return part;
}

} // namespace

LevelButton::LevelButton(double x, double y, int number, double unit)
    : CameraButton(x, y, 0.0, 0.0), unit_(unit > 0.0 ? unit : rt().screen.r_scale) {
    const double r = unit_;
    w = kWidth * r;
    h = kHeight * r;
    body = whiteBox(w, h, {kYellow.r, kYellow.g, kYellow.b, 0.0});
    // In units the box is 40 - 12 = 28 on a side, and the mark inside it 28 - 16 = 12.
    const double side = (kWidth - 2.0 * kPad) * r;
    box = whiteBox(side, side, {0.0, 0.0, 0.0, 255.0});
    label = std::make_shared<StringObject>(0.0, 0.0, std::to_string(number), std::string(kDefaultFont),
                                           kLabelSize * r / rt().screen.r_scale);
    label->setColor(0.0, 0.0, 0.0);
    // Called once the parts exist, so that they share the button's scroll factor; mark is still
    // null here, which this call and the next allow for.
    setScrollFactor(scrollFactor);
    setPosition(x, y);
}

void LevelButton::setComplete() {
    if (mark) {
        return;
    }
    const double side = box->w - 2.0 * kMarkInset * unit_;
    mark = whiteBox(side, side, kYellow);
    mark->setScrollFactor(scrollFactor);
    // Lays the parts out again at the same place, because the new mark has no position of its own
    // yet.
    setPosition(pos.x, pos.y);
}

void LevelButton::setAlpha(double a) {
    Tweener& tweener = *rt().tweener;
    // Left running, the old fade would go on writing to the same alpha as the new one.
    if (fade_) {
        tweener.removeTween(fade_);
    }
    fade_ = tweener.addTween(body->tint, {{&body->tint->a, a}}, {.time = kFadeTime});
}

double LevelButton::highlightAlpha() const {
    return body->tint->a;
}

void LevelButton::setPosition(double x, double y) {
    CameraButton::setPosition(x, y);
    const double r = unit_;
    body->setPosition(x, y);
    // The box fills the lower half: its top is at 40 + 6 = 46 units and its bottom at 74, 6 above
    // the button's edge.
    box->setPosition(x + kPad * r, y + (kHeight / 2.0 + kPad) * r);
    if (mark) {
        const double inset = kMarkInset * r;
        mark->setPosition(box->pos.x + inset, box->pos.y + box->h - inset - mark->h);
    }
    label->setPosition(x + w / 2.0 - label->w / 2.0, y + kPad * r);
}

void LevelButton::setScrollFactor(std::shared_ptr<Vec2> v) {
    CameraButton::setScrollFactor(v);
    for (Object* part : {body.get(), box.get(), mark.get(), static_cast<Object*>(label.get())}) {
        if (part) {
            part->setScrollFactor(v);
        }
    }
}

void LevelButton::update() {
    CameraButton::update();
    label->update();
}

void LevelButton::draw() {
    body->draw();
    box->draw();
    if (mark) {
        mark->draw();
    }
    label->draw();
}

LockButton::LockButton(double x, double y) : Object(x, y, kLockSide, kLockSide) {
    svg = SvgLoader(std::string(svg_root) + svgart::interfaceArt(svgart::kLevelLock), true);
    drawType = DrawType::Svg;
}

} // namespace zm
