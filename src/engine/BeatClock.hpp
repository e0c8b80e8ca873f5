#pragma once

#include "engine/PdMessage.hpp"

#include <string_view>

namespace zm {

/// The patch's beat, kept in game time: one beat every 60 / tempo seconds while the tempo is positive and
/// the beat is not held. It follows the same transport messages as the patch, so it can stand in for the
/// patch when pd is absent or has died, and replace the patch's timing when the game runs on a fixed step.
class BeatClock {
public:
    static constexpr std::string_view tempoSelector = "bpm";        ///< tempo in beats per minute; 0 ends the beat
    static constexpr std::string_view startSelector = "levelStart"; ///< a level begins: releases a hold
    static constexpr std::string_view holdSelector = "levelPause";  ///< holds the beat, keeps the tempo
    static constexpr std::string_view resumeSelector = "unPause";   ///< releases a hold
    static constexpr std::string_view stopSelector = "levelStop";   ///< ends the beat
    static constexpr std::string_view loseSelector = "levelLose";   ///< ends the beat

    /// The fastest tempo the game plays (beats per minute): over twice the fastest level, and slow enough
    /// that a tempo sent by mistake cannot flood the game with beats.
    static constexpr double maxTempo = 600.0;

    /// `beatsPerMinute` brought into the playable range: 0 for a negative or non-finite value, at most maxTempo.
    static double playableTempo(double beatsPerMinute);

    /// Applies one list message sent to the patch; lists that are not transport messages change nothing.
    void follow(const PdList& list);

    /// Beats per minute, brought into the playable range; 0, a negative or a non-finite value ends the beat.
    void setTempo(double beatsPerMinute);
    void hold();
    void resume();
    /// Ends the beat: tempo 0, no hold.
    void end();

    /// Advances by `seconds` of game time (negative or non-finite counts as 0) and returns the beats that
    /// fell in it. When the clock starts running, its first beat falls at once, as the patch's does.
    int advance(double seconds);

    double tempo() const { return tempo_; }
    bool running() const { return running_; }

private:
    void updateRunning();

    double tempo_ = 0.0;
    bool held_ = false;
    bool running_ = false;
    double phase_ = 0.0; ///< beats due, in beats; a beat falls each time it reaches 1
};

} // namespace zm
