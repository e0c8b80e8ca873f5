// Renders the game's patch to a sound file with pd's own objects (batch mode, no sound card) and checks
// the result with sox. The level's recording and its spectrogram are copied to <build>/audio_check/.
#include "support/LivePd.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace zm {

namespace {

namespace fs = std::filesystem;

/// The "name: value" lines of `sox FILE -n stat` for a stretch of the file.
std::map<std::string, double> soxStat(const fs::path& file, double from, double length) {
    std::map<std::string, double> stat;
    std::istringstream lines(test::run("sox '" + file.string() + "' -n trim " + std::to_string(from) + " " +
                                       std::to_string(length) + " stat"));
    for (std::string line; std::getline(lines, line);) {
        const auto colon = line.find(':');
        if (colon != std::string::npos) {
            std::string key = line.substr(0, colon);
            key.erase(std::unique(key.begin(), key.end(), [](char a, char b) { return a == ' ' && b == ' '; }),
                      key.end());
            stat[key] = std::atof(line.c_str() + colon + 1);
        }
    }
    return stat;
}

/// The strongest frequency (Hz) in a stretch of the file, from sox's power spectrum.
double strongestFrequency(const fs::path& file, double from, double length) {
    std::istringstream lines(test::run("sox '" + file.string() + "' -n remix 1,2 trim " + std::to_string(from) + " " +
                                       std::to_string(length) + " stat -freq"));
    double best = 0.0;
    double bestPower = -1.0;
    for (std::string line; std::getline(lines, line);) {
        double frequency = 0.0;
        double power = 0.0;
        if (std::sscanf(line.c_str(), "%lf %lf", &frequency, &power) == 2 && power > bestPower) {
            best = frequency;
            bestPower = power;
        }
    }
    return best;
}

/// A score in qlist text: two lone notes of the plain-room instrument, then a level at 175 beats a
/// minute (a tempo of 350 halved) with a small tower pulsing from its root, and a few effects on top.
std::string levelScore() {
    std::ostringstream score;
    double last = 0.0;
    const auto at = [&](double ms, const std::string& message) {
        score << static_cast<int>(std::lround(ms - last)) << " fromOF " << message << ";\n";
        last = std::lround(ms);
    };
    at(200, "monoMode 1 0.05");  // step 0: C4
    at(1100, "monoMode 1 0.75"); // step 7: E5
    at(2000, "bpm 0");
    at(2000, "levelStart 1");
    at(2000, "bpm 175");
    const char* pulses[] = {"0 0.3", "1 0.1 1 0.5", "2 0.7 3 0.2", "4 0.9 5 0.4 1 0.85"};
    const double beat = 60000.0 / 175.0;
    for (int k = 0; k < 22; ++k) {
        const double t = 2005 + k * beat;
        at(t, std::string("monoMode ") + pulses[k % 4]);
        if (k == 5) {
            at(t + 50, "aimShoot 1");
        } else if (k == 8) {
            at(t + 80, "explosion 0.4");
        } else if (k == 11) {
            at(t + 30, "roomAdded 1");
        } else if (k == 14) {
            at(t + 30, "bulletHit 1");
        }
    }
    return score.str();
}

/// A busy level at `bpm`: a tall tower whose every beat carries sixteen notes, with effects on top.
std::string busyScore(double bpm) {
    std::ostringstream score;
    score << "0 fromOF bpm 0;\n0 fromOF levelStart 1;\n0 fromOF bpm " << bpm << ";\n";
    const double beat = 60000.0 / bpm;
    double last = 0.0;
    for (int k = 0; k * beat < 9500; ++k) {
        const double t = 5 + k * beat;
        score << std::lround(t - last) << " fromOF monoMode";
        for (int i = 0; i < 16; ++i) {
            score << " " << (i + k) % 6 << " " << ((i * 37 + k * 11) % 100) / 100.0;
        }
        score << ";\n";
        last = std::lround(t);
        if (k % 3 == 0) {
            score << "10 fromOF explosion 0.3;\n5 fromOF bomber_bomb 1;\n5 fromOF cloud_boss_kill 1;\n";
            last += 20;
        }
    }
    return score.str();
}

} // namespace

TEST(LivePdPatch, ALevelRecordingIsAudibleBelowFullScaleAndInTune) {
    if (!test::installed("pd") || !test::installed("sox")) {
        GTEST_SKIP() << "pd or sox is not installed";
    }
    const test::ScratchDir scratch;
    ASSERT_FALSE(scratch.path().empty());
    const fs::path score = scratch.path() / "level_score.txt";
    const fs::path sound = scratch.path() / "level.wav";
    std::ofstream(score) << levelScore();

    const std::string console = test::renderPatch(10, score.string(), sound.string());
    EXPECT_EQ(test::patchErrors(console), std::vector<std::string>());
    ASSERT_TRUE(fs::exists(sound));
    const fs::path spectrogram = scratch.path() / "level_spectrogram.png";
    test::run("sox '" + sound.string() + "' -n spectrogram -x 1200 -y 400 -o '" + spectrogram.string() + "'");
    test::keepForViewing(sound, "level.wav");
    test::keepForViewing(spectrogram, "level_spectrogram.png");

    auto whole = soxStat(sound, 0, 10);
    EXPECT_NEAR(whole["Length (seconds)"], 10.0, 0.05);
    const double peak = std::max(whole["Maximum amplitude"], -whole["Minimum amplitude"]);
    EXPECT_LT(peak, 0.9) << "the output stage clips at -1 dBFS";
    EXPECT_GT(whole["RMS amplitude"], 0.01) << "silent";
    EXPECT_GT(soxStat(sound, 2, 8)["RMS amplitude"], 0.02) << "the pulsing tower is too quiet";

    const double low = strongestFrequency(sound, 0.2, 0.5);
    const double high = strongestFrequency(sound, 1.1, 0.5);
    EXPECT_NEAR(low, 261.6, 261.6 * 0.05) << "note 0.05 should sound C4";
    EXPECT_NEAR(high, 659.3, 659.3 * 0.05) << "note 0.75 should sound E5";
}

// The tempos the levels send (their bpm halved), each with a busy tower: loud enough, never clipping.
TEST(LivePdPatch, EveryLevelTempoStaysBelowFullScale) {
    if (!test::installed("pd") || !test::installed("sox")) {
        GTEST_SKIP() << "pd or sox is not installed";
    }
    const test::ScratchDir scratch;
    ASSERT_FALSE(scratch.path().empty());
    for (const double bpm : {175.0, 175.5, 187.5, 200.0, 225.5, 250.0}) {
        const std::string name = "busy_" + std::to_string(static_cast<int>(bpm * 10));
        const fs::path score = scratch.path() / (name + ".txt");
        const fs::path sound = scratch.path() / (name + ".wav");
        std::ofstream(score) << busyScore(bpm);
        EXPECT_EQ(test::patchErrors(test::renderPatch(10, score.string(), sound.string())), std::vector<std::string>());
        auto stat = soxStat(sound, 0, 10);
        EXPECT_LT(std::max(stat["Maximum amplitude"], -stat["Minimum amplitude"]), 0.9) << bpm;
        EXPECT_GT(stat["RMS amplitude"], 0.02) << bpm;
    }
}

} // namespace zm
