#include "core/SpriteLoader.hpp"

#include "core/FrameList.hpp"
#include "core/Runtime.hpp"
#include "engine/quibSprite.hpp"
#include "engine/quibSpriteSheet.hpp"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>

namespace zm {

namespace {

constexpr int kGridSize = 144;
constexpr int kSheetSize = 2048;

bool readFile(const std::string& path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    std::ostringstream out;
    out << file.rdbuf();
    text = out.str();
    return true;
}

std::shared_ptr<quibSprite> spriteFor(const FrameRecord& f) {
    auto sprite = std::make_shared<quibSprite>(1);
    const double perRow = std::floor(static_cast<double>(kSheetSize) / kGridSize);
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

    // A missing file is told apart before the decoder runs: its error text would stay behind in the
    // loading thread's storage.
    if (!std::filesystem::is_regular_file(imagePath)) {
        atlas.error = "cannot load the atlas image " + imagePath + ": no such file";
        return atlas;
    }
    auto sheet = std::make_shared<quibSpriteSheet>(3, 20000, 0, kGridSize);
    std::string error;
    if (!sheet->loadTexture(imagePath, kSheetSize, kSheetSize, &error)) {
        atlas.error = error.empty() ? "cannot load the atlas image " + imagePath : error;
        return atlas;
    }
    sheet->setupTexture();

    std::string text;
    if (!readFile(listPath, text)) {
        atlas.error = "cannot read the frame list " + listPath;
        return atlas;
    }
    const FrameListResult list = readFrameList(text);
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
    rt.spriteSize = atlas.gridSize;
    rt.list = std::move(atlas.frames);
}

bool loadSprites(Runtime& rt, std::string* error) {
    // The two atlases decode on two threads: their images are most of start-up's time.
    quibSpriteSheet::prepareTextureLoading();
    std::future<LoadedAtlas> enemies = std::async(std::launch::async, spriteLoader, rt.bundleRoot, "enemies", "png");
    LoadedAtlas atlases[] = {spriteLoader(rt.bundleRoot, "tiles"), enemies.get()};
    const char* names[] = {"tiles", "enemies"};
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
        installAtlas(rt, names[i], std::move(atlases[i]));
    }
    rt.mainbg.clear();
    return true;
}

} // namespace zm
