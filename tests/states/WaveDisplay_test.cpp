/*
 * Steps the wave schedule frame by frame and checks when enemies appear, how waves follow one
 * another and how the progress bar and its bellhop mirror that. Each test builds a display from
 * wave records, calls setup, then startWaves, and from then on alternates a runtime frame with an
 * update. Spawns are observed through the "enemyAdded" messages the runtime collects and through
 * the world's enemy group. The current wave is counted from one, with zero meaning that nothing
 * has started, so wave number n has its record at index n - 1.
 */
#include "states/WaveDisplay.hpp"

#include "core/Camera.hpp"
#include "core/Object.hpp"
#include "core/Tweener.hpp"
#include "enemy_data/Enemy.hpp"
#include "enemy_data/EnemyFixture.hpp"
#include "enemy_data/EnemyRegistry.hpp"
#include "enemy_data/GullEnemy.hpp"
#include "enemy_data/KidEnemy.hpp"

#include <gtest/gtest.h>

#include <map>

namespace zm {
namespace {

constexpr double kStep = 1.0 / 64.0; // exact in binary, so times add up without drift

WaveRecord wave(double time, std::vector<EnemyEntry> enemies) {
    return WaveRecord{time, std::move(enemies)};
}

// Each test gets its own runtime and world, so message counts start from nothing and enemies do
// not leak between tests.
class WaveDisplayTest : public ::testing::Test {
protected:
    test::EnemyRuntime runtime;
    test::FakeWorld world;

    LevelRecord level(const std::string& shortId) {
        auto loaded = LevelRecord::load(test::bundleRoot(), levelBaseName(shortId));
        EXPECT_TRUE(loaded) << loaded.error;
        return *loaded.value;
    }

    /// Steps the schedule until fn is true or the seconds run out; answers the seconds since the start.
    template <class Fn> double runUntil(WaveDisplay& waves, double& clock, double limit, Fn fn) {
        // The limit is compared with the caller's running clock, not with the time spent in this
        // call, so consecutive calls share one timeline. The condition is tested before stepping,
        // so one that already holds costs no frame.
        while (clock < limit && !fn()) {
            runtime.frame(kStep);
            clock += kStep;
            waves.update();
        }
        return clock;
    }
};

TEST_F(WaveDisplayTest, FirstWaveOfLevel1_1SpawnsEveryTwoSecondsAndTheSecondBeginsAtTen) {
    const LevelRecord record = level("1_1");
    WaveDisplay waves(record.waves, world.enemyGroup, world);
    waves.setup();
    waves.startWaves();
    std::vector<double> spawnTimes;
    double clock = 0.0;
    while (waves.currentWave == 1) {
        runtime.frame(kStep);
        clock += kStep;
        // The message count is taken before the update so that only the spawns of this frame get
        // its time.
        const std::size_t before = runtime.sent("enemyAdded").size();
        waves.update();
        for (std::size_t i = before; i < runtime.sent("enemyAdded").size(); ++i) {
            spawnTimes.push_back(clock - kStep); // spawned in the frame that began at this time
        }
    }
    ASSERT_EQ(spawnTimes.size(), 4u);
    // Ten seconds over four enemies plus one gives a spacing of 2 s, with the first spawn at once:
    // 0, 2, 4 and 6 s. The extra share leaves a gap before the next wave at 10 s.
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(spawnTimes[i], 2.0 * i, kStep + 1e-9) << "spawn " << i;
    }
    EXPECT_NEAR(clock, 10.0, kStep + 1e-9);
    EXPECT_EQ(world.enemyGroup.countLiving(), 4);
    for (const PdList& args : runtime.sent("enemyAdded")) {
        EXPECT_EQ(args.at(0).asSymbol(), "GullEnemy");
    }
}

TEST_F(WaveDisplayTest, ProgressCopiesOutAndBackOnlyIntoTheSameWaves) {
    const LevelRecord record = level("1_1");
    WaveDisplay waves(record.waves, world.enemyGroup, world);
    waves.setup();
    waves.startWaves();
    double clock = 0.0;
    runUntil(waves, clock, 30.0, [&] { return waves.currentWave == 2; });
    WaveProgress saved;
    waves.saveTo(saved);
    // The saved progress carries the wave list itself, which is what loading compares to tell
    // whether the progress belongs to this level.
    EXPECT_EQ(saved.waves, record.waves);
    EXPECT_EQ(saved.currentWave, 2);

    WaveDisplay fresh(record.waves, world.enemyGroup, world);
    // Loading works on a display that was neither set up nor started, and restores the wave number
    // and the next spawn time exactly.
    ASSERT_TRUE(fresh.loadFrom(saved));
    EXPECT_EQ(fresh.currentWave, 2);
    EXPECT_DOUBLE_EQ(fresh.nextSync, saved.nextSync);

    const LevelRecord other = level("2_2");
    WaveDisplay elsewhere(other.waves, world.enemyGroup, world);
    testing::internal::CaptureStdout();
    // A refused load reports one line and leaves the display as it was, still before its first
    // wave.
    EXPECT_FALSE(elsewhere.loadFrom(saved));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "wave progress of other waves not loaded\n");
    EXPECT_EQ(elsewhere.currentWave, 0);
}

TEST_F(WaveDisplayTest, SecondWaveOfLevel2_2IsSpacedByItsTimeOverItsCountPlusOne) {
    const LevelRecord record = level("2_2");
    ASSERT_GE(record.waves.size(), 2u);
    ASSERT_EQ(record.waves[1].time, 25.0);
    ASSERT_EQ(record.waves[1].enemyCount(), 64);
    WaveDisplay waves(record.waves, world.enemyGroup, world);
    waves.setup();
    waves.startWaves();
    double clock = 0.0;
    runUntil(waves, clock, 120.0, [&] { return waves.currentWave == 2; });
    // 64 enemies in 25 s give 65 gaps of about 0.385 s.
    EXPECT_DOUBLE_EQ(waves.syncRate, 25.0 / 65.0);
}

TEST_F(WaveDisplayTest, ARestWaveDrawsAPaleBlockAndSpawnsNothing) {
    const LevelRecord record = level("1_1");
    ASSERT_EQ(record.waves[1].enemyCount(), 0); // the second wave of 1_1 is a rest
    auto waveBg = std::make_shared<Object>(10.0, 30.0, 150.0, 12.0);
    Group host;
    WaveDisplay waves(record.waves, world.enemyGroup, world);
    waves.setup(waveBg, &host);
    // There is one block for each wave, in wave order, so a rest wave has a block too and the
    // indices of blocks and records match.
    ASSERT_EQ(waves.blocks->members.size(), record.waves.size());
    const auto& rest = static_cast<Object&>(*waves.blocks->members[1]);
    const auto& busy = static_cast<Object&>(*waves.blocks->members[0]);
    EXPECT_EQ(*rest.tint, (Tint{255.0, 255.0, 255.0, 100.0}));
    EXPECT_EQ(*busy.tint, (Tint{221.0, 122.0, 116.0, 255.0}));

    waves.startWaves();
    double clock = 0.0;
    runUntil(waves, clock, 60.0, [&] { return waves.currentWave == 2; });
    // The count is taken as the rest begins, so that spawns of the first wave do not blur the
    // check over the second.
    const std::size_t spawned = runtime.sent("enemyAdded").size();
    runUntil(waves, clock, 60.0, [&] { return waves.currentWave == 3; });
    EXPECT_EQ(runtime.sent("enemyAdded").size(), spawned);
    // The 10 s of the first wave and the 5 s rest put the third wave at 15 s.
    EXPECT_NEAR(clock, 15.0, kStep + 1e-9);
}

TEST_F(WaveDisplayTest, BlocksShareTheBarByWaveTime) {
    const std::vector<WaveRecord> data{wave(10, {{"GullEnemy", 1}}), wave(5, {})};
    auto waveBg = std::make_shared<Object>(20.0, 40.0, 150.0, 10.0);
    Group host;
    WaveDisplay waves(data, world.enemyGroup, world);
    waves.setup(waveBg, &host);
    const auto& first = static_cast<Object&>(*waves.blocks->members[0]);
    const auto& second = static_cast<Object&>(*waves.blocks->members[1]);
    // The bar's 150 units are split over 15 s in all, 10 units a second: 100 for the first wave
    // and 50 for the second, which therefore starts at 20 + 100 = 120.
    EXPECT_DOUBLE_EQ(first.w, 100.0);
    EXPECT_DOUBLE_EQ(second.w, 50.0);
    EXPECT_DOUBLE_EQ(first.pos.x, 20.0);
    EXPECT_DOUBLE_EQ(second.pos.x, 120.0);
    // Only the bellhop joins the host group; the blocks stay in the display's own group.
    ASSERT_EQ(host.members.size(), 1u);
    EXPECT_EQ(host.members[0], waves.bellhop);
    // Bellhop: centred on the bar's left end, its bottom on the bar's top (never above the screen).
    EXPECT_DOUBLE_EQ(waves.bellhop->pos.x, 20.0 - waves.bellhop->w / 2.0);
    EXPECT_DOUBLE_EQ(waves.bellhop->pos.y, 40.0 - waves.bellhop->h);
}

TEST_F(WaveDisplayTest, AWaveOfTimeZeroEndsAtOnceAndNeverSpawns) {
    const std::vector<WaveRecord> data{wave(0, {{"GullEnemy", 3}}), wave(1, {{"GullAngryEnemy", 1}})};
    WaveDisplay waves(data, world.enemyGroup, world);
    waves.setup();
    waves.startWaves();
    double clock = 0.0;
    runUntil(waves, clock, 5.0, [&] { return waves.setOver(); });
    const auto added = runtime.sent("enemyAdded");
    // The single message comes from the second wave, which shows that a zero-length wave is passed
    // over without holding up the schedule.
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].at(0).asSymbol(), "GullAngryEnemy");
    EXPECT_EQ(waves.spawnlist[0].size(), 3u); // its enemies are never created
}

TEST_F(WaveDisplayTest, AQuickWinRunEndsTheScheduleAsItStartsAndSpawnsNothing) {
    // The flag has to be set before startWaves, since that call is where the schedule is ended.
    rt().quickWin = true;
    const LevelRecord record = level("1_1");
    WaveDisplay waves(record.waves, world.enemyGroup, world);
    waves.setup();
    EXPECT_FALSE(waves.setOver()) << "not before the first room";
    waves.startWaves();
    EXPECT_TRUE(waves.setOver());
    double clock = 0.0;
    // The condition is never true, so the full 30 s are played to show that no spawn turns up late
    // either.
    runUntil(waves, clock, 30.0, [] { return false; });
    EXPECT_TRUE(runtime.sent("enemyAdded").empty());
}

TEST_F(WaveDisplayTest, OvershootIsTakenFromTheNextWaveSoTheScheduleEndsOnTime) {
    const std::vector<WaveRecord> data{wave(1.0, {}), wave(1.0, {})};
    WaveDisplay waves(data, world.enemyGroup, world);
    waves.setup();
    waves.startWaves();
    for (int i = 0; i < 4; ++i) { // 0.3 s frames: the first wave is overrun by 0.2 s in the fourth
        runtime.frame(0.3);
        waves.update();
    }
    EXPECT_EQ(waves.currentWave, 2);
    // Four frames reach 1.2 s, 0.2 s past the end of the first wave, so the second gets 1.0 - 0.2
    // = 0.8 s. Without that deduction each wave would push the end of the schedule further back.
    EXPECT_NEAR(waves.nextWave, 0.8, 1e-12);
    for (int i = 0; i < 2; ++i) {
        runtime.frame(0.3);
        waves.update();
    }
    EXPECT_TRUE(waves.running); // 1.8 s
    runtime.frame(0.3);
    waves.update();
    EXPECT_TRUE(waves.setOver()); // first frame after 2 s
}

TEST_F(WaveDisplayTest, ALongFrameSpawnsEveryDueNameInOrderButNeverMoreThanTheList) {
    // Four seconds over three enemies plus one makes the spacing 1 s.
    const std::vector<WaveRecord> data{wave(4, {{"GullEnemy", 3}})};
    WaveDisplay waves(data, world.enemyGroup, world);
    waves.setup();
    waves.startWaves();
    runtime.frame(2.5); // due at 0, 1 and 2 s
    waves.update();
    EXPECT_EQ(runtime.sent("enemyAdded").size(), 3u);
    // This frame passes the 3 s mark, where another spawn would be due by the spacing alone, but
    // the list of three is used up.
    runtime.frame(1.0);
    waves.update();
    EXPECT_EQ(runtime.sent("enemyAdded").size(), 3u);
}

TEST_F(WaveDisplayTest, PreloadsRunOncePerCopyAndUnknownNamesSpawnNothing) {
    int preloads = 0;
    EnemyRegistry registry;
    registerGullEnemies(registry);
    // An entry without a maker creates no enemy, which leaves its preload as the only effect to
    // count.
    registry.add("CountedEnemy", {.make = nullptr, .preload = [&] { ++preloads; }});
    const std::vector<WaveRecord> data{wave(1, {{"CountedEnemy", 3}, {"NoSuchEnemy", 1}}),
                                       wave(1, {{"CountedEnemy", 2}, {"CountedEnemy", 0}})};
    WaveDisplay waves(data, world.enemyGroup, world, registry);
    waves.setup();
    // Three copies in the first wave and two in the second; the entry with a count of zero and the
    // unknown name add nothing.
    EXPECT_EQ(preloads, 5);
    waves.startWaves();
    double clock = 0.0;
    runUntil(waves, clock, 5.0, [&] { return waves.setOver(); });
    // The message goes out for each listed name, 3 + 1 + 2, even where no enemy can be made, so it
    // counts attempts while the empty group shows that nothing was created.
    EXPECT_EQ(runtime.sent("enemyAdded").size(), 6u);
    EXPECT_TRUE(world.enemyGroup.members.empty());
}

TEST_F(WaveDisplayTest, EveryEnemyNameOfTheLevelFilesIsAKnownClass) {
    // Keyed by name, so a class used in many levels is checked once.
    std::map<std::string, bool> names;
    for (const World& w : runtime.runtime.data->worlds.all()) {
        for (const std::string& base : w.levels) {
            auto loaded = LevelRecord::load(test::bundleRoot(), base);
            ASSERT_TRUE(loaded) << loaded.error;
            for (const WaveRecord& r : loaded.value->waves) {
                for (const EnemyEntry& e : r.enemies) {
                    names[e.t] = EnemyRegistry::standard().has(e.t);
                }
            }
        }
    }
    // Guards against a pass without any check, should no level or no enemy be found.
    ASSERT_FALSE(names.empty());
    for (const auto& [name, built] : names) {
        EXPECT_NE(findEnemyClass(name), nullptr) << name;
    }
    for (const GullOptions& options : gullClasses()) {
        EXPECT_TRUE(EnemyRegistry::standard().has(options.className)) << options.className;
    }
    for (const KidOptions& options : kidClasses()) {
        EXPECT_TRUE(EnemyRegistry::standard().has(options.className)) << options.className;
    }
}

TEST_F(WaveDisplayTest, BellhopWalksWithTimeThenWithTheLastWaveDefeated) {
    const std::vector<WaveRecord> data{wave(2, {}), wave(2, {{"GullEnemy", 2}})};
    auto waveBg = std::make_shared<Object>(0.0, 40.0, 100.0, 10.0);
    Group host;
    WaveDisplay waves(data, world.enemyGroup, world);
    waves.setup(waveBg, &host);
    waves.startWaves();
    runtime.frame(1.0);
    waves.update();
    // One of four seconds has gone by, so the bellhop's centre is a quarter along the 100 wide
    // bar.
    EXPECT_DOUBLE_EQ(waves.bellhop->pos.x, 25.0 - waves.bellhop->w / 2.0);
    runtime.frame(1.5); // into the last wave: the count is taken in its first frame
    waves.update();
    runtime.frame(kStep);
    waves.update();
    ASSERT_TRUE(waves.lastWaveEnemyCount);
    EXPECT_EQ(*waves.lastWaveEnemyCount, 2);
    // Every gull shot down as it comes: the bellhop heads for the bar's end.
    for (int i = 0; i < 128; ++i) {
        for (auto& node : world.enemyGroup.members) {
            static_cast<Enemy&>(*node).hit(100.0);
        }
        runtime.frame(kStep);
        waves.update();
    }
    EXPECT_TRUE(waves.setOver());
    EXPECT_NEAR(waves.bellhop->pos.x, 100.0 - waves.bellhop->w / 2.0, 1e-6);
}

} // namespace
} // namespace zm
