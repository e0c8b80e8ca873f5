/*
 * Drives an achievements model with game events and compares the calls that reach a fake platform.
 * An event updates the progress of the entries it concerns, and a report sends the changed ones as
 * a statistic, a completion or both. The dirty mark carries unsent progress across offline play
 * and through saving. The loading tests feed stored tables back in and check which fields are
 * kept, replaced or reset.
 */
#include "models/AchievementsModel.hpp"

#include "FakePlatform.hpp"
#include "core/Runtime.hpp"
#include "core/TableReader.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zm {
namespace {

using Calls = std::vector<std::string>;

struct AchievementsTest : ::testing::Test {
    Runtime runtime;
    // Declared after runtime because it is built from it; members are created in this order and
    // destroyed in reverse.
    RuntimeScope scope{runtime};
    std::shared_ptr<testing::FakePlatform> platform = std::make_shared<testing::FakePlatform>();
    AchievementsModel model;

    // The model member already exists when this body runs, yet its calls reach the fake, so the
    // model must look the platform up when it reports and not when it is created.
    AchievementsTest() { runtime.platform = platform; }

    const AchievementEntry& entry(std::string_view id) const {
        const AchievementEntry* found = model.find(id);
        EXPECT_NE(found, nullptr) << id;
        // A static object gives a missing id something valid to refer to, so a failed lookup is
        // recorded and the test goes on without a dangling reference.
        static const AchievementEntry none;
        return found ? *found : none;
    }
};

Value parse(std::string_view text) {
    ReadResult read = readTableLiteral(text);
    EXPECT_TRUE(read) << read.error;
    // On a syntax error there is no text to read from; an empty value is returned after the
    // failure is noted.
    return read ? read.text->value : Value();
}

TEST_F(AchievementsTest, EventSequencesReportWhatChanged) {
    // Each case runs on a new model, and the whole call list is compared, so a surplus report
    // fails as surely as a missing one.
    struct Case {
        const char* what;
        std::function<void(AchievementsModel&)> events;
        Calls calls;
    };
    const std::vector<Case> cases = {
        {"a placed room sets the statistic", [](AchievementsModel& m) { m.addRoom(); }, {"setStatInt rooms 1"}},
        {"two rooms, one report each",
         [](AchievementsModel& m) {
             m.addRoom();
             m.addRoom();
         },
         {"setStatInt rooms 1", "setStatInt rooms 2"}},
        {"winning the last boss completes two achievements in one report",
         [](AchievementsModel& m) { m.completeLevel("5_5"); },
         {"setAchievementComplete boss5", "setAchievementComplete complete1"}},
        {"a level that completes nothing reports nothing", [](AchievementsModel& m) { m.completeLevel("2_2"); }, {}},
        {"winning the tutorial twice reports it once",
         [](AchievementsModel& m) {
             m.completeLevel("1_0");
             m.completeLevel("1_0");
         },
         {"setAchievementComplete tutorial1"}},
        {"the per-level count reports only at its threshold",
         [](AchievementsModel& m) {
             // One below the threshold sends nothing, 500 sends the statistic and the completion
             // together, and 501 finds the entry already complete.
             m.addBulletLevel(499);
             m.addBulletLevel(500);
             m.addBulletLevel(501);
         },
         {"setStatInt bullets_per_level 500", "setAchievementComplete bullets1"}},
        {"a height completes at ten rooms",
         [](AchievementsModel& m) {
             // A room is 60 high: 540 is nine rooms and stays silent, 600 is ten and completes,
             // and 660 adds no second report.
             m.newHeight(540);
             m.newHeight(600);
             m.newHeight(660);
         },
         {"setAchievementComplete height1"}},
        {"money always asks for a report and completes at 2000",
         [](AchievementsModel& m) {
             m.newMoney(100);
             m.newMoney(2500);
         },
         {"setAchievementComplete cost1"}},
        {"a lifetime of projectiles",
         [](AchievementsModel& m) { m.addBulletLifetime(100000); },
         {"setStatInt bullets_fired 100000", "setAchievementComplete bullets2"}},
        {"numbers that are not finite count nothing",
         [](AchievementsModel& m) {
             // A NaN or infinity must not reach the stored progress: an infinite sum would
             // otherwise pass the threshold of 2000 at once.
             m.newHeight(std::numeric_limits<double>::quiet_NaN());
             m.newMoney(std::numeric_limits<double>::infinity());
             m.addBulletLifetime(std::numeric_limits<double>::quiet_NaN());
         },
         {}},
    };
    for (const Case& c : cases) {
        AchievementsModel fresh;
        // The fake platform is shared by the cases, so calls left from the one before must go
        // first.
        platform->calls.clear();
        c.events(fresh);
        EXPECT_EQ(platform->calls, c.calls) << c.what;
    }
}

TEST_F(AchievementsTest, CountingGoesOnAfterCompletionButIsNotReportedAgain) {
    for (int i = 0; i < 2000; ++i) {
        model.addRoom();
    }
    EXPECT_EQ(platform->calls.back(), "setAchievementComplete rooms1");
    // The statistic is sent before the completion, so the last two calls belong to the 2000th
    // room.
    EXPECT_EQ(platform->calls[platform->calls.size() - 2], "setStatInt rooms 2000");
    platform->calls.clear();
    model.addRoom();
    EXPECT_TRUE(platform->calls.empty());
    EXPECT_EQ(entry("rooms1").progress, 2001);
    EXPECT_TRUE(entry("rooms1").complete);
}

TEST_F(AchievementsTest, OfflineProgressWaitsForAConnectedReport) {
    platform->connected = false;
    for (int i = 0; i < 2000; ++i) {
        model.addRoom();
    }
    EXPECT_TRUE(platform->calls.empty());
    EXPECT_EQ(entry("rooms1").progress, 2000);
    EXPECT_TRUE(entry("rooms1").dirty);
    // Reaching the threshold offline does not mark the entry complete; that waits until the
    // completion has been reported.
    EXPECT_FALSE(entry("rooms1").complete);

    // A later connected run: the first counting call that reports sends every dirty entry.
    platform->connected = true;
    model.killedEnemy();
    EXPECT_EQ(platform->calls,
              (Calls{"setStatInt enemies 1", "setStatInt rooms 2000", "setAchievementComplete rooms1"}));
}

TEST_F(AchievementsTest, HeightKeepsTheGreatest) {
    platform->connected = false;
    model.newHeight(480);
    model.newHeight(120);
    EXPECT_EQ(entry("height1").progress, 480);
    // One call feeds both height entries, and the lower second value leaves both at 480.
    EXPECT_EQ(entry("height2").progress, 480);
}

TEST_F(AchievementsTest, LoadingKeepsStoredValuesAndRepairsBadFields) {
    // The fields mix good values with ones of the wrong type or range. The entry under the number
    // 5 and the plain number under junk are not usable entries and are skipped.
    model.loadFrom(parse(R"(return { achievements={
        rooms1={ t="rooms", amount=10, progress=9, steamStatName="other", dirty=true, reporting=true },
        enemies1={ t="sideways", amount=-4, progress="many", dirty=1, complete=true },
        boss1={ t="level", amount=1, progress=1, st="1_5", complete=true },
        custom1={ t="rooms", amount=3, progress=2, steamStatName="custom" },
        [5]={ t="rooms" },
        junk=7 } })"));

    const AchievementEntry& rooms = entry("rooms1");
    EXPECT_EQ(rooms.amount, 10) << "a stored threshold is kept";
    EXPECT_EQ(rooms.steamStatName, "rooms") << "the statistic name comes from the built-in table";
    EXPECT_TRUE(rooms.dirty);
    EXPECT_FALSE(rooms.reporting) << "a report that was under way is over";

    const AchievementEntry& enemies = entry("enemies1");
    EXPECT_EQ(enemies.t, "enemies") << "an unknown kind keeps the built-in kind";
    EXPECT_EQ(enemies.amount, 500) << "a threshold out of range keeps the built-in one";
    // Text in place of a number leaves the progress unset, which is distinct from zero.
    EXPECT_FALSE(enemies.progress.has_value());
    EXPECT_FALSE(enemies.dirty) << "a mark of the wrong kind keeps its default";
    EXPECT_TRUE(enemies.complete) << "one bad field never loses the others";

    EXPECT_TRUE(entry("boss1").complete);
    EXPECT_EQ(model.find("junk"), nullptr);
    EXPECT_EQ(model.entries().size(), 15u) << "the built-in fourteen and custom1";

    // Stored ids the table lacks are counted by their kind.
    model.addRoom();
    // One room takes custom1 from 2 to 3 and rooms1 from 9 to 10, which meets both stored
    // thresholds. custom1 has no built-in entry, so it reports under its stored statistic name.
    EXPECT_EQ(platform->calls, (Calls{"setStatInt custom 3", "setAchievementComplete custom1", "setStatInt rooms 10",
                                      "setAchievementComplete rooms1"}));
}

TEST_F(AchievementsTest, SavedEntriesLoadBackUnchanged) {
    // Staying offline keeps the changes dirty, so the saved table contains marks that must survive
    // the round trip.
    platform->connected = false;
    model.addRoom();
    model.completeLevel("2_5");
    model.newMoney(1234.5);
    const RecordPtr saved = model.saveTo(Record::make());

    AchievementsModel restored;
    restored.loadFrom(Value(saved));
    // The two records are separate objects, so this compares their contents: saving the restored
    // model must give the same table again.
    EXPECT_EQ(Value(restored.saveTo(Record::make())), Value(saved));
    EXPECT_EQ(restored.find("boss2")->amount, 1);
    EXPECT_TRUE(restored.find("cost1")->dirty);
}

} // namespace
} // namespace zm
