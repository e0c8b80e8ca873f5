// zm_sprite_header_gen LIST OUT.h [SHEET]: turns a frame list into a C header of static sprite
// records, one per frame under its own name, for a loading screen drawn before the atlases load.
#include "SpriteRecords.hpp"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: %s LIST OUT.h [SHEET]\n", argv[0]);
        return 2;
    }
    const std::string listPath = argv[1];
    std::ifstream in(listPath, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
        std::fprintf(stderr, "spriteHeaderGen: cannot read %s\n", listPath.c_str());
        return 1;
    }
    const zm::FrameListResult list = zm::readFrameList(text.str());
    if (!list.ok()) {
        std::fprintf(stderr, "spriteHeaderGen: %s: %s\n", listPath.c_str(), list.error.c_str());
        return 1;
    }
    std::string sheet = argc == 4 ? argv[3] : std::filesystem::path(listPath).filename().string();
    if (const size_t cut = sheet.find("_list"); argc == 3 && cut != std::string::npos) {
        sheet.erase(cut);
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << zm::assets::spriteHeader(sheet, list.frames);
    if (!out.flush()) {
        std::fprintf(stderr, "spriteHeaderGen: cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("spriteHeaderGen: %zu records of %s into %s\n", list.frames.size(), sheet.c_str(), argv[2]);
    return 0;
}
