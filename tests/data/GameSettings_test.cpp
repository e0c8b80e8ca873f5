/*
 * Exercises GameSettings in two ways: against the shipped bundle, whose values are pinned number
 * by number, and against small temporary bundles written by the test itself, where absent keys and
 * broken text can be staged. Class-based reads start from a row found by findEnemyClass or
 * findRoomClass, and settings.read joins that row's setting name to a property before looking for
 * the number. Loose reads take a whole key instead. The tests share no loaded settings, since each
 * one loads its own copy. Changing a shipped number, adding a key or altering a fallback rule will
 * therefore show up here as a failed expectation.
 */
#include "data/GameSettings.hpp"

#include "data/GameClasses.hpp"
#include "data/TestBundle.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zm {
namespace {

// Loads the real bundle and demands a load without warnings. A failed load is recorded as a test
// failure and an empty GameSettings is returned, so the calling test goes on and reports its own
// mismatches too.
GameSettings shippedSettings() {
    DataResult<GameSettings> settings = GameSettings::load(test::bundleRoot());
    EXPECT_TRUE(settings) << settings.error;
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty warning list.
    EXPECT_TRUE(settings.warnings.empty()) << settings.warnings.front();
    return settings ? *settings.value : GameSettings{};
}

// The name has to be a full class name from the enemy table, such as "FlyZombieEnemy", because the
// result is handed back as a reference to that table's row.
const GameClass& enemy(std::string_view name) {
    const GameClass* cls = findEnemyClass(name);
    EXPECT_NE(cls, nullptr) << name;
    return *cls;
}

// Same contract as enemy(), but for the room table, whose names carry no "Enemy" ending.
const GameClass& room(std::string_view name) {
    const GameClass* cls = findRoomClass(name);
    EXPECT_NE(cls, nullptr) << name;
    return *cls;
}

// Reads through the class, so both the key building and the fallback rules are exercised. A failed
// read is recorded with its error text, and the number is still returned so that the caller's
// comparison runs as well.
double read(const GameSettings& settings, const GameClass& cls, std::string_view property) {
    const SettingRead value = settings.read(cls, property);
    EXPECT_TRUE(value) << value.error;
    return value.value;
}

// The fixed head of the table: every entry up to "halo_one_shot_2_aim_speed" in byte order, besides the two
// text entries.
struct FixedEntry {
    const char* key;
    double value;
};

// Built once, on the first call, and shared by reference afterwards. The last row has to stay
// "halo_one_shot_2_aim_speed", because two tests use that key as the border between the fixed head
// and the rest of the table.
const std::vector<FixedEntry>& fixedEntries() {
    static const std::vector<FixedEntry> entries{
        {"alien_health", 4},
        {"alien_hit_power", 4},
        {"alien_hit_rate", 5},
        {"alien_run_rate", 200},
        {"balloon_angry_damage", 5},
        {"balloon_angry_health", 5},
        {"balloon_angry_speed", 100},
        {"balloon_damage", 3},
        {"balloon_health", 3},
        {"balloon_speed", 20},
        {"balloon_zombie_damage", 7},
        {"balloon_zombie_health", 7},
        {"balloon_zombie_speed", 15},
        {"bee_angry_health", 9},
        {"bee_angry_shoot_rate", 12},
        {"bee_health", 15},
        {"bee_shoot_rate", 10},
        {"bee_zombie_health", 18},
        {"bee_zombie_shoot_rate", 15},
        {"bomb_drop_damage", 2},
        {"bomber_boss_health", 150},
        {"bomber_boss_shoot_rate", 2},
        {"bullet_damage", 1},
        {"child_angry_health", 3},
        {"child_angry_hit_power", 1},
        {"child_angry_hit_rate", 4},
        {"child_angry_run_rate", 200},
        {"child_health", 2},
        {"child_hit_power", 0.5},
        {"child_hit_rate", 6},
        {"child_run_rate", 200},
        {"cloud_angry_health", 10},
        {"cloud_angry_shoot_rate", 10},
        {"cloud_boss_health", 80},
        {"cloud_boss_shoot_rate", 30},
        {"cloud_health", 6},
        {"cloud_shoot_rate", 19},
        {"crab_boss_health", 90},
        {"crab_boss_jump_distance", 100},
        {"crab_boss_jump_power", 600},
        {"crab_boss_power", 10},
        {"crab_boss_run_rate", 150},
        {"dino_angry_damage", 3},
        {"dino_angry_health", 3},
        {"dino_angry_speed", 120},
        {"dino_damage", 3},
        {"dino_health", 3},
        {"dino_speed", 120},
        {"dino_zombie_damage", 5},
        {"dino_zombie_health", 5},
        {"dino_zombie_speed", 75},
        {"fly_angry_health", 8},
        {"fly_angry_shoot_rate", 14},
        {"fly_health", 6},
        {"fly_shoot_rate", 17},
        {"freeze_one_shot_cost", 500},
        {"freeze_one_shot_earning", 0},
        {"freeze_one_shot_freeze_time", 18},
        {"freeze_one_shot_health", 2.2},
        {"gull_angry_damage", 1},
        {"gull_angry_health", 2},
        {"gull_angry_speed", 240},
        {"gull_damage", 1},
        {"gull_health", 1},
        {"gull_speed", 120},
        {"gull_zombie_damage", 3},
        {"gull_zombie_health", 3},
        {"gull_zombie_speed", 60},
        {"halo_one_shot_2_aim_speed", 3},
    };
    return entries;
}

TEST(GameSettings, EveryFixedValueIsAsGivenAndNothingElseSortsAmongThem) {
    const GameSettings settings = shippedSettings();
    std::vector<std::string> expectedKeys;
    for (const FixedEntry& entry : fixedEntries()) {
        // The fallback of -1 equals none of the expected values, so an absent key cannot pass. A
        // fallback of 0 would hide the loss of "freeze_one_shot_earning", whose proper value is 0.
        EXPECT_EQ(settings.numberOr(entry.key, -1), entry.value) << entry.key;
        expectedKeys.emplace_back(entry.key);
    }
    // Sorting makes the comparison independent of the order in which the rows were typed.
    // std::string compares byte by byte, so "bomb_drop_damage" comes before "bomber_boss_health"
    // because "_" is a smaller byte than "e".
    std::sort(expectedKeys.begin(), expectedKeys.end());
    std::vector<std::string> head;
    // Collects keys in the table's own order up to and including the border key. An extra key that
    // sorts among the fixed ones makes head longer than expectedKeys, and if the border key were
    // absent the loop would gather the whole table, which fails the comparison too.
    for (const auto& [key, value] : settings.numbers()) {
        head.push_back(key);
        if (key == "halo_one_shot_2_aim_speed") {
            break;
        }
    }
    EXPECT_EQ(head, expectedKeys);
}

TEST(GameSettings, EveryKeyReadWithoutAFallbackIsPresent) {
    const GameSettings settings = shippedSettings();
    // Walks the tuning rules of the class's family and asks for a key only where the rule leaves
    // no other source for the number. It takes rooms and enemies alike, so the same rules are
    // applied to both tables.
    const auto check = [&](const GameClass& cls) {
        for (const TuningRule& rule : tuningRules(cls.family)) {
            // The two parts are joined with nothing between them, so any "_" has to be part of the
            // setting name or the property already.
            const std::string key = std::string(cls.settingName) + std::string(rule.property);
            switch (rule.fallback.kind) {
            case TuningFallback::Kind::None:
                EXPECT_TRUE(settings.has(key)) << cls.name << " reads " << key;
                break;
            // One of the two keys is enough, since a read moves on to the second key when the
            // class's own is absent.
            case TuningFallback::Kind::Key:
                EXPECT_TRUE(settings.has(key) || settings.has(rule.fallback.key))
                    << cls.name << " reads " << key << " or " << rule.fallback.key;
                break;
            // A rule with a number of its own can be answered without any table entry, so nothing
            // is required here.
            case TuningFallback::Kind::Number:
                break;
            }
        }
        // Placement prices every room type, and a boss's health bar divides by its full health.
        if (findRoomClass(cls.name) || cls.boss) {
            // A boss needs its health key and a room its cost key even if a tuning rule would
            // allow a fallback, so this check is stricter than the loop above. Enemies that are
            // not bosses do not get here.
            const std::string key = std::string(cls.settingName) + (cls.boss ? "health" : "cost");
            EXPECT_TRUE(settings.has(key)) << cls.name << " reads " << key;
        }
    };
    for (const GameClass& cls : roomClasses()) {
        check(cls);
    }
    for (const GameClass& cls : enemyClasses()) {
        check(cls);
    }
    // Loose rules belong to no class, so the property is the complete key and needs no prefix.
    for (const TuningRule& rule : looseTuningRules()) {
        if (rule.fallback.kind == TuningFallback::Kind::None) {
            EXPECT_TRUE(settings.has(rule.property)) << rule.property;
        }
    }
}

// Pins the link from class name to key prefix as well as the numbers. KidEnemy, for example, is
// expected to give a hit_power of 0.5 and a hit_rate of 6, which are the values of the "child_"
// entries in the fixed list.
TEST(GameSettings, FixedValuesAndTheirReaders) {
    const GameSettings settings = shippedSettings();
    // The fly zombie has no keys of its own: it takes the cloud's health and fire rate.
    EXPECT_FALSE(settings.has("fly_zombie_health"));
    EXPECT_EQ(read(settings, enemy("FlyZombieEnemy"), "health"), 6);
    EXPECT_EQ(read(settings, enemy("FlyZombieEnemy"), "shoot_rate"), 19);
    EXPECT_EQ(settings.readLoose("bullet_damage").value, 1);
    EXPECT_EQ(read(settings, room("FreezeOneShot"), "cost"), 500);
    EXPECT_EQ(read(settings, room("FreezeOneShot"), "freeze_time"), 18);
    EXPECT_EQ(read(settings, room("FreezeOneShot"), "health"), 2.2);
    EXPECT_EQ(read(settings, enemy("KidEnemy"), "hit_power"), 0.5);
    EXPECT_EQ(read(settings, enemy("KidEnemy"), "hit_rate"), 6);
    EXPECT_EQ(read(settings, enemy("KidAngryEnemy"), "hit_power"), 1);
    EXPECT_EQ(read(settings, enemy("KidAngryEnemy"), "hit_rate"), 4);
    EXPECT_EQ(read(settings, enemy("CloudBossEnemy"), "shoot_rate"), 30);
    EXPECT_EQ(read(settings, enemy("BomberBossEnemy"), "health"), 150);
    EXPECT_EQ(read(settings, enemy("CrabBossEnemy"), "run_rate"), 150);
    EXPECT_EQ(read(settings, enemy("BalloonZombieEnemy"), "damage"), 7);
    EXPECT_EQ(settings.numberOr("halo_one_shot_2_aim_speed", 0), 3);
    // The zombie mechanic's keys follow its prefix with no "_".
    EXPECT_TRUE(settings.has("mechanic_zombiehealth"));
}

TEST(GameSettings, TheTableKeepsItsTextEntriesOutOfTheNumbers) {
    const GameSettings settings = shippedSettings();
    // has() answers for numbers only: "device_address" is in the file and findText returns it, yet
    // has() is false for it.
    EXPECT_FALSE(settings.has("device_address"));
    EXPECT_FALSE(settings.has("game_settings"));
    EXPECT_FALSE(settings.has("help_site_address"));
    EXPECT_EQ(settings.findText("help_site_address"), "https://www.zellmorvo.example");
    EXPECT_EQ(settings.findText("device_address"), "127.0.0.1");
    EXPECT_FALSE(settings.findText("gull_speed")) << "numbers are not texts";
    // Everything after the last fixed key in byte order is ours: 202 entries.
    const auto& numbers = settings.numbers();
    const auto last = numbers.find("halo_one_shot_2_aim_speed");
    // This has to stop the test, because std::next on the end iterator in the distance below would
    // be undefined behaviour.
    ASSERT_NE(last, numbers.end());
    EXPECT_EQ(std::distance(std::next(last), numbers.end()), 202);
}

TEST(GameSettings, FallbacksApplyOnlyWhenAKeyIsAbsent) {
    test::TempBundle bundle;
    // A small table in which most keys are left out on purpose. The ones kept are there to be
    // found directly, as "room_shooter2_shot_rate" is at 0, or to serve as the target of a
    // fallback, as "snake_speed" is at 44. The "oops" entry holds text and must cost one warning
    // without failing the load.
    bundle.writeLevelData("game_settings", "game_settings = {\n"
                                           "\t[\"cloud_health\"] = 6;\n"
                                           "\t[\"gull_health\"] = 1;\n"
                                           "\t[\"snake_speed\"] = 44;\n"
                                           "\t[\"gull_speed\"] = 120;\n"
                                           "\t[\"room_shooter_health\"] = 3;\n"
                                           "\t[\"room_shooter2_shot_rate\"] = 0;\n"
                                           "\t[\"oops\"] = \"text\";\n"
                                           "}\n"
                                           "return game_settings\n");
    DataResult<GameSettings> loaded = GameSettings::load(bundle.root());
    ASSERT_TRUE(loaded) << loaded.error;
    // The size is asserted before the first warning is indexed below.
    ASSERT_EQ(loaded.warnings.size(), 1u);
    EXPECT_NE(loaded.warnings[0].find("\"oops\""), std::string::npos);
    const GameSettings& settings = *loaded.value;

    struct Case {
        const char* cls;
        const char* property;
        double expected;
    };
    // The expected numbers belong to this small table and not to the shipped one. CrabBossEnemy's
    // run_rate is 120 here because its own key is absent, while the shipped table sets it to 150.
    const Case cases[] = {
        {"RoomShooter2", "shot_rate", 0},  // present, even at 0
        {"RoomShooter3", "shot_rate", 10}, // number fallback
        {"RoomShooter3", "aim_speed", 8},
        {"RoomShooter4", "health", 3}, // another key
        {"RoomMine", "fuse_start", 0.5},
        {"RoomMine", "radius", 150},
        {"BulletHaloOneShot3", "num_shots", 10},
        {"GroundRatEnemy", "speed", 44}, // ground runners fall back to the snake's speed
        {"PlaneEnemy", "speed", 120},
        {"DeathStarEnemy", "health", 6},
        {"DeathStarEnemy", "move_rate", 4},
        {"WoodBossEnemy", "backup_distance", 120},
        {"CrabBossEnemy", "run_rate", 120},
    };
    for (const Case& c : cases) {
        // Rooms are tried first and enemies second, which lets one list of cases hold both sorts
        // of class.
        const GameClass* cls = findRoomClass(c.cls) ? findRoomClass(c.cls) : findEnemyClass(c.cls);
        ASSERT_NE(cls, nullptr) << c.cls;
        const SettingRead value = settings.read(*cls, c.property);
        EXPECT_TRUE(value) << value.error;
        EXPECT_EQ(value.value, c.expected) << c.cls << " " << c.property;
    }
    // The table above has neither key, so 2 and 0.5 can only come from the loose rules' fallbacks.
    EXPECT_EQ(settings.readLoose("bomb_drop_damage").value, 2);
    EXPECT_EQ(settings.readLoose("mini_mine_scale").value, 0.5);
}

// An empty table is a valid file, so the load succeeds and the trouble surfaces only when a value
// is asked for.
TEST(GameSettings, AMissingKeyWithoutFallbackIsAnErrorThatNamesIt) {
    test::TempBundle bundle;
    bundle.writeLevelData("game_settings", "game_settings = {}\nreturn game_settings\n");
    DataResult<GameSettings> loaded = GameSettings::load(bundle.root());
    ASSERT_TRUE(loaded) << loaded.error;
    const SettingRead heal = loaded.value->read(*findRoomClass("RoomHeal2"), "rate");
    EXPECT_FALSE(heal);
    EXPECT_NE(heal.error.find("\"room_heal2_rate\""), std::string::npos) << heal.error;
    // When a fallback key was tried as well, the error has to name both keys, so that whoever
    // edits the table can see either way to mend it.
    const SettingRead gun = loaded.value->read(*findRoomClass("RoomShooter3"), "health");
    EXPECT_FALSE(gun);
    EXPECT_NE(gun.error.find("\"room_shooter3_health\""), std::string::npos) << gun.error;
    EXPECT_NE(gun.error.find("\"room_shooter_health\""), std::string::npos) << gun.error;
    EXPECT_FALSE(loaded.value->readLoose("room_root_health"));
    EXPECT_FALSE(loaded.value->require("gull_speed"));
}

TEST(GameSettings, AFileThatCannotBeLoadedIsAnError) {
    test::TempBundle bundle;
    // This load has to come before the file is written, since it relies on the fresh bundle having
    // no settings file. The second load then meets a table whose closing brace is absent, and its
    // error must point to a line.
    DataResult<GameSettings> missing = GameSettings::load(bundle.root());
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error.find("game_settings.lua"), std::string::npos) << missing.error;
    bundle.writeLevelData("game_settings", "game_settings = { [\"a\"] = 1;\n");
    DataResult<GameSettings> broken = GameSettings::load(bundle.root());
    EXPECT_FALSE(broken);
    EXPECT_NE(broken.error.find("line"), std::string::npos) << broken.error;
}

} // namespace
} // namespace zm
