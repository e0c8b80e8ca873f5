#pragma once

// A headless player for balancing: plays one level with a named buying strategy and a named placement, through
// the play screen's own room buttons and touches, and reports how it went.

#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace zm::autoplay {

/// What the player buys, in the order it buys: "cheap" (the cheapest fighting room, a rentable room every
/// third buy), "mixed" (every offered type in turn), "dear" (only the dearest fighting room), "wall" (the
/// sturdiest rentable room for its price, a hospital every third buy), and "none" (nothing: the waves are
/// started and the hotel left alone). Fighting rooms are guns, mine launchers and the one-shot rooms that shoot;
/// a level without them fights with its hospitals (the dear strategy then buys the dearest rentable room every
/// other time), then its ice rooms, then its rentable rooms. A one-shot room waits for enemies near the tower
/// (rent is built meanwhile), and once the waves are over while enemies live on, every strategy buys the dearest
/// fighting room.
std::span<const std::string_view> strategyNames();
/// Where each room goes: "around" (the free side nearest to the hotel's middle), "column" (on top of the
/// hotel), "sides" (on the ground, left and right in turn), "stagger" (the top of the tower, left and right of
/// the hotel in turn) and "random" (a seeded point over the tower).
std::span<const std::string_view> placementNames();

struct PlayOptions {
    std::string bundleRoot; ///< the folder that holds zellMorvo_/, ending with '/'
    std::string level;      ///< short id, such as "2_3"
    std::string strategy = "cheap";
    std::string placement = "around";
    unsigned seed = 1;          ///< seeds the game's generator (the wave shuffles, the enemies' choices)
    double moneyFraction = 1.0; ///< the share of the level's starting money the player starts with
};

struct PlayResult {
    bool won = false;
    bool timedOut = false; ///< neither won nor lost long after the waves' end
    double seconds = 0.0;  ///< game time from the first frame to the end
    double moneyLeft = 0.0;
    int roomsBuilt = 0;
    int roomsLost = 0; ///< built rooms that died, one-shot rooms that went off included
    int spawned = 0;
    int killed = 0;                   ///< enemies brought down by a hit (not those that crashed into a room)
    std::set<std::string> typesBuilt; ///< the room classes of the rooms built
    std::set<std::string> leftAlive;  ///< setting names of the enemies alive at the end
};

/// Plays the level to its end headless at a fixed step. Nothing, with error set, when the strategy or placement
/// is unknown or the level cannot be started. Only one game runs in a process at a time.
std::optional<PlayResult> playLevel(const PlayOptions& options, std::string* error);

} // namespace zm::autoplay
