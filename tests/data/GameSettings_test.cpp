#include "data/GameSettings.hpp"

#include "data/GameClasses.hpp"
#include "data/TestBundle.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zm {
namespace {

GameSettings shippedSettings() {
    DataResult<GameSettings> settings = GameSettings::load(test::bundleRoot());
    EXPECT_TRUE(settings) << settings.error;
    EXPECT_TRUE(settings.warnings.empty()) << settings.warnings.front();
    return settings ? *settings.value : GameSettings{};
}

const GameClass& enemy(std::string_view name) {
    const GameClass* cls = findEnemyClass(name);
    EXPECT_NE(cls, nullptr) << name;
    return *cls;
}

const GameClass& room(std::string_view name) {
    const GameClass* cls = findRoomClass(name);
    EXPECT_NE(cls, nullptr) << name;
    return *cls;
}

double read(const GameSettings& settings, const GameClass& cls, std::string_view property) {
    const SettingRead value = settings.read(cls, property);
    EXPECT_TRUE(value) << value.error;
    return value.value;
}

TEST(GameSettings, EveryKeyReadWithoutAFallbackIsPresent) {
    const GameSettings settings = shippedSettings();
    const auto check = [&](const GameClass& cls) {
        for (const TuningRule& rule : tuningRules(cls.family)) {
            const std::string key = std::string(cls.settingName) + std::string(rule.property);
            switch (rule.fallback.kind) {
            case TuningFallback::Kind::None:
                EXPECT_TRUE(settings.has(key)) << cls.name << " reads " << key;
                break;
            case TuningFallback::Kind::Key:
                EXPECT_TRUE(settings.has(key) || settings.has(rule.fallback.key))
                    << cls.name << " reads " << key << " or " << rule.fallback.key;
                break;
            case TuningFallback::Kind::Number:
                break;
            }
        }
        // Placement prices every room type, and a boss's health bar divides by its full health.
        if (findRoomClass(cls.name) || cls.boss) {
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
    for (const TuningRule& rule : looseTuningRules()) {
        if (rule.fallback.kind == TuningFallback::Kind::None) {
            EXPECT_TRUE(settings.has(rule.property)) << rule.property;
        }
    }
}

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

TEST(GameSettings, TheTableKeepsItsTwoTextEntriesOutOfTheNumbers) {
    const GameSettings settings = shippedSettings();
    EXPECT_FALSE(settings.has("device_address"));
    EXPECT_FALSE(settings.has("game_settings"));
    // Everything after the last fixed key in byte order is ours: 202 entries.
    const auto& numbers = settings.numbers();
    const auto last = numbers.find("halo_one_shot_2_aim_speed");
    ASSERT_NE(last, numbers.end());
    EXPECT_EQ(std::distance(std::next(last), numbers.end()), 202);
}

TEST(GameSettings, FallbacksApplyOnlyWhenAKeyIsAbsent) {
    test::TempBundle bundle;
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
    ASSERT_EQ(loaded.warnings.size(), 1u);
    EXPECT_NE(loaded.warnings[0].find("\"oops\""), std::string::npos);
    const GameSettings& settings = *loaded.value;

    struct Case {
        const char* cls;
        const char* property;
        double expected;
    };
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
        const GameClass* cls = findRoomClass(c.cls) ? findRoomClass(c.cls) : findEnemyClass(c.cls);
        ASSERT_NE(cls, nullptr) << c.cls;
        const SettingRead value = settings.read(*cls, c.property);
        EXPECT_TRUE(value) << value.error;
        EXPECT_EQ(value.value, c.expected) << c.cls << " " << c.property;
    }
    EXPECT_EQ(settings.readLoose("bomb_drop_damage").value, 2);
    EXPECT_EQ(settings.readLoose("mini_mine_scale").value, 0.5);
}

TEST(GameSettings, AMissingKeyWithoutFallbackIsAnErrorThatNamesIt) {
    test::TempBundle bundle;
    bundle.writeLevelData("game_settings", "game_settings = {}\nreturn game_settings\n");
    DataResult<GameSettings> loaded = GameSettings::load(bundle.root());
    ASSERT_TRUE(loaded) << loaded.error;
    const SettingRead heal = loaded.value->read(*findRoomClass("RoomHeal2"), "rate");
    EXPECT_FALSE(heal);
    EXPECT_NE(heal.error.find("\"room_heal2_rate\""), std::string::npos) << heal.error;
    const SettingRead gun = loaded.value->read(*findRoomClass("RoomShooter3"), "health");
    EXPECT_FALSE(gun);
    EXPECT_NE(gun.error.find("\"room_shooter3_health\""), std::string::npos) << gun.error;
    EXPECT_NE(gun.error.find("\"room_shooter_health\""), std::string::npos) << gun.error;
    EXPECT_FALSE(loaded.value->readLoose("room_root_health"));
    EXPECT_FALSE(loaded.value->require("gull_speed"));
}

TEST(GameSettings, AFileThatCannotBeLoadedIsAnError) {
    test::TempBundle bundle;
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
