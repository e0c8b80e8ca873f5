/*
 * Overwrites a sprite's geometry in one call, unchecked, leaving grid index, frame count and loop
 * flag alone.
 */
#include "engine/quibSprite.hpp"

namespace zm {

void quibSprite::setFrame(const PixelRect& texture, double width, double height, double spriteX, double spriteY) {
    texture_ = texture;
    width_ = width;
    height_ = height;
    spriteX_ = spriteX;
    spriteY_ = spriteY;
}

} // namespace zm
