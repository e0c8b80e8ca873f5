/*
 * Holds the shipped level files to a hand-written table of expected totals, then looks closer at
 * the files that behave in unusual ways. Most tests go through loadLevel, which turns a short id
 * such as "1_0" into a LevelRecord and fails on any warning. The table is used three times: to
 * compare each level, to compare the order in which the worlds list them, and to supply the ids
 * for the class name check. Two tests go past LevelRecord and read the file itself, because what
 * they look for is not visible in the finished record.
 */
#include "data/LevelRecord.hpp"

#include "data/GameClasses.hpp"
#include "data/RoomTypes.hpp"
#include "data/TestBundle.hpp"
#include "data/Worlds.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zm {
namespace {

// The level catalogue, row by row: what each level file must add up to. Enemy classes are written without their
// "Enemy" ending, in order of first appearance among the enemies the waves spawn.
struct CatalogueRow {
    // Short id; levelBaseName turns "1_0" into "level_data_1_0", the name used for the file and in
    // the world lists.
    const char* id;
    const char* name;
    int money;
    // The tempo in effect, whether the level sets it or takes the default.
    int tempo;
    // True when the level sets a bpm of its own. In these rows false goes together with a tempo of
    // 350, so this field tells a level that relies on the default from one that states its tempo.
    bool hasBpm;
    // Counts every wave record, including waves of no time and waves without enemies.
    int waves;
    // Sum of the wave times in seconds; "1_0" has five waves of 5, which gives 25.
    int totalSeconds;
    // Offered rooms only, in the order that RoomTypes gives them, not the order in which the level
    // file lists them.
    std::vector<std::string> rooms;
    std::vector<std::string> enemies;
    // The raw text of the file's entry: another level's base name, a world such as "world_2" after
    // the last level of a world, or "game_over".
    const char* next;
};

// The rows must stay in playing order, since they are also compared with the levels of the worlds
// laid end to end. Level "5_6" has no row because no world lists it; it has a test of its own
// further down.
const std::vector<CatalogueRow>& catalogue() {
    static const std::vector<CatalogueRow> rows{
        {"1_0", "planning permission", 663, 350, false, 5, 25, {"RoomRentable"}, {"Gull"}, "level_data_1_1"},
        {"1_1", "CLEAN ROOMS", 918, 400, true, 5, 40, {"RoomRentable"}, {"Gull", "GullAngry"}, "level_data_1_2"},
        {"1_2",
         "Vacancies",
         714,
         350,
         false,
         12,
         72,
         {"RoomRentable", "RoomShooter"},
         {"Gull", "Kid", "GullAngry"},
         "level_data_1_3"},
        {"1_3",
         "in a miner key",
         1326,
         400,
         true,
         17,
         162,
         {"RoomRentable", "RoomShooter", "RoomMine"},
         {"GullAngry", "Kid", "Gull", "KidAngry"},
         "level_data_1_4"},
        {"1_4",
         "the storm",
         1836,
         350,
         false,
         14,
         97,
         {"RoomRentable", "RoomShooter", "RoomMine", "RoomHeal"},
         {"Cloud", "GullAngry", "Gull", "KidAngry", "Kid"},
         "level_data_1_5"},
        {"1_5",
         "sunshine and showers",
         2244,
         351,
         true,
         5,
         87,
         {"RoomRentable", "RoomShooter", "RoomMine", "RoomHeal"},
         {"CloudBoss", "Gull", "CloudAngry"},
         "world_2"},
        {"2_1",
         "hot sands",
         1530,
         350,
         false,
         13,
         128,
         {"RoomRentable", "RoomRentable2", "RoomShooter2", "RoomHeal"},
         {"GullAngry", "Gull", "Swimmer", "Fly", "CloudAngry"},
         "level_data_2_2"},
        {"2_2",
         "not in the pool!",
         4081,
         500,
         true,
         2,
         50,
         {"RoomRentable2", "RoomShooter", "RoomShooter2"},
         {"Swimmer", "BalloonAngry", "Gull", "GullAngry", "Fly", "Cloud", "CloudAngry"},
         "level_data_2_3"},
        {"2_3",
         "SPF 25",
         2091,
         350,
         false,
         9,
         145,
         {"RoomRentable", "RoomRentable2", "RoomHeal", "RoomHeal2"},
         {"Gull", "GullAngry", "GullZombie", "Balloon", "Ground", "BalloonAngry"},
         "level_data_2_4"},
        {"2_4",
         "nautical nightmare",
         1428,
         350,
         false,
         10,
         134,
         {"RoomRentable", "RoomRentable2", "RoomShooter2", "RoomMine2", "RoomHeal2"},
         {"GullZombie", "Swimmer", "Cloud", "Gull", "Fly", "GullAngry", "Balloon", "BalloonAngry", "Ground",
          "CloudAngry", "FlyAngry"},
         "level_data_2_5"},
        {"2_5",
         "crab sticks",
         2091,
         350,
         false,
         6,
         63,
         {"RoomRentable2", "RoomShooter2", "RoomMine2", "RoomHeal2", "RoomFreeze"},
         {"CrabBoss", "Fly", "Ground", "GullAngry", "BalloonAngry", "FlyAngry"},
         "world_3"},
        {"3_1",
         "The Hills Are Alive",
         1887,
         350,
         false,
         10,
         85,
         {"RoomRentable3", "RoomShooter3", "RoomHeal2", "RoomFreeze"},
         {"Gull", "GullAngry", "GullZombie", "Bee", "CloudAngry", "GroundMountain"},
         "level_data_3_2"},
        {"3_2",
         "Fresh Mountain Air",
         2500,
         350,
         false,
         12,
         120,
         {"RoomRentable3", "RoomShooter3", "RoomMine3", "RoomFreeze"},
         {"Bee", "Yeti", "CloudAngry", "GroundMountain", "BeeAngry", "GullZombie", "Plane", "GullAngry", "Gull",
          "Balloon", "BalloonAngry"},
         "level_data_3_3"},
        {"3_3",
         "Strumming on the old Dino",
         2091,
         350,
         false,
         14,
         190,
         {"RoomRentable", "RoomRentable2", "RoomRentable3", "RoomHeal3", "RoomFreeze"},
         {"GullAngry", "Gull", "GullZombie", "Plane", "BalloonAngry", "Dino", "GroundMountain", "PlaneAngry"},
         "level_data_3_4"},
        {"3_4",
         "Rumble in the Redwoods",
         3010,
         350,
         false,
         6,
         100,
         {"RoomRentable", "RoomShooter", "RoomShooter2", "RoomShooter3", "RoomFreeze2", "BulletHaloOneShot"},
         {"Bee", "Dino", "GullAngry", "GroundMountain", "Yeti", "PlaneAngry", "DinoAngry", "Plane", "YetiAngry",
          "GullZombie", "BeeZombie"},
         "level_data_3_5"},
        {"3_5",
         "Trouble at the Saw Mill",
         3367,
         350,
         false,
         7,
         73,
         {"RoomRentable3", "RoomShooter3", "RoomMine3", "RoomFreeze2"},
         {"WoodBoss", "BalloonAngry", "Bee", "GroundMountain", "YetiAngry", "Gull", "DinoAngry"},
         "world_4"},
        {"4_1",
         "Sunday Night Fever",
         3010,
         451,
         true,
         10,
         100,
         {"RoomRentable4", "RoomShooter4", "RoomHeal3", "RoomFreeze2"},
         {"Mechanic", "CloudAngry", "FlyZombie", "GullAngry", "GullZombie", "GroundRat", "Plane", "DinoAngry",
          "PlaneAngry", "DinoZombie"},
         "level_data_4_2"},
        {"4_2",
         "Night Time is the wrong time",
         2346,
         350,
         false,
         13,
         145,
         {"RoomRentable", "RoomHeal3", "RoomFreeze3", "FreezeOneShot", "BulletHaloOneShot"},
         {"GullAngry", "GullZombie", "Gull", "PlaneAngry", "Dino", "Balloon", "Ground", "GroundRat", "DinoAngry",
          "BalloonAngry", "BalloonZombie", "Plane"},
         "level_data_4_3"},
        {"4_3",
         "Budget Staycation",
         2653,
         350,
         false,
         11,
         119,
         {"RoomRentable", "RoomShooter", "RoomMine", "RoomHeal", "RoomFreeze"},
         {"GroundRat", "Ground", "KidAngry", "GullAngry", "Gull", "BalloonAngry", "GullZombie", "FlyAngry", "Cloud",
          "MechanicZombie"},
         "level_data_4_4"},
        {"4_4",
         "Born on the Hot Pavement",
         2142,
         451,
         true,
         12,
         125,
         {"RoomRentable", "RoomRentable4", "RoomShooter4", "RoomMine3", "RoomHeal4", "BulletHaloOneShot2"},
         {"KidAngry", "Ground", "MechanicAngry", "Kid", "GroundRat", "GullAngry", "Fly", "CloudAngry", "PlaneAngry",
          "BalloonAngry", "FlyAngry", "DinoAngry", "DinoZombie"},
         "level_data_4_5"},
        {"4_5",
         "Rain of terror",
         3775,
         375,
         true,
         7,
         61,
         {"RoomRentable", "RoomRentable4", "RoomShooter4", "RoomMine4", "BulletHaloOneShot"},
         {"GullAngry", "Gull", "BomberBoss", "GroundRat", "DinoAngry"},
         "world_5"},
        {"5_1",
         "Get yourself to Mars",
         2346,
         350,
         false,
         14,
         154,
         {"RoomRentable5", "RoomShooter4", "RoomHeal5", "RoomFreeze4", "BulletHaloOneShot3"},
         {"Alien", "GroundMars", "DinoZombie", "GroundRatGreen", "GullAngry", "GullZombie", "Gull"},
         "level_data_5_2"},
        {"5_2",
         "Interplanetary Disorder",
         4132,
         350,
         false,
         11,
         154,
         {"RoomRentable", "RoomRentable5", "RoomHeal5", "BulletHaloOneShot2", "BulletHaloOneShot3"},
         {"Alien", "BalloonAngry", "BalloonZombie", "Balloon", "MechanicZombie", "GroundRatGreen", "BeeZombie",
          "GullZombie", "GroundMars", "GullAngry", "Gull", "DinoZombie"},
         "level_data_5_3"},
        {"5_3",
         "It's life, Jim",
         2346,
         350,
         false,
         12,
         115,
         {"RoomRentable", "RoomShooter5", "RoomMine4", "RoomFreeze4", "FreezeOneShot"},
         {"Ufo", "GroundRatGreen", "MechanicZombie", "GroundMars", "Alien", "DinoAngry", "GullZombie", "UfoAngry"},
         "level_data_5_4"},
        {"5_4",
         "By the moons of phobos",
         5510,
         350,
         false,
         8,
         118,
         {"RoomRentable5", "FreezeOneShot", "BulletHaloOneShot", "BulletHaloOneShot2", "BulletHaloOneShot3",
          "BulletHaloOneShot4"},
         {"UfoAngry", "UfoZombie", "GroundRat", "Ground", "GroundMars", "GroundRatGreen", "GroundMountain",
          "DinoZombie", "GullZombie", "Dino", "DinoAngry", "GullAngry", "Gull", "CloudAngry", "Cloud", "Ufo", "Alien"},
         "level_data_5_5"},
        {"5_5",
         "Final Frontier",
         3673,
         350,
         false,
         10,
         122,
         {"RoomRentable5", "RoomShooter5", "RoomMine5", "RoomHeal5", "RoomFreeze5"},
         {"DeathStar", "GullAngry", "GullZombie", "Gull", "DinoZombie", "DinoAngry", "Dino", "Balloon", "BalloonZombie",
          "BalloonAngry", "GroundRatGreen", "GroundMars", "Alien", "Ufo"},
         "game_over"},
    };
    return rows;
}

// On failure this records the error and returns an empty RoomTypes, so the calling test still runs
// through its rows.
RoomTypes loadRoomTypes() {
    DataResult<RoomTypes> types = RoomTypes::load(test::bundleRoot());
    EXPECT_TRUE(types) << types.error;
    return types ? *types.value : RoomTypes{};
}

// Takes the short id, not the base name. Any warning counts as a failure, which means that a
// shipped level must load without one. After a failed load the caller gets an empty record and
// goes on.
LevelRecord loadLevel(std::string_view shortId) {
    DataResult<LevelRecord> level = LevelRecord::load(test::bundleRoot(), levelBaseName(shortId));
    EXPECT_TRUE(level) << level.error;
    EXPECT_TRUE(level.warnings.empty()) << level.warnings.front();
    return level ? *level.value : LevelRecord{};
}

// Classes in order of first appearance among the enemies that the schedule spawns: entries above 0 in waves
// that last long enough to begin.
std::vector<std::string> spawnedClasses(const LevelRecord& level) {
    std::vector<std::string> classes;
    for (const WaveRecord& wave : level.waves) {
        for (const EnemyEntry& entry : wave.enemies) {
            // A linear search keeps the order of first appearance, which a set would lose. The
            // time check matters in "3_1": its fourth wave lasts 0 seconds and holds a BeeEnemy,
            // so the Bee in that row has to come from another wave.
            if (wave.time > 0 && entry.count > 0 &&
                std::find(classes.begin(), classes.end(), entry.t) == classes.end()) {
                classes.push_back(entry.t);
            }
        }
    }
    return classes;
}

TEST(LevelCatalogue, EveryListedLevelMatchesItsCatalogueRow) {
    // Loaded once, ahead of the loop, because the room order is the same for each level.
    const RoomTypes order = loadRoomTypes();
    for (const CatalogueRow& row : catalogue()) {
        // Adds the short id to each failure message inside the loop, since the expectations
        // themselves do not say which level they belong to.
        SCOPED_TRACE(row.id);
        const LevelRecord level = loadLevel(row.id);
        // The record carries both forms of its name: baseName is the long one and filename is the
        // short id.
        EXPECT_EQ(level.baseName, levelBaseName(row.id));
        EXPECT_EQ(level.filename, row.id);
        EXPECT_EQ(level.name, row.name);
        EXPECT_EQ(level.money, row.money);
        EXPECT_EQ(level.tempo(), row.tempo);
        // Checked separately from the tempo, because a level that stated the default value itself
        // would give the same tempo() as one that states none.
        EXPECT_EQ(level.bpm.has_value(), row.hasBpm);
        EXPECT_EQ(level.waves.size(), static_cast<std::size_t>(row.waves));
        EXPECT_EQ(level.totalTime(), row.totalSeconds);
        EXPECT_EQ(level.offeredRooms(order), row.rooms);
        // Puts back the "Enemy" ending that the rows leave out, so "Gull" is compared as
        // "GullEnemy".
        std::vector<std::string> enemies;
        for (const std::string& shortName : row.enemies) {
            enemies.push_back(shortName + "Enemy");
        }
        EXPECT_EQ(spawnedClasses(level), enemies);
        EXPECT_EQ(level.nextLevel, row.next);
    }
}

// Lays the worlds' level lists end to end and compares them with the rows as whole sequences. A
// level that is absent, listed twice or out of place makes the two differ.
TEST(LevelCatalogue, TheWorldsListExactlyTheCatalogueInOrder) {
    DataResult<Worlds> worlds = Worlds::load(test::bundleRoot());
    ASSERT_TRUE(worlds) << worlds.error;
    std::vector<std::string> listed;
    for (const World& world : worlds.value->all()) {
        listed.insert(listed.end(), world.levels.begin(), world.levels.end());
    }
    std::vector<std::string> expected;
    for (const CatalogueRow& row : catalogue()) {
        expected.push_back(levelBaseName(row.id));
    }
    EXPECT_EQ(listed, expected);
}

// The last wave of "1_0" states two numbers for the same enemy: 10 under the class name and 6 in
// the enemies list. The record must follow the list.
TEST(LevelCatalogue, StaleCountsNeverChangeWhatTheFirstLevelSpawns) {
    const LevelRecord level = loadLevel("1_0");
    ASSERT_EQ(level.waves.size(), 5u);
    // waves counts from 0, so this is the fifth wave. spawnNames gives one name for each enemy,
    // hence six equal names.
    EXPECT_EQ(level.waves[4].spawnNames(), std::vector<std::string>(6, "GullEnemy"));
    int gulls = 0;
    for (const WaveRecord& wave : level.waves) {
        EXPECT_EQ(wave.time, 5);
        gulls += wave.enemyCount();
    }
    // The fifth wave brings 6, so the first four bring 4 between them. Using the stale 10 instead
    // would make this 14.
    EXPECT_EQ(gulls, 10);

    // The file itself still carries the stale count of 10 beside the entry of 6.
    DataResult<TableText> file = readDataFile(levelDataPath(test::bundleRoot(), "level_data_1_0"));
    ASSERT_TRUE(file) << file.error;
    // Value indexes arrays from 1 as Lua does, so at(5) is the wave that the record calls
    // waves[4].
    const Value& wave5 = file.value->value["waves"].at(5);
    EXPECT_EQ(wave5["GullEnemy"].asNumber(), 10);
    EXPECT_EQ(wave5["enemies"].at(1)["count"].asNumber(), 6);
}

// The opening wave has no enemies but still takes its 25 seconds, which is how this level makes a
// pause. Together with the second wave it gives the 50 seconds of the catalogue row.
TEST(LevelCatalogue, PoolLevelBringsSixtyFourEnemiesInOneWaveAfterAPause) {
    const LevelRecord level = loadLevel("2_2");
    ASSERT_EQ(level.waves.size(), 2u);
    EXPECT_EQ(level.waves[0].time, 25);
    EXPECT_EQ(level.waves[0].enemyCount(), 0);
    EXPECT_EQ(level.waves[1].time, 25);
    EXPECT_EQ(level.waves[1].enemyCount(), 64);
}

// Loading must not drop waves of no time. They add nothing to the total time, but they count in
// waves.size() and keep their entries.
TEST(LevelCatalogue, AWaveOfNoTimeStillHoldsItsEntry) {
    const LevelRecord level = loadLevel("3_1");
    ASSERT_GE(level.waves.size(), 4u);
    EXPECT_EQ(level.waves[3].time, 0);
    EXPECT_EQ(level.waves[3].spawnNames(), std::vector<std::string>{"BeeEnemy"});
    // Here the final wave has neither time nor enemies, and it is still one of the seven in the
    // catalogue row.
    const LevelRecord sawMill = loadLevel("3_5");
    EXPECT_EQ(sawMill.waves.back().time, 0);
    EXPECT_EQ(sawMill.waves.back().enemyCount(), 0);
}

// The "5_1" file has next_level in it twice, as the count in TheOlderFilesKeepTheirQuirks
// confirms. The raw text and the parsed form are both checked, so that they cannot drift apart.
TEST(LevelCatalogue, TheLaterOfTwoNextLevelEntriesWins) {
    const LevelRecord level = loadLevel("5_1");
    EXPECT_EQ(level.nextLevel, "level_data_5_2");
    EXPECT_EQ(level.next.kind, NextLevel::Kind::Level);
    EXPECT_EQ(level.next.baseName, "level_data_5_2");
}

// Returns the file byte for byte. Binary mode keeps line endings from being translated, which
// matters because the callers compare against text containing "\n". A file that cannot be opened
// gives an empty string, and the callers' expectations then fail.
std::string fileText(std::string_view baseName) {
    std::ifstream in(levelDataPath(test::bundleRoot(), baseName), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::size_t occurrences(const std::string& text, std::string_view part) {
    std::size_t n = 0;
    // The search resumes one character after the last hit, not after its end, so overlapping hits
    // are counted: "aa" is found twice in "aaa". An empty part would match at each position and
    // once more at the end.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

// Works on raw text because quoting, the closing lines and a repeated key leave no trace in a
// LevelRecord. Reformatting or regenerating these data files breaks this test even if the levels
// still load with the same values.
TEST(LevelCatalogue, TheOlderFilesKeepTheirQuirks) {
    for (const char* id : {"1_0", "5_1", "5_2"}) {
        const std::string text = fileText(levelBaseName(id));
        SCOPED_TRACE(id);
        EXPECT_NE(text.find("\t['next_level'] = 'level_data_"), std::string::npos);
        EXPECT_TRUE(text.ends_with("';\n}\nreturn obj1\n"));
    }
    EXPECT_EQ(occurrences(fileText("level_data_5_1"), "next_level"), 2u);
    EXPECT_EQ(occurrences(fileText("level_data_1_3"), "next_level"), 1u);
    // "1_3" stands for the other style of file, which opens with a comment and an empty local
    // table.
    EXPECT_TRUE(fileText("level_data_1_3").starts_with("-- Persistent Data\nlocal multiRefObjects = {\n\n}"));
}

TEST(LevelCatalogue, SaucersAmongGroundRunners) {
    const LevelRecord level = loadLevel("5_4");
    ASSERT_GE(level.waves.size(), 2u);
    const std::vector<std::string> names = level.waves[1].spawnNames();
    // Compares whole class names, so "UfoAngryEnemy" and "UfoZombieEnemy" are counted apart.
    const auto count = [&](std::string_view t) { return std::count(names.begin(), names.end(), t); };
    EXPECT_EQ(count("UfoAngryEnemy"), 6);
    EXPECT_EQ(count("UfoZombieEnemy"), 7);
    // The two kinds of saucer make up 13 of the 28 names, which leaves 15 for the other classes in
    // this wave.
    EXPECT_EQ(names.size(), 28u);
}

// Since "5_6" has no catalogue row, its name, money, wave count, tempo and ending are pinned here
// instead.
TEST(LevelCatalogue, TheLevelNoWorldListsIsCompleteAndEndsTheGame) {
    const LevelRecord level = loadLevel("5_6");
    EXPECT_EQ(level.name, "pelko strikes back");
    EXPECT_EQ(level.money, 8826);
    EXPECT_EQ(level.waves.size(), 24u);
    EXPECT_EQ(level.tempo(), kDefaultTempo);
    EXPECT_EQ(level.next.kind, NextLevel::Kind::GameOver);
    // Stricter than what the listed levels meet: "2_2" opens with an empty wave and "3_5" closes
    // with one of no time, but each wave here must have both time and enemies.
    for (const WaveRecord& wave : level.waves) {
        EXPECT_GT(wave.time, 0);
        EXPECT_GT(wave.enemyCount(), 0);
    }
}

TEST(LevelCatalogue, EverySpawnAndEveryOfferedRoomNamesAKnownClass) {
    std::vector<std::string> ids;
    for (const CatalogueRow& row : catalogue()) {
        ids.push_back(row.id);
    }
    // Added by hand, because the ids above come from the catalogue, which leaves this level out.
    ids.push_back("5_6");
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        const LevelRecord level = loadLevel(id);
        for (const WaveRecord& wave : level.waves) {
            for (const EnemyEntry& entry : wave.enemies) {
                // An entry with a count of 0 spawns nothing, so its class name is not looked up.
                // Wave time is ignored here, which means that the names in waves of no time are
                // checked too.
                if (entry.count > 0) {
                    EXPECT_NE(findEnemyClass(entry.t), nullptr) << entry.t;
                }
            }
        }
        // The rooms table names far more rooms than a level offers: "1_0" offers just one and must
        // still list at least 20. The loop below looks up each name whatever its offered value, so
        // a misspelt room is caught even where it is switched off.
        EXPECT_GE(level.rooms.size(), 20u);
        for (const auto& [room, offered] : level.rooms) {
            EXPECT_NE(findRoomClass(room), nullptr) << room;
        }
    }
}

} // namespace
} // namespace zm
