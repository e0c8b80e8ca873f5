#pragma once

#include "core/Group.hpp"
#include "data/LevelRecord.hpp"
#include "objects/StringObject.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zm {

/// An earlier wave runner, kept as a library piece: each new wave adds its entries' counts to one pool per
/// class name and ticks every wave time / total count seconds (1 s for an empty wave); each tick picks a
/// class of the pool at random and, when it has any left, makes one at (0, H/2). A line at the top right
/// shows "REST", then "NEXT WAVE: " and the seconds left. The play screen's own schedule is WaveDisplay.
class WaveController : public Group {
public:
    /// Makes one enemy of the class at a position in window pixels.
    using Spawn = std::function<void(const std::string& className, const Vec2& at)>;

    std::vector<WaveRecord> waves;
    /// Enemies left to make, by class name (classes stay once used up).
    std::map<std::string, int> pool;
    /// Seconds between two spawns in the current wave.
    double tick = 1.0;
    double untilSpawn = 0.0;
    /// Seconds left in the current wave.
    double untilNextWave = 0.0;
    /// Waves begun so far.
    std::size_t wavesBegun = 0;
    std::shared_ptr<StringObject> display;

    WaveController(std::vector<WaveRecord> waves, Spawn spawn);

    /// True once the last wave has run out and the pool is empty.
    bool over() const;
    /// One frame: the waves' clock at quibG's elapsed.
    void update() override;
    void draw() override;

private:
    void beginWave();
    void spawnOne();
    void showTime();

    Spawn spawn_;
};

} // namespace zm
