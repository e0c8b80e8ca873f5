#include "AtlasWriter.hpp"

#include "FrameNames.hpp"
#include "core/DataDumper.hpp"
#include "data/AnimationLists.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>
#include <set>
#include <sstream>
#include <stdexcept>

namespace zm::atlas {

namespace fs = std::filesystem;

std::vector<std::string> animationFrameNames(const std::string& dataDir) {
    const DataResult<AnimationLists> lists = AnimationLists::load(dataDir);
    if (!lists) {
        throw std::runtime_error(lists.error);
    }
    const std::set<std::string> names = lists.value->atlasFrameNames();
    return {names.begin(), names.end()};
}

namespace {

constexpr int kDoubleSize = 2048;
constexpr int kPlainSize = 1024;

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

PackedSheet packDoubleSize(const LooseSheet& loose) {
    PackedSheet sheet = pack(loose.name, loose.images, packSettings(loose.name, kDoubleSize));
    checkBackdrop(sheet);
    return sheet;
}

} // namespace

std::vector<LooseSheet> drawSheets(const AtlasJob& job) {
    auto tiles = std::async(std::launch::async, [&] {
        LooseSheet sheet{"tiles", drawTiles()};
        for (std::vector<LooseImage> more : {drawWidgetFrames(), drawGlyphs(job.fontFile)}) {
            for (LooseImage& image : more) {
                sheet.images.push_back(std::move(image));
            }
        }
        return sheet;
    });
    auto enemies = std::async(std::launch::async, [&] {
        return LooseSheet{"enemies", drawEnemies(animationFrameNames(job.dataDir))};
    });
    auto ui = std::async(std::launch::async, [&] { return drawUi(job.uiFontFile); });
    std::vector<LooseSheet> sheets;
    sheets.push_back(tiles.get());
    sheets.push_back(enemies.get());
    for (LooseSheet& backdrop : drawBackdrops()) {
        sheets.push_back(std::move(backdrop));
    }
    for (LooseSheet& overlay : drawOverlays()) {
        sheets.push_back(std::move(overlay));
    }
    sheets.push_back(ui.get());
    return sheets;
}

std::vector<PackedSheet> buildSheets(const AtlasJob& job) {
    std::vector<std::future<PackedSheet>> packing;
    for (LooseSheet& loose : drawSheets(job)) {
        packing.push_back(std::async(std::launch::async, [l = std::move(loose)] { return packDoubleSize(l); }));
    }
    std::vector<PackedSheet> sheets;
    for (auto& sheet : packing) {
        sheets.push_back(sheet.get());
    }
    return sheets;
}

void writeLooseSheet(const LooseSheet& sheet, const std::string& looseDir) {
    const fs::path folder = fs::path(looseDir) / sheet.name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const LooseImage& image : sheet.images) {
        writePng(image.pixels, image.width, image.height, (folder / image.name).string());
    }
}

LooseSheet readLooseSheet(const std::string& looseDir, const std::string& sheet) {
    const fs::path folder = fs::path(looseDir) / sheet;
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        throw std::runtime_error("no loose frames for sheet " + sheet + ": " + folder.string() + " is not a folder");
    }
    LooseSheet loose{sheet, {}};
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".png") {
            loose.images.push_back(readPng(entry.path().string()));
        }
    }
    if (loose.images.empty()) {
        throw std::runtime_error("no loose frames for sheet " + sheet + ": " + folder.string() + " holds no PNG");
    }
    std::sort(loose.images.begin(), loose.images.end(),
              [](const LooseImage& a, const LooseImage& b) { return a.name < b.name; });
    return loose;
}

LooseImage halfSize(const LooseImage& image) {
    LooseImage half{image.name, (image.width + 1) / 2, (image.height + 1) / 2, {}};
    half.pixels.resize(static_cast<size_t>(half.width) * half.height);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            uint32_t sums[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    const int sx = 2 * x + dx, sy = 2 * y + dy;
                    if (sx >= image.width || sy >= image.height) {
                        continue;
                    }
                    const uint32_t p = image.pixels[static_cast<size_t>(sy) * image.width + sx];
                    for (int c = 0; c < 4; ++c) {
                        sums[c] += (p >> (8 * c)) & 0xff;
                    }
                }
            }
            uint32_t out = 0;
            for (int c = 0; c < 4; ++c) {
                out |= ((sums[c] + 2) / 4) << (8 * c);
            }
            half.pixels[static_cast<size_t>(y) * half.width + x] = out;
        }
    }
    return half;
}

PackSettings packSettings(const std::string& sheet, int size) {
    PackSettings settings;
    settings.size = size;
    if (sheet == "overlayone" || sheet == "overlaytwo") {
        settings.extrude = 0;
    }
    if (sheet == "tiles") {
        settings.keepsHeight = isGlyphName;
    }
    return settings;
}

std::pair<PackedSheet, PackedSheet> packBothSizes(const LooseSheet& loose) {
    auto doubleSize = std::async(std::launch::async, [&] { return packDoubleSize(loose); });
    std::vector<LooseImage> halves;
    for (const LooseImage& image : loose.images) {
        halves.push_back(halfSize(image));
    }
    PackedSheet plain = pack(loose.name, halves, packSettings(loose.name, kPlainSize));
    return {doubleSize.get(), std::move(plain)};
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

void writeText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + path.string());
    }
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
        << "-- made by texture_pack from the loose frames; do not edit\n\n"
        << kFrameListOpening << DataDumper(Value(data)) << "\n"
        << kFrameListClosing;
    return out.str();
}

void writeSheetFiles(const PackedSheet& doubleSize, const PackedSheet& plain, const std::string& bundleDir) {
    const fs::path root = fs::path(bundleDir) / "zellMorvo_";
    fs::create_directories(root / "assets");
    fs::create_directories(root / "sprite_lists");
    const std::string& name = doubleSize.name;
    writePng(doubleSize, (root / "assets" / (name + "@2x.png")).string());
    writePng(plain, (root / "assets" / (name + ".png")).string());
    writeText(root / "sprite_lists" / (name + "_list-hd"), frameListText(doubleSize));
    writeText(root / "sprite_lists" / (name + "_list"), frameListText(plain));
}

} // namespace zm::atlas
