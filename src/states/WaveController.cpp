/*
 * Runs waves from two countdowns. beginWave adds a wave's counts to the shared pool and sets the
 * spawn tick, update takes from the pool through spawnOne, and showTime rewrites the label.
 * Enemies not made when a wave ends stay in the pool and compete with the next wave's.
 */
#include "states/WaveController.hpp"

#include "core/Runtime.hpp"
#include "core/quibGlobal.hpp"

#include <cstdio>
#include <numeric>

namespace zm {

namespace {

constexpr Tint kCountdownColour{40, 100, 240, 255};

int poolSize(const std::map<std::string, int>& pool) {
    return std::accumulate(pool.begin(), pool.end(), 0, [](int sum, const auto& entry) { return sum + entry.second; });
}

} // namespace

WaveController::WaveController(std::vector<WaveRecord> waves, Spawn spawn)
    : waves(std::move(waves)), display(std::make_shared<StringObject>(0, 0, "REST")), spawn_(std::move(spawn)) {
    display->setScrollFactor(std::make_shared<Vec2>(0.0, 0.0));
    showTime();
    // The parameter of the same name has been moved from, so the test must go through this.
    if (!this->waves.empty()) {
        beginWave();
    }
}

bool WaveController::over() const {
    // Used-up classes stay in the pool with a count of 0, so the counts are summed instead of
    // testing for an empty map.
    return wavesBegun >= waves.size() && untilNextWave <= 0.0 && poolSize(pool) == 0;
}

void WaveController::beginWave() {
    const WaveRecord& wave = waves[wavesBegun++];
    int count = 0;
    for (const EnemyEntry& entry : wave.enemies) {
        if (entry.count > 0) {
            pool[entry.t] += entry.count;
            count += entry.count;
        }
    }
    // A 10 s wave of 4 enemies ticks every 2.5 s, the first tick coming after 2.5 s. Leftovers in
    // the pool do not shorten the tick.
    tick = count > 0 ? wave.time / count : 1.0;
    untilSpawn = tick;
    untilNextWave = wave.time;
}

void WaveController::spawnOne() {
    if (pool.empty()) {
        return;
    }
    auto chosen = pool.begin();
    // The remainder keeps the index inside the map even if the product reaches its size. Drawing a
    // used-up class spends the tick without a spawn.
    std::advance(chosen, static_cast<long>(rt().random01() * static_cast<double>(pool.size())) %
                             static_cast<long>(pool.size()));
    if (chosen->second > 0) {
        --chosen->second;
        if (spawn_) {
            spawn_(chosen->first, Vec2(0.0, rt().quibG->camera->h / 2));
        }
    }
}

void WaveController::update() {
    Group::update();
    const double elapsed = rt().quibG->elapsed;
    untilNextWave -= elapsed;
    untilSpawn -= elapsed;
    // A long frame makes up its missed ticks: with 1 s left, a tick of 1 s and 2.5 s elapsed, two
    // spawns follow. The test on tick prevents an endless loop for a wave of no duration.
    while (untilSpawn <= 0.0 && tick > 0.0) {
        spawnOne();
        untilSpawn += tick;
    }
    if (untilNextWave <= 0.0 && wavesBegun < waves.size()) {
        beginWave();
    }
    showTime();
}

void WaveController::showTime() {
    const Camera& screen = *rt().quibG->camera;
    if (untilNextWave <= 0.0 || wavesBegun >= waves.size()) {
        display->setValue("REST");
        display->setColor(255, 255, 255);
    } else {
        char text[48];
        std::snprintf(text, sizeof text, "NEXT WAVE: %.2f", untilNextWave);
        display->setValue(text);
        display->setColor(kCountdownColour.r, kCountdownColour.g, kCountdownColour.b);
    }
    display->setPosition(screen.w - display->w - 10, 10);
}

void WaveController::draw() {
    Group::draw();
    display->draw();
}

} // namespace zm
