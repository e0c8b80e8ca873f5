#pragma once

#include "engine/DrawTypes.hpp"

namespace zm {

/// One frame of an atlas: where its trimmed image lies in the sheet's texture and how it sits inside the
/// untrimmed source image. All values are pixels of the atlas image. A sprite knows nothing of its sheet:
/// the caller pairs it with the sheet it was loaded for.
class quibSprite {
public:
    quibSprite() = default;
    /// frames: the frame count (the game always uses 1).
    explicit quibSprite(int frames) : frames_(frames) {}

    /// Untrimmed source size.
    double getWidth() const { return width_; }
    double getHeight() const { return height_; }
    /// Trimmed size: the texture rectangle's size.
    double getTexWidth() const { return texture_.w; }
    double getTexHeight() const { return texture_.h; }
    /// Offset of the trimmed image inside the untrimmed source.
    double getSpriteX() const { return spriteX_; }
    double getSpriteY() const { return spriteY_; }
    /// Texture rectangle in the atlas image.
    double getTexX() const { return texture_.x; }
    double getTexY() const { return texture_.y; }
    const PixelRect& textureRect() const { return texture_; }

    void setTexX(double x) { texture_.x = x; }
    void setTexY(double y) { texture_.y = y; }
    void setTexWidth(double w) { texture_.w = w; }
    void setTexHeight(double h) { texture_.h = h; }
    void setWidth(double w) { width_ = w; }
    void setHeight(double h) { height_ = h; }
    void setSpriteX(double x) { spriteX_ = x; }
    void setSpriteY(double y) { spriteY_ = y; }
    /// Grid index in the sheet's tile grid; kept as given (it may be fractional).
    void setGridIndex(double index) { gridIndex_ = index; }
    double getGridIndex() const { return gridIndex_; }
    void setLoop(bool loop) { loop_ = loop; }
    bool getLoop() const { return loop_; }
    int getFrames() const { return frames_; }

    /// Sets texture rectangle, untrimmed size and trim offset at once (tests and tools).
    void setFrame(const PixelRect& texture, double width, double height, double spriteX = 0.0, double spriteY = 0.0);

private:
    PixelRect texture_;
    double width_ = 0.0;
    double height_ = 0.0;
    double spriteX_ = 0.0;
    double spriteY_ = 0.0;
    double gridIndex_ = 0.0;
    int frames_ = 1;
    bool loop_ = true;
};

} // namespace zm
