#pragma once

#include <span>
#include <string_view>

namespace zm {

/// How a class reads the tuning table: which properties, with which fallbacks (see GameSettings.hpp).
enum class TuningFamily {
    Rentable,
    Shooter,
    Freeze,
    Mine,
    Heal,
    FreezeOneShot,
    HaloOneShot,     ///< the bullet rings: levels 1, 3 and 4
    HaloMineOneShot, ///< level 2, whose ring is mini mines
    Kid,
    Gull,
    Ground,
    Cloud,
    CloudBoss,
    BomberBoss,
    DeathStar,
    CrabBoss,
    WoodBoss,
};

/// One class that the level files name: a room type a level may offer, or an enemy a wave may spawn.
struct GameClass {
    std::string_view name;        ///< the class name as the level files write it
    std::string_view settingName; ///< tuning-key prefix; keys are settingName + property
    TuningFamily family;
    bool boss = false; ///< bosses show a health bar, which reads settingName + "health" with no fallback
};

/// The 30 room classes, in room-type order: family by family, levels 1 to 5.
std::span<const GameClass> roomClasses();
/// The 41 enemy classes that waves can spawn (projectiles are not among them).
std::span<const GameClass> enemyClasses();

/// The room class of that name, or null.
const GameClass* findRoomClass(std::string_view name);
/// The enemy class of that name, or null.
const GameClass* findEnemyClass(std::string_view name);

} // namespace zm
