/*
 * Covers the view with copies of one sprite, shifted by a fraction of the scroll. firstCopy finds
 * where the first copy starts, and draw steps on from there by the sprite's size, queueing one
 * tile per copy on the sheet.
 */
#include "engine/SHSpace.hpp"

#include "engine/quibSprite.hpp"
#include "engine/quibSpriteSheet.hpp"

#include <cmath>

namespace zm {

namespace {

/// The first copy's start so that copies every `step` from it cover [0, ...): in (-step, 0].
double firstCopy(double offset, double step) {
    // With a step of 100, an offset of 30 gives -70 and an offset of -130 gives -30.
    double start = std::fmod(offset, step);
    if (start > 0.0) {
        start -= step;
    }
    return start;
}

} // namespace

SHSpace::SHSpace(std::shared_ptr<quibSpriteSheet> sheet, int viewWidth, int viewHeight)
    : sheet_(std::move(sheet)), viewWidth_(viewWidth), viewHeight_(viewHeight) {}

void SHSpace::draw(double scrollX, double scrollY) const {
    if (sheet_ == nullptr || sprite_ == nullptr) {
        return;
    }
    const double w = sprite_->getWidth();
    const double h = sprite_->getHeight();
    // A size of zero would keep the loops below from advancing; the negated tests also catch NaN.
    if (!(w > 0.0) || !(h > 0.0)) {
        return;
    }
    const double rowY = viewHeight_ - h - scrollY * speedY_;
    const double firstY = loopY_ ? firstCopy(rowY, h) : rowY;
    const double lastY = loopY_ ? viewHeight_ : rowY + 0.5 * h; // one row unless repeating
    const double firstX = firstCopy(-scrollX * speedX_, w);
    const quibColor c = tint_.premultiplied();
    const int layer = sheet_->defaultLayer();
    for (double y = firstY; y < lastY; y += h) {
        if (y >= viewHeight_ || y + h <= 0.0) {
            continue;
        }
        for (double x = firstX; x < viewWidth_; x += w) {
            sheet_->addTile(*sprite_, x, y, layer, 0, c.r, c.g, c.b, c.a);
        }
    }
}

} // namespace zm
