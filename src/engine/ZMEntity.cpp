/*
 * Maps a box through the camera to four screen corners and queues them as one tinted quad on the
 * sheet.
 */
#include "engine/ZMEntity.hpp"

#include "engine/quibSprite.hpp"
#include "engine/quibSpriteSheet.hpp"

#include <cmath>

namespace zm {

void ZMEntity::draw() const {
    if (sheet_ == nullptr || sprite_ == nullptr) {
        return;
    }
    const double zoomX = 1.0 + (scale_ - 1.0) * scrollFactorX_;
    const double zoomY = 1.0 + (scale_ - 1.0) * scrollFactorY_;
    // Only the top-left corner is truncated. With scale 1.5, factor 0.5, x 101, scroll 20 and
    // width 40, zoomX is 1.25, left is trunc(91 * 1.25) = 113 and right is 163.
    const double left = std::trunc((x_ - scrollX_ * scrollFactorX_) * zoomX);
    const double top = std::trunc((y_ - scrollY_ * scrollFactorY_) * zoomY);
    const double right = left + width_ * zoomX;
    const double bottom = top + height_ * zoomY;
    const quibColor c = tint_.premultiplied();
    const Corners corners{{left, top}, {right, top}, {left, bottom}, {right, bottom}};
    if (trimmedBox_) {
        sheet_->addTrimmedCornerTile(*sprite_, corners, sheet_->defaultLayer(), flip_, c.r, c.g, c.b, c.a);
    } else {
        sheet_->addCornerTile(*sprite_, corners, sheet_->defaultLayer(), flip_, c.r, c.g, c.b, c.a);
    }
}

} // namespace zm
