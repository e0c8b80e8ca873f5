#pragma once

#include "core/Value.hpp"
#include "models/AchievementsModel.hpp"
#include "models/AutosaveMap.hpp"
#include "models/LeaderboardModel.hpp"
#include "models/SaveFields.hpp"
#include "models/WindowSettings.hpp"

#include <optional>
#include <string>

namespace zm {

struct World;

/// The player's progress and preferences, one for the whole run (rt().player). The unlock marks and best scores
/// save the whole file on every write, through rt().saveHandler, which start-up installs only after the save
/// file has been loaded: writes made while the model is built and loaded save nothing. The window settings are
/// plain fields that reach the file with the next save.
class PlayerModel {
public:
    /// A new player: the first level and the first world unlocked, no best scores, windowed at the first
    /// resolution, in the first world of rt().data (none without data tables).
    PlayerModel();
    PlayerModel(const PlayerModel&) = delete;
    PlayerModel& operator=(const PlayerModel&) = delete;

    /// Unlock marks: level base names ("level_data_2_3"), world keys ("world_blue", "world_blue_animation")
    /// and room class names ("RoomShooter2"), each to true.
    AutosaveMap<bool> unlocks;
    /// Best whole-number score by level file name ("1_3").
    AutosaveMap<long long> highscores;

    bool allLevelsUnlocked = true;        ///< every world and level open; nothing changes it
    const World* currentWorld = nullptr;  ///< the world browsed or played; points into rt().data
    std::optional<int> currentWorldCount; ///< 0-based index of currentWorld; set by world selection and the win screen
    std::optional<std::string> lastLevel; ///< file name of the level last started or chosen
    int resolution = 0;                   ///< index into resolutionOptions
    int fullscreen = 1;                   ///< index into fullscreenOptions: 0 full screen, 1 windowed

    AchievementsModel achievements;
    LeaderboardModel leaderboards;

    /// data with the six fields of the save file: unlocks, highscores, achievements, leaderboards, fullscreen
    /// and resolution. Called by the save routine.
    RecordPtr saveTo(RecordPtr data) const;
    /// Restores the model from a record read from the save file; called once by start-up. Every field is
    /// checked on its own: one that is missing, of the wrong kind or out of range keeps its default, and the
    /// others load. Without leaderboards the best scores fill them. The first level and world are unlocked
    /// again, and the window switches to the stored full-screen choice (the caller rebuilds the screen metrics).
    /// Returns the paths of the fields that were present but could not be read, and of keys no save has.
    savefields::Dropped loadFrom(const Value& data);

    /// The level's projectile count: zeroed when a level starts, one more for every projectile added.
    void resetShotCount() { levelShotCount_ = 0; }
    /// n more projectiles: lifetime and per-level achievement progress, then the level count.
    void addShot(int n = 1);
    int getLevelShots() const { return levelShotCount_.value_or(0); }

    /// The level's destroyed-room count.
    void resetDestroyCount() { levelDestroyCount_ = 0; }
    void addDestroy(int n = 1) { levelDestroyCount_ = levelDestroyCount_.value_or(0) + n; }
    int getLevelDestroy() const { return levelDestroyCount_.value_or(0); }

    /// The resolution to force on the window, or nothing in full screen.
    std::optional<ResolutionOption> windowedResolution() const;

    /// Developer hook for crash tests of the save: writes the next number under the best-score key
    /// "save_check", which saves the whole file.
    void developerSaveCheck();

private:
    void unlockStartingPoints();

    std::optional<int> levelShotCount_;
    std::optional<int> levelDestroyCount_;
};

/// The id of the world being played or browsed ("pink" ... "green"): the player's current world, or the
/// first world when there is no player or no world yet.
std::string playedWorldId();

} // namespace zm
