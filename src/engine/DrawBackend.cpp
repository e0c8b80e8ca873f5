/*
 * Looks up single pixels of a frame read back from a backend and writes the whole frame as a PNG
 * with libpng.
 */
#include "engine/DrawBackend.hpp"

#include <png.h>

namespace zm {

VertexColor FrameImage::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return {0, 0, 0, 0};
    }
    // Widened before multiplying, so a large image cannot overflow int.
    const std::uint32_t p = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x];
    // Each cast keeps the low byte: 0x80FF4020 gives r 255, g 64, b 32, a 128.
    return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p),
            static_cast<std::uint8_t>(p >> 24)};
}

bool saveFrameImagePng(const FrameImage& image, const std::string& path, std::string* error) {
    const auto fail = [&](const std::string& reason) {
        if (error != nullptr) {
            *error = "cannot write " + path + ": " + reason;
        }
        return false;
    };
    if (image.width <= 0 || image.height <= 0) {
        return fail("the frame is empty");
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_BGRA; // the bytes of an ARGB word, lowest first
    // The row stride is four bytes a pixel, so rows must follow each other without padding.
    if (png_image_write_to_file(&png, path.c_str(), 0, image.pixels.data(), image.width * 4, nullptr) == 0) {
        const std::string reason = png.message;
        png_image_free(&png);
        return fail(reason);
    }
    return true;
}

} // namespace zm
