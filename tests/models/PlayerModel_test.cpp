/*
 * Checks what a new PlayerModel holds and writes, what its maps and counters set off, and what it
 * accepts from stored text. Stored text runs through parse() into loadFrom(), and the state comes
 * back out through saveTo(), or as text through saveText(). The model takes the game data, window,
 * platform and save handler from the current Runtime, so the fixture fills that before a test
 * builds its player.
 */
#include "models/PlayerModel.hpp"

#include "FakePlatform.hpp"
#include "core/DataDumper.hpp"
#include "core/Runtime.hpp"
#include "core/TableReader.hpp"
#include "data/GameData.hpp"
#include "engine/quibGraphics.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zm {
namespace {

struct PlayerModelTest : ::testing::Test {
    Runtime runtime;
    // The scope refers to the runtime, so it must be declared after it: members are destroyed in
    // reverse order, which ends the scope while the runtime still exists.
    RuntimeScope scope{runtime};
    std::shared_ptr<testing::FakePlatform> platform = std::make_shared<testing::FakePlatform>();
    int saves = 0;

    PlayerModelTest() {
        auto data = loadGameData(ZM_BUNDLE_DIR "/");
        EXPECT_TRUE(data) << data.error;
        runtime.data = std::make_shared<GameData>(std::move(*data.value));
        runtime.bg = quibGraphics::headless(800, 600);
        platform->connected = false;
        runtime.platform = platform;
    }
    // Swaps the runtime's handler for a counter. It is called after the player is built, so that
    // the counts in a test start at zero.
    void installSaveHandler() {
        runtime.saveHandler = [this] { ++saves; };
    }
};

// Turns table text into a Value. Text that cannot be read fails the test and gives nil, so the
// caller carries on without touching a missing result.
Value parse(std::string_view text) {
    ReadResult read = readTableLiteral(text);
    EXPECT_TRUE(read) << read.error << "\n" << text;
    return read ? read.text->value : Value();
}

std::string saveText(const PlayerModel& player) {
    return DataDumper(Value(player.saveTo(Record::make())));
}

// Lists the keys in the map's own order. A key stored as false gets the suffix \"=false\", so it
// cannot pass for an unlocked one: RoomMine2 set to false shows as RoomMine2=false.
std::vector<std::string> keysOf(const AutosaveMap<bool>& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) {
        keys.push_back(key + (value ? "" : "=false"));
    }
    return keys;
}

TEST_F(PlayerModelTest, AFreshPlayerAndItsSaveText) {
    PlayerModel player;
    EXPECT_EQ(keysOf(player.unlocks), (std::vector<std::string>{"level_data_1_0", "world_pink"}));
    EXPECT_EQ(player.highscores.size(), 0u);
    EXPECT_FALSE(player.highscores.get("1_3").has_value());
    EXPECT_EQ(player.resolution, 0);
    // The number is a choice, not a flag: 1 means a window and 0 means full screen.
    EXPECT_EQ(player.fullscreen, 1);
    EXPECT_TRUE(player.allLevelsUnlocked);
    ASSERT_NE(player.currentWorld, nullptr);
    EXPECT_EQ(player.currentWorld, &runtime.data->worlds.all().front());
    EXPECT_FALSE(player.currentWorldCount.has_value());
    EXPECT_FALSE(player.lastLevel.has_value());
    EXPECT_EQ(player.getLevelShots(), 0);

    const std::string text = saveText(player);
    const std::string head = "local t = {\n"
                             "  achievements={\n"
                             "    achievements={\n"
                             "      boss1={ st=\"1_5\", t=\"level\" },\n";
    // Both maps hold the same behaviour, so the text defines it once, at highscores. The field
    // unlocks gets nil in its place, and the statement after the table joins the two again.
    const std::string tail = "  fullscreen=1,\n"
                             "  highscores=setmetatable(\n"
                             "    {\n"
                             "      shadow={  } \n"
                             "    },\n"
                             "    { __index=load(\"autosave index\"), __newindex=load(\"autosave newindex\") }\n"
                             "  ),\n"
                             "  leaderboards={ scores={  } },\n"
                             "  resolution=0,\n"
                             "  unlocks=setmetatable({ shadow={ level_data_1_0=true, world_pink=true } },nil) \n"
                             "}\n"
                             "setmetatable(t.unlocks, getmetatable(t.highscores))\n"
                             "return t";
    EXPECT_EQ(text.substr(0, head.size()), head);
    // Stops the test on a short text, because the unsigned subtraction below would wrap round and
    // make substr() throw.
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    EXPECT_NE(text.find("      rooms1={ amount=2000, steamStatName=\"rooms\", t=\"rooms\" },\n"), std::string::npos)
        << text;

    const Value read = parse(text);
    EXPECT_EQ(read["unlocks"].asRecord()->behaviour(), read["highscores"].asRecord()->behaviour())
        << "both maps share one marker";
}

TEST_F(PlayerModelTest, EveryWriteSavesOnceTheHandlerIsInstalled) {
    PlayerModel player; // its own first writes reach the default handler, which saves nothing
    installSaveHandler();
    player.unlocks.set("level_data_1_0", true);
    EXPECT_EQ(saves, 1) << "rewriting a value already stored saves again";
    player.unlocks.set("RoomShooter2", true);
    player.highscores.set("1_3", 1200);
    EXPECT_EQ(saves, 3);
    player.resolution = 3;
    player.fullscreen = 0;
    player.addShot();
    player.addDestroy();
    EXPECT_EQ(saves, 3) << "plain fields and level counters save nothing by themselves";
}

TEST_F(PlayerModelTest, ShotsFeedTheAchievementsAndTheLevelCount) {
    PlayerModel player;
    player.resetShotCount();
    player.addShot(3);
    EXPECT_EQ(player.getLevelShots(), 3);
    EXPECT_EQ(player.achievements.find("bullets2")->progress, 3);
    // The two achievements count differently. bullets2 adds up shots across levels, 3 and then 3 +
    // 497 = 500, and keeps them after a reset; bullets1 looks at the level count and shows no
    // progress while that is only 3.
    EXPECT_FALSE(player.achievements.find("bullets1")->progress.has_value());
    player.addShot(497);
    EXPECT_EQ(player.achievements.find("bullets1")->progress, 500) << "offered the level count after the shot";
    player.resetShotCount();
    EXPECT_EQ(player.getLevelShots(), 0);
    EXPECT_EQ(player.achievements.find("bullets2")->progress, 500);

    player.resetDestroyCount();
    player.addDestroy(2);
    player.addDestroy();
    EXPECT_EQ(player.getLevelDestroy(), 3);
}

TEST_F(PlayerModelTest, LoadingChecksEveryFieldOnItsOwn) {
    struct Case {
        const char* what;
        std::string text;
        std::function<void(const PlayerModel&)> check;
    };
    const std::vector<Case> cases = {
        {"an empty record keeps every default", "return {  }",
         [](const PlayerModel& p) {
             EXPECT_EQ(p.fullscreen, 1);
             EXPECT_EQ(p.resolution, 0);
             EXPECT_EQ(keysOf(p.unlocks), (std::vector<std::string>{"level_data_1_0", "world_pink"}));
             EXPECT_EQ(p.achievements.find("rooms1")->amount, 2000);
         }},
        {"stored settings in range", "return { fullscreen=0, resolution=7 }",
         [](const PlayerModel& p) {
             // 7 is the highest resolution index accepted; the next case shows 8 falling back to
             // the default.
             EXPECT_EQ(p.fullscreen, 0);
             EXPECT_EQ(p.resolution, 7);
         }},
        {"settings of the wrong kind or out of range take their defaults",
         "return { fullscreen=\"0\", resolution=8, unlocks={ shadow={ world_blue=true } } }",
         [](const PlayerModel& p) {
             // The text \"0\" is not converted to a number. If it were, this would be 0 and the
             // game would go to full screen.
             EXPECT_EQ(p.fullscreen, 1);
             EXPECT_EQ(p.resolution, 0);
             EXPECT_TRUE(p.unlocks.get("world_blue").value_or(false)) << "the good field still loads";
         }},
        {"fractional and negative indices", "return { fullscreen=-1, resolution=2.5 }",
         [](const PlayerModel& p) {
             EXPECT_EQ(p.fullscreen, 1);
             // A fraction is refused rather than rounded, so 2.5 gives the default 0 and not 2.
             EXPECT_EQ(p.resolution, 0);
         }},
        {"bad map entries are skipped, good ones kept",
         "return { highscores={ shadow={ [\"1_2\"]=500, [\"1_3\"]=\"x\", [\"1_4\"]=2.5, [\"1_5\"]=true, [7]=3 } }, "
         "unlocks={ shadow={ world_blue=true, world_red=1, RoomMine2=false } } }",
         [](const PlayerModel& p) {
             // Of five entries only 1_2 survives: text, a fraction and a boolean are no scores,
             // and the number 7 is no key.
             EXPECT_EQ(p.highscores.size(), 1u);
             EXPECT_EQ(p.highscores.get("1_2"), 500);
             // The number 1 does not count as true, so world_red is dropped, while a stored false
             // is a proper value and stays. The two default unlocks are there although the file
             // lacks them.
             EXPECT_EQ(keysOf(p.unlocks),
                       (std::vector<std::string>{"RoomMine2=false", "level_data_1_0", "world_blue", "world_pink"}));
         }},
        {"maps that are no records keep the defaults", "return { highscores=5, unlocks={ shadow=\"all\" } }",
         [](const PlayerModel& p) {
             EXPECT_EQ(p.highscores.size(), 0u);
             EXPECT_EQ(keysOf(p.unlocks), (std::vector<std::string>{"level_data_1_0", "world_pink"}));
         }},
        {"without leaderboards the best scores become marked records",
         "return { highscores={ shadow={ [\"1_2\"]=500, [\"2_4\"]=900 } } }",
         [](const PlayerModel& p) {
             // A save without a leaderboards field has its scores copied into records that are
             // marked dirty, so they are still to be sent.
             EXPECT_EQ(p.leaderboards.size(), 2u);
             EXPECT_EQ(p.leaderboards.find("2_4")->value, 900);
             EXPECT_TRUE(p.leaderboards.find("1_2")->dirty);
         }},
        {"stored leaderboards are taken as they are",
         "return { highscores={ shadow={ [\"1_2\"]=500 } }, leaderboards={ scores={ [\"1_2\"]={ value=400, "
         "dirty=false } } } }",
         [](const PlayerModel& p) {
             // The stored 400 is not raised to the best score of 500: once the field exists,
             // highscores no longer feeds the records.
             EXPECT_EQ(p.leaderboards.find("1_2")->value, 400);
             EXPECT_FALSE(p.leaderboards.find("1_2")->dirty);
         }},
        {"achievements that are no record keep the built-in table", "return { achievements=true }",
         [](const PlayerModel& p) { EXPECT_EQ(p.achievements.entries().size(), 14u); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new player, so fields loaded by one cannot hide a default missing in
        // the next.
        PlayerModel player;
        player.loadFrom(parse(c.text));
        c.check(player);
    }
}

TEST_F(PlayerModelTest, TheFileShapeTheWriterMakesLoadsBackWithTheTwoUnlocksAdded) {
    const std::string stored = "local t = {\n"
                               "  fullscreen=1,\n"
                               "  highscores=setmetatable(\n"
                               "    {\n"
                               "      shadow={ [\"1_3\"]=1200 } \n"
                               "    },\n"
                               "    { __index=load(\"stored code\"), __newindex=load(\"more code\") }\n"
                               "  ),\n"
                               "  leaderboards={ scores={ [\"1_3\"]={ dirty=false, value=1200 } } },\n"
                               "  resolution=2,\n"
                               "  unlocks=setmetatable({ shadow={ world_blue=true } },nil) \n"
                               "}\n"
                               "setmetatable(t.unlocks, getmetatable(t.highscores))\n"
                               "return t";
    PlayerModel player;
    player.loadFrom(parse(stored));
    const Value saved(player.saveTo(Record::make()));
    EXPECT_EQ(saved["highscores"]["shadow"]["1_3"].asNumber(), 1200);
    EXPECT_EQ(saved["resolution"].asNumber(), 2);
    EXPECT_EQ(saved["leaderboards"]["scores"]["1_3"]["value"].asNumber(), 1200);
    EXPECT_FALSE(saved["leaderboards"]["scores"]["1_3"]["dirty"].truthy());
    const RecordPtr& unlocks = saved["unlocks"]["shadow"].asRecord();
    // Loading merges into the defaults instead of replacing them: the one stored unlock plus the
    // two built-in ones make 3.
    EXPECT_EQ(unlocks->size(), 3u);
    EXPECT_TRUE(unlocks->boolean("world_blue") && unlocks->boolean("world_pink") && unlocks->boolean("level_data_1_0"));

    // A second round trip changes nothing.
    PlayerModel again;
    again.loadFrom(saved);
    // Comparing the texts covers the whole save at once, including the achievements that are not
    // checked above.
    EXPECT_EQ(saveText(again), saveText(player));
}

TEST_F(PlayerModelTest, LoadingSwitchesTheWindowToTheStoredChoice) {
    PlayerModel player;
    player.loadFrom(parse("return { fullscreen=0, resolution=4 }"));
    EXPECT_TRUE(runtime.bg->isFullScreen());
    EXPECT_FALSE(player.windowedResolution().has_value()) << "full screen holds no window size";

    // Loads into the same player again, so the window has to come back out of full screen. Index 4
    // now stands for a real size, 1280 by 1024, where under full screen it gave none.
    player.loadFrom(parse("return { fullscreen=1, resolution=4 }"));
    EXPECT_FALSE(runtime.bg->isFullScreen());
    ASSERT_TRUE(player.windowedResolution().has_value());
    EXPECT_EQ(player.windowedResolution()->width, 1280);
    EXPECT_EQ(player.windowedResolution()->height, 1024);
}

} // namespace
} // namespace zm
