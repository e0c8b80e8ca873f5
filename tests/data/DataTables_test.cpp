/*
 * Checks the game's data tables in two ways. Most tests read the shipped bundle, loaded once and
 * shared, and pin its counts, order and cross references, so an edit to the data that breaks a
 * link between tables shows up here. The others write small faulty files into a temporary bundle
 * and check which faults become warnings and which make the load fail. A load returns a value or
 * an error, plus a list of warnings, and many expectations concern how content is skipped while
 * the rest is kept.
 */
#include "data/GameData.hpp"

#include "data/GameClasses.hpp"
#include "data/LevelRecord.hpp"
#include "data/ParticlePreset.hpp"
#include "data/TestBundle.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace zm {
namespace {

// The static is filled on the first call and then shared, so load failures are reported inside
// whichever test asks first. On failure the tests get an empty GameData and fail on their own
// expectations instead of dereferencing a missing value.
const GameData& shipped() {
    static const GameData data = [] {
        DataResult<GameData> loaded = loadGameData(test::bundleRoot());
        EXPECT_TRUE(loaded) << loaded.error;
        // The streamed message is evaluated only when the expectation fails, so front() is not
        // called on an empty list.
        EXPECT_TRUE(loaded.warnings.empty()) << loaded.warnings.front();
        return loaded ? *loaded.value : GameData{};
    }();
    return data;
}

TEST(Worlds, FiveWorldsWithTheirColoursAndArt) {
    const Worlds& worlds = shipped().worlds;
    ASSERT_EQ(worlds.size(), 5u);
    const char* ids[] = {"pink", "blue", "orange", "night", "green"};
    // Positions count from 1 while the array counts from 0, hence the n - 1. The first world has
    // six levels because its numbering starts at 1_0; the others have five, which gives 26 in all.
    for (int n = 1; n <= 5; ++n) {
        ASSERT_NE(worlds.atPosition(n), nullptr);
        EXPECT_EQ(worlds.atPosition(n)->id, ids[n - 1]);
        EXPECT_EQ(worlds.atPosition(n)->levels.size(), n == 1 ? 6u : 5u);
    }
    // Positions just outside 1 to 5 give null and not the nearest world.
    EXPECT_EQ(worlds.atPosition(0), nullptr);
    EXPECT_EQ(worlds.atPosition(6), nullptr);

    const World& night = *worlds.find("night");
    EXPECT_EQ(night.name, "Villainsville");
    EXPECT_EQ(night.typeButtonColor, (DataColor{255, 236, 0, 255}));
    EXPECT_EQ(night.bgGradients.size(), 3u);
    EXPECT_EQ(night.groundColor, (DataColor{0, 0, 0, 255}));
    EXPECT_EQ(night.bgSheetName, "nightBackground");
    EXPECT_EQ(night.bgPrefix, "background_night_");
    // The type button colour is optional, and a world without one must show it as absent and not
    // as some default colour.
    for (const World& world : worlds.all()) {
        EXPECT_EQ(world.typeButtonColor.has_value(), world.id == "night") << world.id;
    }
    EXPECT_EQ(worlds.find("green")->bgGradients.size(), 2u);
    // Colour channels hold fractions: 229.5 and 71.12 have to survive loading without being
    // rounded to whole steps.
    EXPECT_EQ(worlds.find("pink")->bgGradients[0][0].c.a, 229.5);
    EXPECT_EQ(worlds.find("green")->bgGradients[1][1].c.a, 71.12);
    EXPECT_EQ(worlds.find("green")->bgGradients[1][1].p, 0.5);
    EXPECT_EQ(worlds.find("orange")->draftGradient, (DataColor{0, 92, 6, 255}));
    EXPECT_EQ(worlds.worldOfLevel("level_data_3_4")->id, "orange");
    // Green ends at its fifth level, so a sixth belongs to no world and the lookup gives null.
    EXPECT_EQ(worlds.worldOfLevel("level_data_5_6"), nullptr);
}

// A win inside a world grants the next level. The last win of a world grants two keys, the next
// world and its first level, in that order: 1_5 gives "world_blue" and "level_data_2_1". The final
// level has nothing after it and repeats what 4_5 grants.
TEST(UnlockData, WinsUnlockTheNextLevelAndTheNextWorld) {
    const UnlockData& unlocks = shipped().unlocks;
    EXPECT_EQ(unlocks.all().size(), 26u);
    EXPECT_EQ(unlocks.grants("1_0"), std::vector<std::string>{"level_data_1_1"});
    EXPECT_EQ(unlocks.grants("1_5"), (std::vector<std::string>{"world_blue", "level_data_2_1"}));
    EXPECT_EQ(unlocks.grants("3_5"), (std::vector<std::string>{"world_night", "level_data_4_1"}));
    EXPECT_EQ(unlocks.grants("5_5"), unlocks.grants("4_5"));
    EXPECT_EQ(unlocks.grants("5_5"), (std::vector<std::string>{"world_green", "level_data_5_1"}));
    EXPECT_TRUE(unlocks.grants("5_6").empty());
    // The first world and the first level appear in no grant, so whatever reads this table has to
    // treat them as open from the start.
    for (const auto& [level, keys] : unlocks.all()) {
        for (const std::string& key : keys) {
            EXPECT_NE(key, "world_pink");
            EXPECT_NE(key, "level_data_1_0");
        }
    }
}

// Joins the levels of the six families into one list and compares it with the room classes in
// their own order. Adding, removing or moving a room in one place and not in the other fails here.
TEST(RoomTypes, SixFamiliesInTheOrderTheClassesAreKnown) {
    const RoomTypes& types = shipped().roomTypes;
    std::vector<std::string> ordered;
    for (const RoomFamily& family : types.families()) {
        EXPECT_EQ(family.levels.size(), 5u) << family.title;
        ordered.insert(ordered.end(), family.levels.begin(), family.levels.end());
    }
    std::vector<std::string> known;
    for (const GameClass& cls : roomClasses()) {
        known.emplace_back(cls.name);
        EXPECT_TRUE(types.description(cls.name).has_value()) << cls.name;
    }
    EXPECT_EQ(ordered, known);
    EXPECT_EQ(types.families()[5].title, "Short Term Solutions");
    // Both parts of a position count from 1: the room is third in the sixth family, the one that
    // families() holds at index 5. The root class belongs to no family and has no position.
    EXPECT_EQ(types.position("BulletHaloOneShot2"), (RoomTypePosition{6, 3}));
    EXPECT_EQ(types.position("RoomRoot"), std::nullopt);
    EXPECT_EQ(types.description("RoomHeal4"), "Qualified surgeon.");
    // Six families of five rooms, with one description for each.
    EXPECT_EQ(types.descriptions().size(), 30u);
}

TEST(StoryCards, EveryLevelAndTheEndHaveACard) {
    const StoryCards& cards = shipped().storyCards;
    // One card for each of the 26 levels and one for the end of the game.
    EXPECT_EQ(cards.all().size(), 27u);
    for (const World& world : shipped().worlds.all()) {
        for (const std::string& level : world.levels) {
            // Cards are keyed by the short id, so "level_data_2_4" is looked up as "2_4".
            EXPECT_NE(cards.find(level.substr(std::string("level_data_").size())), nullptr) << level;
        }
    }
    const StoryCard& first = *cards.find("1_0");
    EXPECT_EQ(first.img.size(), 13u);
    EXPECT_EQ(first.img.front(), "help_screen_1");
    EXPECT_EQ(first.img.back(), "help_screen_13");
    EXPECT_EQ(first.textColor, (DataColor{0, 0, 0, 255}));
    EXPECT_EQ(first.aniRate, 200);
    EXPECT_EQ(first.text, "Build rooms to protect your hotel from the birds. Oh, they've got bombs.");
    // These levels have a card with nothing to show. Their text may hold spaces, so it is tested
    // for other characters and not for being empty.
    for (const char* blank : {"2_4", "3_3", "4_4", "5_3"}) {
        const StoryCard& card = *cards.find(blank);
        EXPECT_TRUE(card.img.empty()) << blank;
        EXPECT_TRUE(card.text.find_first_not_of(' ') == std::string::npos) << blank;
        EXPECT_FALSE(card.title.has_value()) << blank;
    }
    // The number in a picture's name need not match the level: card 3_4 uses the overlay numbered
    // 3_3, so the name cannot be derived from the key.
    EXPECT_EQ(cards.find("3_4")->img, std::vector<std::string>{"level_overlay_3_3"});
    EXPECT_EQ(cards.find("game_over")->title, "Victory!");
    EXPECT_EQ(cards.find("game_over")->img, std::vector<std::string>{"level_overlay_end"});
    // The length is counted in bytes. A text colour is allowed on the opening card alone; the
    // other cards leave it absent.
    for (const auto& [key, card] : cards.all()) {
        EXPECT_LE(card.text.size(), 260u) << key;
        EXPECT_FALSE(card.textColor.has_value() && key != "1_0") << key;
    }
    // Unlike find, which gives null for an unknown level, cardFor returns an empty card by value,
    // so its caller needs no check.
    const StoryCard none = cards.cardFor("5_6");
    EXPECT_TRUE(none.img.empty());
    EXPECT_TRUE(none.text.empty());
}

// Presets come in two sizes: 19 settings, or 24 when the effect spins, the difference being the
// five spin and rotation keys. A preset has either the whole group or none of it.
TEST(ParticlePresets, EachPresetHasTheKeysItsEffectNeeds) {
    const std::vector<std::string_view> spinAndRotation{"SPIN START", "SPIN END", "SPIN VARIATION", "ROTATION MIN",
                                                        "ROTATION MAX"};
    for (std::string_view name : particlePresetNames()) {
        SCOPED_TRACE(name);
        DataResult<ParticlePreset> preset = ParticlePreset::load(test::bundleRoot(), particlePresetFileName(name));
        ASSERT_TRUE(preset) << preset.error;
        EXPECT_TRUE(preset.warnings.empty());
        EXPECT_EQ(preset.value->name, name);
        const bool spins = name == "feathers_start" || name == "heal" || name == "snowsplosion";
        EXPECT_EQ(preset.value->settings.size(), spins ? 24u : 19u);
        for (std::string_view key : particlePresetKeys()) {
            const bool optional =
                std::find(spinAndRotation.begin(), spinAndRotation.end(), key) != spinAndRotation.end();
            // A required key must be present in each preset, and an optional key exactly when the
            // preset spins. The equality therefore also catches spin keys in a preset that should
            // have none.
            EXPECT_EQ(preset.value->find(key).has_value(), spins || !optional) << key;
        }
    }
}

// Takes the pink preset as the reference and compares the other four key by key, leaving out the
// seven colour keys. "A END" is not among those seven, so it has to match pink as well and is 255
// throughout.
TEST(ParticlePresets, BulletPresetsDifferOnlyInColour) {
    const auto load = [](std::string_view name) {
        // The return type is deduced as a plain value, so the preset is copied out before the
        // temporary load result goes away.
        return *ParticlePreset::load(test::bundleRoot(), particlePresetFileName(name)).value;
    };
    const ParticlePreset pink = load("bullet_explode_pink");
    const std::vector<std::string_view> colours{"R START", "G START", "B START", "A START", "R END", "G END", "B END"};
    for (const char* other :
         {"bullet_explode_blue", "bullet_explode_orange", "bullet_explode_night", "bullet_explode_green"}) {
        const ParticlePreset preset = load(other);
        for (const auto& [key, value] : pink.settings) {
            if (std::find(colours.begin(), colours.end(), key) == colours.end()) {
                EXPECT_EQ(preset.find(key), value) << other << " " << key;
            }
        }
        EXPECT_EQ(preset.find("A END"), 255);
    }
    EXPECT_EQ(pink.find("EMISSION"), 0);
    // The number is compared exactly as the file spells it. It is a full turn cut to 13 decimals,
    // so 2 * pi at full precision would not be equal.
    EXPECT_EQ(pink.find("SPREAD"), 6.2831853071796);
    EXPECT_EQ(load("bullet_explode_night").find("G START"), 236.78571428571);
    const ParticlePreset feathers = load("feathers_start");
    // The minimum lies above the maximum in this preset, and the loader keeps both as written
    // without swapping them.
    EXPECT_GT(*feathers.find("GRAVITY MIN"), *feathers.find("GRAVITY MAX"));
    EXPECT_EQ(load("snowsplosion").find("SPIN START"), -4.6803319124909);
}

TEST(ParticlePresets, UnknownKeysAndBadValuesAreSkipped) {
    test::TempBundle bundle;
    // "EMISSION" is the one usable setting. "SPREAD" has the wrong kind and "COLOUR" is not a
    // known key, which makes two warnings. The particle name is stored apart from the settings and
    // is not counted among them.
    bundle.writeParticleData("particle_data_odd.lua", "return { [\"Particle Name\"] = \"odd\", [\"EMISSION\"] = 5,"
                                                      " [\"SPREAD\"] = \"wide\", [\"COLOUR\"] = 1 }");
    DataResult<ParticlePreset> preset = ParticlePreset::load(bundle.root(), "particle_data_odd.lua");
    ASSERT_TRUE(preset) << preset.error;
    EXPECT_EQ(preset.warnings.size(), 2u);
    EXPECT_EQ(preset.value->settings.size(), 1u);
    EXPECT_EQ(preset.value->find("EMISSION"), 5);
    // A missing file is an error and gives no preset, unlike a bad key, which costs one warning.
    EXPECT_FALSE(ParticlePreset::load(bundle.root(), "particle_data_none.lua"));
}

// Spells out a frame list from pairs of name and count: {"child_jump_1", 3}, {"child_jump_2", 1}
// gives three copies of the first file name and one of the second. Repeating a name is how a list
// holds a frame for longer.
std::vector<std::string> repeated(std::initializer_list<std::pair<const char*, int>> frames) {
    std::vector<std::string> list;
    for (const auto& [name, times] : frames) {
        list.insert(list.end(), static_cast<std::size_t>(times), std::string(name) + ".png");
    }
    return list;
}

TEST(AnimationLists, FixedListsAreExact) {
    const AnimationLists& lists = shipped().animations;
    EXPECT_EQ(*lists.find("childRunAnimation"), repeated({{"child_run_1", 4},
                                                          {"child_run_2", 2},
                                                          {"child_run_3", 3},
                                                          {"child_run_4", 2},
                                                          {"child_run_5", 4},
                                                          {"child_run_6", 2},
                                                          {"child_run_7", 3},
                                                          {"child_run_8", 2}}));
    EXPECT_EQ(*lists.find("childAngryRunAnimation"), repeated({{"child_red_run_1", 4},
                                                               {"child_red_run_2", 2},
                                                               {"child_red_run_3", 3},
                                                               {"child_red_run_4", 2},
                                                               {"child_red_run_5", 4},
                                                               {"child_red_run_6", 2},
                                                               {"child_red_run_7", 3},
                                                               {"child_red_run_8", 2}}));
    EXPECT_EQ(*lists.find("childHitAnimation"), repeated({{"child_hit_1", 4}, {"child_hit_2", 3}, {"child_hit_3", 3}}));
    EXPECT_EQ(*lists.find("childAngryHitAnimation"),
              repeated({{"child_red_hit_1", 4}, {"child_red_hit_2", 3}, {"child_red_hit_3", 3}}));
    EXPECT_EQ(*lists.find("childJumpAnimation"), repeated({{"child_jump_1", 3}, {"child_jump_2", 1}}));
    EXPECT_EQ(*lists.find("childAngryJumpAnimation"), repeated({{"child_red_jump_1", 3}, {"child_red_jump_2", 1}}));
    // The fourth frame comes back after the fifth, so the order and the repeats both matter and a
    // set of names would not be enough.
    EXPECT_EQ(*lists.find("alienHitAnimation"), repeated({{"alien_hit_1", 2},
                                                          {"alien_hit_2", 2},
                                                          {"alien_hit_3", 4},
                                                          {"alien_hit_4", 4},
                                                          {"alien_hit_5", 4},
                                                          {"alien_hit_4", 4}}));
    EXPECT_EQ(*lists.find("mechanicHitAnimation"),
              repeated({{"mechanic_hit_1", 4}, {"mechanic_hit_2", 3}, {"mechanic_hit_3", 3}}));
    EXPECT_EQ(*lists.find("balloonAnimation"), repeated({{"hot_air", 1}}));
    const std::vector<std::string>& gulls = *lists.find("gulAnimation");
    const std::vector<std::string>& angry = *lists.find("gulAngryAnimation");
    ASSERT_EQ(gulls.size(), 10u);
    ASSERT_EQ(angry.size(), 10u);
    // The two gull lists number their files differently: plain numbers for the calm bird, four
    // digits with leading zeros for the angry one.
    EXPECT_EQ(gulls[0], "gul_1.png");
    EXPECT_EQ(gulls[9], "gul_10.png");
    EXPECT_EQ(angry[0], "gul_red0001.png");
    EXPECT_EQ(angry[9], "gul_red0010.png");
}

// A plain file name: lower-case letters, digits and "_", then the extension.
bool isPlainName(std::string_view name, std::string_view extension) {
    // The length test refuses a name that is nothing but the extension; all_of would accept its
    // empty stem. So "gul_1.png" passes, while ".png" and "Gul_1.png" do not.
    if (name.size() <= extension.size() || !name.ends_with(extension)) {
        return false;
    }
    const std::string_view stem = name.substr(0, name.size() - extension.size());
    return std::all_of(stem.begin(), stem.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; });
}

// Goes through the list names the enemies use, so a misspelled or missing list is found here and
// not when that enemy appears. The kind of list fixes the extension its frames must have.
TEST(AnimationLists, EveryListAnEnemyReadsExistsAndNamesItsKindOfFrame) {
    const AnimationLists& lists = shipped().animations;
    const auto svg = svgAnimationListNames();
    for (std::string_view name : enemyAnimationListNames()) {
        SCOPED_TRACE(name);
        const std::vector<std::string>* list = lists.find(name);
        ASSERT_NE(list, nullptr);
        EXPECT_FALSE(list->empty());
        const bool isSvg = std::find(svg.begin(), svg.end(), name) != svg.end();
        for (const std::string& frame : *list) {
            EXPECT_TRUE(isPlainName(frame, isSvg ? ".svg" : ".png")) << frame;
        }
    }
    const std::set<std::string> frames = lists.atlasFrameNames();
    for (const char* frame : {"alien_hit_1.png", "alien_hit_5.png", "alien_run_1.png", "alien_run_3.png"}) {
        EXPECT_TRUE(frames.count(frame)) << frame;
    }
    // Vector frames are loaded apart from the atlas, so their names must not turn up in the set of
    // atlas frames.
    EXPECT_FALSE(frames.count("boss_star_1.svg"));
    // The crab's claw lands 19 steps into its attack, while it still stands.
    EXPECT_GE(lists.find("bossCrabAttackAnimation")->size(), 19u);
}

// One file with many faults at once, to show that each costs its own entry and a warning while the
// level still loads.
TEST(DataFiles, BadLevelContentIsSkippedWithAConsoleLine) {
    test::TempBundle bundle;
    bundle.writeLevelData("level_data_9_1", "return {\n"
                                            "  rooms = { RoomRentable = true, RoomShooter = 1, Nowhere = true },\n"
                                            "  waves = {\n"
                                            "    { time = 5, enemies = { { t = \"GullEnemy\", count = 2 },\n"
                                            "                            { t = \"GullEnemy\", count = -1 },\n"
                                            "                            { count = 3 } } },\n"
                                            "    { enemies = {} },\n"
                                            "    { time = 4 },\n"
                                            "  },\n"
                                            "  money = 100, name = \"test\", filename = \"9_9\", bpm = \"fast\",\n"
                                            "}\n");
    DataResult<LevelRecord> loaded = LevelRecord::load(bundle.root(), "level_data_9_1");
    ASSERT_TRUE(loaded) << loaded.error;
    const LevelRecord& level = *loaded.value;
    // RoomShooter = 1, the negative count, the entry without a class, the wave without time, the bad tempo, the
    // short id that is not the file's and the missing next level: one line each.
    EXPECT_EQ(loaded.warnings.size(), 7u);
    EXPECT_EQ(level.filename, "9_9");
    // The tempo given as text is replaced by the default, not read as zero.
    EXPECT_EQ(level.tempo(), kDefaultTempo);
    // The wave without a time is dropped. The one with a time but no enemies is kept as an empty
    // wave, so two of the three remain.
    ASSERT_EQ(level.waves.size(), 2u);
    EXPECT_EQ(level.waves[0].spawnNames(), (std::vector<std::string>{"GullEnemy", "GullEnemy"}));
    EXPECT_TRUE(level.waves[1].enemies.empty());
    // A level that names no successor ends the game.
    EXPECT_EQ(level.next.kind, NextLevel::Kind::GameOver);
    // RoomShooter is not offered because its value is 1 and not a boolean. Nowhere loads without a
    // warning but belongs to no room family, so it drops out when the offer is matched against the
    // room types.
    EXPECT_EQ(level.offeredRooms(shipped().roomTypes), std::vector<std::string>{"RoomRentable"});
}

// An entry that would pass a limit is refused whole and not cut down, and it uses up nothing. In
// wave 1 the 150 gulls are kept, 51 more would make 201 and are refused, and the following 50
// reach exactly 200.
TEST(DataFiles, EnemyCountsBeyondTheLimitsAreRefusedWithTheFileAndLine) {
    test::TempBundle bundle;
    std::string text = "return {\n"                                            // line 1
                       "  rooms = { RoomRentable = true },\n"                  // 2
                       "  money = 100, name = \"huge\", filename = \"9_4\",\n" // 3
                       "  next_level = \"game_over\",\n"                       // 4
                       "  waves = {\n"                                         // 5
                       "    { time = 5, enemies = {\n"                         // 6
                       "      { t = \"GullEnemy\", count = 1000000000 },\n"    // 7
                       "      { t = \"GullEnemy\", count = 150 },\n"           // 8
                       "      { t = \"KidEnemy\", count = 51 },\n"             // 9: past 200 in the wave
                       "      { t = \"KidEnemy\", count = 50 } } },\n";        // 10: exactly 200
    for (int wave = 2; wave <= 6; ++wave) { // 200 more a wave: the level's limit of 1000 is reached in wave 5
        text += "    { time = 5, enemies = { { t = \"GullEnemy\", count = 200 } } },\n"; // 11 to 15
    }
    text += "  },\n}\n";
    bundle.writeLevelData("level_data_9_4", text);
    DataResult<LevelRecord> loaded = LevelRecord::load(bundle.root(), "level_data_9_4");
    ASSERT_TRUE(loaded) << loaded.error;
    const std::string file = levelDataPath(bundle.root(), "level_data_9_4");
    // Full texts in file order: each names the line, the wave, the refused amount and which of the
    // two limits applied.
    EXPECT_EQ(loaded.warnings,
              (std::vector<std::string>{
                  file + " line 7 (wave 1): refused 1000000000 GullEnemy: a wave brings at most 200 enemies in all",
                  file + " line 9 (wave 1): refused 51 KidEnemy: a wave brings at most 200 enemies in all",
                  file + " line 15 (wave 6): refused 200 GullEnemy: a level brings at most 1000 enemies in all"}));
    const LevelRecord& level = *loaded.value;
    ASSERT_EQ(level.waves.size(), 6u);
    EXPECT_EQ(level.waves[0].enemyCount(), 200);
    EXPECT_EQ(level.waves[4].enemyCount(), 200);
    // The refused wave stays in the list with no enemies, so the number of waves does not change.
    EXPECT_EQ(level.waves[5].enemyCount(), 0);
}

// Separates errors from warnings: a level without its money or without its file gives no record at
// all. The message has to name the missing field or file so that the data can be corrected.
TEST(DataFiles, ALevelWithoutItsFieldsOrFileIsAnError) {
    test::TempBundle bundle;
    bundle.writeLevelData("level_data_9_2", "return { rooms = {}, waves = {}, name = \"x\", filename = \"9_2\" }");
    DataResult<LevelRecord> noMoney = LevelRecord::load(bundle.root(), "level_data_9_2");
    EXPECT_FALSE(noMoney);
    EXPECT_NE(noMoney.error.find("\"money\""), std::string::npos) << noMoney.error;
    DataResult<LevelRecord> absent = LevelRecord::load(bundle.root(), "level_data_9_3");
    EXPECT_FALSE(absent);
    EXPECT_NE(absent.error.find("level_data_9_3.lua"), std::string::npos) << absent.error;
}

// A target is a world only with a positive number after "world_", and that number may have several
// digits. An empty text, "world_0" and "worldly" fall back to the end of the game. The world
// number stays 0 unless the target is a world.
TEST(LevelRecord, NextLevelValues) {
    struct Case {
        const char* value;
        NextLevel::Kind kind;
        int world;
    };
    const Case cases[] = {
        {"game_over", NextLevel::Kind::GameOver, 0},   {"", NextLevel::Kind::GameOver, 0},
        {"world_3", NextLevel::Kind::World, 3},        {"world_12", NextLevel::Kind::World, 12},
        {"world_0", NextLevel::Kind::GameOver, 0},     {"worldly", NextLevel::Kind::GameOver, 0},
        {"level_data_2_1", NextLevel::Kind::Level, 0},
    };
    for (const Case& c : cases) {
        const NextLevel next = parseNextLevel(c.value);
        EXPECT_EQ(next.kind, c.kind) << c.value;
        EXPECT_EQ(next.world, c.world) << c.value;
    }
    // For a level target the whole text is kept as the base name, ready for loading the file.
    EXPECT_EQ(parseNextLevel("level_data_2_1").baseName, "level_data_2_1");
}

// A room listed as false counts the same as one not listed, so the maps may differ while the
// offers are equal. The unequal case is checked both ways round, because looking through one
// side's rooms alone would miss an extra room on the other.
TEST(LevelRecord, OfferedRoomsCompareByTruthValue) {
    LevelRecord a;
    a.rooms = {{"RoomRentable", true}, {"RoomShooter", false}};
    LevelRecord b;
    b.rooms = {{"RoomRentable", true}};
    EXPECT_TRUE(a.offersSameRooms(b));
    b.rooms["RoomMine"] = true;
    EXPECT_FALSE(a.offersSameRooms(b));
    EXPECT_FALSE(b.offersSameRooms(a));
}

// Reads the file as raw text because the order of its lines is what is tested, and a loaded record
// would return its keys in an order of its own. A key line starts with a tab and a quoted key in
// brackets and ends with a semicolon; other lines are passed over.
TEST(DataFiles, TheTuningFileIsKeptInByteOrder) {
    std::ifstream in(levelDataPath(test::bundleRoot(), "game_settings"));
    std::string line;
    std::vector<std::string> keys;
    constexpr std::string_view open = "\t[\"";
    while (std::getline(in, line)) {
        const std::size_t close = line.find("\"] = ");
        if (line.starts_with(open) && close != std::string::npos && line.ends_with(";")) {
            // The key lies between the opening mark and the closing quote, so its length is the
            // closing position less the three characters of the mark.
            keys.push_back(line.substr(open.size(), close - open.size()));
        }
    }
    // The exact count guards the check below it: if the layout changed and no line matched, an
    // empty list would still count as sorted.
    EXPECT_EQ(keys.size(), 274u);
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
}

} // namespace
} // namespace zm
