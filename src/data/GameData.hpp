#pragma once

#include "data/AnimationLists.hpp"
#include "data/DataFiles.hpp"
#include "data/GameSettings.hpp"
#include "data/RoomTypes.hpp"
#include "data/StoryCards.hpp"
#include "data/UnlockData.hpp"
#include "data/Worlds.hpp"

#include <string_view>

namespace zm {

struct Runtime;

/// The shared data tables that start-up loads once. Level records and particle presets are not among them:
/// they are read on demand.
struct GameData {
    AnimationLists animations;
    GameSettings settings;
    RoomTypes roomTypes;
    Worlds worlds;
    UnlockData unlocks;
    StoryCards storyCards;
};

/// Loads every shared table from bundleRoot in start-up order: animation lists, tuning, room types and
/// descriptions, worlds, unlocks, story cards. The first file that cannot be loaded is the error; the console
/// lines of all files are collected in warnings.
DataResult<GameData> loadGameData(std::string_view bundleRoot);

/// Loads the shared tables from rt.bundleRoot into rt.data, printing the console lines of skipped content.
/// False with the reason when a table cannot be loaded. The start-up hook `CoreOptions::loadDataTables`.
bool installGameData(Runtime& rt, std::string* error);

} // namespace zm
