// Draws every frame of the game's atlases, packs them and writes each sheet's image and frame list
// into a bundle folder. Run by the build; see tools/atlas/CMakeLists.txt.
#include "Art.hpp"
#include "AtlasWriter.hpp"

#include <chrono>
#include <cstdio>
#include <exception>
#include <map>
#include <string>

int main(int argc, char** argv) {
    std::string bundle, font, animations;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        (flag == "--bundle"       ? bundle
         : flag == "--font"       ? font
         : flag == "--animations" ? animations
                                  : bundle) = argv[i + 1];
    }
    if (bundle.empty() || font.empty() || animations.empty()) {
        std::fprintf(stderr, "usage: %s --bundle DIR --font FILE.ttf --animations FILE\n", argv[0]);
        return 2;
    }
    try {
        const auto start = std::chrono::steady_clock::now();
        const int frames = zm::atlas::writeAtlases({bundle, font, animations});
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("atlases: %d frames in %.1f s\n", frames, seconds);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "atlas generator: %s\n", e.what());
        return 1;
    }
    return 0;
}
