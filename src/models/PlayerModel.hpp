#pragma once

#include <map>
#include <string>

namespace zm {

/// The player's progress as the play screen touches it: the world being played, the last level, the unlock
/// marks and the per-level counters. The save file and the rest of the progress build on this class.
class PlayerModel {
public:
    /// Id of the world being played ("pink", "blue", ...).
    std::string currentWorld = "pink";
    /// Short id of the last level started.
    std::string lastLevel;
    /// Unlock keys: level base names, world keys and room class names.
    std::map<std::string, bool, std::less<>> unlocks;
    int levelShots = 0;     ///< shots fired in this level
    int levelDestroyed = 0; ///< rooms destroyed in this level

    /// Sets one unlock mark and saves (through rt().saveHandler), also when the mark was already set.
    void setUnlock(const std::string& key);
    void addShot() { ++levelShots; }
    void addDestroy() { ++levelDestroyed; }
    /// Both per-level counters back to 0, at the start of each level.
    void resetLevelCounts();
};

} // namespace zm
