/*
 * Lays a mine in a play field, places enemies around it and counts frames to pin down its life:
 * closed at first, then open, then gone by blast or by timeout. Overlapping enemies are tracked
 * while it is still closed, so opening can set it off at once. The outcome is read from enemy
 * health, the messages sent and the size of the explosion left among the effects.
 */
#include "objects/Mine.hpp"

#include "objects/Effects.hpp"
#include "room_types/DefenceFixture.hpp"

#include <gtest/gtest.h>

namespace zm {
namespace {

using test::DefenceFixture;

/// A mine at rest centred on (500, 100), with the level-1 launcher's keys unless told otherwise.
std::shared_ptr<Mine> layMine(DefenceFixture& play, MineSettings settings = mineSettingsOf("room_mine_")) {
    auto mine = std::make_shared<Mine>(500, 100, play.state.get(), settings);
    mine->makeBody();
    play.state->bullets->addRecycle(mine);
    return mine;
}

/// Frames for a little more than seconds.
void wait(DefenceFixture& play, double seconds) {
    // The two spare frames keep rounding in the summed frame times from leaving the clock just
    // short: half a second becomes 30 + 2 = 32 frames.
    play.frames(static_cast<int>(seconds * 60.0) + 2);
}

TEST(Mine, WithoutKeysItOpensAfterHalfASecondFizzlesFiveSecondsLaterAndBlastsAWideSquare) {
    DefenceFixture play;
    // Empty settings leave the mine on its defaults instead of the launcher keys that layMine
    // passes otherwise.
    auto mine = layMine(play, {});
    EXPECT_DOUBLE_EQ(mine->openTime, 0.5);
    EXPECT_DOUBLE_EQ(mine->maxWait, 5.0);
    EXPECT_DOUBLE_EQ(mine->areaEffectRadius, 150 * play.r());
    EXPECT_DOUBLE_EQ(mine->damageAmount, 2); // "mine_damage"
    EXPECT_DOUBLE_EQ(mine->w, test::kMineFrame);
    auto mini = std::make_shared<MiniMine>(0, 0, play.state.get(), MineSettings{});
    EXPECT_DOUBLE_EQ(mini->w, test::kMineFrame * 0.5);
}

TEST(Mine, AtAScreenScaleOfFourItsSpriteAndBoxAreDoubled) {
    DefenceFixture play;
    play.scene.runtime.screen.r_scale = 4.0;
    Mine mine(0, 0, play.state.get(), {});
    EXPECT_DOUBLE_EQ(mine.scale, 2.0);
    EXPECT_DOUBLE_EQ(mine.w, test::kMineFrame * 2);
}

TEST(Mine, AnEnemyThatCrossesItWhileClosedAndLeavesDoesNotSetItOff) {
    DefenceFixture play;
    auto mine = layMine(play);
    auto walker = play.spawn(495, 95, 20, 20, 5);
    play.frame();
    EXPECT_FALSE(mine->alive);
    EXPECT_EQ(mine->enemiesOverCount(), 1u);
    // It leaves while the mine is still closed. The next frame has to drop it from the overlap
    // count, or the opening would find it and set the mine off.
    walker->pos.x = 1000;
    play.frame();
    EXPECT_EQ(mine->enemiesOverCount(), 0u);
    wait(play, 0.5);
    EXPECT_TRUE(mine->alive); // open, waiting
    EXPECT_EQ(mine->state, Mine::State::Open);
    EXPECT_TRUE(play.sent("mine_hit_enemy").empty());
    EXPECT_DOUBLE_EQ(walker->health, 5);
}

TEST(Mine, AnEnemyStillOnItWhenItOpensSetsItOffAtOnce) {
    DefenceFixture play;
    auto mine = layMine(play);
    auto sitter = play.spawn(495, 95, 20, 20, 5);
    wait(play, 0.5);
    EXPECT_EQ(mine->state, Mine::State::Gone);
    EXPECT_FALSE(mine->exists);
    EXPECT_EQ(play.sent("mine_hit_enemy"), (std::vector<PdList>{{1.0}}));
    // With the launcher's keys a hit costs 1 health, against a damage of 2 for a mine without
    // keys.
    EXPECT_DOUBLE_EQ(sitter->health, 4);
    ASSERT_EQ(play.effects<Explosion>().size(), 1u);
    EXPECT_DOUBLE_EQ(play.effects<Explosion>()[0]->max, 1.5);
}

TEST(Mine, TheBlastHitsEveryLivingEnemyInsideItsSquareButNotOneOnlyTouchingItsEdge) {
    DefenceFixture play;
    auto mine = layMine(play);
    wait(play, 0.5);
    ASSERT_EQ(mine->state, Mine::State::Open);
    // The square is centred on the mine, so it reaches half its side from (500, 100). The overlap
    // test is strict: an enemy whose edge lies exactly at 500 + half is not hit.
    const double half = 150 * play.r() / 2;
    auto inside = play.spawn(500 + half - 1, 100, 20, 20, 5);  // its left edge just inside
    auto onEdge = play.spawn(500 + half, 100, 20, 20, 5);      // its left edge on the square's edge
    auto below = play.spawn(480, 100 + half - 0.5, 40, 20, 5); // its top edge just inside
    auto dead = play.spawn(530, 90, 20, 20, 5);
    dead->alive = false;
    play.frame();
    EXPECT_EQ(mine->state, Mine::State::Open); // none of them touches the mine itself
    auto trigger = play.spawn(495, 95, 10, 10, 5);
    play.frame();
    EXPECT_EQ(mine->state, Mine::State::Gone);
    EXPECT_DOUBLE_EQ(trigger->health, 4);
    EXPECT_DOUBLE_EQ(inside->health, 4);
    EXPECT_DOUBLE_EQ(below->health, 4);
    EXPECT_DOUBLE_EQ(onEdge->health, 5);
    EXPECT_DOUBLE_EQ(dead->health, 5);
    EXPECT_EQ(play.sent("mine_hit_enemy").size(), 1u);
    // A spent mine must not strike again on later frames.
    play.frames(3);
    EXPECT_EQ(play.sent("mine_hit_enemy").size(), 1u);
}

TEST(Mine, AnOpenMineThatNobodyTouchesFizzlesHarmlessly) {
    DefenceFixture play;
    auto mine = layMine(play);
    auto bystander = play.spawn(560, 100, 20, 20, 5); // inside the blast square, not on the mine
    wait(play, 0.5);
    ASSERT_EQ(mine->state, Mine::State::Open);
    // The wait ran 32 frames, so this reaches 327 and the next five reach 332. Opening near frame
    // 30 plus 300 frames of waiting falls between the two.
    play.frames(5 * 60 - 5);
    EXPECT_EQ(mine->state, Mine::State::Open);
    play.frames(5);
    EXPECT_EQ(mine->state, Mine::State::Gone);
    EXPECT_EQ(play.sent("mine_time_out"), (std::vector<PdList>{{1.0}}));
    EXPECT_TRUE(play.sent("mine_hit_enemy").empty());
    EXPECT_DOUBLE_EQ(bystander->health, 5);
    ASSERT_EQ(play.effects<Explosion>().size(), 1u);
    EXPECT_DOUBLE_EQ(play.effects<Explosion>()[0]->max, 0.3);
}

TEST(Mine, AThrownMineSlowsByTwoPercentAFrameWhateverTheFrameTime) {
    DefenceFixture play;
    auto mine = layMine(play);
    mine->velocity = {100, 0};
    play.frame(1.0 / 60.0);
    play.frame(1.0 / 20.0);
    // The factor applies once per frame and is not scaled by its length, so 100 becomes 98 and
    // then 96.04.
    EXPECT_NEAR(mine->velocity.x, 100 * 0.98 * 0.98, 1e-9);
    // Each frame moves first and slows afterwards: 100 / 60 at the starting speed, then 98 / 20 at
    // the reduced one.
    EXPECT_NEAR(mine->pos.x, 500 + 100 / 60.0 + 98 / 20.0, 1e-9);
}

} // namespace
} // namespace zm
