#pragma once

#include "objects/CameraDragArea.hpp"

#include <memory>
#include <optional>
#include <string>

namespace zm {

class Room;
class StringObject;
class Tween;

/// A screen that offers room types through TypeButtons: a button puts its preview room into newType when a
/// finger goes down on it, and clears it when that finger comes up inside it again.
class TypeSelector {
public:
    virtual ~TypeSelector() = default;
    /// The preview room of the held type, or null.
    std::shared_ptr<Room> newType;
};

/// A square button fixed to the screen that shows a small copy of one room type and offers it to its parent.
/// It draws its face (white stretched in its tint), the preview, then the dark cover of an unaffordable type.
class TypeButton : public CameraDragArea {
public:
    /// Alpha of the cover while the type cannot be paid.
    static constexpr double kUnaffordableAlpha = 150.0;
    /// Seconds the cover takes to fade in or out.
    static constexpr double kFadeTime = 0.25;

    /// (x, y, w, h): the button in screen pixels; p: the screen that receives the selection, which must outlive
    /// the button; rtype: the room class name. An unknown class leaves room null (the button then offers
    /// nothing).
    TypeButton(double x, double y, double w, double h, TypeSelector* p, const std::string& rtype);

    TypeSelector* parent;
    /// The preview, made without a world or health bar; also what newType receives.
    std::shared_ptr<Room> room;
    /// Inset of the preview, in pixels.
    double pad;
    /// The dark cover, clear at first.
    std::shared_ptr<Object> overlay;
    /// The affordability at the last afford(); unset counts as not affordable.
    std::optional<bool> canAfford;
    /// The price label the play screen attaches, or null.
    std::shared_ptr<StringObject> priceString;

    /// Moves the button, its preview and its cover.
    void setPosition(double x, double y) override;
    /// The button's and the preview's; the cover shares the button's.
    void setScrollFactor(std::shared_ptr<Vec2> v) override;
    void draw() override;
    /// Fades the cover out when the type becomes affordable and in when it stops being so; only changes of
    /// state start a fade, so a type unaffordable from the start keeps a clear cover until it was once
    /// affordable.
    void afford(bool affordable);

private:
    void fadeOverlay(double alpha);
    std::shared_ptr<Tween> overlayTween_;
};

} // namespace zm
