/*
 * Adds up the wave times and marks the schedule as started; setup() clears started but not
 * running, so it belongs before startWaves().
 */
#include "objects/WaveDisplay.hpp"

#include "objects/MoneyController.hpp"
#include "states/PlayState.hpp"

namespace zm {

WaveDisplay::WaveDisplay(std::vector<WaveRecord>& waveData, std::shared_ptr<Group> enemies, PlayState* parent)
    : waveData(waveData), enemies(std::move(enemies)), parent(parent) {}

void WaveDisplay::setup() {
    if (parent->moneyController && parent->moneyController->waveBg) {
        add(parent->moneyController->waveBg);
    }
    // Starting again from zero keeps a repeated setup() from doubling the sum.
    totalTime = 0.0;
    for (const WaveRecord& wave : waveData) {
        totalTime += wave.time;
    }
    started = false;
}

void WaveDisplay::startWaves() {
    running = true;
    started = true;
    time = 0.0;
}

} // namespace zm
