/*
 * Fits many small images onto one square sheet and moves pixels to and from PNG files through
 * cairo. Packing cuts each image to its trim rectangle, sorts the trims by size, then for one
 * image after another asks the free-space list for a place, reserves it and copies the pixels in.
 * Nothing placed is moved later, so the sort order shapes the whole layout. Packing and PNG access
 * share one premultiplied 32-bit pixel layout.
 */
#include "Packer.hpp"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <limits>
#include <set>
#include <stdexcept>

namespace zm::atlas {

PixelRect trimRect(const LooseImage& image) {
    // The bounds start inverted, so the first visible pixel sets all four; maxX still at -1
    // afterwards means there was none.
    int minX = image.width, minY = image.height, maxX = -1, maxY = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.alphaAt(x, y) != 0) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    if (maxX < 0) {
        return {0, 0, 1, 1};
    }
    // Both ends are inclusive: visible columns 3 to 7 give a width of 5.
    return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

PixelRect trimAcross(const LooseImage& image) {
    PixelRect trim = trimRect(image);
    trim.y = 0;
    trim.height = image.height;
    return trim;
}

namespace {

/// Maximal-rectangles bin: the free space is kept as a list of maximal free rectangles.
class FreeSpace {
public:
    explicit FreeSpace(int size) { free_.push_back({0, 0, size, size}); }

    /// The free place with the lowest bottom edge (then the leftmost) for a w x h box, or false.
    bool find(int w, int h, PixelRect& place) const {
        long best = std::numeric_limits<long>::max();
        bool found = false;
        for (const PixelRect& f : free_) {
            if (f.width >= w && f.height >= h) {
                // The bottom edge outranks x while x stays below 100000: bottom 49 at x 900 scores
                // 4900900 and beats bottom 50 at x 30, which scores 5000030.
                const long score = static_cast<long>(f.y + h) * 100000 + f.x;
                if (score < best) {
                    best = score;
                    place = {f.x, f.y, w, h};
                    found = true;
                }
            }
        }
        return found;
    }

    // Replaces each free rectangle the used box cuts with up to four remainders, which keep the
    // old full height or width and so may overlap each other. Taking 30x20 from the top-left
    // corner of a free 100x100 leaves 70x100 at (30, 0) and 100x80 at (0, 20).
    void occupy(const PixelRect& used) {
        std::vector<PixelRect> next;
        for (const PixelRect& f : free_) {
            if (!f.overlaps(used)) {
                next.push_back(f);
                continue;
            }
            if (used.x > f.x) {
                next.push_back({f.x, f.y, used.x - f.x, f.height});
            }
            if (used.x + used.width < f.x + f.width) {
                next.push_back({used.x + used.width, f.y, f.x + f.width - used.x - used.width, f.height});
            }
            if (used.y > f.y) {
                next.push_back({f.x, f.y, f.width, used.y - f.y});
            }
            if (used.y + used.height < f.y + f.height) {
                next.push_back({f.x, used.y + used.height, f.width, f.y + f.height - used.y - used.height});
            }
        }
        free_.clear();
        // Drops rectangles that lie inside another. Two equal ones contain each other, so j < i
        // keeps the first; without that test both would vanish and their space would be lost.
        for (size_t i = 0; i < next.size(); ++i) {
            bool contained = false;
            for (size_t j = 0; j < next.size() && !contained; ++j) {
                contained = i != j && contains(next[j], next[i]) && (!contains(next[i], next[j]) || j < i);
            }
            if (!contained) {
                free_.push_back(next[i]);
            }
        }
    }

private:
    static bool contains(const PixelRect& outer, const PixelRect& inner) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
               inner.y + inner.height <= outer.y + outer.height;
    }

    std::vector<PixelRect> free_;
};

void copyWithExtrusion(const LooseImage& image, const PackedFrame& frame, int extrude, int size,
                       std::vector<uint32_t>& out) {
    const PixelRect& src = frame.colorRect;
    const PixelRect& dst = frame.textureRect;
    // The loops run past the frame by extrude on each side, and the clamp maps those positions to
    // the nearest edge pixel: dy -1 reads the first row, dy equal to the height reads the last.
    // The clamp needs a source at least one pixel wide and high.
    for (int dy = -extrude; dy < dst.height + extrude; ++dy) {
        const int sy = src.y + std::clamp(dy, 0, src.height - 1);
        for (int dx = -extrude; dx < dst.width + extrude; ++dx) {
            const int sx = src.x + std::clamp(dx, 0, src.width - 1);
            out[static_cast<size_t>(dst.y + dy) * size + dst.x + dx] = image.pixels[sy * image.width + sx];
        }
    }
}

} // namespace

PackedSheet pack(const std::string& sheetName, const std::vector<LooseImage>& images, const PackSettings& settings) {
    std::vector<size_t> order(images.size());
    std::vector<PixelRect> trims(images.size());
    std::set<std::string> names;
    for (size_t i = 0; i < images.size(); ++i) {
        order[i] = i;
        const bool keepHeight = settings.keepsHeight != nullptr && settings.keepsHeight(images[i].name);
        trims[i] = keepHeight ? trimAcross(images[i]) : trimRect(images[i]);
        if (!names.insert(images[i].name).second) {
            throw std::runtime_error("sheet " + sheetName + ": two frames are named " + images[i].name);
        }
    }
    // Sorting indices leaves trims and images matched by position. Names are unique by now, so the
    // last comparison settles every tie and the layout does not depend on the input order.
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (trims[a].height != trims[b].height) {
            return trims[a].height > trims[b].height;
        }
        if (trims[a].width != trims[b].width) {
            return trims[a].width > trims[b].width;
        }
        return images[a].name < images[b].name;
    });

    // Each box carries its padding on the right and bottom, and at the sheet's far edges that
    // padding may hang into the border, so it is added back here. With the defaults usable is 2046
    // and margin 4: a 2042-pixel trim just fits, and its extrusion stops 2 pixels short of the
    // edge.
    const int usable = settings.size - 2 * settings.border + settings.padding;
    const int margin = 2 * settings.extrude + settings.padding;
    FreeSpace space(usable);
    PackedSheet sheet{
        sheetName, settings.size, {}, std::vector<uint32_t>(static_cast<size_t>(settings.size) * settings.size)};
    for (size_t i : order) {
        const LooseImage& image = images[i];
        const PixelRect& trim = trims[i];
        PixelRect place;
        if (!space.find(trim.width + margin, trim.height + margin, place)) {
            throw std::runtime_error("sheet " + sheetName + " is full: frame " + image.name + " (" +
                                     std::to_string(trim.width) + "x" + std::to_string(trim.height) +
                                     ") does not fit into " + std::to_string(settings.size) + "x" +
                                     std::to_string(settings.size));
        }
        space.occupy(place);
        PackedFrame frame;
        frame.name = image.name;
        frame.colorRect = trim;
        frame.textureRect = {place.x + settings.border + settings.extrude, place.y + settings.border + settings.extrude,
                             trim.width, trim.height};
        frame.sourceWidth = image.width;
        frame.sourceHeight = image.height;
        // A frame that kept its full height still counts as trimmed when its sides were cut.
        frame.trimmed = !(trim == PixelRect{0, 0, image.width, image.height});
        copyWithExtrusion(image, frame, settings.extrude, settings.size, sheet.pixels);
        sheet.frames.push_back(std::move(frame));
    }
    std::sort(sheet.frames.begin(), sheet.frames.end(),
              [](const PackedFrame& a, const PackedFrame& b) { return a.name < b.name; });
    return sheet;
}

void writePng(const std::vector<uint32_t>& pixels, int width, int height, const std::string& path) {
    // The surface borrows the vector's memory and writing the PNG only reads it, so const is cast
    // away just to suit cairo's signature.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(pixels.data())),
                                            CAIRO_FORMAT_ARGB32, width, height, width * 4);
    // A surface that could not be created reports its error here as well.
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + path + ": " + cairo_status_to_string(status));
    }
}

void writePng(const PackedSheet& sheet, const std::string& path) {
    writePng(sheet.pixels, sheet.size, sheet.size, path);
}

LooseImage readPng(const std::string& path) {
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
    const cairo_status_t status = cairo_surface_status(surface);
    const cairo_format_t format = cairo_image_surface_get_format(surface);
    // Other formats are refused because the row copy below relies on four bytes per pixel.
    if (status != CAIRO_STATUS_SUCCESS || (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24)) {
        cairo_surface_destroy(surface);
        throw std::runtime_error(
            "cannot read " + path + ": " +
            (status != CAIRO_STATUS_SUCCESS ? cairo_status_to_string(status) : "not an RGB image"));
    }
    cairo_surface_flush(surface);
    LooseImage image{std::filesystem::path(path).filename().string(),
                     cairo_image_surface_get_width(surface),
                     cairo_image_surface_get_height(surface),
                     {}};
    image.pixels.resize(static_cast<size_t>(image.width) * image.height);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // cairo may pad its rows, so stride can exceed width * 4, while image.pixels has no gaps;
    // hence one copy per row.
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(&image.pixels[static_cast<size_t>(y) * image.width], data + static_cast<size_t>(y) * stride,
                    static_cast<size_t>(image.width) * 4);
    }
    cairo_surface_destroy(surface);
    // An opaque PNG reads as RGB24, whose top byte is undefined.
    if (format == CAIRO_FORMAT_RGB24) {
        for (uint32_t& pixel : image.pixels) {
            // The top byte is alpha: 0x00123456 becomes 0xff123456 and no longer looks transparent
            // to trimming.
            pixel |= 0xff000000u;
        }
    }
    return image;
}

} // namespace zm::atlas
