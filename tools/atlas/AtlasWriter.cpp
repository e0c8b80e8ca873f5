#include "AtlasWriter.hpp"

#include "Art.hpp"
#include "FrameNames.hpp"

#include <filesystem>
#include <fstream>
#include <future>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>

namespace zm::atlas {

std::vector<std::string> animationFrameNames(const std::string& animationsFile) {
    std::ifstream in(animationsFile);
    if (!in) {
        throw std::runtime_error("cannot read the animation table " + animationsFile);
    }
    std::stringstream text;
    text << in.rdbuf();
    const std::string content = text.str();
    std::vector<std::string> names;
    std::set<std::string> seen;
    const std::regex quoted(R"re(["']([A-Za-z0-9_]+\.png)["'])re");
    for (auto it = std::sregex_iterator(content.begin(), content.end(), quoted); it != std::sregex_iterator(); ++it) {
        const std::string name = (*it)[1];
        if (seen.insert(name).second) {
            names.push_back(name);
        }
    }
    return names;
}

namespace {

void checkBackdrop(const PackedSheet& sheet) {
    for (const BackdropFrame& expected : backdropFrames()) {
        if (expected.sheet != sheet.name) {
            continue;
        }
        for (const PackedFrame& frame : sheet.frames) {
            if (frame.name != expected.name) {
                continue;
            }
            const PixelRect place{expected.textureX, expected.textureY, expected.colorRect.width,
                                  expected.colorRect.height};
            if (!(frame.colorRect == expected.colorRect) || !(frame.textureRect == place)) {
                const PixelRect& r = frame.colorRect;
                throw std::runtime_error("backdrop " + frame.name + " keeps " + std::to_string(r.x) + "," +
                                         std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
                                         std::to_string(r.height) + " at " + std::to_string(frame.textureRect.x) +
                                         "," + std::to_string(frame.textureRect.y) + ", not the expected rectangle");
            }
        }
    }
}

} // namespace

std::vector<PackedSheet> buildSheets(const AtlasJob& job) {
    auto tiles = std::async(std::launch::async, [&] {
        std::vector<LooseImage> images = drawTiles();
        for (LooseImage& glyph : drawGlyphs(job.fontFile)) {
            images.push_back(std::move(glyph));
        }
        return pack("tiles", images);
    });
    auto enemies = std::async(std::launch::async,
                              [&] { return pack("enemies", drawEnemies(animationFrameNames(job.animationsFile))); });
    std::vector<std::future<PackedSheet>> backdrops;
    for (BackdropSheet& backdrop : drawBackdrops()) {
        backdrops.push_back(std::async(std::launch::async, [b = std::move(backdrop)] {
            PackedSheet sheet = pack(b.name, b.layers);
            checkBackdrop(sheet);
            return sheet;
        }));
    }
    std::vector<PackedSheet> sheets;
    sheets.push_back(tiles.get());
    sheets.push_back(enemies.get());
    for (auto& backdrop : backdrops) {
        sheets.push_back(backdrop.get());
    }
    return sheets;
}

std::string frameListText(const PackedSheet& sheet) {
    std::ostringstream out;
    out << "-- " << sheet.name << ": " << sheet.frames.size() << " frames in a " << sheet.size << " x " << sheet.size
        << " image, made by zm_atlas_gen\n";
    return out.str();
}

int writeAtlases(const AtlasJob& job) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(job.bundleDir) / "zellMorvo_";
    fs::create_directories(root / "assets");
    fs::create_directories(root / "sprite_lists");
    const std::vector<PackedSheet> sheets = buildSheets(job);
    std::vector<std::future<void>> writes;
    int frames = 0;
    for (const PackedSheet& sheet : sheets) {
        frames += static_cast<int>(sheet.frames.size());
        writes.push_back(std::async(std::launch::async, [&root, &sheet] {
            writePng(sheet, (root / "assets" / (sheet.name + "@2x.png")).string());
            const fs::path listPath = root / "sprite_lists" / (sheet.name + "_list-hd");
            std::ofstream list(listPath, std::ios::binary);
            list << frameListText(sheet);
            if (!list.flush()) {
                throw std::runtime_error("cannot write " + listPath.string());
            }
        }));
    }
    for (auto& write : writes) {
        write.get();
    }
    return frames;
}

} // namespace zm::atlas
