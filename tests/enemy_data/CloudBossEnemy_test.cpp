/*
 * Drives the hovering bosses by hand and checks how they arrive, patrol, shoot and die. Two clocks
 * are kept apart: sync() is a beat, which counts down to shots and pushes, while update() after a
 * runtime step moves the boss and runs its waits. Most tests use a FakeWorld that records what is
 * added, hit and killed. The tests at the end open real levels, where the same bosses have to work
 * with the waves, the camera and the win condition.
 */
#include "enemy_data/CloudBossEnemy.hpp"

#include "core/Camera.hpp"
#include "core/Tweener.hpp"
#include "core/WrapperState.hpp"
#include "core/quibGlobal.hpp"
#include "enemy_data/EnemyFixture.hpp"
#include "enemy_data/EnemyRegistry.hpp"
#include "enemy_data/LightningEnemy.hpp"
#include "engine/ObjectGroup.hpp"
#include "objects/BossHealthBar.hpp"
#include "objects/MoneyController.hpp"
#include "objects/ParticleHandler.hpp"
#include "room_types/RoomRoot.hpp"
#include "states/LevelRun.hpp"
#include "states/PlayFixture.hpp"
#include "states/PlayWorld.hpp"
#include "states/WaveDisplay.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace zm {
namespace {

// 1/64 is exact in binary, so summed steps do not drift, and 64 frames are exactly one second.
constexpr double kStep = 1.0 / 64.0;
using Facing = CloudBossEnemy::Facing;

class CloudBossTest : public ::testing::Test {
protected:
    test::EnemyRuntime runtime;
    test::FakeWorld world;

    // The registry returns a general enemy, which is cast to the wanted type. The EXPECT does not
    // stop the test, so a wrong name or type returns null to the caller.
    template <class T = CloudBossEnemy> std::shared_ptr<T> spawn(std::string_view name = "CloudBossEnemy") {
        auto boss = std::dynamic_pointer_cast<T>(EnemyRegistry::standard().create(name, 0, 300, world));
        EXPECT_TRUE(boss) << name;
        return boss;
    }
    // The runtime goes first so that the boss updates with the new time step. Just the given boss
    // is updated; clouds and bombs it has released stay where they are.
    void frames(CloudBossEnemy& boss, int n) const {
        for (int i = 0; i < n; ++i) {
            runtime.frame(kStep);
            boss.update();
        }
    }
    // No time passes between these beats, so counters change while position and waits stand still.
    static void beats(CloudBossEnemy& boss, int n) {
        for (int i = 0; i < n; ++i) {
            boss.sync();
        }
    }
    // The bosses are clouds by type too, so they are filtered out here, along with clouds that are
    // already dead.
    std::vector<std::shared_ptr<CloudEnemy>> minions() const {
        std::vector<std::shared_ptr<CloudEnemy>> out;
        for (const auto& node : world.enemyGroup.members) {
            if (auto cloud = std::dynamic_pointer_cast<CloudEnemy>(node);
                cloud && !std::dynamic_pointer_cast<CloudBossEnemy>(cloud) && cloud->alive) {
                out.push_back(cloud);
            }
        }
        return out;
    }
    // Bombs are kept in the bullet group, not with the enemies, so they never show up in
    // minions().
    std::vector<std::shared_ptr<BombDropEnemy>> bombs() const {
        std::vector<std::shared_ptr<BombDropEnemy>> out;
        for (const auto& node : world.bulletGroup.members) {
            if (auto bomb = std::dynamic_pointer_cast<BombDropEnemy>(node); bomb && bomb->alive) {
                out.push_back(bomb);
            }
        }
        return out;
    }
    // Speeds and offsets in the bosses scale with the screen, and the expected values have to be
    // multiplied likewise.
    double r() const { return runtime.runtime.screen.r_scale; }
};

TEST_F(CloudBossTest, EachBossIsBuiltFromItsArtAboveTheTowerFadingInWithItsBarAndAShake) {
    struct Case {
        const char* name;
        std::vector<std::string> arrival;
        double health;
        int shootRate;
    };
    const std::vector<Case> cases{
        {"CloudBossEnemy", {"cloud_boss_on"}, 80, 30},
        {"BomberBossEnemy", {"bomber_boss_on", "cloud_boss_on"}, 150, 2},
        {"DeathStarEnemy", {"alien_boss_on", "cloud_boss_on"}, 160, 20},
    };
    const TowerLimits box = *world.getTowerLimits();
    for (const Case& c : cases) {
        // Messages, added objects and the shake are reset for each boss, so the shake of one
        // arrival cannot stand in for the next.
        runtime.pd->clearMessages();
        world.added.clear();
        runtime.camera().shakeDuration = 0.0;
        auto boss = spawn(c.name);
        ASSERT_TRUE(boss);
        // The order is part of the check: the two later bosses send their own arrival first and
        // the cloud boss's after it.
        EXPECT_EQ(runtime.selectors(), c.arrival) << c.name;
        ASSERT_TRUE(boss->svg) << c.name;
        EXPECT_GT(boss->boss_w, 0.0) << c.name;
        EXPECT_DOUBLE_EQ(boss->w, boss->boss_w) << c.name;
        EXPECT_DOUBLE_EQ(boss->h, boss->boss_h) << c.name;
        EXPECT_DOUBLE_EQ(boss->boss_w, boss->svg->getMaxX()) << c.name;
        // The right side of the boss lies half a tower width beyond the tower. With a tower from
        // 100 to 300 and a boss 150 wide, x is 300 + 100 - 150 = 250.
        EXPECT_DOUBLE_EQ(boss->pos.x, box.maxX + (box.maxX - box.minX) / 2.0 - boss->boss_w) << c.name;
        // The underside of the boss starts 100 above the top of the tower, since y grows
        // downwards.
        EXPECT_DOUBLE_EQ(boss->pos.y, box.minY - boss->boss_h - 100.0) << c.name;
        EXPECT_DOUBLE_EQ(boss->health, c.health) << c.name;
        EXPECT_EQ(boss->shootRate, c.shootRate) << c.name;
        // The countdown starts full, so a new boss cannot shoot on its first beat.
        EXPECT_EQ(boss->shootCount, c.shootRate) << c.name;
        EXPECT_EQ(boss->acceleration, Vec2(0.0, 0.0)) << c.name;
        EXPECT_DOUBLE_EQ(boss->tint->a, 0.0) << c.name;
        EXPECT_DOUBLE_EQ(runtime.camera().shakeDuration, 1.5) << c.name;
        const auto bars = world.addedOf<BossHealthBar>();
        ASSERT_EQ(bars.size(), 1u) << c.name;
        EXPECT_EQ(bars[0], boss->healthbar) << c.name;
        EXPECT_DOUBLE_EQ(bars[0]->value, 1.0) << c.name;
        EXPECT_TRUE(boss->b2d) << c.name;
        // The offset is given for a scale of 2. At 2.5 it becomes 190 * 1.25 = 237.5 and 170 *
        // 1.25 = 212.5.
        EXPECT_EQ(boss->mouthPosition, Vec2(190.0, 170.0).mult(r() / 2.0)) << c.name;
    }
    // The fade-in runs on the game's tweens.
    auto boss = spawn();
    // boss->update() is deliberately not called here, so the fade can come from the runtime's
    // tweens alone.
    for (double t = 0.0; t < 2.3; t += kStep) {
        runtime.frame(kStep);
    }
    EXPECT_DOUBLE_EQ(boss->tint->a, 255.0);
}

TEST_F(CloudBossTest, TheCloudBossFiresOnBeat31AndEvery31TheBomberOnEveryThird) {
    struct Case {
        const char* name;
        std::vector<int> shots;
    };
    const std::vector<Case> cases{{"CloudBossEnemy", {31, 62, 93}}, {"BomberBossEnemy", {3, 6, 9, 12}}};
    for (const Case& c : cases) {
        auto boss = spawn(c.name);
        std::vector<int> fired;
        for (int beat = 1; beat <= c.shots.back(); ++beat) {
            // The count is read before the beat, and zero means that this beat fires. From 30 it
            // takes thirty beats to reach zero, so the shot falls on beat 31; the bomber starts at
            // 2 and fires on beat 3. The refill gives the same gap again.
            const int before = boss->shootCount;
            boss->sync();
            if (before == 0) {
                fired.push_back(beat);
            }
        }
        EXPECT_EQ(fired, c.shots) << c.name;
    }
    // The bomber drops at once, without the mouth opening.
    world.bulletGroup.clear();
    auto bomber = spawn("BomberBossEnemy");
    beats(*bomber, 3);
    // The bomb is there with no frame run since the third beat, so the drop does not wait for an
    // animation.
    EXPECT_EQ(bombs().size(), 1u);
    EXPECT_EQ(bomber->currentArt, &bomber->idleArt);
}

TEST_F(CloudBossTest, ItPatrolsInPushesEveryFifthBeatAndTurnsOncePastTheTowersEdge) {
    auto boss = spawn();
    const TowerLimits box = *world.getTowerLimits();
    beats(*boss, 4);
    EXPECT_DOUBLE_EQ(boss->velocity.x, 0.0);
    beats(*boss, 1);
    EXPECT_DOUBLE_EQ(boss->velocity.x, 100.0 * r());
    EXPECT_EQ(boss->moveDirection, Facing::right);
    // Braked to a stop within the push.
    frames(*boss, 160);
    EXPECT_LT(std::abs(boss->velocity.x), 5.0);

    // The push that finds it past the far edge still goes the old way; the next one comes back.
    boss->pos.x = box.maxX + 1.0;
    beats(*boss, 5);
    // The speed is set from the old direction before the edge is tested, so for this one push the
    // velocity and moveDirection disagree.
    EXPECT_GT(boss->velocity.x, 0.0);
    EXPECT_EQ(boss->moveDirection, Facing::left);
    beats(*boss, 5);
    EXPECT_DOUBLE_EQ(boss->velocity.x, -100.0 * r());
    // To the left the whole width has to be past the edge, hence the extra boss->w. Since x is the
    // left side of the box, the boss turns on either side once it is fully clear of the tower.
    boss->pos.x = box.minX - boss->w - 1.0;
    beats(*boss, 5);
    EXPECT_LT(boss->velocity.x, 0.0);
    EXPECT_EQ(boss->moveDirection, Facing::right);
}

TEST_F(CloudBossTest, ItHoldsABandAboveTheTowersTop) {
    auto boss = spawn();
    const double top = world.getTowerLimits()->minY;
    // Twenty seconds let the height settle. The band is then 260 to 400 above the tower's top,
    // measured to the centre of the boss, with 30 to spare at both ends.
    frames(*boss, 64 * 20);
    const double above = top - boss->center().y;
    EXPECT_GE(above, 1.3 * 200.0 - 30.0);
    EXPECT_LE(above, 2.0 * 200.0 + 30.0);
    // The bomber carries its pushes on, slowed only by the shooter's drag.
    auto bomber = spawn("BomberBossEnemy");
    beats(*bomber, 5);
    frames(*bomber, 64);
    // One second of drag takes 10 off the push: at a scale of 2.5 that is 250 - 10 = 240.
    EXPECT_NEAR(bomber->velocity.x, 100.0 * r() - 10.0, 0.5);
}

TEST_F(CloudBossTest, TheSpitIsAFullCloudShooterFromTheMouthHalfTheWaitLater) {
    auto boss = spawn();
    // Beat 31 opens the mouth but releases nothing; the cloud comes from the wait that update()
    // runs.
    beats(*boss, 31);
    EXPECT_EQ(boss->currentArt, &boss->shootArt);
    frames(*boss, 30); // 0.47 s: the wait advances twice a frame
    EXPECT_TRUE(minions().empty());
    runtime.pd->clearMessages();
    // At double rate 30 frames advance the wait by 60/64 = 0.938 s and 31 frames by 62/64 = 0.969
    // s, so the spit falls on exactly this frame.
    frames(*boss, 1);
    const auto spat = minions();
    ASSERT_EQ(spat.size(), 1u);
    EXPECT_EQ(runtime.selectors(), (std::vector<std::string>{"cloud_boss_shoot"}));
    const CloudEnemy& minion = *spat[0];
    // The cloud has to carry the ordinary cloud settings, not those of the boss that spat it.
    EXPECT_EQ(minion.settingName, "cloud_");
    EXPECT_TRUE(minion.b2d);
    EXPECT_EQ(minion.pos, boss->mouthPoint());
    EXPECT_EQ(minion.flip, minion.center().x > world.root->center().x ? 1 : minion.flip);
    // A cloud like any other: frozen, hit and killed.
    spat[0]->hit(3, "freeze");
    EXPECT_TRUE(spat[0]->isFrozen());
    spat[0]->hit(6);
    EXPECT_FALSE(spat[0]->alive);
    // The mouth closes after its ten frames.
    frames(*boss, 64);
    EXPECT_EQ(boss->currentArt, &boss->idleArt);
}

TEST_F(CloudBossTest, FacingLeftTheSpitAndTheBombsLeaveFromTheMirroredMouth) {
    auto boss = spawn();
    auto bomber = spawn<BomberBossEnemy>("BomberBossEnemy");
    for (CloudBossEnemy* b : std::vector<CloudBossEnemy*>{boss.get(), bomber.get()}) {
        b->moveDirection = Facing::left;
        // The mouth is mirrored within the box. With the boss at 100, a width of 400 and an offset
        // of 190, it moves from 290 to 100 + 400 - 190 = 310.
        EXPECT_DOUBLE_EQ(b->mouthPoint().x, b->pos.x + b->boss_w - b->mouthPosition.x);
        EXPECT_DOUBLE_EQ(b->mouthPoint().y, b->pos.y + b->mouthPosition.y);
    }
    // Called directly, which skips the beat count and the wait.
    boss->shootCloud();
    ASSERT_EQ(minions().size(), 1u);
    EXPECT_EQ(minions()[0]->pos, boss->mouthPoint());
    bomber->shootBomb();
    ASSERT_EQ(bombs().size(), 1u);
    EXPECT_EQ(bombs()[0]->pos, bomber->mouthPoint()); // the bomb's centre
    EXPECT_EQ(bombs()[0]->velocity, Vec2(0.0, 0.0));
    // The bomb starts at rest and falls by this acceleration alone, so it does not inherit the
    // speed of the bomber.
    EXPECT_DOUBLE_EQ(bombs()[0]->acceleration.y, 200.0 * r());

    // The art is drawn mirrored over the box, and dies so.
    boss->draw();
    // A mirrored drawing extends leftwards from its origin, so the origin has to sit on the right
    // side of the box to cover the same area.
    EXPECT_DOUBLE_EQ(boss->svg->getX(), boss->pos.x + boss->w);
    boss->kill(true);
    frames(*boss, 3);
    boss->draw();
    EXPECT_DOUBLE_EQ(boss->svg->getX(), boss->pos.x + boss->w);
    // A negative a in the transform is the horizontal flip. It has to survive the death, or the
    // boss would jump round as it shatters.
    EXPECT_LT(boss->svg->transform().a, 0.0);
}

TEST_F(CloudBossTest, FrozenDuringTheWindUpItStillSpitsAtTheNormalRate) {
    auto boss = spawn();
    beats(*boss, 31);
    frames(*boss, 5);
    // Though 100 is more than the boss's 80 health, this hit must leave it alive, as it still has
    // to spit below.
    boss->hit(100, "freeze");
    frames(*boss, 51); // 5 frames at twice the rate, then 0.8 s more at the normal rate: 0.956 s in all
    EXPECT_TRUE(minions().empty());
    // Five double steps and 52 single ones make 62, the same total as the 31 double steps of an
    // unfrozen boss. Freezing slows the wait and neither cancels nor restarts it.
    frames(*boss, 1);
    EXPECT_EQ(minions().size(), 1u);
}

TEST_F(CloudBossTest, KilledDuringTheWindUpItSpitsNothing) {
    auto boss = spawn();
    beats(*boss, 31);
    frames(*boss, 10);
    runtime.pd->clearMessages();
    // 80 is the full health, so one hit kills it in the middle of the wait.
    boss->hit(80);
    EXPECT_FALSE(boss->alive);
    EXPECT_EQ(world.kills, 1);
    // One second is more than the rest of the wait needs, so a spit that was merely delayed would
    // show.
    frames(*boss, 64);
    EXPECT_TRUE(minions().empty());
    EXPECT_TRUE(runtime.sent("cloud_boss_shoot").empty());
}

TEST_F(CloudBossTest, ABomberKilledBetweenBeatsDropsNothingMoreButItsFallingBombsStillStrike) {
    auto bomber = spawn<BomberBossEnemy>("BomberBossEnemy");
    beats(*bomber, 3);
    ASSERT_EQ(bombs().size(), 1u);
    const auto falling = bombs()[0];
    bomber->kill(true);
    // Nine beats would have meant three more bombs from a living bomber.
    beats(*bomber, 9);
    EXPECT_EQ(bombs().size(), 1u);
    // shootBomb() has to check for itself that the bomber is alive, because this call does not
    // pass through sync().
    bomber->shootBomb();
    EXPECT_EQ(bombs().size(), 1u);
    runtime.pd->clearMessages();
    // The collision is called by hand instead of letting the bomb fall. The hit has to count
    // although the bomber that dropped it is dead.
    falling->handleCollision(world.root.get());
    ASSERT_EQ(world.hits.size(), 1u);
    EXPECT_EQ(world.hits[0].room, world.root.get());
    EXPECT_EQ(runtime.selectors(), (std::vector<std::string>{"lightning_hit", "bomber_bomb"}));
}

TEST_F(CloudBossTest, ADeadBossShattersItsOwnArtFadesAndSinksAndTheNextBossIsWhole) {
    auto boss = spawn();
    boss->hit(40);
    EXPECT_DOUBLE_EQ(boss->healthbar->value, 0.5);
    runtime.pd->clearMessages();
    boss->hit(40);
    EXPECT_FALSE(boss->alive);
    // Dead but still existing: it no longer counts as alive, while the fall and the fade need it
    // to be updated and drawn for a while.
    EXPECT_TRUE(boss->exists);
    EXPECT_TRUE(boss->killb2d);
    EXPECT_TRUE(boss->svg->isExploding());
    EXPECT_EQ(runtime.selectors(), (std::vector<std::string>{"cloud_boss_kill"}));
    const auto puffs = world.addedOf<ParticleHandler>();
    ASSERT_EQ(puffs.size(), 1u);
    boss->kill(true);
    // Killing a dead boss again must do nothing; a second run would repeat the sound and restart
    // the shattering.
    EXPECT_EQ(runtime.sent("cloud_boss_kill").size(), 1u);

    // A second boss of the level, or of a replay, starts whole.
    auto next = spawn();
    // Shattering changes the drawing itself, so each boss needs its own copy. With shared art the
    // next boss would arrive in pieces.
    EXPECT_FALSE(next->svg->isExploding());
    for (const auto& frame : next->idleArt.frames) {
        EXPECT_FALSE(frame->isExploding());
    }

    const double top = boss->pos.y;
    // The loop runs 218 frames, about 3.41 s, and the boss is still there. Ten frames later, at
    // about 3.56 s, it has to be gone.
    for (double t = 0.0; t < 3.4; t += kStep) {
        frames(*boss, 1);
    }
    EXPECT_TRUE(boss->exists);
    EXPECT_LT(boss->tint->a, 255.0);
    // A larger y is lower on the screen, so the boss has sunk.
    EXPECT_GT(boss->pos.y, top);
    frames(*boss, 10);
    EXPECT_FALSE(boss->exists);
}

// On a real play screen whose waves are over: a spat cloud keeps the level from being won until it dies.
TEST(CloudBossInALevel, TheLevelIsNotWonWhileASpatCloudLives) {
    test::PlayFixture play;
    const auto level = play.open("1_5");
    auto boss = std::dynamic_pointer_cast<CloudBossEnemy>(
        EnemyRegistry::standard().create("CloudBossEnemy", 0, 300, *level->enemyWorld));
    ASSERT_TRUE(boss);
    level->enemies->addRecycle(boss);
    boss->shootCloud();
    // The spat cloud joins the level without the message a normal arrival sends.
    EXPECT_TRUE(play.sent("enemyAdded").empty());
    boss->kill(true);
    // Started but no longer running is the state after the last wave. What can still delay the win
    // is an enemy that is alive.
    level->waveController->started = true;
    level->waveController->running = false;
    const auto frame = [&] {
        play.scene.step(kStep);
        play.scene.runtime.mainState->update();
    };
    // The boss is already dead here, so the cloud it spat is what holds the level open.
    frame();
    EXPECT_FALSE(level->over);
    for (const auto& member : level->enemies->members) {
        if (member->alive) {
            member->kill();
        }
    }
    frame();
    EXPECT_TRUE(level->over);
}

// A boss that hovers above the tower is fitted into the view with it, below the top bar, at every window shape.
TEST(CloudBossInALevel, ItsArrivalBringsTheSkyItHoldsIntoView) {
    for (const auto& [width, height] : {std::pair{800, 600}, {1280, 720}, {1920, 1080}}) {
        test::PlayFixture play(width, height);
        const auto level = play.open("1_5");
        auto boss = EnemyRegistry::standard().create("CloudBossEnemy", 0, 300, *level->enemyWorld);
        ASSERT_TRUE(boss);
        level->enemies->addRecycle(boss);
        // skyTop() is optional; the boss has to name a height, or the camera would have nothing to
        // fit.
        const std::optional<double> sky = boss->skyTop();
        ASSERT_TRUE(sky);
        // 120 frames are 1.875 s, enough for the tween to finish. The tweener is advanced by hand
        // in this loop, and without that the camera would not move.
        for (int i = 0; i < 120; ++i) { // the fit's tween runs a second
            play.scene.step(kStep);
            play.scene.runtime.mainState->update();
            play.scene.runtime.tweener->update(kStep);
        }
        const Camera& camera = *play.scene.runtime.quibG->camera;
        const double topBar = level->topOfPlayArea();
        EXPECT_GT(topBar, level->moneyController->topBarBottom) << "the boss's bar hangs below the top bar";
        // World height becomes screen height by taking off the scroll and then scaling: -100 with
        // a scroll of -200 and a scale of 0.5 lands at 50. One pixel is allowed for rounding.
        EXPECT_GE((*sky - camera.scroll.y) * camera.scale, topBar - 1.0) << width << "x" << height;
        EXPECT_GE((boss->pos.y - camera.scroll.y) * camera.scale, topBar - 1.0) << width << "x" << height;
        const double fitted = camera.scale;
        boss->kill(true);
        for (int i = 0; i < 120; ++i) {
            play.scene.step(kStep);
            play.scene.runtime.mainState->update();
            play.scene.runtime.tweener->update(kStep);
        }
        // A larger scale is a closer view, so the fit for the boss has to be undone when it dies.
        EXPECT_GT(camera.scale, fitted) << "once the boss is down the view closes in on the tower again";
    }
}

// On their own levels' play screens, with nothing built, the hotel falls and the level is lost: to the cloud boss
// and the clouds it spits, to the bomber level's gulls before the bomber comes, and to the beam boss.
TEST(CloudBossLevels, WithNothingBuiltEachBossLevelIsLost) {
    struct Case {
        const char* level;
        bool bossFirst; ///< the boss arrives before the hotel falls
    };
    for (const Case& c : {Case{"1_5", true}, Case{"4_5", false}, Case{"5_5", true}}) {
        test::LevelRun run(c.level);
        ASSERT_TRUE(run.play()) << c.level;
        const auto play = run.play();
        play->waveController->startWaves();
        std::shared_ptr<CloudBossEnemy> boss;
        // Stops when the hotel falls, when the level is over, or at the frame limit. The two
        // checks after the loop tell these apart: at the limit the root room would still be alive.
        while (play->rootRoom->alive && !play->over && run.core->frame() < test::LevelRun::kMaxFrames) {
            run.frame(false);
            for (const auto& member : play->enemies->members) {
                // Keeps the first boss seen. The shared_ptr holds on to it even if it leaves the
                // group later.
                boss = boss ? boss : std::dynamic_pointer_cast<CloudBossEnemy>(member);
            }
        }
        // over has to stay false: the loop must have ended because the hotel fell.
        EXPECT_FALSE(play->over) << c.level;
        EXPECT_FALSE(play->rootRoom->alive) << c.level;
        EXPECT_EQ(boss != nullptr, c.bossFirst) << c.level;
        if (boss) {
            // The boss must not have died by itself, as nothing was built that could hurt it.
            EXPECT_TRUE(boss->alive) << c.level;
        }
        // Prints the time for whoever tunes the levels; nothing is checked against it.
        std::printf("level %s: lost after %.0f s\n", c.level, run.seconds());
    }
}

} // namespace
} // namespace zm
