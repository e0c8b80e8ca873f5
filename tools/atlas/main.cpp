// Draws every frame of the game's atlases and writes them as loose images, one folder a sheet, for
// texture_pack to pack. Run by the build; see tools/atlas/CMakeLists.txt.
#include "AtlasWriter.hpp"
#include "Packer.hpp"

#include <chrono>
#include <cstdio>
#include <exception>
#include <map>
#include <string>

// Returns 2 for a bad command line and 1 when drawing or writing throws; sheets handled before a
// failure are not rolled back here.
int main(int argc, char** argv) {
    std::map<std::string, std::string> options = {
        {"--loose", ""}, {"--font", ""}, {"--ui-font", ""}, {"--data", ""}, {"--picture", ""}};
    // Options come as name and value pairs after the program name, so a complete command line has
    // an odd argc: four pairs make 9, while 10 means a name without its value.
    bool understood = argc % 2 == 1;
    for (int i = 1; understood && i + 1 < argc; i += 2) {
        const auto option = options.find(argv[i]);
        understood = option != options.end();
        if (understood) {
            // A repeated option overwrites the earlier value.
            option->second = argv[i + 1];
        }
    }
    const zm::atlas::AtlasJob job{options["--font"], options["--ui-font"], options["--data"]};
    const std::string& looseDir = options["--loose"];
    // An option left out and one given an empty value look the same, and both are refused. Only
    // --picture may stay empty, which skips the picture below.
    if (!understood || looseDir.empty() || job.fontFile.empty() || job.uiFontFile.empty() || job.dataDir.empty()) {
        std::fprintf(stderr,
                     "usage: %s --loose DIR --font FILE.ttf --ui-font FILE.ttf --data DIR [--picture FILE.png]\n",
                     argv[0]);
        return 2;
    }
    try {
        const auto start = std::chrono::steady_clock::now();
        int frames = 0;
        for (const zm::atlas::LooseSheet& sheet : zm::atlas::drawSheets(job)) {
            zm::atlas::writeLooseSheet(sheet, looseDir);
            frames += static_cast<int>(sheet.images.size());
        }
        if (const std::string& picture = options["--picture"]; !picture.empty()) {
            const zm::atlas::LooseImage cute = zm::atlas::drawCutePicture();
            zm::atlas::writePng(cute.pixels, cute.width, cute.height, picture);
        }
        // The steady clock keeps the figure right even if the system time is changed during the
        // run.
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("atlas art: %d loose frames in %.1f s\n", frames, seconds);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "atlas generator: %s\n", e.what());
        return 1;
    }
    return 0;
}
