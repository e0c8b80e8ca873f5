#pragma once

#include "engine/quibSpriteSheet.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace zm {

/// Empty when bytes start as a PNG whose image fits the largest texture; else why not. Looks at the header only.
std::string checkPngHeader(std::string_view bytes);

/// Decodes a PNG to texture words (premultiplied ARGB8888). Palette, grey, 16-bit and alpha-less images are
/// expanded. False with the reason when the bytes are no image that can be read. Thread-safe.
bool decodePng(std::string_view bytes, TextureImage& image, std::string* error);

/// The quick way of decodePng, for the images the game's tools write: 8-bit RGBA, not interlaced, every chunk
/// intact. Nothing for any other image, or for one with a fault (decodePng then leaves it to libpng, which
/// names the fault). Its words equal libpng's.
std::optional<TextureImage> decodeRgbaPngQuickly(std::string_view bytes);

/// decodePng through libpng alone.
bool decodePngWithLibpng(std::string_view bytes, TextureImage& image, std::string* error);

} // namespace zm
