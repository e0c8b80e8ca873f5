#pragma once

#include "core/Group.hpp"
#include "data/LevelRecord.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zm {

class Camera;
class EnemyRegistry;
class EnemyWorld;
class Object;
class Tween;

/// The level's wave schedule and its wave bar. Waves run one after another from the first attempt to place a
/// room; each spreads its enemies evenly over its time in a shuffled order, and a wave's overshoot is taken
/// from the next one, so the schedule ends when the sum of the wave times has passed. The bar shows one block
/// per wave and a bellhop that walks along it with the time and, in the last wave, with the enemies defeated.
/// A copy of a schedule's progress: its waves, the spawn clock and the current wave.
struct WaveProgress {
    std::vector<WaveRecord> waves;
    double nextSync = 0.0;
    int currentWave = 0;
};

class WaveDisplay : public Group {
public:
    /// waveData: the level record's waves, which outlive the schedule. enemies: the play screen's enemy group,
    /// world: the play screen; both outlive it. registry: where class names are looked up.
    WaveDisplay(const std::vector<WaveRecord>& waveData, Group& enemies, EnemyWorld& world,
                const EnemyRegistry& registry);
    WaveDisplay(const std::vector<WaveRecord>& waveData, Group& enemies, EnemyWorld& world);

    const std::vector<WaveRecord>& waveData;
    /// Per wave, the class names still to spawn, in spawn order.
    std::vector<std::vector<std::string>> spawnlist;
    double totalTime = 0.0;
    /// Number of the current wave from 1; 0 before the start.
    int currentWave = 0;
    bool started = false;
    bool running = false;
    /// Minus the seconds since the start.
    double time = 0.0;
    /// Seconds left in the current wave.
    double nextWave = 0.0;
    double syncRate = 0.0;
    double nextSync = 0.0;
    double waveDisplayWidth = 0.0;
    std::shared_ptr<Camera> blockCam;
    std::shared_ptr<Group> blocks;
    std::shared_ptr<Object> bellhop;
    std::optional<int> lastWaveEnemyCount;
    double lastWaveXpos = 0.0;

    /// Builds every spawn list (running each class's preload once per copy) and, when waveBg is given, the bar
    /// over its box with the bellhop added to bellhopHost. Called once, before the start.
    void setup(std::shared_ptr<Object> waveBg = nullptr, Group* bellhopHost = nullptr);
    /// Starts the schedule; later calls do nothing.
    void startWaves();
    /// True once the schedule has started and its last wave has run out.
    bool setOver() const { return started && !running; }
    /// Every frame, as a member of the play screen.
    void update() override;

    /// Living enemies plus names still to spawn in the current wave.
    int enemiesToDefeat() const;

    /// Copies the waves, nextSync and currentWave into data.
    void saveTo(WaveProgress& data) const;
    /// Takes nextSync and currentWave back from data. The waves are the level's: progress saved from other
    /// waves is refused with a console line, and false.
    bool loadFrom(const WaveProgress& data);

private:
    void setupWave(double carried);
    void spawnDue(double elapsed);
    void moveBellhop();

    Group* enemies_;
    EnemyWorld* world_;
    const EnemyRegistry* registry_;
    double x0_ = 0.0;
    double y0_ = 0.0;
    std::shared_ptr<Tween> bellhopTween_;
};

} // namespace zm
