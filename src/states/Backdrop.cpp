/*
 * Keeps one parallax backdrop loaded, swaps it when the world changes and adds strips along the
 * ground. A screen that knows the next world can start the decoding early; later ensureUnderBg
 * compares the world's sheet name with currentBg and, if they differ, setupUnderBg takes the
 * decoded atlas or loads it on the spot. The sheet, its layers and currentBg live in the runtime
 * and are replaced together, only after the new atlas has loaded.
 */
#include "states/Backdrop.hpp"

#include "core/Camera.hpp"
#include "core/Group.hpp"
#include "core/Object.hpp"
#include "core/Runtime.hpp"
#include "core/SpriteLoader.hpp"
#include "core/SvgLoader.hpp"
#include "core/quibGlobal.hpp"
#include "data/SvgArtNames.hpp"
#include "data/Worlds.hpp"
#include "engine/ObjectGroup.hpp"
#include "engine/SHSpace.hpp"
#include "engine/quibGraphics.hpp"
#include "engine/quibRenderer.hpp"
#include "engine/quibSpriteSheet.hpp"

#include <cstdio>
#include <optional>
#include <string>

namespace zm {

void setupUnderBg(const World& world) {
    Runtime& runtime = rt();
    // Set before the atlas is loaded, so the colour changes even when the load fails.
    runtime.bg->setBackgroundColor(world.bgColor.r, world.bgColor.g, world.bgColor.b);
    std::optional<LoadedAtlas> decoded =
        runtime.backdropPrefetch ? runtime.backdropPrefetch->take(world.bgSheetName) : std::nullopt;
    LoadedAtlas atlas = decoded ? std::move(*decoded) : spriteLoader(runtime.bundleRoot, world.bgSheetName, "png");
    // Returns before the old sheet is removed. currentBg keeps its old value too, so the next
    // ensureUnderBg tries the load again.
    if (!atlas.ok()) {
        std::printf("backdrop %s not loaded: %s\n", world.bgSheetName.c_str(), atlas.error.c_str());
        return;
    }
    if (runtime.currentSheet) {
        runtime.render->removeSheet(runtime.currentSheet);
    }
    atlas.sheet->setBlendMode(1);
    // A separate pointer is kept because the atlas is moved away on the next line, while the
    // renderer and the layers still need the sheet.
    const std::shared_ptr<quibSpriteSheet> sheet = atlas.sheet;
    installAtlas(runtime, "under_bg", std::move(atlas));
    runtime.mainbg.clear();
    runtime.currentBg = world.bgSheetName;
    runtime.currentSheet = sheet;
    runtime.render->addAtStart(sheet);

    const Camera& main = *runtime.quibG->camera;
    const auto& frames = runtime.sprites["under_bg"];
    // Goes from the far layer 3 to the near layer 1, with speeds 1/4, 1/3 and 1/2. A missing
    // sprite prints a line but its layer is still added, so mainbg gets three either way.
    for (int n = 3; n >= 1; --n) {
        auto layer = std::make_shared<SHSpace>(sheet, static_cast<int>(main.w), static_cast<int>(main.h));
        const auto sprite = frames.find(world.bgPrefix + std::to_string(n) + ".png");
        if (sprite == frames.end()) {
            std::printf("backdrop %s has no layer %s%d.png\n", world.bgSheetName.c_str(), world.bgPrefix.c_str(), n);
        } else {
            layer->setSpaceSprite(sprite->second);
        }
        layer->setColor(255.0, 255.0, 255.0, 255.0);
        layer->setSpeed(1.0 / (n + 1), 1.0 / (n + 1));
        layer->setLoopY(false);
        runtime.mainbg.push_back(std::move(layer));
    }
}

void prefetchBackdrop(const World& world) {
    Runtime& runtime = rt();
    if (runtime.currentBg == world.bgSheetName) {
        return;
    }
    if (!runtime.backdropPrefetch) {
        runtime.backdropPrefetch = std::make_shared<AtlasPrefetch>();
    }
    runtime.backdropPrefetch->keepOnly(world.bgSheetName); // one backdrop at a time: each is 16 MB
    runtime.backdropPrefetch->start(runtime.bundleRoot, world.bgSheetName);
}

void ensureUnderBg(const World& world) {
    if (rt().currentBg != world.bgSheetName) {
        setupUnderBg(world);
    }
}

void addBaseTops(Group& layers, std::string_view worldId) {
    const auto art = SvgLoader(std::string(svg_root) + svgart::baseTop(worldId), true);
    if (!art) {
        return;
    }
    const double width = art->getMaxX();
    const double y = rt().quibG->camera->h + 10.0;
    // With a strip 500 wide the copies start at -1000, -500, 0, 500 and 1000, and so cover -1000
    // to 1500.
    for (int i = -2; i <= 2; ++i) {
        auto strip = std::make_shared<Object>(width * i, y, width, art->getMaxY());
        strip->svg = art;
        strip->drawType = DrawType::Svg;
        layers.add(std::move(strip));
    }
}

} // namespace zm
