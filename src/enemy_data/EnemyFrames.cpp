/*
 * Turns a named frame list into sprites and keeps the result in the runtime's cache, so later
 * calls return the same list without looking sprites up again.
 */
#include "enemy_data/EnemyFrames.hpp"

#include "core/Runtime.hpp"
#include "core/TileSprites.hpp"
#include "data/GameData.hpp"

#include <cstdio>
#include <string>

namespace zm {

const std::vector<std::shared_ptr<quibSprite>>& enemyFrames(std::string_view listName) {
    auto& cache = rt().enemyFrames;
    if (const auto it = cache.find(listName); it != cache.end()) {
        return it->second;
    }
    std::vector<std::shared_ptr<quibSprite>> frames;
    const std::vector<std::string>* names = rt().data ? rt().data->animations.find(listName) : nullptr;
    if (!names) {
        std::printf("animation list %.*s not found\n", static_cast<int>(listName.size()), listName.data());
    } else {
        frames.reserve(names->size());
        for (const std::string& name : *names) {
            frames.push_back(findSprite("enemies", name));
        }
    }
    // A missing list is cached as empty too, so ask only once the data tables are loaded.
    return cache.emplace(std::string(listName), std::move(frames)).first->second;
}

} // namespace zm
