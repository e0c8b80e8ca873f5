#pragma once

#include "Packer.hpp"

#include <string>
#include <vector>

namespace zm::atlas {

// The frame names and fixed rectangles that the game's code looks up. The generator draws from
// these lists and the tests check the packed sheets against them, so they live in one place.

/// Glyph frame name of character code `code` in the game's text font.
std::string glyphName(int code);
/// True for the frame name of a glyph of the text font.
bool isGlyphName(const std::string& name);
/// First and last character code that has a glyph (printable ASCII without the space).
constexpr int kFirstGlyph = 33;
constexpr int kLastGlyph = 126;
/// Untrimmed height of every glyph frame.
constexpr int kGlyphHeight = 67;

/// Frames of the "tiles" sheet that the game reads by name, glyphs included.
std::vector<std::string> tilesFrameNames();

/// Enemy projectiles of the "enemies" sheet; the animation frames come from the animation lists.
std::vector<std::string> enemyProjectileNames();

/// The alien frames, whose untrimmed source is fixed at 101 x 101.
std::vector<std::string> alienFrameNames();
constexpr int kAlienFrameSize = 101;

/// One backdrop layer as the backdrop loader expects it in its sheet.
struct BackdropFrame {
    std::string sheet;
    std::string name;
    PixelRect colorRect; ///< kept part inside the 640 x 960 source
    int textureX = 0;
    int textureY = 0;
};
constexpr int kBackdropWidth = 640;
constexpr int kBackdropHeight = 960;

/// The fifteen backdrop layers, three per world in world order, layer 1 to 3.
const std::vector<BackdropFrame>& backdropFrames();

/// Every sheet the generator draws, in packing order.
std::vector<std::string> sheetNames();

} // namespace zm::atlas
