/*
 * Offers a room type by dragging: the start of a touch hands the preview to the parent, and a
 * release outside the button leaves it there for the parent to use. Face, preview and cover are
 * separate objects, so the overridden setters must pass each move and scroll factor on to all of
 * them. The cover's alpha is tweened when affordability changes.
 */
#include "objects/TypeButton.hpp"

#include "core/Runtime.hpp"
#include "core/ScreenInfo.hpp"
#include "core/TileSprites.hpp"
#include "core/Tweener.hpp"
#include "room_types/RoomRegistry.hpp"

namespace zm {

namespace {

/// The preview's inset, in design units.
constexpr double kPad = 2.0;

} // namespace

TypeButton::TypeButton(double x, double y, double w, double h, TypeSelector* p, const std::string& rtype)
    : CameraDragArea(x, y, w, h), parent(p), pad(kPad * barScale()), overlay(std::make_shared<Object>(x, y, w, h)) {
    drawType = DrawType::Stretched;
    sprite = findSprite("tiles", "white.png");
    overlay->drawType = DrawType::Stretched;
    overlay->sprite = sprite;
    overlay->setColor(0.0, 0.0, 0.0, 0.0);
    room = makeRoom(rtype, x + pad, y + pad, nullptr, RoomOptions{.noHealth = true});
    if (room) {
        // Fits the room's side in pixels between the two insets: a button 100 wide with pad 5 and
        // a side of 300 gives 90 / 300 = 0.3.
        room->setScale((w - 2.0 * pad) / (Room::kSide * rt().screen.r_scale));
    }
    // Called once the preview and cover exist, since the override passes the vector on to both.
    setScrollFactor(std::make_shared<Vec2>(0.0, 0.0));
    onStart = [this](double, double, int) {
        parent->newType = room;
        return true;
    };
    // Coming up on the button again takes the type back: a tap selects nothing, a drag back cancels.
    onPress = [this](double px, double py, int) {
        if (doesPointTouch({px, py})) {
            parent->newType.reset();
        }
        return true;
    };
}

void TypeButton::setPosition(double x, double y) {
    CameraDragArea::setPosition(x, y);
    if (room) {
        room->setPosition(x + pad, y + pad);
    }
    overlay->setPosition(x, y);
}

void TypeButton::setScrollFactor(std::shared_ptr<Vec2> v) {
    CameraDragArea::setScrollFactor(v);
    if (room) {
        room->setScrollFactor(v);
    }
    overlay->setScrollFactor(std::move(v));
}

void TypeButton::draw() {
    Object::draw();
    if (room) {
        room->draw();
    }
    overlay->draw();
}

void TypeButton::afford(bool affordable) {
    // Calls with false, true, true, false start a fade at the second and the fourth only.
    const bool could = canAfford.value_or(false);
    if (affordable && !could) {
        fadeOverlay(0.0);
    } else if (!affordable && could) {
        fadeOverlay(kUnaffordableAlpha);
    }
    canAfford = affordable;
}

void TypeButton::fadeOverlay(double alpha) {
    Tweener& tweener = *rt().tweener;
    // The earlier fade goes first; otherwise two tweens could write the same alpha towards
    // different targets.
    if (overlayTween_) {
        tweener.removeTween(overlayTween_);
    }
    overlayTween_ = tweener.addTween(overlay->tint, {{&overlay->tint->a, alpha}}, {.time = kFadeTime});
}

} // namespace zm
