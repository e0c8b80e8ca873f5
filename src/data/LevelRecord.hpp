#pragma once

#include "data/DataFiles.hpp"
#include "data/RoomTypes.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zm {

/// Tempo of a level whose record names none, in beats per minute.
inline constexpr int kDefaultTempo = 350;
/// The most enemies one wave may bring, and one level over all its waves; an entry that would pass either is
/// refused when the file is read, with a console line that names the file and line. The shipped levels bring
/// at most 64 a wave and 141 a level.
inline constexpr int kMaxWaveEnemies = 200;
inline constexpr int kMaxLevelEnemies = 1000;

/// One entry of a wave: an enemy class name and how many of it the wave spawns (0 spawns nothing).
struct EnemyEntry {
    std::string t;
    int count = 0;

    bool operator==(const EnemyEntry&) const = default;
};

/// One wave: its length and who it brings.
struct WaveRecord {
    double time = 0.0; ///< seconds
    std::vector<EnemyEntry> enemies;

    /// count copies of every entry's class whose count is above 0, in entry order (the schedule shuffles them).
    std::vector<std::string> spawnNames() const;
    /// How many enemies the entries bring, whether or not the wave lasts long enough to spawn them.
    int enemyCount() const;

    bool operator==(const WaveRecord&) const = default;
};

/// Where the win screen's next button leads.
struct NextLevel {
    enum class Kind { Level, World, GameOver };
    Kind kind = Kind::GameOver;
    std::string baseName; ///< the level to play, for Kind::Level
    int world = 0;        ///< the world's position counted from 1, for Kind::World
};

/// Reads a `next_level` value: "game_over", "world_<n>" (any value starting "world"), or a level base name. An
/// empty value, or a world value without a position of at least 1, leads to the game-over card.
NextLevel parseNextLevel(std::string_view value);

/// The base name of a level from its short id: "1_3" gives "level_data_1_3".
std::string levelBaseName(std::string_view shortId);

/// One level as its file gives it. Two ids, never to be mixed: the short id `filename` ("1_3") keys scores,
/// story cards and unlock lists; the base name ("level_data_1_3") keys unlock marks, world lists and next_level.
struct LevelRecord {
    std::string baseName; ///< the file's name without extension
    std::string filename; ///< the short id
    std::string name;     ///< display name
    int money = 0;        ///< starting money
    std::optional<int> bpm;
    std::map<std::string, bool, std::less<>> rooms; ///< room class name to offered or not, as the file says
    std::vector<WaveRecord> waves;                  ///< in play order
    std::string nextLevel;                          ///< as written
    NextLevel next;                                 ///< nextLevel read at load; the win screen follows it

    /// bpm, or the default 350.
    int tempo() const { return bpm.value_or(kDefaultTempo); }
    /// The sum of the waves' times, in seconds.
    double totalTime() const;
    /// True when rooms maps className to true.
    bool offers(std::string_view className) const;
    /// The offered room classes in room-type order (family, then level). A name the order does not hold prints
    /// one console line and is left out.
    std::vector<std::string> offeredRooms(const RoomTypes& order) const;
    /// True when both records offer the same rooms, by truth value (false and absent are equal).
    bool offersSameRooms(const LevelRecord& other) const;

    /// Loads the level file baseName from bundleRoot's level-data folder. A file that cannot be read, or whose
    /// record lacks rooms, waves, money, name or filename, is an error; bad waves and entries are skipped with a
    /// console line (naming the file and line), and so are entries beyond the enemy limits and a short id that
    /// does not match the file's name (the record's own id is kept).
    static DataResult<LevelRecord> load(std::string_view bundleRoot, std::string_view baseName);
    /// Builds a record from a table already read, as load does.
    static DataResult<LevelRecord> fromRecord(const Record& table, std::string_view baseName);
};

} // namespace zm
