/*
 * Turns the wave records into shuffled lists of names and plays them against the frame clock,
 * while a bellhop marks progress along a bar. setup must come first because startWaves and the
 * later steps index the lists it builds. From then on update moves to the next wave or spawns what
 * is due, and moves the bellhop last so that it sees the new state. The bellhop follows time until
 * the last wave begins, then follows the number of enemies defeated.
 */
#include "states/WaveDisplay.hpp"

#include "core/Camera.hpp"
#include "core/Object.hpp"
#include "core/PdLink.hpp"
#include "core/PdVocabulary.hpp"
#include "core/Runtime.hpp"
#include "core/TileSprites.hpp"
#include "core/Tweener.hpp"
#include "core/quibGlobal.hpp"
#include "enemy_data/Enemy.hpp"
#include "enemy_data/EnemyRegistry.hpp"
#include "engine/quibSprite.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

namespace zm {

namespace {

constexpr Tint kWaveBlock{221.0, 122.0, 116.0, 255.0};
constexpr Tint kRestBlock{255.0, 255.0, 255.0, 100.0};

/// Fisher–Yates over the whole list, drawing from the game's generator.
void shuffle(std::vector<std::string>& list) {
    // For three names, i = 3 draws j from 0 to 2 and i = 2 draws from 0 to 1. An element may be
    // swapped with itself, which a uniform shuffle needs. Stopping at 2 also keeps i - 1 from
    // wrapping on an empty list.
    for (std::size_t i = list.size(); i >= 2; --i) {
        const std::size_t j = std::uniform_int_distribution<std::size_t>(0, i - 1)(rt().random);
        std::swap(list[i - 1], list[j]);
    }
}

} // namespace

WaveDisplay::WaveDisplay(const std::vector<WaveRecord>& waveData, Group& enemies, EnemyWorld& world,
                         const EnemyRegistry& registry)
    : waveData(waveData), enemies_(&enemies), world_(&world), registry_(&registry) {}

WaveDisplay::WaveDisplay(const std::vector<WaveRecord>& waveData, Group& enemies, EnemyWorld& world)
    : WaveDisplay(waveData, enemies, world, EnemyRegistry::standard()) {}

void WaveDisplay::setup(std::shared_ptr<Object> waveBg, Group* bellhopHost) {
    double w = 0.0;
    double h = 0.0;
    if (waveBg) {
        x0_ = waveBg->pos.x;
        y0_ = waveBg->pos.y;
        w = waveBg->w;
        h = waveBg->h;
        add(waveBg);
    }
    waveDisplayWidth = w;

    // The sprite's own size at every scale: doubled on 1280-wide windows, it stood out of the bar.
    const auto bellhopSprite = findSprite("tiles", "bellhop_1.png");
    const double bw = bellhopSprite ? bellhopSprite->getWidth() : 0.0;
    const double bh = bellhopSprite ? bellhopSprite->getHeight() : 0.0;
    // Centred on the bar's left end and standing on its top edge, but never above the window's
    // top. Without a bar both origins are 0.
    bellhop = std::make_shared<Object>(x0_ - bw / 2.0, std::max(0.0, y0_ - bh), bw, bh);
    bellhop->sprite = bellhopSprite;
    bellhop->drawType = DrawType::Stretched;
    bellhop->setScrollFactor(std::make_shared<Vec2>(0.0, 0.0));
    // The bellhop is not added to this group, so its host has to draw it; it is still moved from
    // here when there is no host.
    if (bellhopHost) {
        bellhopHost->add(bellhop);
    }

    blockCam = std::make_shared<Camera>(x0_, y0_, 0.0, 0.0);
    blocks = add(std::make_shared<Group>());
    totalTime = 0.0;
    for (const WaveRecord& wave : waveData) {
        totalTime += wave.time;
    }

    spawnlist.assign(waveData.size(), {});
    double x = x0_;
    const auto white = findSprite("tiles", "white.png");
    for (std::size_t i = 0; i < waveData.size(); ++i) {
        std::vector<std::string>& list = spawnlist[i];
        for (const EnemyEntry& entry : waveData[i].enemies) {
            if (entry.count <= 0) {
                continue;
            }
            for (int copy = 0; copy < entry.count; ++copy) {
                list.push_back(entry.t);
                registry_->preload(entry.t);
            }
            // Each pass covers the names of earlier entries too, so the classes end up mixed. The
            // number of passes also decides how many draws are taken from the game's generator.
            shuffle(list);
        }
        // Block widths are shares of the total time: waves of 10, 20 and 10 s on a bar 400 wide
        // give 100, 200 and 100.
        const double bw = totalTime > 0.0 ? waveData[i].time / totalTime * w : 0.0;
        auto block = std::make_shared<Object>(x, y0_, bw, h);
        block->sprite = white;
        block->drawType = DrawType::Stretched;
        block->setCamera(blockCam);
        *block->tint = list.empty() ? kRestBlock : kWaveBlock;
        blocks->add(block);
        x += bw;
    }
    currentWave = 0;
    started = false;
}

void WaveDisplay::startWaves() {
    if (started) {
        return;
    }
    started = true;
    // A level without waves is over as soon as it starts, and so is every level of a quick-win run.
    running = !waveData.empty() && !rt().quickWin;
    if (!running) {
        return;
    }
    setupWave(0.0);
    time = 0.0;
}

// Moves to the next wave, so the caller must have checked that there is one. The carried overshoot
// shortens it: 0.02 s carried into a 10 s wave leaves 9.98 s. If the overshoot exceeds the whole
// wave, nextWave starts negative and the next update moves on again.
void WaveDisplay::setupWave(double carried) {
    ++currentWave;
    const WaveRecord& wave = waveData[currentWave - 1];
    const auto& list = spawnlist[currentWave - 1];
    if (!list.empty()) {
        // Five names in 12 s give a rate of 2 s. With nextSync at 0 the first name is due on the
        // next spawning frame and the others near 2, 4, 6 and 8 s, which leaves time to fight
        // before the wave ends.
        syncRate = wave.time / static_cast<double>(list.size() + 1);
        nextSync = 0.0;
    }
    nextWave = wave.time - carried;
}

void WaveDisplay::spawnDue(double elapsed) {
    auto& list = spawnlist[currentWave - 1];
    if (list.empty()) {
        return;
    }
    nextSync -= elapsed;
    const double height = rt().quibG->camera->h;
    while (nextSync < 0.0 && !list.empty()) {
        // Copied because the erase below destroys the list's own string. The name is used up and
        // its time slot spent even when the registry makes no enemy.
        const std::string name = list.front();
        list.erase(list.begin());
        if (rt().pd) {
            rt().pd->send(pdmsg::enemyAdded, {name});
        }
        if (auto enemy = registry_->create(name, 0.0, height / 2.0, *world_)) {
            enemies_->addRecycle(std::move(enemy));
        }
        nextSync += syncRate;
    }
}

int WaveDisplay::enemiesToDefeat() const {
    // Later waves are not counted. A spawn moves a name from the list to the group, so the sum
    // holds steady and falls as enemies die.
    const int left = currentWave > 0 ? static_cast<int>(spawnlist[currentWave - 1].size()) : 0;
    return enemies_->countLiving() + left;
}

void WaveDisplay::update() {
    Group::update();
    if (running) {
        const double elapsed = rt().quibG->elapsed;
        time -= elapsed;
        nextWave -= elapsed;
        if (nextWave < 0.0) {
            if (currentWave < static_cast<int>(waveData.size())) {
                setupWave(-nextWave);
            } else {
                // Only the clock stops here. The bellhop keeps moving afterwards, because the
                // enemies still alive continue to change its share.
                running = false;
            }
        } else {
            spawnDue(elapsed);
        }
    }
    if (started && bellhop) {
        moveBellhop();
    }
}

void WaveDisplay::moveBellhop() {
    // time counts down from 0, so its negation is the elapsed part: -30 of 40 s gives 0.75.
    const double progress = totalTime > 0.0 ? -time / totalTime : 1.0;
    const double half = bellhop->w / 2.0;
    if (currentWave < static_cast<int>(waveData.size())) {
        bellhop->pos.x = progress * waveDisplayWidth + x0_ - half;
        return;
    }
    const int frame = static_cast<int>(std::floor(rt().quibG->last_t * 5.0)) % 2 + 1;
    if (auto sprite = findSprite("tiles", "bellhop_" + std::to_string(frame) + ".png")) {
        bellhop->sprite = std::move(sprite);
    }
    // Must run once only, since it turns waveDisplayWidth into the distance that remains. With the
    // bar at 100, a width of 400 and progress 0.75, the last wave starts at 400 and the width
    // becomes 100. Defeating 2 of 8 enemies then aims the bellhop's middle at 425.
    if (!lastWaveEnemyCount) {
        lastWaveEnemyCount = enemiesToDefeat();
        lastWaveXpos = progress * waveDisplayWidth + x0_;
        waveDisplayWidth = std::max(0.0, x0_ + waveDisplayWidth - lastWaveXpos);
    }
    // A last wave that begins with nobody to defeat counts as done: the bellhop walks to the end of the bar.
    const double share = *lastWaveEnemyCount > 0
                             ? static_cast<double>(*lastWaveEnemyCount - enemiesToDefeat()) / *lastWaveEnemyCount
                             : 1.0;
    // The target is renewed every frame, so the previous tween has to go first or several would
    // write the same x.
    if (bellhopTween_) {
        rt().tweener->removeTween(bellhopTween_);
    }
    bellhopTween_ = rt().tweener->addTween(bellhop, {{&bellhop->pos.x, lastWaveXpos + share * waveDisplayWidth - half}},
                                           {.time = 0.5});
}

void WaveDisplay::saveTo(WaveProgress& data) const {
    data.waves = waveData;
    data.nextSync = nextSync;
    data.currentWave = currentWave;
}

bool WaveDisplay::loadFrom(const WaveProgress& data) {
    // currentWave indexes the records and the spawn lists, so a number saved from other waves
    // could point past their end.
    if (data.waves != waveData) {
        std::printf("wave progress of other waves not loaded\n");
        return false;
    }
    nextSync = data.nextSync;
    currentWave = data.currentWave;
    return true;
}

} // namespace zm
