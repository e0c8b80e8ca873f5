/*
 * Checks the rooms that shoot on a beat: the cycle shooter, the aiming gun, the ice room and the
 * mine launcher. Two clocks drive them, and the tests work both by hand: frame() lets a turret
 * choose a target and turn towards it, while sync() counts down nextBullet and fires when the
 * cycle ends. A frame therefore has to come before the beat that should fire, or the turret has no
 * target yet. Results are read from the shot list, the logged messages, the player's shot counter
 * and the room's own aim.
 */
#include "room_types/RoomShooter.hpp"

#include "data/GameClasses.hpp"
#include "objects/Aim.hpp"
#include "objects/Bullet.hpp"
#include "objects/Mine.hpp"
#include "room_types/DefenceFixture.hpp"
#include "room_types/RoomCycleShooter.hpp"
#include "room_types/RoomMine.hpp"

#include <gtest/gtest.h>

#include <numbers>

namespace zm {
namespace {

using test::DefenceFixture;
constexpr double pi = std::numbers::pi;

TEST(RoomRegistry, EveryRoomClassOfTheLevelFilesIsBuiltByItsName) {
    DefenceFixture play;
    for (const GameClass& cls : roomClasses()) {
        // The room is only made, not attached with buildRoom(), so 0, 0 need not be a free place.
        const auto room = makeRoom(cls.name, 0, 0, play.state.get());
        ASSERT_TRUE(room) << cls.name;
        EXPECT_EQ(room->rtype, cls.name);
        EXPECT_EQ(room->settingName, cls.settingName);
    }
}

TEST(RoomCycleShooter, EveryFifthBeatAShotFifteenDegreesFurtherRound) {
    DefenceFixture play;
    const auto room = std::static_pointer_cast<RoomCycleShooter>(play.build("RoomCycleShooter"));
    ASSERT_TRUE(room);
    std::vector<Vec2> velocities;
    for (int beat = 1; beat <= 10; ++beat) {
        // New shots are appended, so the members from this index on are those of this beat. Their
        // velocity is read before any frame could change it.
        const std::size_t before = play.state->bullets->members.size();
        room->sync();
        for (std::size_t i = before; i < play.state->bullets->members.size(); ++i) {
            velocities.push_back(play.state->bullets->members[i]->asObject()->velocity);
        }
        // Integer division gives the shots due so far: 0 up to beat 4, 1 from beat 5 and 2 at beat
        // 10.
        EXPECT_EQ(velocities.size(), static_cast<std::size_t>(beat / 5)) << "beat " << beat;
    }
    ASSERT_EQ(velocities.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        // The turn comes before the shot, so the first leaves at 15 degrees from straight down and
        // the second at 30; none leaves at 0.
        const double turn = 15.0 * (i + 1) * pi / 180;
        EXPECT_NEAR(velocities[i].x, -100 * std::sin(turn), 1e-9);
        EXPECT_NEAR(velocities[i].y, 100 * std::cos(turn), 1e-9);
    }
    room->alive = false;
    // Five beats are a whole cycle, enough for a third shot if a dead room still counted.
    for (int beat = 0; beat < 5; ++beat) {
        room->sync();
    }
    EXPECT_EQ(room->shotCount, 2);
}

TEST(RoomShooter, LevelsReadTheirOwnKeysAndLevelsFourAndFiveHome) {
    DefenceFixture play;
    const auto one = std::static_pointer_cast<RoomShooter>(play.build("RoomShooter"));
    EXPECT_EQ(one->typecount, 2);
    EXPECT_EQ(one->bulletRate, 4);
    EXPECT_EQ(one->nextBullet, 4);
    EXPECT_DOUBLE_EQ(one->aimSpeed, 8 * pi / 180);
    EXPECT_DOUBLE_EQ(one->maxHealth, 3);
    EXPECT_DOUBLE_EQ(one->currentAim, pi / 2);
    EXPECT_FALSE(one->homing);
    const auto four = std::static_pointer_cast<RoomShooter>(play.build("RoomShooter4"));
    EXPECT_EQ(four->bulletRate, 2);
    EXPECT_DOUBLE_EQ(four->maxHealth, 8);
    EXPECT_TRUE(four->homing);
    // Made without a play screen: homing is settled when the room is made, not when it is built
    // into a level.
    EXPECT_TRUE(std::static_pointer_cast<RoomShooter>(makeRoom("RoomShooter5", 0, 0, nullptr))->homing);
    const auto ice = std::static_pointer_cast<RoomFreeze>(play.build("RoomFreeze"));
    EXPECT_EQ(ice->typecount, 5);
    EXPECT_EQ(ice->bulletRate, 6);
    EXPECT_DOUBLE_EQ(ice->freezeTime, 8);
}

// A bullet rate and the beats on which a gun with that rate must fire.
struct CadenceCase {
    int rate;
    std::vector<int> firingBeats; ///< of the first 9
};

TEST(RoomShooter, FiresOnItsRateBeatAfterItWasBuiltAndThenEveryRateBeats) {
    // Rate 0 behaves like rate 1 and fires on every beat; rate 10 shows that nothing fires before
    // the first cycle is over.
    const CadenceCase cases[] = {
        {0, {1, 2, 3, 4, 5, 6, 7, 8, 9}}, {1, {1, 2, 3, 4, 5, 6, 7, 8, 9}}, {3, {3, 6, 9}}, {4, {4, 8}}, {10, {}}};
    for (const CadenceCase& c : cases) {
        DefenceFixture play;
        auto gun = std::static_pointer_cast<RoomShooter>(play.build("RoomShooter"));
        gun->bulletRate = c.rate;
        // The countdown was already loaded from the level's own rate, so it has to be replaced
        // too, or the first shot would still come on beat 4.
        gun->nextBullet = c.rate;
        play.spawn(100, 100);
        std::vector<int> fired;
        for (int beat = 1; beat <= 9; ++beat) {
            // The turret finds its target during the frame; a sync() with no target would end the
            // cycle without a shot.
            play.frame();
            const std::size_t before = play.sent("aimShoot").size();
            gun->sync();
            if (play.sent("aimShoot").size() > before) {
                fired.push_back(beat);
            }
        }
        // The message, the shot and the player's counter must agree, one of each for every firing
        // beat.
        EXPECT_EQ(fired, c.firingBeats) << "rate " << c.rate;
        EXPECT_EQ(play.shots<Bullet>().size(), c.firingBeats.size()) << "rate " << c.rate;
        EXPECT_EQ(play.scene.runtime.player->getLevelShots(), static_cast<int>(c.firingBeats.size()))
            << "rate " << c.rate;
    }
}

TEST(RoomShooter, WithNoEnemyAliveTheTurretHoldsAndCyclesPassInSilence) {
    DefenceFixture play;
    auto gun = std::static_pointer_cast<RoomShooter>(play.build("RoomShooter"));
    // A dead enemy stays in the enemies group, so this also checks that the turret skips it and
    // does not merely find an empty list.
    play.spawn(100, 100)->alive = false;
    // Twelve beats are three whole cycles of 4, so the countdown must end reloaded at 4.
    for (int beat = 0; beat < 12; ++beat) {
        play.frame();
        gun->sync();
    }
    EXPECT_DOUBLE_EQ(gun->currentAim, pi / 2);
    EXPECT_FALSE(gun->target());
    EXPECT_TRUE(play.sent("aimShoot").empty());
    EXPECT_TRUE(play.shots<Bullet>().empty());
    EXPECT_EQ(play.scene.runtime.player->getLevelShots(), 0);
    // The cycle went on: a shot comes as soon as an enemy lives on a cycle's last beat.
    EXPECT_EQ(gun->nextBullet, 4);
}

TEST(RoomShooter, TheTurretTurnsAtItsSpeedToTheNearestEnemyAndTheShotLeavesWhereItPoints) {
    DefenceFixture play;
    auto gun = std::static_pointer_cast<RoomShooter>(play.build("RoomShooter"));
    const Vec2 c = gun->center();
    // Added first but with its centre 610 away against 210 for the other, so distance and not
    // order has to decide.
    auto far = play.spawn(c.x - 10, c.y + 600);
    auto near = play.spawn(c.x + 200, c.y - 10, 20, 20); // straight right of the centre
    play.frame();
    EXPECT_EQ(gun->target(), near);
    // The speed is 8 degrees per thirtieth of a second, so a frame of a sixtieth turns the gun by
    // 4 degrees.
    EXPECT_NEAR(gun->currentAim, pi / 2 + 8 * pi / 180 * 30 / 60, 1e-12);
    // At 4 degrees a frame, 60 frames cover 240 degrees, more than the half circle a turn can
    // need. The aim must then rest exactly on the wanted angle and not swing about it.
    play.frames(60);
    EXPECT_DOUBLE_EQ(gun->currentAim, wantedAim(c, near->center()));
    // Makes the next beat the last of the cycle, so that a single sync() fires.
    gun->nextBullet = 1;
    gun->sync();
    ASSERT_EQ(play.shots<Bullet>().size(), 1u);
    const auto shot = play.shots<Bullet>()[0];
    EXPECT_EQ(shot->pos, c);
    EXPECT_NEAR(shot->velocity.x, 200 * play.r(), 1e-9);
    EXPECT_NEAR(shot->velocity.y, 0, 1e-9);
    EXPECT_NEAR(shot->rot, pi / 2, 1e-9);
    EXPECT_EQ(play.sent("aimShoot"), (std::vector<PdList>{{1}}));
    (void)far;
}

TEST(RoomShooter, OfTwoEnemiesAtTheSameDistanceTheEarlierIsChosen) {
    DefenceFixture play;
    auto gun = std::static_pointer_cast<RoomShooter>(play.build("RoomShooter"));
    const Vec2 c = gun->center();
    // With a width of 20 the two centres lie at c.x - 300 and c.x + 300, exactly the same distance
    // away.
    auto first = play.spawn(c.x - 310, c.y - 10);
    play.spawn(c.x + 290, c.y - 10);
    play.frame();
    EXPECT_EQ(gun->target(), first);
}

TEST(RoomShooter, LevelFourFiresAHomingShotThatKeepsItsTarget) {
    DefenceFixture play;
    auto gun = std::static_pointer_cast<RoomShooter>(play.build("RoomShooter4"));
    auto target = play.spawn(100, 100);
    play.frame();
    gun->nextBullet = 1;
    // The target is handed to the shot here; from now on the shot follows it without asking the
    // gun again.
    gun->sync();
    const auto homing = play.shots<HomingBullet>();
    ASSERT_EQ(homing.size(), 1u);
    EXPECT_EQ(homing[0]->target(), target);
    play.spawn(gun->center().x, gun->center().y - 100); // a nearer enemy later changes nothing
    play.frame();
    EXPECT_EQ(homing[0]->target(), target);
}

TEST(RoomShooter, ADeadGunRoomNoLongerFires) {
    DefenceFixture play;
    auto gun = std::static_pointer_cast<RoomShooter>(play.build("RoomShooter"));
    play.spawn(100, 100);
    play.frame();
    // Killed after a frame with a living enemy, so a target was there to be chosen and only the
    // room's death can keep it silent. Ten beats hold two full cycles of 4.
    gun->kill(0.0);
    for (int beat = 0; beat < 10; ++beat) {
        gun->sync();
    }
    EXPECT_TRUE(play.sent("aimShoot").empty());
}

TEST(RoomFreeze, AnIceRoomAimsPastFrozenEnemiesAndHoldsFireWhenAllAreFrozen) {
    DefenceFixture play;
    auto ice = std::static_pointer_cast<RoomFreeze>(play.build("RoomFreeze"));
    const Vec2 c = ice->center();
    auto nearFrozen = play.spawn(c.x - 100, c.y);
    // The frozen enemy is the nearer one, so a plain nearest-enemy choice would pick it.
    nearFrozen->freeze = 3;
    auto farFree = play.spawn(c.x + 400, c.y);
    play.frame();
    EXPECT_EQ(ice->target(), farFree);
    ice->nextBullet = 1;
    ice->sync();
    const auto shots = play.shots<FreezeBullet>();
    ASSERT_EQ(shots.size(), 1u);
    // A freeze shot carries the room's freezeTime, 8, in its damage amount; the damage type tells
    // how it is meant.
    EXPECT_DOUBLE_EQ(shots[0]->damageAmount, 8);
    EXPECT_EQ(shots[0]->damageType, "freeze");
    EXPECT_EQ(play.sent("freezeShoot"), (std::vector<PdList>{{1}}));
    EXPECT_TRUE(play.sent("aimShoot").empty());

    // Now both enemies are frozen, so the target must be dropped, and the count below stays at the
    // one message sent before.
    farFree->freeze = 3;
    play.frame();
    EXPECT_FALSE(ice->target());
    ice->nextBullet = 1;
    ice->sync();
    EXPECT_EQ(play.sent("freezeShoot").size(), 1u);
}

TEST(RoomMine, TheLauncherThrowsAMineAlongItsAimWithTheLevelsKeysAndSaysWhere) {
    DefenceFixture play;
    auto launcher = std::static_pointer_cast<RoomMine>(play.build("RoomMine"));
    EXPECT_EQ(launcher->typecount, 3);
    EXPECT_EQ(launcher->bulletRate, 8);
    play.spawn(100, 100);
    play.frame();
    launcher->nextBullet = 1;
    launcher->sync();
    const auto mines = play.shots<Mine>();
    ASSERT_EQ(mines.size(), 1u);
    // Unlike the gun's message, which carries a plain 1, this one carries the angle of the throw.
    const PdList sent = play.sent("aimMine").at(0);
    EXPECT_DOUBLE_EQ(sent.at(0).asFloat(), launcher->currentAim);
    const Vec2 thrown = aimDirection(launcher->currentAim).mult(300 * play.r());
    EXPECT_NEAR(mines[0]->velocity.x, thrown.x, 1e-9);
    EXPECT_NEAR(mines[0]->velocity.y, thrown.y, 1e-9);
    EXPECT_DOUBLE_EQ(mines[0]->areaEffectRadius, 150 * play.r());
    EXPECT_DOUBLE_EQ(mines[0]->damageAmount, 1);
    EXPECT_EQ(play.scene.runtime.player->getLevelShots(), 1);
    play.frame();
    // The mine slows by 2 % in its first frame, on both axes alike, so its direction stays the
    // same.
    EXPECT_NEAR(mines[0]->velocity.x, thrown.x * 0.98, 1e-9);
}

TEST(RoomMine, ALauncherWhoseCycleEndsWithNoEnemyThrowsNothing) {
    DefenceFixture play;
    auto launcher = std::static_pointer_cast<RoomMine>(play.build("RoomMine"));
    // Twenty beats hold two full cycles of 8, so the launcher twice reaches a beat on which it
    // would throw.
    for (int beat = 0; beat < 20; ++beat) {
        play.frame();
        launcher->sync();
    }
    EXPECT_TRUE(play.shots<Mine>().empty());
    EXPECT_TRUE(play.sent("aimMine").empty());
}

} // namespace
} // namespace zm
