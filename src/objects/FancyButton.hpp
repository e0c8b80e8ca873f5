#pragma once

#include "objects/CameraButton.hpp"
#include "objects/StringObject.hpp"

#include <memory>
#include <optional>
#include <string>

namespace zm {

class Tween;

/// The menu button: SVG art of the interface folder as its face, fixed on screen and hit-tested like a
/// CameraButton, with an optional one-line label laid into the art's "textarea" box and an optional second art
/// drawn over it. A screen that moves or tweens pos carries the label and overlay along from the next update.
class FancyButton : public CameraButton {
public:
    /// The label, black, centred across the button; only when a text is given and the art has a text area.
    std::shared_ptr<StringObject> string;
    /// Top of the text area in the art's (scaled) coordinates; the label's top is at pos.y + stringY.
    double stringY = 0.0;
    /// Art drawn over the face at the button's position, when one was named.
    std::shared_ptr<Object> overlay;
    /// Hover is never delivered, so the face keeps its own tint.
    bool tinting = false;
    /// The tint r, g, b remembered on each update.
    Tint otint;
    /// The menu's running vertical slide of this button (show, hide); a new slide replaces it.
    std::shared_ptr<Tween> slide;

    /// svgName and svgOverlay: art names without folder and extension (see svgart). mult: the label's size.
    /// The box takes the face art's right and bottom edges as its width and height.
    FancyButton(double x, double y, std::optional<std::string> text = std::nullopt,
                const std::string& svgName = "button_play", double mult = 0.4,
                std::optional<std::string> svgOverlay = std::nullopt);

    /// Places the button, its label (centred across it) and its overlay.
    void setPosition(double x, double y) override;
    /// The button's, the face's and the label's.
    void setScrollFactor(std::shared_ptr<Vec2> v) override;
    /// Object update, then follows pos with the label and overlay.
    void update() override;
    /// Face, then label, then overlay. Art that could not be read draws nothing.
    void draw() override;
    /// Centres the overlay's art on the button, now and on every later setPosition.
    void centerOverlay();

private:
    bool centerOverlay_ = false;
};

} // namespace zm
