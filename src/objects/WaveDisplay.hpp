#pragma once

#include "core/Group.hpp"
#include "data/LevelRecord.hpp"

#include <memory>
#include <vector>

namespace zm {

class PlayState;

/// The level's wave schedule and wave bar. This holds the schedule's state that the rest of the level reads
/// (started, running, setOver) and shows the bar's background; spawning and the bar's blocks build on it.
class WaveDisplay : public Group {
public:
    /// waveData: the record's waves, kept by reference; enemies: the play screen's group that spawns go to;
    /// parent: the play screen. All three must outlive the display.
    WaveDisplay(std::vector<WaveRecord>& waveData, std::shared_ptr<Group> enemies, PlayState* parent);

    std::vector<WaveRecord>& waveData;
    std::shared_ptr<Group> enemies;
    PlayState* parent;
    /// False until the waves start, then true for good.
    bool started = false;
    /// True from the start until the last wave has run out.
    bool running = false;
    /// Seconds since the start, negated.
    double time = 0.0;
    double totalTime = 0.0;

    /// Once, after the money controller exists: takes the bar's background from it.
    void setup();
    /// Starts the schedule; the first attempt to place a room calls it.
    void startWaves();
    /// True once the schedule has started and run out.
    bool setOver() const { return started && !running; }
};

} // namespace zm
