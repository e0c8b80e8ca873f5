/*
 * A level file's record is turned into a checked LevelRecord, with small queries on the result.
 * load() and fromRecord() both end in readRecord(), which refuses the level when a required field
 * is bad but only skips and logs bad waves, enemies or room entries. Waves are read in list order
 * through readWave() and readEntry(), which share one EnemyBudget so that the limits hold across
 * the entire level. The queries read only the finished record.
 */
#include "data/LevelRecord.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zm {

namespace {

// The upper bound keeps the later asInt() within the range of a 32-bit int, and the finite test
// turns away NaN and infinity. 3.0 passes; 2.5 and -1 do not.
bool isWholeNumber(const Value& v) {
    return v.isNumber() && std::isfinite(v.asNumber()) && v.asNumber() >= 0.0 &&
           v.asNumber() == std::floor(v.asNumber()) && v.asNumber() <= 1e9;
}

// Where an element of a level file stands: the file and line when the read kept them, else the level's name.
struct LevelSource {
    std::string baseName;
    std::string path;                ///< empty when the record was not read from a file here
    // Not owned: the text must outlive the readRecord() call that uses this source.
    const TableText* text = nullptr; ///< the file's text, with the lines of its records

    std::string place(const Record* record, const std::string& part) const {
        const int line = text && record ? text->lineOf(*record) : 0;
        if (path.empty() || line == 0) {
            return baseName + " " + part;
        }
        return path + " line " + std::to_string(line) + " (" + part + ")";
    }
};

// How many more enemies the wave and the level may bring.
struct EnemyBudget {
    // Both counters hold what is left, not what was used. The wave's is refilled for each wave;
    // the level's only goes down.
    int wave = kMaxWaveEnemies;
    int level = kMaxLevelEnemies;
};

// Returns nothing for an entry it refuses, after logging why. The budget changes only when an
// entry is accepted, so a refused one takes no room from those after it.
std::optional<EnemyEntry> readEntry(const Value& v, const LevelSource& source, const std::string& wave,
                                    EnemyBudget& budget, DataLog& log) {
    const RecordPtr entry = v.asRecord();
    const std::string where = source.place(entry.get(), wave);
    if (!entry) {
        log.warn(where + ": skipped an enemy entry that is not a table");
        return std::nullopt;
    }
    auto t = textOf(entry->get("t"));
    if (!t) {
        log.warn(where + ": skipped an enemy entry without a class name");
        return std::nullopt;
    }
    if (!isWholeNumber(entry->get("count"))) {
        log.warn(where + ": skipped " + *t + ", whose count is not a whole number of at least 0");
        return std::nullopt;
    }
    const int count = entry->get("count").asInt();
    // An entry that does not fit is refused whole, not cut down. With 10 left in the wave, 12 is
    // refused, and a following 8 is still accepted and leaves 2. Comparing before subtracting
    // keeps both counters from going below 0.
    if (count > budget.wave || count > budget.level) {
        // When both limits are exceeded, the message names the wave's.
        const bool wholeLevel = count <= budget.wave;
        log.warn(where + ": refused " + std::to_string(count) + " " + *t + ": a " + (wholeLevel ? "level" : "wave") +
                 " brings at most " + std::to_string(wholeLevel ? kMaxLevelEnemies : kMaxWaveEnemies) +
                 " enemies in all");
        return std::nullopt;
    }
    budget.wave -= count;
    budget.level -= count;
    return EnemyEntry{std::move(*t), count};
}

// The number is the wave's place in the file, counted from 1, so messages still match the file
// after earlier waves were skipped. A bad time drops the wave with its enemies; a bad enemy entry
// drops only itself.
std::optional<WaveRecord> readWave(const Value& v, const LevelSource& source, int number, EnemyBudget& budget,
                                   DataLog& log) {
    const RecordPtr wave = v.asRecord();
    const std::string part = "wave " + std::to_string(number);
    const std::string where = source.place(wave.get(), part);
    if (!wave) {
        log.warn(where + ": skipped, not a table");
        return std::nullopt;
    }
    const Value& time = wave->get("time");
    if (!time.isNumber() || !std::isfinite(time.asNumber()) || time.asNumber() < 0.0) {
        log.warn(where + ": skipped, its time is not a number of seconds");
        return std::nullopt;
    }
    WaveRecord record{time.asNumber(), {}};
    const Value& enemies = wave->get("enemies");
    // A missing list is accepted silently as a wave without enemies; another kind of value is
    // logged, but the wave and its time are kept.
    if (!enemies.isNil() && !enemies.isRecord()) {
        log.warn(where + ": its enemies are not a list; the wave brings none");
    }
    // Must come before the entries are read, otherwise this wave would start with what the
    // previous one left over.
    budget.wave = kMaxWaveEnemies;
    for (std::size_t i = 1; i <= enemies.length(); ++i) {
        if (auto entry = readEntry(enemies.at(i), source, part, budget, log)) {
            record.enemies.push_back(std::move(*entry));
        }
    }
    return record;
}

// All required fields are checked before anything is built, so a failed result carries an error
// and no partial level. Checks run in a fixed order and the first failure is the one reported.
DataResult<LevelRecord> readRecord(const Record& table, const LevelSource& source) {
    DataResult<LevelRecord> result;
    const std::string& where = source.baseName;
    const RecordPtr rooms = table.record("rooms");
    const RecordPtr waves = table.record("waves");
    const Value& money = table.get("money");
    auto name = textOf(table.get("name"));
    auto filename = textOf(table.get("filename"));
    const auto fail = [&](std::string_view key, std::string_view what) {
        result.error = where + ": \"" + std::string(key) + "\" " + std::string(what);
        return result;
    };
    if (!rooms) {
        return fail("rooms", "is missing or not a table");
    }
    if (!waves) {
        return fail("waves", "is missing or not a table");
    }
    if (!money.isNumber() || !std::isfinite(money.asNumber())) {
        return fail("money", "is missing or not a number");
    }
    if (!name) {
        return fail("name", "is missing or not a text");
    }
    if (!filename) {
        return fail("filename", "is missing or not a text");
    }

    DataLog log;
    LevelRecord level;
    level.baseName = where;
    level.filename = std::move(*filename);
    level.name = std::move(*name);
    level.money = money.asInt();
    // For "level_data_abc" the expected short id is "abc". A mismatch is only logged and the id
    // from the file is kept; base names without the prefix are not checked.
    if (constexpr std::string_view prefix = "level_data_";
        where.starts_with(prefix) && level.filename != where.substr(prefix.size())) {
        log.warn(where + ": its short id \"" + level.filename + "\" does not match the file's name");
    }
    if (const Value& bpm = table.get("bpm"); !bpm.isNil()) {
        // NaN fails both comparisons and so ends in the warning, as does a value such as 0;
        // level.bpm then keeps its default.
        if (bpm.isNumber() && bpm.asNumber() >= 1.0 && bpm.asNumber() <= 10000.0) {
            level.bpm = bpm.asInt();
        } else {
            log.warn(where + ": \"bpm\" is not a tempo; playing at " + std::to_string(kDefaultTempo));
        }
    }
    // Entries with false are stored too. offers() treats them like absent ones, so they make no
    // difference to which rooms are available.
    for (const auto& [key, offered] : rooms->keyed()) {
        if (key.isText() && offered.isBoolean()) {
            level.rooms.emplace(std::string(key.asText()), offered.asBool());
        } else {
            log.warn(where + ": skipped a rooms entry that is not a class name and true or false");
        }
    }
    // Created once, outside the loop, so that the level's allowance carries over from wave to
    // wave.
    EnemyBudget budget;
    for (std::size_t i = 1; i <= waves->length(); ++i) {
        if (auto wave = readWave(waves->at(i), source, static_cast<int>(i), budget, log)) {
            level.waves.push_back(std::move(*wave));
        }
    }
    // The loop above reaches only positions 1 to length(). Three listed waves plus one under a
    // text key give a size of 4 and a length of 3, and the extra one is reported here.
    if (waves->size() != waves->length()) {
        log.warn(where + ": skipped waves outside the list 1 to " + std::to_string(waves->length()));
    }
    if (auto next = textOf(table.get("next_level"))) {
        level.nextLevel = std::move(*next);
    }
    level.next = parseNextLevel(level.nextLevel);
    // Text that cannot be understood also parses as the end of the game, so comparing with the
    // literal "game_over" tells an intended ending from a mistaken one.
    if (level.next.kind == NextLevel::Kind::GameOver && level.nextLevel != "game_over") {
        log.warn(where + ": \"next_level\" \"" + level.nextLevel + "\" names no level or world; it leads to the end");
    }
    result.value = std::move(level);
    result.warnings = log.take();
    return result;
}

} // namespace

// Each class name is repeated by its count, in entry order: 2 KidEnemy and 1 GullEnemy give
// KidEnemy, KidEnemy, GullEnemy. A negative count is raised to 0 first, since the cast to size_t
// would make it enormous.
std::vector<std::string> WaveRecord::spawnNames() const {
    std::vector<std::string> names;
    for (const EnemyEntry& entry : enemies) {
        names.insert(names.end(), static_cast<std::size_t>(std::max(entry.count, 0)), entry.t);
    }
    return names;
}

// Clamps counts as spawnNames() does, so the total equals the length of that list.
int WaveRecord::enemyCount() const {
    int total = 0;
    for (const EnemyEntry& entry : enemies) {
        total += std::max(entry.count, 0);
    }
    return total;
}

// An empty value or "game_over" is the end, a value starting with "world" is a world position, and
// anything else is taken as a level's short id without checking that such a level exists.
NextLevel parseNextLevel(std::string_view value) {
    if (value.empty() || value == "game_over") {
        return {};
    }
    if (value.substr(0, 5) == "world") {
        // Six characters come before the number: "world_3" leaves "3". "world_" and "world3" are
        // too short and leave nothing, which the parse below rejects.
        const std::string_view digits = value.size() > 6 ? value.substr(6) : std::string_view{};
        int position = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), position);
        // The number must use up the entire rest, fit an int and be at least 1, so "world_3a" and
        // "world_0" lead to the end instead of being read as level names.
        if (ec != std::errc{} || end != digits.data() + digits.size() || position < 1) {
            return {};
        }
        return {NextLevel::Kind::World, {}, position};
    }
    return {NextLevel::Kind::Level, std::string(value), 0};
}

std::string levelBaseName(std::string_view shortId) {
    return "level_data_" + std::string(shortId);
}

double LevelRecord::totalTime() const {
    double total = 0.0;
    for (const WaveRecord& wave : waves) {
        total += wave.time;
    }
    return total;
}

bool LevelRecord::offers(std::string_view className) const {
    const auto it = rooms.find(className);
    return it != rooms.end() && it->second;
}

// Collects each offered class with its position in the room-type order and sorts by that position,
// so the result does not depend on how the file lists its rooms. Offered classes without a
// position are logged and left out.
std::vector<std::string> LevelRecord::offeredRooms(const RoomTypes& order) const {
    std::vector<std::pair<RoomTypePosition, std::string>> placed;
    for (const auto& [className, offered] : rooms) {
        if (!offered) {
            continue;
        }
        if (const auto position = order.position(className)) {
            placed.emplace_back(*position, className);
        } else {
            DataLog().warn(baseName + ": offers " + className + ", which is no room type");
        }
    }
    std::sort(placed.begin(), placed.end());
    std::vector<std::string> names;
    for (auto& entry : placed) {
        names.push_back(std::move(entry.second));
    }
    return names;
}

// The check has to run both ways, because one pass sees only the rooms listed on its own side. {A:
// true} against {A: true, C: true} passes the first way and fails the second. {A: true, B: false}
// equals {A: true}, since false and absent count the same.
bool LevelRecord::offersSameRooms(const LevelRecord& other) const {
    const auto coveredBy = [](const LevelRecord& a, const LevelRecord& b) {
        return std::all_of(a.rooms.begin(), a.rooms.end(),
                           [&](const auto& entry) { return entry.second == b.offers(entry.first); });
    };
    return coveredBy(*this, other) && coveredBy(other, *this);
}

DataResult<LevelRecord> LevelRecord::load(std::string_view bundleRoot, std::string_view baseName) {
    const std::string path = levelDataPath(bundleRoot, baseName);
    ReadLimits limits;
    limits.recordLines = true; // refused entries are told by their line
    DataResult<TableText> file = readDataFile(path, limits);
    if (!file) {
        return {std::nullopt, std::move(file.error), {}};
    }
    const RecordPtr table = file.value->value.asRecord();
    if (!table) {
        return {std::nullopt, path + ": returns no level record", {}};
    }
    // The source points into the local file result, which lives until this call has returned.
    return readRecord(*table, {std::string(baseName), path, &*file.value});
}

// Without a path or text, messages name the level and the wave but give no line.
DataResult<LevelRecord> LevelRecord::fromRecord(const Record& table, std::string_view baseName) {
    return readRecord(table, {std::string(baseName), {}, nullptr});
}

} // namespace zm
