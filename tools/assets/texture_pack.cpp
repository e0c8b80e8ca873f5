// zm_texture_pack --loose DIR --bundle DIR SHEET...: packs each sheet's loose frames
// ("<loose>/<sheet>/*.png") at double size (2048) and at half size (1024) and writes the sheet's two
// images and two frame lists into "<bundle>/zellMorvo_/". A sheet that fails is reported and the rest
// are still packed; the exit code says whether any failed.
#include "AtlasWriter.hpp"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::string looseDir, bundleDir;
    std::vector<std::string> sheets;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--loose" || arg == "--bundle") && i + 1 < argc) {
            (arg == "--loose" ? looseDir : bundleDir) = argv[++i];
        } else {
            sheets.push_back(arg);
        }
    }
    if (looseDir.empty() || bundleDir.empty() || sheets.empty()) {
        std::fprintf(stderr, "usage: %s --loose DIR --bundle DIR SHEET...\n", argv[0]);
        return 2;
    }
    int failures = 0;
    for (const std::string& name : sheets) {
        try {
            const zm::atlas::LooseSheet loose = zm::atlas::readLooseSheet(looseDir, name);
            const auto [doubleSize, plain] = zm::atlas::packBothSizes(loose);
            zm::atlas::writeSheetFiles(doubleSize, plain, bundleDir);
            std::printf("texture_pack: %s: %zu frames into %s@2x.png (%d) and %s.png (%d)\n", name.c_str(),
                        loose.images.size(), name.c_str(), doubleSize.size, name.c_str(), plain.size);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "texture_pack: %s: %s\n", name.c_str(), e.what());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
