#pragma once

#include "engine/quibColor.hpp"

#include <memory>

namespace zm {

class quibSprite;
class quibSpriteSheet;

/// Draws one sprite stretched over a box through a camera, on its sheet's default layer. The tint is given
/// straight (not premultiplied); the entity premultiplies it for the sheet. Placement follows the camera
/// without shake: with zoom z = 1 + (scale - 1) * scrollFactor per axis, the box's top-left is
/// trunc((pos - scroll * scrollFactor) * z) and its size (w, h) * z.
class ZMEntity {
public:
    ZMEntity() = default;
    explicit ZMEntity(std::shared_ptr<quibSpriteSheet> sheet) : sheet_(std::move(sheet)) {}

    void setSheet(std::shared_ptr<quibSpriteSheet> sheet) { sheet_ = std::move(sheet); }
    /// The entity keeps the sprite alive while it holds it.
    void setSprite(std::shared_ptr<const quibSprite> sprite) { sprite_ = std::move(sprite); }
    void setFlip(int flip) { flip_ = flip; }
    /// True: the box is the sprite's trimmed image (placed at its trim offsets), not its untrimmed frame.
    void setTrimmedBox(bool trimmed) { trimmedBox_ = trimmed; }
    void setWidth(double w) { width_ = w; }
    void setHeight(double h) { height_ = h; }
    void setPosition(double x, double y) { x_ = x, y_ = y; }
    void setScrollFactor(double x, double y) { scrollFactorX_ = x, scrollFactorY_ = y; }
    /// The camera's scroll in pixels and its zoom.
    void setCamera(double scrollX, double scrollY, double scale) {
        scrollX_ = scrollX, scrollY_ = scrollY, scale_ = scale;
    }
    void setTint(double r, double g, double b, double a) { tint_.set(r, g, b, a); }

    /// Queues the tile; nothing without a sheet or a sprite. No culling.
    void draw() const;

private:
    std::shared_ptr<quibSpriteSheet> sheet_;
    std::shared_ptr<const quibSprite> sprite_;
    quibColor tint_;
    double x_ = 0.0, y_ = 0.0;
    double width_ = 0.0, height_ = 0.0;
    double scrollFactorX_ = 1.0, scrollFactorY_ = 1.0;
    double scrollX_ = 0.0, scrollY_ = 0.0, scale_ = 1.0;
    int flip_ = 0;
    bool trimmedBox_ = false;
};

} // namespace zm
