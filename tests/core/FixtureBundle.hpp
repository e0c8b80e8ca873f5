#pragma once

#include "core/FrameList.hpp"

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace zm::testing {

/// A throw-away bundle with small atlases, for tests that run start-up. Removed with the object.
class FixtureBundle {
public:
    FixtureBundle() {
        std::random_device rd;
        root_ = std::filesystem::temp_directory_path() / ("zm-bundle-" + std::to_string(rd()));
        std::filesystem::create_directories(root_ / "zellMorvo_" / "assets");
        std::filesystem::create_directories(root_ / "zellMorvo_" / "sprite_lists");
    }
    ~FixtureBundle() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    FixtureBundle(const FixtureBundle&) = delete;
    FixtureBundle& operator=(const FixtureBundle&) = delete;

    /// The bundle root as the runtime wants it, ending with '/'.
    std::string root() const { return root_.string() + "/"; }

    /// Writes atlas `name`: a 64 x 64 white image and a list of the given frames (each 8 x 8, side by side).
    void addAtlas(const std::string& name, const std::vector<std::string>& frameNames) {
        SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(image, nullptr, 0xffffffffu);
        IMG_SavePNG(image, (root_ / "zellMorvo_" / "assets" / (name + "@2x.png")).c_str());
        SDL_FreeSurface(image);
        std::vector<FrameRecord> frames;
        int x = 0;
        for (const std::string& frameName : frameNames) {
            FrameRecord f;
            f.name = frameName;
            f.colorWidth = f.colorHeight = f.textureWidth = f.textureHeight = f.sourceWidth = f.sourceHeight = 8;
            f.textureX = x;
            x += 8;
            frames.push_back(f);
        }
        std::ofstream(root_ / "zellMorvo_" / "sprite_lists" / (name + "_list-hd")) << writeFrameList(frames, {});
    }

    /// The two start-up atlases with a few frames each.
    void addStartupAtlases() {
        addAtlas("tiles", {"white.png", "circle.png", "circleBlur.png"});
        addAtlas("enemies", {"white.png", "gull_1.png"});
    }

private:
    std::filesystem::path root_;
};

} // namespace zm::testing
