// The game program itself, played from event scripts in a real window: the loop from screen to screen, what it
// tells the audio patch on the way and what it leaves in the save file.

#include "support/GameProcess.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zm {
namespace {

using test::GameProcess;
using test::LoggedMessage;

std::string script(const std::string& name) {
    return std::string(ZM_SOURCE_DIR) + "/tests/scripts/" + name;
}

/// One expected message: its selector and its arguments.
struct Expected {
    std::string selector;
    std::vector<std::string> args;
};

/// The frames at which the expected messages were sent, each found after the one before it; 0 for any that
/// never came in that order.
std::vector<long> framesInOrder(const std::vector<LoggedMessage>& log, const std::vector<Expected>& expected) {
    std::vector<long> frames;
    auto from = log.begin();
    for (const Expected& e : expected) {
        from = std::find_if(from, log.end(),
                            [&](const LoggedMessage& m) { return m.selector == e.selector && m.args == e.args; });
        frames.push_back(from == log.end() ? 0 : from->frame);
        if (from != log.end()) {
            ++from;
        }
    }
    return frames;
}

class GameLoop : public testing::Test {
protected:
    void SetUp() override {
        if (!GameProcess::haveDisplay()) {
            GTEST_SKIP() << "the game needs an X server (scripts/test.sh runs the tests under xvfb-run)";
        }
    }
    GameProcess game;
};

TEST_F(GameLoop, AWonLevelsNextButtonOpensTheNextLevelWhoseWinIsSavedToo) {
    ASSERT_EQ(game.run(script("two_won_levels.events"), {"--level", "1_0", "--quick-win", "--frames", "420"}), 0)
        << game.console();
    const std::vector<Expected> expected = {
        {"levelStart", {"1"}}, {"bpm", {"175"}},                                                    // level 1_0
        {"roomAdded", {"1"}},  {"levelWon", {"1"}}, {"scoreCounter", {"1"}}, {"sounds", {"click"}}, // next
        {"levelStart", {"1"}}, {"bpm", {"200"}},                                                    // level 1_1
        {"roomAdded", {"1"}},  {"levelWon", {"1"}},
    };
    const std::vector<long> frames = framesInOrder(game.messages(), expected);
    EXPECT_EQ(frames, (std::vector<long>{2, 2, 38, 38, frames[4], 201, 201, 201, 238, 238})) << game.console();

    const persistence::LoadResult save = game.save();
    ASSERT_TRUE(save) << save.reason;
    const Value& best = (*save.value)["highscores"]["shadow"];
    EXPECT_GT(best["1_0"].asNumber(), 0);
    EXPECT_GT(best["1_1"].asNumber(), 0);
    EXPECT_TRUE((*save.value)["unlocks"]["shadow"]["level_data_1_2"].asBool());
}

} // namespace
} // namespace zm
