/*
 * Checks that the runner keeps the beat when no Pd process plays the patch. Each test builds a
 * runner from a config, sends lists to the receiver fromOF, steps it with update and reads the
 * beats with getBangs, so time passes as fast as the loop runs. One helper adds up the beats over
 * a number of frames and the other keeps the largest count of a single frame.
 */
#include "engine/PdRunner.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace zm {

namespace {

int beatsOverGameTime(PdRunner& runner, int frames) {
    int beats = 0;
    for (int frame = 0; frame < frames; ++frame) {
        runner.update(1.0 / 60.0);
        beats += runner.getBangs();
        // Clearing right after reading makes each beat count towards one frame.
        runner.clearBangs();
    }
    return beats;
}

/// The most beats any one update reported over `frames` updates of 1/60 s.
int mostBeatsInAFrame(PdRunner& runner, int frames) {
    int most = 0;
    for (int frame = 0; frame < frames; ++frame) {
        runner.update(1.0 / 60.0);
        most = std::max(most, runner.getBangs());
        runner.clearBangs();
    }
    return most;
}

} // namespace

TEST(PdRunner, WithoutPdOneLineSaysSoAndTheClockKeepsTheBeat) {
    struct Case {
        const char* program;
        std::string patch;
        const char* said;
    };
    // The first case names a patch in the bundle, so the program is what fails; in the second it
    // is the patch.
    const Case cases[] = {
        {"/nonexistent/pd", std::string(ZM_BUNDLE_DIR) + "/zellMorvo_/audio/zellmorvo.pd",
         "cannot start /nonexistent/pd"},
        {"pd", "/nonexistent/game.pd", "no patch at /nonexistent/game.pd"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> console;
        PdRunnerConfig config;
        config.program = c.program;
        config.patchPath = c.patch;
        config.sound = false;
        config.console = [&](const std::string& line) { console.push_back(line); };
        PdRunner runner(std::move(config));
        EXPECT_TRUE(runner.onFallbackClock());
        EXPECT_EQ(runner.childPid(), 0);
        runner.send("fromOF", {"bpm", 175});
        // 120 frames are 2 s, and at 175 a minute beats lie 0.343 s apart. A beat at the start and
        // five more up to 1.71 s make 6; the next would fall at 2.06 s.
        EXPECT_EQ(beatsOverGameTime(runner, 120), 6);
        ASSERT_EQ(console.size(), 1u);
        EXPECT_NE(console[0].find(c.said), std::string::npos) << console[0];
        EXPECT_NE(console[0].find("a silent clock keeps the beat"), std::string::npos) << console[0];
    }
}

TEST(PdRunner, NoAudioIsQuietAboutIt) {
    std::vector<std::string> console;
    PdRunnerConfig config;
    config.startPatch = false;
    config.console = [&](const std::string& line) { console.push_back(line); };
    PdRunner runner(std::move(config));
    runner.send("fromOF", {"bpm", 250});
    EXPECT_EQ(beatsOverGameTime(runner, 120), 9);
    runner.send("fromOF", {"levelPause", 1});
    // The pause has to silence the clock without a new tempo being sent.
    EXPECT_EQ(beatsOverGameTime(runner, 120), 0);
    EXPECT_TRUE(console.empty());
}

// A runaway tempo, sent by mistake or read from a bad level, beats no faster than the game plays.
TEST(PdRunner, ARunawayTempoGivesAtMostOneBeatAFrame) {
    for (const double bpm : {1.0e9, 1.0e300, 601.0}) {
        PdRunnerConfig config;
        config.startPatch = false;
        PdRunner runner(std::move(config));
        runner.send("fromOF", {"bpm", bpm});
        EXPECT_EQ(runner.clock().tempo(), BeatClock::maxTempo) << bpm;
        // A most of 1 rather than 0 also shows that the clamped clock still beats.
        EXPECT_EQ(mostBeatsInAFrame(runner, 120), 1) << bpm;
    }
}

TEST(PdRunner, AStallReportsAFewBeatsNotAMillion) {
    PdRunnerConfig config;
    config.startPatch = false;
    PdRunner runner(std::move(config));
    runner.send("fromOF", {"bpm", 175});
    // At 175 a minute, a single update of a million seconds spans about 2.9 million beats.
    runner.update(1.0e6);
    EXPECT_EQ(runner.getBangs(), PdRunner::maxBeatsPerUpdate);
}

} // namespace zm
