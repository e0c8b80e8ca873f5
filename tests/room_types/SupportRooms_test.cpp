/*
 * Checks the rooms that heal on a beat and the ones that go off once, on a real level. Each test
 * opens its own DefenceFixture, builds rooms onto the hotel or onto one another, and drives them
 * by hand: sync() stands for one beat of a healer, pulse() sets off a one-shot. Results are read
 * from room health, the logged audio messages, the player's counters and the shot and effects
 * lists. Time moves only where a test calls frame(), so shots can be examined exactly as they were
 * thrown.
 */
#include "room_types/OneShotRooms.hpp"

#include "objects/Bullet.hpp"
#include "objects/Effects.hpp"
#include "objects/Mine.hpp"
#include "objects/ParticleHandler.hpp"
#include "objects/ParticleZip.hpp"
#include "room_types/DefenceFixture.hpp"
#include "room_types/RoomHeal.hpp"

#include <gtest/gtest.h>

#include <numbers>
#include <set>

namespace zm {
namespace {

using test::DefenceFixture;

/// A heal room that heals on every beat.
std::shared_ptr<RoomHeal> everyBeatHealer(DefenceFixture& play, std::shared_ptr<Room> parent = nullptr) {
    // The countdown is set along with the rate; changing healRate alone would leave the first heal
    // at the beat the level data gave. With both at 1 the very first sync() heals.
    auto healer = std::static_pointer_cast<RoomHeal>(play.build("RoomHeal", std::move(parent)));
    healer->healRate = 1;
    healer->nextHeal = 1;
    return healer;
}

TEST(RoomHeal, ReadsItsLevelsKeysAndCountsItsOwnRate) {
    DefenceFixture play;
    auto healer = std::static_pointer_cast<RoomHeal>(play.build("RoomHeal"));
    EXPECT_EQ(healer->typecount, 4);
    EXPECT_EQ(healer->healRate, 6);
    EXPECT_DOUBLE_EQ(healer->power, 2);
    EXPECT_DOUBLE_EQ(healer->maxHealth, 3);
    // Leaves the hotel at 1.5, low enough that neither heal is cut off at full health: 1.5 + 2 + 2
    // = 5.5.
    play.state->rootRoom->hit(4.5);
    // At a rate of 6, healing is true on beats 6 and 12 alone and must drop back to false on the
    // beat after.
    for (int beat = 1; beat <= 12; ++beat) {
        healer->sync();
        EXPECT_EQ(healer->healing, beat % 6 == 0) << "beat " << beat;
    }
    EXPECT_EQ(play.sent("healRoom"), (std::vector<PdList>{{1.0}, {1.0}}));
    EXPECT_DOUBLE_EQ(play.state->rootRoom->health, 5.5);
}

TEST(RoomHeal, TheEarliestBuiltDamagedRoomIsHealedFirstAndNeverAboveItsFullHealth) {
    DefenceFixture play;
    auto first = play.build("RoomRentable");
    auto healer = everyBeatHealer(play);
    auto second = play.build("RoomRentable", healer);
    first->hit(0.5);  // 3.5 of 4, farther from the healer
    second->hit(3.5); // 0.5 of 4, nearer and more damaged
    healer->sync();   // heals 2
    EXPECT_DOUBLE_EQ(first->health, 4);
    EXPECT_DOUBLE_EQ(second->health, 0.5);
    healer->sync();
    EXPECT_DOUBLE_EQ(second->health, 2.5);
    // 2.5 + 2 would be 4.5, so this heal is capped at the full 4.
    healer->sync();
    EXPECT_DOUBLE_EQ(second->health, 4);
    const std::size_t heals = play.sent("healRoom").size();
    EXPECT_EQ(heals, 3u);
    // Nothing is damaged any more, so this beat must pass without a heal, a message or an effect.
    healer->sync();
    EXPECT_FALSE(healer->healing);
    EXPECT_EQ(play.sent("healRoom").size(), heals);
    // Each heal drew a bolt and a stream of crosses in the effects layer.
    EXPECT_EQ(play.effects<PlayerLightning>().size(), 3u);
    EXPECT_EQ(play.effects<ParticleZip>().size(), 3u);
}

TEST(RoomHeal, HealRoomsHealNeitherThemselvesNorOneAnother) {
    DefenceFixture play;
    auto one = everyBeatHealer(play);
    auto two = everyBeatHealer(play, one);
    // The hotel stays undamaged, so the two heal rooms are the only ones in need and a single
    // message would prove that one healed the other or itself.
    one->hit(1);
    two->hit(1);
    for (int beat = 0; beat < 4; ++beat) {
        one->sync();
        two->sync();
    }
    EXPECT_TRUE(play.sent("healRoom").empty());
    EXPECT_DOUBLE_EQ(one->health, 2);
}

TEST(RoomHeal, ADeadHealRoomHealsNoMore) {
    DefenceFixture play;
    auto healer = everyBeatHealer(play);
    play.state->rootRoom->hit(1);
    // The hotel is damaged and the countdown is at 1, so a living healer would heal on this very
    // beat.
    healer->kill(0.0);
    healer->sync();
    EXPECT_TRUE(play.sent("healRoom").empty());
}

TEST(FreezeOneShot, ThePulseDestroysItWithTheRoomsOnItFlashesAndFreezesTheLivingEnemies) {
    DefenceFixture play;
    auto freezer = play.build("FreezeOneShot");
    // The rooms form a chain, hotel, freezer, carried, onTop, so that destruction has to reach a
    // room that does not touch the freezer directly.
    auto carried = play.build("RoomRentable", freezer);
    auto onTop = play.build("RoomRentable", carried);
    EXPECT_DOUBLE_EQ(freezer->maxHealth, 2.2);
    auto frozen = play.spawn(100, 100);
    // An enemy already frozen shows that the pulse adds to the time left: 5 + 18 = 23, against 18
    // for the fresh one.
    frozen->freeze = 5;
    auto fresh = play.spawn(200, 100);
    auto dead = play.spawn(300, 100);
    // Still a member of the enemies group, but not alive, so the pulse must pass it over.
    dead->alive = false;
    // Taken after the rooms are built, so that only handlers added by the pulse count.
    const std::size_t handlersBefore = play.effects<ParticleHandler>().size();

    freezer->pulse();
    EXPECT_FALSE(freezer->alive || carried->alive || onTop->alive);
    EXPECT_TRUE(play.state->rootRoom->alive);
    EXPECT_EQ(play.sent("explosion").size(), 3u);
    EXPECT_EQ(play.scene.runtime.player->getLevelDestroy(), 3);
    EXPECT_EQ(frozen->freeze, 23);
    EXPECT_EQ(fresh->freeze, 18);
    EXPECT_EQ(dead->freeze, 0);
    EXPECT_EQ(play.effects<ParticleHandler>().size(), handlersBefore + 2); // a snow burst per living enemy
    EXPECT_EQ(play.effects<Flash>().size(), 1u);
    // Its note is heard in this beat's message like any pulse.
    ASSERT_EQ(play.state->roomSounds.size(), 1u);
    EXPECT_EQ(play.state->roomSounds[0].first, 1);
}

TEST(BulletHaloOneShot, ThrowsItsRingOfShotsEvenlyRoundTheCircleFirstStraightDown) {
    DefenceFixture play;
    auto halo = std::static_pointer_cast<BulletHaloOneShot>(play.build("BulletHaloOneShot"));
    EXPECT_EQ(halo->numShots, 24);
    halo->pulse();
    EXPECT_FALSE(halo->alive);
    const auto ring = play.shots<Bullet>();
    ASSERT_EQ(ring.size(), 24u);
    const double speed = 100 * play.r();
    for (std::size_t i = 0; i < ring.size(); ++i) {
        // Shots are 15 degrees apart, and y grows downwards: i = 0 gives (0, speed), straight
        // down, and i = 6 gives (-speed, 0), straight left.
        const double a = 2 * std::numbers::pi * static_cast<double>(i) / 24;
        EXPECT_NEAR(ring[i]->velocity.x, -std::sin(a) * speed, 1e-9) << i;
        EXPECT_NEAR(ring[i]->velocity.y, std::cos(a) * speed, 1e-9) << i;
        EXPECT_DOUBLE_EQ(ring[i]->damageAmount, 1);
        EXPECT_EQ(ring[i]->pos, halo->center());
    }
    EXPECT_EQ(play.scene.runtime.player->getLevelShots(), 24);
    auto four = std::static_pointer_cast<BulletHaloOneShot>(play.build("BulletHaloOneShot4"));
    four->pulse();
    // No frame has run, so the first ring of 24 still exists beside the new 32, and back() is a
    // shot of the second ring.
    EXPECT_EQ(play.shots<Bullet>().size(), 24u + 32u);
    EXPECT_DOUBLE_EQ(play.shots<Bullet>().back()->damageAmount, 2);
}

TEST(BulletHaloOneShot, TheMineRingThrowsMiniMinesWithItsOwnKeys) {
    DefenceFixture play;
    auto halo = play.build("BulletHaloOneShot2");
    halo->pulse();
    const auto mines = play.shots<MiniMine>();
    ASSERT_EQ(mines.size(), 14u);
    EXPECT_DOUBLE_EQ(mines[0]->openTime, 0.6);
    EXPECT_DOUBLE_EQ(mines[0]->maxWait, 4);
    EXPECT_DOUBLE_EQ(mines[0]->areaEffectRadius, 180 * play.r());
    EXPECT_DOUBLE_EQ(mines[0]->damageAmount, 5);
    EXPECT_NEAR(mines[0]->velocity.y, 100 * play.r(), 1e-9);
    play.frame();
    // One frame takes 2 % off the speed: 100 * 0.98 = 98.
    EXPECT_NEAR(mines[0]->velocity.y, 98 * play.r(), 1e-9);
}

TEST(BulletHaloOneShot, TheHomingLevelWaitsSilentlyUntilAnEnemyLivesAndHoldsUpTheRoomsOnIt) {
    DefenceFixture play;
    auto missiles = play.build("BulletHaloOneShot3");
    auto carried = play.build("RoomRentable", missiles);
    // Without an enemy a pulse must change nothing: going off would waste the shots and bring down
    // the room carried on top.
    for (int pulse = 0; pulse < 3; ++pulse) {
        missiles->pulse();
    }
    EXPECT_TRUE(missiles->alive && carried->alive);
    EXPECT_TRUE(play.state->roomSounds.empty());
    EXPECT_FALSE(missiles->waitingToFinish);
    EXPECT_TRUE(play.shots<Bullet>().empty());

    auto only = play.spawn(100, 100);
    missiles->pulse();
    EXPECT_FALSE(missiles->alive);
    const auto shots = play.shots<HomingBullet>();
    ASSERT_EQ(shots.size(), 16u);
    for (const auto& shot : shots) {
        EXPECT_EQ(shot->target(), only);
        EXPECT_DOUBLE_EQ(shot->damageAmount, 3);
    }
}

TEST(BulletHaloOneShot, EachHomingShotPicksOneOfTheThreeNearestEnemies) {
    DefenceFixture play;
    auto missiles = play.build("BulletHaloOneShot3");
    const Vec2 c = missiles->center();
    std::vector<std::shared_ptr<test::StillEnemy>> byDistance;
    for (int i = 1; i <= 5; ++i) {
        // Enemies are 20 wide, so their centres lie 80, 160, 240, 320 and 400 left of the room's
        // centre, in the order they are added.
        byDistance.push_back(play.spawn(c.x - 10 - 80.0 * i, c.y - 10));
    }
    missiles->pulse();
    std::set<Enemy*> picked;
    for (const auto& shot : play.shots<HomingBullet>()) {
        picked.insert(shot->target().get());
    }
    // Equality asks for two things: no shot aims at the two farther enemies, and each of the three
    // nearest is picked at least once.
    EXPECT_EQ(picked, (std::set<Enemy*>{byDistance[0].get(), byDistance[1].get(), byDistance[2].get()}));
}

} // namespace
} // namespace zm
