#pragma once

#include "engine/DrawTypes.hpp"
#include "engine/ObjectGroup.hpp"
#include "engine/quibColor.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zm {

/// The sprite of the tiles atlas that textures a quad: "white.png" or "circle.png".
enum class SvgSprite { white, circle };

const char* spriteName(SvgSprite sprite);

/// One shape of the art as a coloured quad (straight alpha), in SVG user units.
struct SvgQuad {
    SvgSprite sprite = SvgSprite::white;
    Corners corners;
    quibColor color{0.0, 0.0, 0.0, 255.0};
    bool smooth = false;
};

/// Art read from SVG text: its quads in document order and the boxes of its named shapes and groups.
struct SvgArt {
    std::vector<SvgQuad> quads;
    std::map<std::string, IdBox> id;
};

/// How to read one file.
struct SvgReadOptions {
    bool smoothWhite = false; ///< smoothed edges on white quads (the load asked for stroke and r_scale > 1)
};

/// Reads SVG text, parsed in place (hence taken by value). Returns nothing when the text is not XML or holds
/// no "svg" element. The text may come from a dropped file, so bad content is skipped, never thrown:
/// - a fill other than "#rrggbb", an unreadable geometry number, or a corner beyond 1e6 units: no shape;
/// - a polygon other than four "x,y" points: no shape;
/// - a transform other than "matrix(a b c d e f)" with six numbers: the shape stays untransformed;
/// - an opacity that is not a number from 0 to 1: as if absent;
/// - a group id ending in "_" but too short to lose three characters: the outer group's id.
std::optional<SvgArt> readSvgArt(std::string text, const SvgReadOptions& options = {});

/// Multiplies every value of every box by factor.
void scaleBoxes(SvgArt& art, double factor);

} // namespace zm
