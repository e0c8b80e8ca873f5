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
    std::map<std::string, std::string> options = {{"--bundle", ""}, {"--font", ""}, {"--data", ""}};
    bool understood = argc % 2 == 1;
    for (int i = 1; understood && i + 1 < argc; i += 2) {
        const auto option = options.find(argv[i]);
        understood = option != options.end();
        if (understood) {
            option->second = argv[i + 1];
        }
    }
    const zm::atlas::AtlasJob job{options["--bundle"], options["--font"], options["--data"]};
    if (!understood || job.bundleDir.empty() || job.fontFile.empty() || job.dataDir.empty()) {
        std::fprintf(stderr, "usage: %s --bundle DIR --font FILE.ttf --data DIR\n", argv[0]);
        return 2;
    }
    try {
        const auto start = std::chrono::steady_clock::now();
        const int frames = zm::atlas::writeAtlases(job);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("atlases: %d frames in %.1f s\n", frames, seconds);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "atlas generator: %s\n", e.what());
        return 1;
    }
    return 0;
}
