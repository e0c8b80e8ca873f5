/*
 * Feeds a beat clock with time steps and transport messages and counts the beats it returns. Each
 * advance gives the number of beats that fell due in that step, the first one at once when a tempo
 * starts.
 */
#include "engine/BeatClock.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zm {

namespace {

int beatsOver(BeatClock& clock, double seconds, double step = 1.0 / 60.0) {
    int beats = 0;
    // Adding a half rounds to the nearest frame count, as a quotient just below 120 would
    // otherwise be cut to 119.
    const int frames = static_cast<int>(seconds / step + 0.5);
    for (int i = 0; i < frames; ++i) {
        beats += clock.advance(step);
    }
    return beats;
}

} // namespace

// At 175 bpm a beat lasts about 0.343 seconds, so 2 seconds hold 5 full intervals and, with the
// beat at the start, 6 beats.
TEST(BeatClock, BeatsAtTheTempoStartingAtOnce) {
    struct Case {
        double bpm;
        double seconds;
        int beats;
    };
    // One beat when the tempo starts, then one every 60 / bpm seconds.
    const Case cases[] = {{175, 2, 6}, {175, 10, 30}, {250, 2, 9}, {120, 0.25, 1}, {60, 3.5, 4}};
    for (const Case& c : cases) {
        BeatClock clock;
        clock.setTempo(c.bpm);
        EXPECT_EQ(beatsOver(clock, c.seconds), c.beats) << c.bpm << " bpm over " << c.seconds << " s";
    }
}

TEST(BeatClock, SilentWithoutAPositiveTempo) {
    for (const double bpm : {0.0, -10.0, std::numeric_limits<double>::quiet_NaN()}) {
        BeatClock clock;
        clock.setTempo(bpm);
        EXPECT_FALSE(clock.running());
        EXPECT_EQ(beatsOver(clock, 5), 0);
    }
}

TEST(BeatClock, ATempoBeyondThePlayableRangeIsClamped) {
    BeatClock clock;
    for (const double bpm : {1.0e9, std::numeric_limits<double>::infinity(), BeatClock::maxTempo + 1.0}) {
        clock.setTempo(bpm);
        // An infinite tempo counts as none and gives 0, while a finite one that is too high
        // becomes the maximum.
        EXPECT_EQ(clock.tempo(), std::isinf(bpm) ? 0.0 : BeatClock::maxTempo) << bpm;
    }
    clock.setTempo(250);
    EXPECT_EQ(clock.tempo(), 250);
    EXPECT_EQ(BeatClock::playableTempo(-3), 0);
}

TEST(BeatClock, FollowsTheTransportMessages) {
    BeatClock clock;
    clock.follow({"levelStart", 1});
    clock.follow({"bpm", 175});
    EXPECT_EQ(clock.advance(0.0), 1);
    // A pause silences the clock but keeps the tempo, so resuming needs no new one. A level stop
    // clears it.
    clock.follow({"levelPause", 1});
    EXPECT_EQ(beatsOver(clock, 3), 0);
    clock.follow({"unPause", 1});
    EXPECT_EQ(clock.advance(0.0), 1) << "resuming beats at once, as the patch's start does";
    EXPECT_EQ(clock.tempo(), 175);
    clock.follow({"levelLose", 1});
    EXPECT_EQ(beatsOver(clock, 3), 0);
    clock.follow({"bpm", 200});
    clock.follow({"levelStop", 1});
    EXPECT_EQ(clock.tempo(), 0);
    // Unknown, empty and purely numeric messages must not start the clock.
    clock.follow({"aimShoot", 1});
    clock.follow({});
    clock.follow({1, 2});
    EXPECT_FALSE(clock.running());
}

TEST(BeatClock, ATempoChangeKeepsTheRunningBeat) {
    BeatClock clock;
    clock.setTempo(120);
    EXPECT_EQ(clock.advance(0.25), 1);
    clock.setTempo(240);
    EXPECT_EQ(clock.advance(0.0), 0) << "no extra beat on a change";
    // Half of the 0.5 second beat had passed. The other half lasts 0.125 seconds at 240 bpm, so
    // 0.15 is enough for the next beat.
    EXPECT_EQ(clock.advance(0.15), 1);
}

TEST(BeatClock, IgnoresBadStepsAndSurvivesAStall) {
    BeatClock clock;
    clock.setTempo(175);
    // A negative step counts as no time, so only the beat due at the start comes.
    EXPECT_EQ(clock.advance(-1.0), 1);
    EXPECT_EQ(clock.advance(std::numeric_limits<double>::quiet_NaN()), 0);
    // The count for one step stops at a million, which keeps a huge step from overflowing the
    // integer.
    EXPECT_EQ(clock.advance(1.0e300), 1000000);
    EXPECT_GE(clock.advance(1.0), 0);
}

} // namespace zm
