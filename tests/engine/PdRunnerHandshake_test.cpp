// The runner's side of the handshake, against a stand-in for pd (a shell script) so that no pd is needed.
// The tests wait on wall time because the stand-in is a real process.
#include "engine/PdRunner.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

namespace zm {

namespace {

using Clock = std::chrono::steady_clock;

struct Handshake {
    explicit Handshake(const char* mode) {
        ::setenv("FAKE_PD_MODE", mode, 1);
        PdRunnerConfig config;
        config.program = std::string(ZM_SOURCE_DIR) + "/tests/engine/data/fake_pd.sh";
        config.patchPath = std::string(ZM_BUNDLE_DIR) + "/zellMorvo_/audio/zellmorvo.pd";
        config.sound = false;
        config.handshakeSeconds = 0.5;
        config.silenceSeconds = 0.3;
        config.console = [this](const std::string& line) { console.push_back(line); };
        runner = std::make_unique<PdRunner>(std::move(config));
    }
    /// Updates about every 5 ms for `seconds` of wall time or until `done`, adding up the beats.
    void pump(
        double seconds, const std::function<bool()>& done = [] { return false; }) {
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (Clock::now() < end && !done()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            runner->update(0.005);
            beats += runner->getBangs();
            mostInAnUpdate = std::max(mostInAnUpdate, runner->getBangs());
            runner->clearBangs();
        }
    }

    int beats = 0;
    int mostInAnUpdate = 0;
    std::vector<std::string> console;
    std::unique_ptr<PdRunner> runner;
};

} // namespace

TEST(PdRunnerHandshake, TheTokenedHelloConnectsAndItsBeatsCount) {
    Handshake h("answer");
    h.pump(5.0, [&] { return h.runner->patchConnected(); });
    ASSERT_TRUE(h.runner->patchConnected()) << testing::PrintToString(h.console);
    h.pump(5.0, [&] { return h.beats >= 2; });
    h.pump(0.2);
    EXPECT_EQ(h.beats, 2);
    EXPECT_TRUE(h.console.empty());
}

TEST(PdRunnerHandshake, AWrongTokenIsIgnoredUntilTheClockTakesOver) {
    Handshake h("wrong-token");
    h.pump(5.0, [&] { return h.runner->onFallbackClock(); });
    EXPECT_FALSE(h.runner->patchConnected());
    ASSERT_TRUE(h.runner->onFallbackClock());
    ASSERT_EQ(h.console.size(), 1u);
    EXPECT_NE(h.console[0].find("pd did not answer"), std::string::npos) << h.console[0];
    EXPECT_EQ(h.runner->childPid(), 0) << "the silent child is ended";
}

TEST(PdRunnerHandshake, BeatsFromAnyOtherSocketAreDropped) {
    Handshake h("stranger");
    h.pump(5.0, [&] { return h.runner->patchConnected(); });
    ASSERT_TRUE(h.runner->patchConnected());
    h.pump(0.5);
    EXPECT_EQ(h.beats, 0);
}

// On a loaded machine the whole storm may wait in the socket until one update reads it, so how many updates
// it spreads over is not fixed; that an update reports the most and never more is.
TEST(PdRunnerHandshake, ABeatStormIsReportedAFewBeatsAnUpdate) {
    Handshake h("storm");
    h.pump(5.0, [&] { return h.runner->patchConnected(); });
    ASSERT_TRUE(h.runner->patchConnected());
    h.pump(5.0, [&] { return h.beats >= PdRunner::maxBeatsPerUpdate; });
    ASSERT_GE(h.beats, PdRunner::maxBeatsPerUpdate) << "the storm never came";
    h.pump(0.2);
    EXPECT_EQ(h.mostInAnUpdate, PdRunner::maxBeatsPerUpdate);
}

TEST(PdRunnerHandshake, APatchThatStopsBeatingHandsOverToTheClock) {
    Handshake h("mute");
    h.pump(5.0, [&] { return h.runner->patchConnected(); });
    ASSERT_TRUE(h.runner->patchConnected());
    h.pump(1.0);
    EXPECT_TRUE(h.runner->patchConnected()) << "no beat is due before a tempo";
    h.runner->send("fromOF", {"bpm", 175});
    h.pump(5.0, [&] { return h.runner->onFallbackClock(); });
    ASSERT_TRUE(h.runner->onFallbackClock());
    ASSERT_EQ(h.console.size(), 1u);
    EXPECT_NE(h.console[0].find("pd stopped beating"), std::string::npos) << h.console[0];
    h.beats = 0;
    h.pump(5.0, [&] { return h.beats >= 1; }); // each update is 5 ms of game time, however long it takes
    EXPECT_GE(h.beats, 1) << "the clock beats in its place";
    EXPECT_EQ(h.console.size(), 1u);
}

} // namespace zm
