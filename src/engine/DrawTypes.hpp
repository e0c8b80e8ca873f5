#pragma once

#include <cstdint>

namespace zm {

/// A point in window pixels (x to the right, y downward) or in an art's own units.
struct Point {
    double x = 0.0;
    double y = 0.0;
    bool operator==(const Point&) const = default;
};

/// The four corners of a quad. Every four-corner call of the engine (addCornerTile, addCornerColorTile,
/// ObjectGroup::addCorners, the recorded quads) uses this one order:
///   topLeft, topRight, bottomLeft, bottomRight
/// "top-left" is the corner that receives the texture's top-left texel (its left edge becomes the right edge
/// when the tile is flipped). A quad is drawn as the triangles (topLeft, topRight, bottomLeft) and
/// (bottomLeft, topRight, bottomRight), so the corners need not form a rectangle.
struct Corners {
    Point topLeft;
    Point topRight;
    Point bottomLeft;
    Point bottomRight;
    bool operator==(const Corners&) const = default;
};

/// One vertex colour, channels 0 to 255. Laid out like SDL_Color.
struct VertexColor {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    bool operator==(const VertexColor&) const = default;
};

/// One vertex of a queued tile: screen position in pixels, colour, and texture coordinates normalised to the
/// sheet's texture size (0 to 1). Laid out like SDL_Vertex so that a batch goes to the GPU without copying.
struct Vertex {
    float x = 0.0f;
    float y = 0.0f;
    VertexColor color;
    float u = 0.0f;
    float v = 0.0f;
};

/// Vertices per queued tile, in the corner order of Corners.
inline constexpr int kVerticesPerTile = 4;
enum CornerIndex : int { kTopLeft = 0, kTopRight = 1, kBottomLeft = 2, kBottomRight = 3 };

/// A rectangle in pixels.
struct PixelRect {
    double x = 0.0;
    double y = 0.0;
    double w = 0.0;
    double h = 0.0;
    bool operator==(const PixelRect&) const = default;
};

} // namespace zm
