#pragma once

#include "engine/BeatClock.hpp"

#include <array>
#include <string_view>

/// The selectors of the messages the game sends to the audio patch, named as they are sent.
namespace zm::pdmsg {

inline constexpr std::string_view sounds = "sounds";              ///< symbol: an effect name (only "click")
inline constexpr std::string_view bpm = BeatClock::tempoSelector; ///< tempo in beats per minute; 0 stops
inline constexpr std::string_view levelStart = BeatClock::startSelector;
inline constexpr std::string_view monoMode = "monoMode"; ///< pairs: instrument number 0..5, note in [0, 1)
inline constexpr std::string_view roomAdded = "roomAdded";
inline constexpr std::string_view enemyAdded = "enemyAdded"; ///< symbol: the enemy's class name
inline constexpr std::string_view explosion = "explosion";   ///< the destroyed room's note
inline constexpr std::string_view aimShoot = "aimShoot";
inline constexpr std::string_view freezeShoot = "freezeShoot";
inline constexpr std::string_view aimMine = "aimMine"; ///< the launcher's aim in radians, [0, 2 pi)
inline constexpr std::string_view mine_hit_enemy = "mine_hit_enemy";
inline constexpr std::string_view mine_time_out = "mine_time_out";
inline constexpr std::string_view healRoom = "healRoom";
inline constexpr std::string_view bulletHit = "bulletHit";
inline constexpr std::string_view kid_hit_building = "kid_hit_building";
inline constexpr std::string_view kid_kill = "kid_kill";
inline constexpr std::string_view alien_shoot = "alien_shoot";
inline constexpr std::string_view gull_bullet_kill = "gull_bullet_kill";
inline constexpr std::string_view gull_hit_building = "gull_hit_building";
inline constexpr std::string_view enemyHit = "enemyHit"; ///< symbol: "GullEnemy" for the whole family
inline constexpr std::string_view lightning_shoot = "lightning_shoot";
inline constexpr std::string_view cloud_kill = "cloud_kill";
inline constexpr std::string_view lightning_hit = "lightning_hit";
inline constexpr std::string_view bomber_bomb = "bomber_bomb";
inline constexpr std::string_view cloud_boss_on = "cloud_boss_on";
inline constexpr std::string_view cloud_boss_shoot = "cloud_boss_shoot";
inline constexpr std::string_view cloud_boss_kill = "cloud_boss_kill";
inline constexpr std::string_view bomber_boss_on = "bomber_boss_on";
inline constexpr std::string_view bomber_boss_shoot = "bomber_boss_shoot";
inline constexpr std::string_view crab_boss_on = "crab_boss_on";
inline constexpr std::string_view crab_boss_hit = "crab_boss_hit";
inline constexpr std::string_view crab_boss_run = "crab_boss_run";
inline constexpr std::string_view crab_boss_jump = "crab_boss_jump";
inline constexpr std::string_view crab_boss_kill = "crab_boss_kill";
inline constexpr std::string_view mountain_boss_on = "mountain_boss_on";
inline constexpr std::string_view mountain_boss_run = "mountain_boss_run";
inline constexpr std::string_view mountain_boss_kill = "mountain_boss_kill";
inline constexpr std::string_view alien_boss_on = "alien_boss_on";
inline constexpr std::string_view alien_boss_move = "alien_boss_move";
inline constexpr std::string_view alien_boss_shoot = "alien_boss_shoot";
inline constexpr std::string_view alien_boss_kill = "alien_boss_kill";
inline constexpr std::string_view titlescreen = "titlescreen";
inline constexpr std::string_view worldView = "worldView";     ///< the world's index, from 0
inline constexpr std::string_view worldSelect = "worldSelect"; ///< the world's index, from 0
inline constexpr std::string_view levelPause = BeatClock::holdSelector;
inline constexpr std::string_view unPause = BeatClock::resumeSelector;
inline constexpr std::string_view levelStop = BeatClock::stopSelector;
inline constexpr std::string_view levelLose = BeatClock::loseSelector;
inline constexpr std::string_view levelWon = "levelWon"; ///< the beat goes on: the tower plays after a win
inline constexpr std::string_view scoreCounter = "scoreCounter";
// Sent only by code that no screen builds: a room type no level offers, a leftover jumping object.
inline constexpr std::string_view shootBlue = "shootBlue"; ///< the shot count
inline constexpr std::string_view sync = "sync";

/// Every selector above, for checks that the patch answers each one.
inline constexpr std::array all = {
    sounds,
    bpm,
    levelStart,
    monoMode,
    roomAdded,
    enemyAdded,
    explosion,
    aimShoot,
    freezeShoot,
    aimMine,
    mine_hit_enemy,
    mine_time_out,
    healRoom,
    bulletHit,
    kid_hit_building,
    kid_kill,
    alien_shoot,
    gull_bullet_kill,
    gull_hit_building,
    enemyHit,
    lightning_shoot,
    cloud_kill,
    lightning_hit,
    bomber_bomb,
    cloud_boss_on,
    cloud_boss_shoot,
    cloud_boss_kill,
    bomber_boss_on,
    bomber_boss_shoot,
    crab_boss_on,
    crab_boss_hit,
    crab_boss_run,
    crab_boss_jump,
    crab_boss_kill,
    mountain_boss_on,
    mountain_boss_run,
    mountain_boss_kill,
    alien_boss_on,
    alien_boss_move,
    alien_boss_shoot,
    alien_boss_kill,
    titlescreen,
    worldView,
    worldSelect,
    levelPause,
    unPause,
    levelStop,
    levelLose,
    levelWon,
    scoreCounter,
    shootBlue,
    sync,
};

} // namespace zm::pdmsg
