/*
 * Looks up loaded sheets and frames by name in the runtime's maps, giving null on a miss and
 * loading nothing.
 */
#include "core/TileSprites.hpp"

#include "core/Runtime.hpp"

namespace zm {

std::shared_ptr<quibSpriteSheet> findSheet(const std::string& atlas) {
    // Without a runtime there are no maps to search, so the answer is the same as for a missing
    // name.
    if (!hasRuntime()) {
        return nullptr;
    }
    const auto& sheets = rt().sheets;
    const auto found = sheets.find(atlas);
    return found == sheets.end() ? nullptr : found->second;
}

std::shared_ptr<quibSprite> findSprite(const std::string& atlas, const std::string& frame) {
    if (!hasRuntime()) {
        return nullptr;
    }
    const auto& sprites = rt().sprites;
    const auto sheet = sprites.find(atlas);
    if (sheet == sprites.end()) {
        return nullptr;
    }
    const auto found = sheet->second.find(frame);
    return found == sheet->second.end() ? nullptr : found->second;
}

} // namespace zm
