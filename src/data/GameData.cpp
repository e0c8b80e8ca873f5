/*
 * Start-up loads six tables in a fixed order into a local GameData, and publishes it to the
 * runtime only when all six have succeeded. A failure therefore leaves rt.data as it was.
 */
#include "data/GameData.hpp"

#include "core/Runtime.hpp"

#include <cstdio>

namespace zm {

namespace {

// Moves one table into place; false (with the error) when its file could not be loaded.
template <class T> bool take(DataResult<T>&& loaded, T& into, DataResult<GameData>& result) {
    // Warnings are copied before the success test, so those of a failing table are kept too.
    result.warnings.insert(result.warnings.end(), loaded.warnings.begin(), loaded.warnings.end());
    if (!loaded) {
        result.error = std::move(loaded.error);
        return false;
    }
    into = std::move(*loaded.value);
    return true;
}

} // namespace

DataResult<GameData> loadGameData(std::string_view bundleRoot) {
    DataResult<GameData> result;
    GameData data;
    // The && chain stops at the first failure, so later files are not read and the error stays
    // that of the first.
    const bool loaded = take(AnimationLists::load(bundleRoot), data.animations, result) &&
                        take(GameSettings::load(bundleRoot), data.settings, result) &&
                        take(RoomTypes::load(bundleRoot), data.roomTypes, result) &&
                        take(Worlds::load(bundleRoot), data.worlds, result) &&
                        take(UnlockData::load(bundleRoot), data.unlocks, result) &&
                        take(StoryCards::load(bundleRoot), data.storyCards, result);
    if (loaded) {
        result.value = std::move(data);
    }
    return result;
}

bool installGameData(Runtime& rt, std::string* error) {
    DataResult<GameData> data = loadGameData(rt.bundleRoot);
    // Printed before the failure check, so the warnings show even when loading fails.
    for (const std::string& warning : data.warnings) {
        std::puts(warning.c_str());
    }
    if (!data) {
        // The caller may pass null when it does not want the reason.
        if (error) {
            *error = data.error;
        }
        return false;
    }
    rt.data = std::make_shared<GameData>(std::move(*data.value));
    return true;
}

} // namespace zm
