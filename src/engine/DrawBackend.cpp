#include "engine/DrawBackend.hpp"

#include <SDL.h>
#include <SDL_image.h>

namespace zm {

VertexColor FrameImage::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return {0, 0, 0, 0};
    }
    const std::uint32_t p = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x];
    return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p),
            static_cast<std::uint8_t>(p >> 24)};
}

bool saveFrameImagePng(const FrameImage& image, const std::string& path, std::string* error) {
    if (image.width <= 0 || image.height <= 0) {
        if (error != nullptr) {
            *error = "cannot write " + path + ": the frame is empty";
        }
        return false;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.pixels.data()), image.width, image.height,
                                           32, image.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        if (error != nullptr) {
            *error = "cannot write " + path + ": " + SDL_GetError();
        }
        return false;
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok && error != nullptr) {
        *error = "cannot write " + path + ": " + IMG_GetError();
    }
    SDL_FreeSurface(surface);
    return ok;
}

} // namespace zm
