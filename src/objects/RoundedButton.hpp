#pragma once

#include "objects/Button.hpp"
#include "objects/StringObject.hpp"

#include <memory>
#include <optional>
#include <string>

namespace zm {

/// A button drawn as a rounded panel of nine "tiles" frames named templateSprite + suffix: four corners
/// ("_tl_outer.png" ...) at their own size, four edges ("_t.png", "_b.png", "_l.png", "_r.png") stretched
/// between them and the fill ("_fill.png", else "white.png") over the inside, in the tint, all on the layer
/// of stretched sprites so that the texts' glyphs lie on top in queue order. An optional
/// text is centred across it below the top padding, over a darker copy drawn 1 x r_scale higher. The
/// texts use the game's font: the panel's own face is not in our atlases.
class RoundedButton : public Button {
public:
    std::string templateSprite = "rounded";
    /// (20, 4) x 0.5 x r_scale.
    Vec2 padding;
    /// Null without a text.
    std::shared_ptr<StringObject> text;
    std::shared_ptr<StringObject> textDrop;

    RoundedButton(double x, double y, double w, double h, std::optional<std::string> label = std::nullopt);

    void setText(const std::string& label);
    void setLayer(int newLayer) override;
    /// Moves the panel and its texts.
    void setPosition(double x, double y) override;
    /// Catches a position written directly on pos since the last placement.
    void update() override;
    void draw() override;

private:
    void placeTexts();
    void drawPiece(const std::string& suffix, double x, double y, double pw, double ph);

    Vec2 placedAt_;
};

/// A rounded panel button hit-tested on screen, as a CameraButton is.
class RoundedCameraButton : public RoundedButton {
public:
    using RoundedButton::RoundedButton;

    bool touchDown(double x, double y, int id) override;
    bool touchUp(double x, double y, int id) override;
};

/// The rounded panel without a text.
class RoundedRect : public RoundedButton {
public:
    RoundedRect(double x, double y, double w, double h) : RoundedButton(x, y, w, h) {}
};

/// A screen-sized object fixed on screen that draws "interface/bottom_bar.svg", scaled from its 640 x 960
/// design to the window.
class BottomBar : public Object {
public:
    BottomBar();
};

} // namespace zm
