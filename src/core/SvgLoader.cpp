/*
 * Turns an SVG file into a drawable quad group and lays touch regions over the boxes of its named
 * shapes. Both public loaders pass through one helper, which reads the bytes, parses them, scales
 * the boxes, fills the group and then scales the group. The sheet, sprites, screen scale and
 * default folder come from rt(), so the runtime must exist before a load.
 */
#include "core/SvgLoader.hpp"

#include "core/Runtime.hpp"
#include "engine/RegularFile.hpp"
#include "engine/quibSprite.hpp"
#include "engine/quibSpriteSheet.hpp"

#include <cstdio>

namespace zm {

namespace {

/// The tiles atlas's sprite of that name, or null when the atlas lacks it.
std::shared_ptr<const quibSprite> tileSprite(const char* name) {
    const auto sheet = rt().sprites.find("tiles");
    if (sheet == rt().sprites.end()) {
        return nullptr;
    }
    const auto sprite = sheet->second.find(name);
    return sprite == sheet->second.end() ? nullptr : sprite->second;
}

} // namespace

void fillObjectGroup(ObjectGroup& group, SvgArt art) {
    if (const auto tiles = rt().sheets.find("tiles"); tiles != rt().sheets.end()) {
        group.setSheet(tiles->second);
    }
    group.setCircle(tileSprite("circleBlur.png"));
    const quibSprite empty;
    // These two pointers keep the sprites alive while the loop works with raw pointers to them.
    const std::shared_ptr<const quibSprite> white = tileSprite(spriteName(SvgSprite::white));
    const std::shared_ptr<const quibSprite> circle = tileSprite(spriteName(SvgSprite::circle));
    for (const SvgQuad& quad : art.quads) {
        const quibSprite* sprite = (quad.sprite == SvgSprite::circle ? circle : white).get();
        group.addCorners(sprite ? *sprite : empty, quad.corners, quad.color, quad.smooth);
    }
    group.id = std::move(art.id);
}

namespace {

std::shared_ptr<ObjectGroup> loadSvgArt(const std::string& name, std::optional<double> unitScale,
                                        const std::optional<std::string>& base, bool stroke) {
    const double r_scale = rt().screen.r_scale;
    const bool scale = unitScale.has_value();
    // The two strings are joined as they are, so a base that names a folder must end in its
    // separator.
    FileBytes file = readRegularFile(base.value_or(rt().bundleRoot) + name, kMaxSvgBytes);
    std::optional<SvgArt> art;
    if (file) {
        art = readSvgArt(std::move(*file.bytes), {.smoothWhite = stroke && r_scale > 1.0});
    }
    if (!art) {
        std::printf("file not found: %s\n", name.c_str());
        return nullptr;
    }
    auto group = std::make_shared<ObjectGroup>();
    if (scale) {
        // The boxes are scaled by value here and the quads through the group's transform below, so
        // both need the same factor: a unitScale of 3 gives 1.5, and a box edge at 10 moves to 15.
        scaleBoxes(*art, 0.5 * *unitScale);
    }
    fillObjectGroup(*group, std::move(*art));
    if (scale) {
        group->scale(0.5 * *unitScale, 0.5 * *unitScale);
        // Must follow scale(), so that the stored transform includes the factor.
        group->storeTransform();
    }
    return group;
}

} // namespace

std::shared_ptr<ObjectGroup> SvgLoader(const std::string& name, bool scale, const std::optional<std::string>& base,
                                       bool stroke) {
    return loadSvgArt(name, scale ? std::optional(rt().screen.r_scale) : std::nullopt, base, stroke);
}

std::shared_ptr<ObjectGroup> SvgLoaderAtScale(const std::string& name, double unitScale) {
    return loadSvgArt(name, unitScale, std::nullopt, false);
}

std::vector<SvgTouchRegion> svgTouchRegions(const std::map<std::string, IdBox>& boxes, double x, double y, double scale,
                                            const SvgCallbacks& callbacks) {
    std::vector<SvgTouchRegion> regions;
    regions.reserve(boxes.size());
    for (const auto& [id, box] : boxes) {
        const auto found = callbacks.find(id);
        // An id stored with an empty function also gets the do-nothing one, since calling an empty
        // std::function throws.
        std::function<void()> press = found != callbacks.end() && found->second ? found->second : [] {};
        // With scale 2 and x 100, a box from 10 to 30 starts at 120 and is 40 wide.
        regions.push_back({id, box.minX * scale + x, box.minY * scale + y, (box.maxX - box.minX) * scale,
                           (box.maxY - box.minY) * scale, std::move(press)});
    }
    return regions;
}

} // namespace zm
