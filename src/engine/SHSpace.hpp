#pragma once

#include "engine/quibColor.hpp"

#include <memory>

namespace zm {

class quibSprite;
class quibSpriteSheet;

/// A backdrop layer: one sprite repeated across the view and moved by a fraction of the camera scroll
/// (parallax). Drawn on its sheet's default layer. The sprite's bottom edge rests on the view's bottom edge
/// at scroll 0; horizontally it repeats without end, vertically only when loopY is on.
class SHSpace {
public:
    /// viewWidth, viewHeight: the area to cover, in pixels (the window size).
    explicit SHSpace(std::shared_ptr<quibSpriteSheet> sheet, int viewWidth = 800, int viewHeight = 600);

    void setSpaceSprite(std::shared_ptr<const quibSprite> sprite) { sprite_ = std::move(sprite); }
    /// Tint, straight alpha, channels 0 to 255.
    void setColor(double r, double g, double b, double a = 255.0) { tint_.set(r, g, b, a); }
    /// Fraction of the scroll by which the layer moves on each axis (1/4 moves a quarter as far).
    void setSpeed(double fx, double fy) { speedX_ = fx, speedY_ = fy; }
    void setLoopY(bool loop) { loopY_ = loop; }
    void setViewSize(int width, int height) { viewWidth_ = width, viewHeight_ = height; }

    /// Queues the copies that cover the view for the camera scroll (pixels). Nothing without a sprite.
    void draw(double scrollX, double scrollY) const;

private:
    std::shared_ptr<quibSpriteSheet> sheet_;
    std::shared_ptr<const quibSprite> sprite_;
    quibColor tint_;
    double speedX_ = 1.0, speedY_ = 1.0;
    bool loopY_ = true;
    int viewWidth_;
    int viewHeight_;
};

} // namespace zm
