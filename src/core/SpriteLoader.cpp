/*
 * Turns an atlas image and its frame list into a sheet and named sprites, then places them in the
 * runtime. spriteLoader is given no Runtime and returns its result by value, so decodeOnWorker can
 * run it on another thread; installAtlas is the separate step that writes to Runtime.
 * AtlasPrefetch keeps such decodes as futures between start and take. loadSprites uses what was
 * prefetched, decodes the rest, and installs only when both atlases loaded.
 */
#include "core/SpriteLoader.hpp"

#include "core/FrameList.hpp"
#include "core/Runtime.hpp"
#include "core/TableReader.hpp"
#include "engine/RegularFile.hpp"
#include "engine/quibSprite.hpp"
#include "engine/quibSpriteSheet.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>

namespace zm {

namespace {

constexpr int kGridSize = 144;
constexpr int kSheetSize = 2048;

std::shared_ptr<quibSprite> spriteFor(const FrameRecord& f) {
    auto sprite = std::make_shared<quibSprite>(1);
    const double perRow = std::floor(static_cast<double>(kSheetSize) / kGridSize);
    // A row holds floor(2048 / 144) = 14 whole cells, so a frame at (288, 144) gets 2 + 14 * 144 /
    // 144 = 16.
    sprite->setGridIndex(static_cast<double>(f.textureX) / kGridSize +
                         perRow * static_cast<double>(f.textureY) / kGridSize);
    sprite->setTexX(f.textureX);
    sprite->setTexY(f.textureY);
    sprite->setTexWidth(f.textureWidth);
    sprite->setTexHeight(f.textureHeight);
    sprite->setWidth(f.sourceWidth);
    sprite->setHeight(f.sourceHeight);
    sprite->setSpriteX(f.colorX);
    sprite->setSpriteY(f.colorY);
    sprite->setLoop(true);
    return sprite;
}

} // namespace

LoadedAtlas spriteLoader(const std::string& bundleRoot, const std::string& name, const std::string& kind) {
    LoadedAtlas atlas;
    if (kind != "png") {
        atlas.error = "atlas " + name + ": only png atlases are supported, not " + kind;
        return atlas;
    }
    const std::string imagePath = bundleRoot + "zellMorvo_/assets/" + name + "@2x.png";
    const std::string listPath = bundleRoot + "zellMorvo_/sprite_lists/" + name + "_list-hd";

    auto sheet = std::make_shared<quibSpriteSheet>(3, 20000, 0, kGridSize);
    std::string error;
    if (!sheet->loadTexture(imagePath, kSheetSize, kSheetSize, &error)) {
        atlas.error = error.empty() ? "cannot load the atlas image " + imagePath : error;
        return atlas;
    }
    sheet->setupTexture();

    const FileBytes text = readRegularFile(listPath, ReadLimits().maxBytes);
    if (!text) {
        atlas.error = "cannot read the frame list: " + text.reason;
        return atlas;
    }
    const FrameListResult list = readFrameList(*text.bytes);
    if (!list.ok()) {
        atlas.error = listPath + ": " + list.error;
        return atlas;
    }
    for (const FrameRecord& frame : list.frames) {
        atlas.sprites[frame.name] = spriteFor(frame);
    }
    atlas.frames = list.frames;
    atlas.gridSize = kGridSize;
    atlas.sheet = std::move(sheet);
    return atlas;
}

void installAtlas(Runtime& rt, const std::string& key, LoadedAtlas atlas) {
    rt.sheets[key] = std::move(atlas.sheet);
    rt.sprites[key] = std::move(atlas.sprites);
    // These two are not kept per key: the last atlas installed sets them, which after loadSprites
    // is "enemies".
    rt.spriteSize = atlas.gridSize;
    rt.list = std::move(atlas.frames);
}

namespace {

// Lets std::async start a load with two arguments, as a default argument is lost when a function
// is passed by pointer.
LoadedAtlas decodeOnWorker(const std::string& bundleRoot, const std::string& name) {
    return spriteLoader(bundleRoot, name);
}

} // namespace

// The waiting is done by the members: the last future of a std::async task blocks in its
// destructor until the task ends.
AtlasPrefetch::~AtlasPrefetch() = default;

void AtlasPrefetch::start(const std::string& bundleRoot, const std::string& name) {
    // Only finished decodes are let go here, as destroying their futures does not block; the
    // others stay until a later start or the destructor.
    std::erase_if(dropped_, [](const std::future<LoadedAtlas>& f) {
        return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    if (std::any_of(held_.begin(), held_.end(), [&name](const Held& h) { return h.name == name; })) {
        return;
    }
    held_.push_back({name, std::async(std::launch::async, decodeOnWorker, bundleRoot, name)});
}

std::optional<LoadedAtlas> AtlasPrefetch::take(const std::string& name) {
    const auto it = std::find_if(held_.begin(), held_.end(), [&name](const Held& h) { return h.name == name; });
    if (it == held_.end()) {
        return std::nullopt;
    }
    std::future<LoadedAtlas> atlas = std::move(it->atlas);
    held_.erase(it);
    return atlas.get();
}

void AtlasPrefetch::keepOnly(const std::string& name) {
    // The unwanted futures are moved out before the erase below, which would otherwise stall the
    // frame thread until their decodes ended.
    for (Held& h : held_) {
        if (h.name != name) {
            dropped_.push_back(std::move(h.atlas));
        }
    }
    std::erase_if(held_, [&name](const Held& h) { return h.name != name; });
}

bool loadSprites(Runtime& rt, std::string* error, AtlasPrefetch* decoded) {
    // The two atlases decode on two threads: their images are most of start-up's time.
    std::optional<LoadedAtlas> ready[] = {decoded ? decoded->take("tiles") : std::nullopt,
                                          decoded ? decoded->take("enemies") : std::nullopt};
    std::future<LoadedAtlas> enemies;
    if (!ready[1]) {
        // Started before the array below is filled, so "enemies" decodes on its worker while this
        // thread decodes "tiles"; get() then waits for whatever remains.
        enemies = std::async(std::launch::async, decodeOnWorker, rt.bundleRoot, std::string("enemies"));
    }
    LoadedAtlas atlases[] = {ready[0] ? std::move(*ready[0]) : spriteLoader(rt.bundleRoot, "tiles"),
                             ready[1] ? std::move(*ready[1]) : enemies.get()};
    // Both results are checked before either is installed, so a failure leaves the sheets and
    // sprites already in rt as they were.
    for (int i = 0; i < 2; ++i) {
        if (!atlases[i].ok()) {
            if (error) {
                *error = atlases[i].error;
            }
            return false;
        }
    }
    for (int i = 0; i < 2; ++i) {
        atlases[i].sheet->setBlendMode(1);
        installAtlas(rt, kStartupAtlases[i], std::move(atlases[i]));
    }
    rt.mainbg.clear();
    return true;
}

} // namespace zm
