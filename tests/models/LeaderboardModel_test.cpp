/*
 * Drives a LeaderboardModel against a platform that records calls and holds results, so a test
 * chooses when each report is answered and how. Scores enter through addScore(), the call log
 * shows what was sent, and the delivered result settles the record's dirty and reporting marks.
 * Later tests save and load the records. The model reaches the platform through the current
 * Runtime, which the fixture must therefore fill before a score is added.
 */
#include "models/LeaderboardModel.hpp"

#include "FakePlatform.hpp"
#include "core/Runtime.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace zm {
namespace {

using Calls = std::vector<std::string>;

struct LeaderboardTest : ::testing::Test {
    Runtime runtime;
    RuntimeScope scope{runtime};
    std::shared_ptr<testing::FakePlatform> platform = std::make_shared<testing::FakePlatform>();
    LeaderboardModel model;

    LeaderboardTest() { runtime.platform = platform; }
};

TEST_F(LeaderboardTest, ALowerScoreKeepsTheBestButStillSendsOtherMarkedBoards) {
    platform->connected = false;
    model.addScore("1_3", 700);
    model.addScore("2_1", 300);
    EXPECT_TRUE(platform->calls.empty()) << "nothing is sent offline";

    platform->connected = true;
    // 500 does not beat 700, so the stored value stays, but the call still sends what was marked
    // offline: 700 for this board and 300 for the other.
    model.addScore("1_3", 500);
    EXPECT_EQ(model.find("1_3")->value, 700);
    EXPECT_EQ(platform->takeCalls(), (Calls{"reportScore 1_3 700", "reportScore 2_1 300"}));
    platform->runCallbacks();
    model.addScore("1_3", 500);
    EXPECT_TRUE(platform->calls.empty()) << "nothing is marked any more";
}

TEST_F(LeaderboardTest, AFailedReportIsSentAgainWithTheNextScore) {
    model.addScore("1_3", 700);
    platform->answerNextReport(false);
    EXPECT_TRUE(model.find("1_3")->dirty);
    model.addScore("4_4", 10);
    EXPECT_EQ(platform->takeCalls(), (Calls{"reportScore 1_3 700", "reportScore 1_3 700", "reportScore 4_4 10"}));
}

TEST_F(LeaderboardTest, TheResultOfAnOlderReportAffectsOnlyTheRecordItWasSentFor) {
    model.addScore("1_3", 700);
    model.addScore("1_3", 900); // a better score arrives while 700 is under way: sent at once
    EXPECT_EQ(platform->takeCalls(), (Calls{"reportScore 1_3 700", "reportScore 1_3 900"}));
    // Results come oldest first, so this one belongs to 700. The record already holds 900, and
    // marking it dirty here would send 900 twice.
    platform->answerNextReport(false); // 700 failed
    const ScoreRecord* record = model.find("1_3");
    EXPECT_EQ(record->value, 900);
    EXPECT_FALSE(record->dirty);
    EXPECT_TRUE(record->reporting);
    platform->answerNextReport(true);
    EXPECT_FALSE(record->reporting);
    model.reportScores();
    EXPECT_TRUE(platform->calls.empty());
}

TEST_F(LeaderboardTest, AScoreUnderWayWhenSavedIsSentAgainAfterLoading) {
    model.addScore("1_3", 700);
    model.addScore("2_2", 50);
    platform->answerNextReport(true); // 1_3 arrived; 2_2 still under way when the game saves
    const RecordPtr saved = model.saveTo(Record::make());
    EXPECT_FALSE(Value(saved)["scores"]["1_3"]["reporting"].truthy());
    EXPECT_TRUE(Value(saved)["scores"]["2_2"]["reporting"].truthy());

    LeaderboardModel restored;
    restored.loadFrom(Value(saved));
    platform->calls.clear();
    // A result still owed to the first model cannot reach this one, so a record saved as reporting
    // counts as unsent.
    restored.reportScores();
    EXPECT_EQ(platform->calls, (Calls{"reportScore 2_2 50"}));
}

TEST_F(LeaderboardTest, ScoresThatAreNoWholeNumbersAreNeverKept) {
    platform->connected = false;
    // 1e300 is whole and finite but far beyond the long long a report carries, which ends near
    // 9.2e18.
    for (const double bad :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 2.5, 1e300}) {
        model.addScore("1_3", bad);
    }
    EXPECT_EQ(model.size(), 0u);
}

TEST_F(LeaderboardTest, LoadingSkipsRecordsWithoutAUsableValue) {
    auto scores = Record::make();
    const auto board = [&](const char* name, Value value, Value dirty) {
        auto record = Record::make();
        record->set("value", value);
        record->set("dirty", dirty);
        scores->set(name, record);
    };
    board("1_1", 100, false);
    board("1_2", "lots", false);
    board("1_3", 0.5, false);
    board("1_4", 40, "yes"); // a bad mark takes the default: to be sent
    // Not a record at all, so it is dropped too: of the five entries, 1_1 and 1_4 remain.
    scores->set("1_5", 12);
    auto data = Record::make();
    data->set("scores", scores);
    model.loadFrom(Value(data));
    EXPECT_EQ(model.size(), 2u);
    EXPECT_FALSE(model.find("1_1")->dirty);
    EXPECT_TRUE(model.find("1_4")->dirty);
}

} // namespace
} // namespace zm
