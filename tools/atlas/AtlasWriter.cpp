#include "AtlasWriter.hpp"

#include "Art.hpp"
#include "FrameNames.hpp"
#include "core/DataDumper.hpp"
#include "data/AnimationLists.hpp"

#include <filesystem>
#include <fstream>
#include <future>
#include <set>
#include <sstream>
#include <stdexcept>

namespace zm::atlas {

std::vector<std::string> animationFrameNames(const std::string& dataDir) {
    const DataResult<AnimationLists> lists = AnimationLists::load(dataDir);
    if (!lists) {
        throw std::runtime_error(lists.error);
    }
    const std::set<std::string> names = lists.value->atlasFrameNames();
    return {names.begin(), names.end()};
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
                                         std::to_string(r.height) + " at " + std::to_string(frame.textureRect.x) + "," +
                                         std::to_string(frame.textureRect.y) + ", not the expected rectangle");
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
    auto enemies =
        std::async(std::launch::async, [&] { return pack("enemies", drawEnemies(animationFrameNames(job.dataDir))); });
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

namespace {

Value rectValue(const PixelRect& r) {
    RecordPtr rect = Record::make();
    rect->set("x", r.x);
    rect->set("y", r.y);
    rect->set("width", r.width);
    rect->set("height", r.height);
    return rect;
}

Value frameValue(const PackedFrame& frame) {
    RecordPtr record = Record::make();
    RecordPtr source = Record::make();
    source->set("width", frame.sourceWidth);
    source->set("height", frame.sourceHeight);
    record->set("name", frame.name);
    record->set("spriteColorRect", rectValue(frame.colorRect));
    record->set("textureRect", rectValue(frame.textureRect));
    record->set("spriteSourceSize", Value(source));
    record->set("spriteTrimmed", frame.trimmed);
    record->set("textureRotated", false);
    return record;
}

} // namespace

std::string frameListText(const PackedSheet& sheet) {
    RecordPtr frames = Record::make();
    for (const PackedFrame& frame : sheet.frames) {
        frames->push(frameValue(frame));
    }
    RecordPtr data = Record::make();
    data->set("frames", Value(frames));
    std::ostringstream out;
    out << "-- " << sheet.name << ": " << sheet.frames.size() << " frames in a " << sheet.size << " x " << sheet.size
        << " image\n"
        << "-- made by zm_atlas_gen at build time; do not edit\n\n"
        << kFrameListOpening << DataDumper(Value(data)) << "\n"
        << kFrameListClosing;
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
