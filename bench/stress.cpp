// One busy frame of a level: a tower of 150 rooms under attack by 300 fliers and ground runners, or by 150, 300 or
// 600 walkers clinging to it and zapping it, or by one boss and 100 fliers, with the full backdrop, updated, drawn
// and rendered through the recording backend, as the host runs it.

#include "LevelRig.hpp"
#include "core/Camera.hpp"
#include "core/Core.hpp"
#include "core/WrapperState.hpp"
#include "core/quibGlobal.hpp"
#include "enemy_data/Enemy.hpp"
#include "enemy_data/EnemyRegistry.hpp"
#include "enemy_data/GullEnemy.hpp"
#include "enemy_data/KidEnemy.hpp"
#include "engine/RecordingBackend.hpp"
#include "engine/RecordingPd.hpp"
#include "engine/quibGraphics.hpp"
#include "engine/quibRenderer.hpp"
#include "room_types/RoomRentable.hpp"
#include "room_types/RoomRoot.hpp"
#include "states/PlayState.hpp"
#include "states/PlayWorld.hpp"
#include "states/WaveDisplay.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kRooms = 150;
constexpr int kEnemies = 300;

template <class Options> std::vector<std::string_view> classNames(std::span<const Options> classes) {
    std::vector<std::string_view> names;
    for (const Options& options : classes) {
        names.push_back(options.className);
    }
    return names;
}

class StressLevel {
public:
    /// attackers: the enemy classes sent at the tower, in turn, count of them at a time; boss: a boss class kept
    /// alive beside them, or empty.
    explicit StressLevel(std::vector<std::string_view> attackers, int count = kEnemies, std::string_view boss = {})
        : attackers_(std::move(attackers)), count_(count), boss_(boss) {
        std::string error;
        auto options = zm::levelCoreOptions({"zm_bench_stress", std::string(ZM_BUNDLE_DIR) + "/", "4_2", {}}, &error);
        if (!options) {
            throw std::runtime_error(error);
        }
        options->pd = std::make_shared<zm::PdLink>(std::make_unique<zm::RecordingPd>());
        graphics_ = zm::quibGraphics::headless(800, 600);
        core_ = zm::Core::start(graphics_, std::move(*options), &error);
        if (!core_) {
            throw std::runtime_error("start-up failed: " + error);
        }
        while (!play_) {
            frame();
            play_ = std::dynamic_pointer_cast<zm::PlayState>(core_->runtime().mainState->substate);
        }
        buildTower();
    }

    /// Tops the attackers (and the boss) up, then one whole frame.
    void busyFrame() {
        auto& enemies = *play_->enemies;
        if (!boss_.empty() && (!boss || !boss->alive)) {
            boss = zm::EnemyRegistry::standard().create(boss_, 0, 300, *play_->enemyWorld);
            boss->setHealth(1e12);
            enemies.addRecycle(boss);
        }
        const int goal = count_ + (boss ? 1 : 0);
        for (int living = enemies.countLiving(); living < goal; ++living) {
            const std::string_view name = attackers_[static_cast<std::size_t>(next_++) % attackers_.size()];
            if (auto enemy = zm::EnemyRegistry::standard().create(name, 0, 300, *play_->enemyWorld)) {
                enemies.addRecycle(std::move(enemy));
            }
        }
        frame();
    }

    int livingRooms() const { return play_->rooms->countLiving(); }
    int livingEnemies() const { return play_->enemies->countLiving(); }

private:
    void frame() { zm::headlessFrame(*graphics_, *core_); }

    // Ten rooms across, fifteen floors up, on the hotel; too tough to fall, so the tower stays whole.
    void buildTower() {
        const double r = core_->runtime().screen.r_scale;
        const double side = zm::Room::kSide * r;
        const auto& root = play_->rootRoom;
        play_->waveController->startWaves();
        root->setHealth(1e12, 1e12);
        for (int i = 0; i < kRooms - 1; ++i) {
            const double x = root->pos.x + (i % 10 - 5) * side;
            const double y = root->pos.y - (i / 10 + 1) * side;
            auto room = std::make_shared<zm::RoomRentable>(x, y, play_.get());
            room->setHealth(1e12, 1e12);
            play_->buildRoom(room, root);
        }
        // The view fits the whole tower, as the play camera does once the tower grows.
        const auto box = play_->getTowerLimits();
        zm::Camera& camera = *core_->runtime().quibG->camera;
        camera.scale = std::min(camera.w / (box->maxX - box->minX), camera.h / (box->maxY - box->minY));
        camera.scroll.set(box->minX - (camera.w / camera.scale - (box->maxX - box->minX)) / 2.0, box->minY);
    }

    std::shared_ptr<zm::quibGraphics> graphics_;
    std::unique_ptr<zm::Core> core_;
    std::shared_ptr<zm::PlayState> play_;
    std::vector<std::string_view> attackers_;
    int count_;
    std::string_view boss_;
    std::shared_ptr<zm::Enemy> boss;
    int next_ = 0;
};

void runStress(benchmark::State& state, std::vector<std::string_view> attackers, int count = kEnemies,
               std::string_view boss = {}) {
    StressLevel level(std::move(attackers), count, boss);
    for (int i = 0; i < 900; ++i) { // let the first attackers reach the tower
        level.busyFrame();
    }
    for (auto _ : state) {
        level.busyFrame();
    }
    state.counters["rooms"] = level.livingRooms();
    state.counters["enemies"] = level.livingEnemies();
}

void BM_StressFrame(benchmark::State& state) {
    runStress(state, classNames(zm::gullClasses()));
}
BENCHMARK(BM_StressFrame)->Unit(benchmark::kMillisecond)->Iterations(1800)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_StressFrameWalkers(benchmark::State& state) {
    runStress(state, classNames(zm::kidClasses()), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_StressFrameWalkers)
    ->Arg(150)
    ->Arg(kEnemies)
    ->Arg(600)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1800)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Each boss beside 100 fliers, against the fliers alone (argument 0): the difference is the boss's cost per frame.
void BM_StressFrameBoss(benchmark::State& state) {
    constexpr std::array<std::string_view, 6> kBosses{
        "", "CloudBossEnemy", "BomberBossEnemy", "DeathStarEnemy", "CrabBossEnemy", "WoodBossEnemy"};
    const std::string_view boss = kBosses.at(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(boss.empty() ? "no boss" : std::string(boss));
    runStress(state, classNames(zm::gullClasses()), 100, boss);
}
BENCHMARK(BM_StressFrameBoss)
    ->DenseRange(0, 5)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1800)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
