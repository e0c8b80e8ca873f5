/*
 * Turns elapsed game time into whole beats. Messages and setters change the tempo and the hold,
 * then call updateRunning to decide whether the clock runs. While it does, advance adds to a phase
 * counted in beats, returns its whole part and keeps the fraction for the next call.
 */
#include "engine/BeatClock.hpp"

#include <algorithm>
#include <cmath>

namespace zm {

namespace {
// A stall of the game (a debugger, a suspended laptop) must not overflow the count.
constexpr double maxBeatsPerAdvance = 1.0e6;
} // namespace

double BeatClock::playableTempo(double beatsPerMinute) {
    return std::isfinite(beatsPerMinute) && beatsPerMinute > 0.0 ? std::min(beatsPerMinute, maxTempo) : 0.0;
}

void BeatClock::follow(const PdList& list) {
    if (list.empty() || list.front().isFloat()) {
        return;
    }
    const std::string& selector = list.front().asSymbol();
    if (selector == tempoSelector) {
        setTempo(list.size() > 1 ? list[1].asFloat() : 0.0);
    } else if (selector == holdSelector) {
        hold();
    } else if (selector == resumeSelector || selector == startSelector) {
        resume();
    } else if (selector == stopSelector || selector == loseSelector) {
        end();
    }
}

void BeatClock::setTempo(double beatsPerMinute) {
    tempo_ = playableTempo(beatsPerMinute);
    updateRunning();
}

void BeatClock::hold() {
    held_ = true;
    updateRunning();
}

void BeatClock::resume() {
    held_ = false;
    updateRunning();
}

void BeatClock::end() {
    tempo_ = 0.0;
    held_ = false;
    updateRunning();
}

int BeatClock::advance(double seconds) {
    if (!running_) {
        return 0;
    }
    if (std::isfinite(seconds) && seconds > 0.0) {
        // At 120 beats per minute, 0.25 s adds half a beat.
        phase_ += seconds * tempo_ / 60.0;
    }
    const double beats = std::min(std::floor(phase_), maxBeatsPerAdvance);
    phase_ = std::max(0.0, phase_ - beats);
    // True only when the cap held beats back; they are dropped, not paid out later.
    if (phase_ >= 1.0) {
        phase_ = std::fmod(phase_, 1.0);
    }
    return static_cast<int>(beats);
}

void BeatClock::updateRunning() {
    const bool running = tempo_ > 0.0 && !held_;
    if (running && !running_) {
        // Only a start from rest lands here, so a tempo change while running keeps the phase.
        phase_ = 1.0;
    }
    running_ = running;
}

} // namespace zm
