// The game program itself, played from event scripts in a real window: the loop from screen to screen, what it
// tells the audio patch on the way and what it leaves in the save file.

#include "support/GameProcess.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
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

// Title, world selection, level selection, the first level under its story card, won; the win screen's next
// button; the second level, won too. Each screen shows itself by what it tells the audio patch.
TEST_F(GameLoop, FromTheTitleThroughTwoWonLevels) {
    ASSERT_EQ(game.run(script("whole_loop.events"), {"--quick-win", "--frames", "630"}), 0) << game.console();
    const std::vector<Expected> expected = {
        {"titlescreen", {"1"}},                         // Play on the title
        {"worldSelect", {"0"}},                         // Play on the first world
        {"levelStart", {"1"}},   {"bpm", {"175"}},      // Play on level 1_0
        {"roomAdded", {"1"}},    {"levelWon", {"1"}},   // the first room wins it
        {"scoreCounter", {"1"}}, {"sounds", {"click"}}, // the score rows, then next
        {"levelStart", {"1"}},   {"bpm", {"200"}},      // level 1_1
        {"roomAdded", {"1"}},    {"levelWon", {"1"}},
    };
    const std::vector<long> frames = framesInOrder(game.messages(), expected);
    EXPECT_EQ(frames, (std::vector<long>{31, 121, 201, 201, 248, 248, frames[6], 411, 411, 411, 448, 448}))
        << game.console();

    const persistence::LoadResult save = game.save();
    ASSERT_TRUE(save) << save.reason;
    const Value& best = (*save.value)["highscores"]["shadow"];
    EXPECT_GT(best["1_0"].asNumber(), 0);
    EXPECT_GT(best["1_1"].asNumber(), 0);
    EXPECT_TRUE((*save.value)["unlocks"]["shadow"]["level_data_1_2"].asBool());
}

// Escape on the title ends the game, and the exit save writes what nothing else saves: the window setting just
// changed on the settings page.
TEST_F(GameLoop, EscapeOnTheTitleQuitsAfterSaving) {
    ASSERT_FALSE(std::filesystem::exists(game.saveFile()));
    ASSERT_EQ(game.run(script("settings_then_quit.events"), {"--frames", "400"}), 0) << game.console();
    const std::vector<LoggedMessage> log = game.messages();
    ASSERT_FALSE(log.empty());
    EXPECT_LE(log.back().frame, 170) << "the game ran on after escape: " << log.back().selector;

    const persistence::LoadResult save = game.save();
    ASSERT_TRUE(save) << save.reason;
    EXPECT_EQ((*save.value)["resolution"].asNumber(-1), 1); // 1024x768
    EXPECT_EQ((*save.value)["fullscreen"].asNumber(-1), 1); // windowed
}

} // namespace
} // namespace zm
