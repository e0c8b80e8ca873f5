#pragma once

#include "engine/DrawTypes.hpp"

#include <string>
#include <vector>

namespace zm {

/// The debug line's built-in 5 x 7 pixel font, so that the engine needs no font file. Covers ASCII 32 to 95;
/// lowercase letters are drawn as capitals, other characters as a box.
inline constexpr int kDebugGlyphWidth = 5;
inline constexpr int kDebugGlyphHeight = 7;

/// The filled squares that draw the text with its top-left corner at (x, y), each font pixel pixelSize wide,
/// glyphs one font pixel apart.
std::vector<PixelRect> debugTextRects(const std::string& text, double x, double y, double pixelSize);

} // namespace zm
