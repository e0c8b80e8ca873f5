#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zm {

/// A named box of loaded art, in SVG user units (or in pixels of the drawn art when the load scales).
struct SvgBox {
    double minX = 0.0;
    double minY = 0.0;
    double maxX = 0.0;
    double maxY = 0.0;

    double width() const { return maxX - minX; }
    double height() const { return maxY - minY; }
};

struct SvgPoint {
    double x = 0.0;
    double y = 0.0;
};

/// The sprite of the tiles atlas that textures a quad: "white.png" or "circle.png".
enum class SvgSprite { white, circle };

const char* spriteName(SvgSprite sprite);

/// One shape of the art as a coloured quad. Corners are top-left, top-right, bottom-left, bottom-right.
struct SvgQuad {
    SvgSprite sprite = SvgSprite::white;
    std::array<SvgPoint, 4> corners;
    int r = 0;
    int g = 0;
    int b = 0;
    double a = 255.0; ///< 0 to 255
    bool smooth = false;
};

/// Art read from SVG text: its quads in document order and the boxes of its named shapes and groups.
struct SvgArt {
    std::vector<SvgQuad> quads;
    std::map<std::string, SvgBox, std::less<>> id;
};

/// How to read one file.
struct SvgReadOptions {
    bool smoothWhite = false; ///< smoothed edges on white quads (the load asked for stroke and r_scale > 1)
};

/// Reads SVG text, which may come from a dropped file: bad content inside it (a colour, transform, point
/// list, number or id that does not read) skips that attribute or shape and never throws. Returns nothing
/// when the text is not XML or holds no "svg" element.
std::optional<SvgArt> readSvgArt(std::string_view text, const SvgReadOptions& options = {});

/// Multiplies every value of every box by factor.
void scaleBoxes(SvgArt& art, double factor);

} // namespace zm
