#pragma once

#include "Image.hpp"

#include <string>
#include <vector>

namespace zm::atlas {

/// Integer rectangle in pixels.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PixelRect&) const = default;
    bool overlaps(const PixelRect& o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
};

/// Where one frame ended up: the game's loader reads exactly these fields.
struct PackedFrame {
    std::string name;
    PixelRect colorRect;   ///< the kept (trimmed) part inside the untrimmed source
    PixelRect textureRect; ///< the kept part's place in the atlas image; same size as colorRect
    int sourceWidth = 0;   ///< untrimmed size
    int sourceHeight = 0;
    bool trimmed = false; ///< true when transparent borders were cut away
};

/// Layout settings. The defaults put the first frame at (3, 3) and leave 4 pixels between neighbours:
/// a 2-pixel border, 2 pixels of padding and the 1-pixel extrusion on each side.
struct PackSettings {
    int size = 2048;
    int border = 2;
    int padding = 2;
    int extrude = 1;
    /// Frames named so keep their whole height and are trimmed across only. Text glyphs need it: the drawing
    /// snaps each tile's top to a pixel, so glyphs of one line that started at different trim offsets would
    /// land a pixel apart from the shared baseline.
    bool (*keepsHeight)(const std::string& name) = nullptr;
};

/// A packed sheet: the frames' places and the composed image (premultiplied ARGB32, size x size).
struct PackedSheet {
    std::string name;
    int size = 0;
    std::vector<PackedFrame> frames; ///< in byte order of their names
    std::vector<uint32_t> pixels;
};

/// The smallest rectangle holding every pixel whose alpha is not 0; a fully transparent image keeps
/// its top-left pixel, so every frame has a texture.
PixelRect trimRect(const LooseImage& image);
/// trimRect, widened to the image's whole height.
PixelRect trimAcross(const LooseImage& image);

/// Trims every image, places them without overlap inside the border (tallest first, lowest free
/// place first), copies them in and repeats each edge pixel `extrude` times outward.
/// Throws std::runtime_error naming the sheet and the frame when a frame does not fit, or when two
/// images share a name.
PackedSheet pack(const std::string& sheetName, const std::vector<LooseImage>& images,
                 const PackSettings& settings = {});

/// Writes the sheet's image as a PNG. The file holds straight (unpremultiplied) alpha, as PNG
/// requires: the game premultiplies it once after loading, so what reaches the premultiplied blend
/// is right. Throws on a write failure.
void writePng(const PackedSheet& sheet, const std::string& path);

/// Writes premultiplied ARGB32 pixels (`width` per row) as a PNG with straight alpha. Throws on a
/// write failure.
void writePng(const std::vector<uint32_t>& pixels, int width, int height, const std::string& path);

/// Reads a PNG as a loose frame named by its file name, premultiplied. Writing a frame with writePng
/// and reading it back gives the same pixels. Throws when the file is not a readable PNG.
LooseImage readPng(const std::string& path);

} // namespace zm::atlas
