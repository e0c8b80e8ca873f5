/*
 * Exercises the play screen as a whole, without touches: opening a level, beats, rent, winning and
 * losing, rooms dying, and physics contacts. Tests call sync for a beat, update for a frame, and
 * run the tween clock for anything timed, so each of the three advances separately. Results are
 * read from the state, from the player's counters and from the messages the recording audio link
 * has collected. That recording keeps growing, so tests that count messages after some setup clear
 * it first.
 */
#include "states/PlayState.hpp"

#include "core/Camera.hpp"
#include "core/HealthBar.hpp"
#include "core/quibGlobal.hpp"
#include "engine/QuibBox2d.hpp"
#include "engine/ZMPlacement.hpp"
#include "objects/ContactHandler.hpp"
#include "objects/MoneyController.hpp"
#include "objects/ParticleHandler.hpp"
#include "objects/PhysicsBody.hpp"
#include "room_types/RoomRoot.hpp"
#include "states/PlayFixture.hpp"
#include "states/WaveDisplay.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace zm {
namespace {

using test::PlayFixture;

TEST(PlayState, StartMessagesStopTheBeatStartTheLevelThenSetHalfTheTempo) {
    PlayFixture play;
    play.open("1_1");
    auto level = play.record("1_1");
    // The second opening has no tempo of its own and must fall back to a default, which shows as
    // the final 175 instead of 200.
    level->bpm.reset();
    play.open(level);
    // The recording spans both openings, so the order across the change of level is checked too:
    // the beat stops before the new level starts.
    const auto lists = play.recording->listsTo(PdLink::receiver);
    std::vector<std::string> lines;
    for (const PdList& list : lists) {
        lines.push_back(formatPdList(list));
    }
    EXPECT_EQ(lines,
              (std::vector<std::string>{"bpm 0", "levelStart 1", "bpm 200", "bpm 0", "levelStart 1", "bpm 175"}));
}

TEST(PlayState, TheHotelStandsOnTheGroundInTheMiddleAndIsTheWholeTower) {
    PlayFixture play;
    auto state = play.open();
    const double r = play.scene.runtime.screen.r_scale;
    ASSERT_EQ(state->rooms->members.front(), state->rootRoom);
    EXPECT_EQ(state->rootRoom->typecount, 0);
    const auto box = state->getTowerLimits();
    ASSERT_TRUE(box);
    // At r 2.5 the hotel is 150 x 300 px, giving x 325 to 475 and y 300 to 600.
    EXPECT_DOUBLE_EQ(box->minX, 400 - 30 * r);
    EXPECT_DOUBLE_EQ(box->maxX, 400 + 30 * r);
    EXPECT_DOUBLE_EQ(box->minY, 600 - 120 * r);
    EXPECT_DOUBLE_EQ(box->maxY, 600);
    EXPECT_DOUBLE_EQ(state->groundPlane->pos.y, 600);
    EXPECT_EQ(play.scene.camera().scroll, Vec2(0, 97 * r));
    EXPECT_FALSE(state->customDraft);
    EXPECT_EQ(play.scene.runtime.player->lastLevel, "1_1");
}

TEST(PlayState, ADraftThatOffersOtherRoomsIsCustom) {
    PlayFixture play;
    auto level = play.record("1_1");
    // The draft is compared with the level it came from by which rooms are on, so swapping one
    // type for another makes it custom.
    level->rooms["RoomRentable"] = false;
    level->rooms["RoomShooter5"] = true;
    EXPECT_TRUE(play.open(level)->customDraft);
    auto same = play.record("1_1");
    same->rooms["RoomMine5"] = false; // false and absent are the same
    EXPECT_FALSE(play.open(same)->customDraft);
}

/// A tower built by script, beaten, and the beats on which each room was heard.
struct BeatCase {
    std::string name;
    /// "bN": a rentable room on room N (rooms numbered in build order, the hotel 0); "kN": kill room N;
    /// "s": let the dead rooms finish falling.
    std::string script;
    int beats;
    /// Kill this room right after that beat (0: none).
    int killAfterBeat = 0;
    // An index in build order. In DiesWhileWaiting room 1 dies after beat 4, so its child, due on
    // beat 5, is never heard, and the hotel goes on alone at 6, 8 and 10.
    int killRoom = 0;
    std::vector<std::vector<int>> heard; ///< per room, in build order
};

class TowerBeats : public ::testing::TestWithParam<BeatCase> {};

// Builds the tower from the script, plays the beats and turns the recorded messages back into a
// list of beats per room. In ChainOfTwo the hotel pulses on 2, its child on 4, the grandchild on
// 5, and the hotel again on 6.
TEST_P(TowerBeats, EachRoomPulsesOnItsBeats) {
    const BeatCase& c = GetParam();
    PlayFixture play;
    auto state = play.open();
    // The index is the room number used by the script. Dead rooms keep their entry, so later
    // numbers do not shift.
    std::vector<std::shared_ptr<Room>> built{state->rootRoom};
    std::istringstream script(c.script);
    for (std::string word; script >> word;) {
        if (word == "s") {
            // Two seconds outlast the fall of the rooms killed so far, which frees their slots for
            // the rooms built next.
            play.runTweens(2.0);
        } else if (word[0] == 'b') {
            built.push_back(play.buildOn(*state, built.at(std::stoul(word.substr(1)))));
        } else {
            built.at(std::stoul(word.substr(1)))->kill();
        }
    }
    // Drops what opening, building and killing have sent, so that message i belongs to beat i + 1.
    play.recording->clearMessages();
    for (int beat = 1; beat <= c.beats; ++beat) {
        state->sync();
        // Beats count from 1, so a killAfterBeat of 0 never matches.
        if (beat == c.killAfterBeat) {
            built.at(c.killRoom)->kill();
        }
    }
    const auto messages = play.sent("monoMode");
    ASSERT_EQ(messages.size(), static_cast<std::size_t>(c.beats)); // bare on beats without pulses
    std::vector<std::vector<int>> heard(built.size());
    for (std::size_t beat = 0; beat < messages.size(); ++beat) {
        // A message is a flat list of pairs, type count then note, with one pair per pulsing room.
        // The bound i + 1 also lets an empty message through without a read.
        for (std::size_t i = 0; i + 1 < messages[beat].size(); i += 2) {
            for (std::size_t room = 0; room < built.size(); ++room) {
                // The note is what identifies a room here, so the rooms of one tower need
                // different notes; two that shared one would both be marked as heard.
                if (messages[beat][i + 1].asFloat() == built[room]->note) {
                    EXPECT_EQ(messages[beat][i].asFloat(), built[room]->typecount);
                    heard[room].push_back(static_cast<int>(beat) + 1);
                }
            }
        }
    }
    EXPECT_EQ(heard, c.heard);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, TowerBeats,
    ::testing::Values(BeatCase{"HotelAlone", "", 8, 0, 0, {{2, 4, 6, 8}}},
                      BeatCase{"TwoChildren", "b0 b0", 10, 0, 0, {{2, 5, 8}, {4, 7, 10}, {4, 7, 10}}},
                      BeatCase{"ChainOfTwo", "b0 b1", 10, 0, 0, {{2, 6, 10}, {4, 8}, {5, 9}}},
                      // The child of a room that took a freed slot ahead of its own parent waits two beats.
                      BeatCase{"ParentBeforeItsParent", "b0 b0 k1 s b2 b3", 8, 0, 0, {{2, 8}, {}, {4}, {5}, {7}}},
                      // A room that dies while waiting holds the next hotel pulse up no longer.
                      BeatCase{"DiesWhileWaiting", "b0 b1", 10, 4, 1, {{2, 6, 8, 10}, {4}, {}}}),
    [](const auto& info) { return info.param.name; });

TEST(PlayState, ARoomInAFreedSlotStandsBeforeItsParent) {
    PlayFixture play;
    auto state = play.open();
    auto a = play.buildOn(*state, state->rootRoom);
    auto b = play.buildOn(*state, state->rootRoom);
    a->kill();
    // Runs the fall to its end. Until then the dead room still exists and its slot is not reused.
    play.runTweens(2.0);
    EXPECT_FALSE(a->exists);
    auto c = play.buildOn(*state, b);
    // Room c moves into index 1, which a held, while its parent b stays at index 2. Code that
    // walks the rooms cannot assume that parents come first.
    EXPECT_EQ(state->rooms->members[1], c);
    EXPECT_EQ(state->rooms->members[2], b);
}

TEST(PlayState, RentIsPaidOnlyOnceTheWavesHaveStarted) {
    PlayFixture play;
    auto state = play.open("1_1");
    auto& money = *state->moneyController;
    ASSERT_EQ(money.getAmount(), 918);
    state->sync();
    // The hotel pulses on the second beat, so two calls are needed for one possible rent.
    state->sync(); // the hotel pulses
    EXPECT_EQ(money.getAmount(), 918);
    const auto& emitter = *std::static_pointer_cast<ParticleHandler>(play.scene.runtime.mainState->moneyParticles);
    EXPECT_TRUE(emitter.particles()->particles().empty());
    state->waveController->startWaves();
    state->sync();
    state->sync();
    // One hotel pulse adds its earning of 2 to 918, and the emitter has moved to the hotel to
    // release a single particle.
    EXPECT_EQ(money.getAmount(), 920); // the hotel earns the level-1 rent
    EXPECT_EQ(emitter.particles()->particles().size(), 1u);
    EXPECT_EQ(emitter.pos, state->rootRoom->center());
}

TEST(PlayState, TheLoseTestComesBeforeTheWinTest) {
    PlayFixture play;
    // Declared before the callbacks that capture it by reference, so it outlives their use.
    std::vector<std::string> shown;
    LevelScreens screens;
    screens.win = [&](const std::shared_ptr<PlayState>&) {
        shown.push_back("win");
        return std::make_shared<Group>();
    };
    screens.lose = [&](const std::shared_ptr<PlayState>&) {
        shown.push_back("lose");
        return std::make_shared<Group>();
    };
    auto state = play.open(play.record("1_1"), screens);
    state->waveController->startWaves();
    // Started and no longer running is the condition for a win; with the hotel killed as well,
    // both outcomes are due in the same update and their order decides.
    state->waveController->running = false;
    state->rootRoom->kill();
    state->update();
    EXPECT_EQ(shown, (std::vector<std::string>{"lose"}));
    EXPECT_FALSE(state->over);
}

TEST(PlayState, AWinIsGrantedOnceWithTheUnlocksWrittenFirst) {
    PlayFixture play;
    int saves = 0;
    play.scene.runtime.saveHandler = [&] { ++saves; };
    std::vector<bool> unlockedWhenShown;
    LevelScreens screens;
    screens.win = [&](const std::shared_ptr<PlayState>&) {
        // Reads the unlock at the moment the win screen is built, which proves that the next level
        // was opened up before the screen was made.
        unlockedWhenShown.push_back(play.scene.runtime.player->unlocks.get("level_data_1_2").value_or(false));
        return std::make_shared<Group>();
    };
    auto state = play.open(play.record("1_1"), screens);
    saves = 0; // opening the level unlocks its offered rooms
    state->update();
    EXPECT_TRUE(unlockedWhenShown.empty()); // the waves have not started
    state->waveController->startWaves();
    state->waveController->running = false;
    state->update();
    // The win condition still holds in this second update, so a screen or a save granted again
    // would show in the counts below.
    state->update();
    EXPECT_EQ(unlockedWhenShown, (std::vector<bool>{true}));
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(state->over);
}

TEST(PlayState, KillingARoomTakesItsWholeSubtreeDownInTimedSteps) {
    PlayFixture play;
    auto state = play.open();
    std::vector<std::shared_ptr<Room>> chain{state->rootRoom};
    for (int i = 0; i < 4; ++i) {
        // Each room is the child of the one before it, so killing index 1 has to reach four rooms
        // through the chain of parents.
        chain.push_back(play.buildOn(*state, chain.back()));
    }
    EXPECT_EQ(state->placement->pieceCount(), 5u);
    play.recording->clearMessages();
    chain[1]->kill();

    // The messages, flags and counters change within the kill call, from the killed room down to
    // the last child; only the visible explosions and the removal wait for the tween clock.
    const auto explosions = play.sent("explosion");
    ASSERT_EQ(explosions.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(explosions[i], (PdList{chain[i + 1]->note}));
        EXPECT_FALSE(chain[i + 1]->alive);
        EXPECT_TRUE(chain[i + 1]->killb2d);
    }
    EXPECT_EQ(play.scene.runtime.player->getLevelDestroy(), 4);
    // The dead rooms give up their places at once, although they still exist while they fall.
    EXPECT_EQ(state->placement->pieceCount(), 1u);
    EXPECT_TRUE(state->refreshLimits);
    EXPECT_DOUBLE_EQ(play.scene.camera().shakeDuration, 0.5);
    EXPECT_TRUE(state->rootRoom->alive);

    // Explosions at 0, 0.2, 0.4 and 0.6 s, each in the frame in which or after which its delay has passed
    // (sums of 1/60 land on either side of a tenth).
    std::vector<int> explodedAt(4, 0);
    // Zero means not seen yet, which works because frames are counted from 1.
    std::vector<int> goneAt(4, 0);
    for (int frame = 1; frame <= 150; ++frame) {
        play.scene.runtime.tweener->update(1.0 / 60.0);
        for (int i = 0; i < 4; ++i) {
            if (!explodedAt[i] && chain[i + 1]->svg->isExploding()) {
                explodedAt[i] = frame;
            }
            if (!goneAt[i] && !chain[i + 1]->exists) {
                goneAt[i] = frame;
            }
        }
    }
    for (int i = 0; i < 4; ++i) {
        // Steps of 0.2 s are 12 frames, so the four rooms are due at 0, 12, 24 and 36.
        const double due = 0.2 * i * 60.0;
        // The half frame centres the tolerance on the two accepted frames; for room 1 these are 12
        // and 13.
        EXPECT_NEAR(explodedAt[i], due + 0.5, 1.0) << "room " << i;
        // A room is gone about 1.3 s, or 78 frames, after it is due. The last is expected near
        // frame 36 + 79 = 115, well within the 150 frames run.
        EXPECT_NEAR(goneAt[i], due + 1.3 * 60.0 + 1, 2.0) << "room " << i;
    }
}

TEST(PlayState, ARoomAlreadyDeadIsNotKilledAgainWithItsParent) {
    PlayFixture play;
    auto state = play.open();
    auto a = play.buildOn(*state, state->rootRoom);
    auto leaf = play.buildOn(*state, a);
    // The leaf dies by damage equal to its health and sends its own explosion, so killing its
    // parent afterwards may add just one more message and one more count.
    leaf->hit(leaf->health); // exactly its health: dead
    EXPECT_FALSE(leaf->alive);
    a->kill();
    EXPECT_EQ(play.sent("explosion").size(), 2u);
    EXPECT_EQ(play.scene.runtime.player->getLevelDestroy(), 2);
}

/// Something with a kind-1 body that logs its contacts.
class Prober : public Object, public ContactHandler {
public:
    Prober(double x, double y) : Object(x, y, 10, 10) {}
    void handleCollision(SceneNode* other) override { met.push_back(other); }
    void handleCollisionEnd(SceneNode* other) override { left.push_back(other); }
    // Stores bare pointers that serve for comparison and are never followed, so it does not matter
    // whether the other party is still alive.
    std::vector<SceneNode*> met;
    std::vector<SceneNode*> left;
};

TEST(PlayState, ContactsReachBothPartiesAndNeverAScreenThatHasGone) {
    PlayFixture play;
    auto state = play.open();
    auto prober = state->enemies->add(std::make_shared<Prober>(0, 0));
    const Vec2 c = state->rootRoom->center();
    // The body is put at the hotel's centre, not at the prober's own position of (0, 0), so the
    // two overlap from the first step.
    auto body = PhysicsBody::attach(*prober, state->box2d, c.x, c.y, 5, 5, 1, BodyMotion::Dynamic);
    prober->b2d = body;
    // A step of zero time updates the contacts without moving anything.
    state->box2d->step(0.0);
    EXPECT_EQ(prober->met, (std::vector<SceneNode*>{state->rootRoom.get()}));
    body->setPosition(-500, 0);
    state->box2d->step(0.0);
    EXPECT_EQ(prober->left, (std::vector<SceneNode*>{state->rootRoom.get()}));

    // The next level replaces the world; the old one reaches nobody.
    body->setPosition(c.x, c.y);
    // Keeps the old world alive past its screen, so that it can still be stepped and its contact
    // can come due with nobody left to receive it.
    const std::shared_ptr<QuibBox2d> oldWorld = state->box2d;
    auto next = play.open();
    state.reset();
    oldWorld->step(0.0);
    EXPECT_EQ(prober->met.size(), 1u);
    EXPECT_NE(next->box2d, oldWorld);
    // The old world has also been taken off the component manager, so the new level does not step
    // two worlds.
    ASSERT_EQ(play.scene.runtime.zmComponentManager->components().size(), 1u);
    EXPECT_EQ(play.scene.runtime.zmComponentManager->components()[0], next->box2d);
}

TEST(PlayState, AnUnknownRoomClassIsSkipped) {
    PlayFixture play;
    testing::internal::CaptureStdout();
    EXPECT_EQ(makeRoom("RoomTeleporter", 0, 0, nullptr), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "unknown room class RoomTeleporter skipped\n");
    for (const char* name : {"RoomRentable", "RoomRentable2", "RoomRentable3", "RoomRentable4", "RoomRentable5"}) {
        // These rooms are made without a play state, and the option leaves out their health.
        auto room = makeRoom(name, 0, 0, nullptr, {.noHealth = true});
        ASSERT_NE(room, nullptr) << name;
        EXPECT_EQ(room->rtype, name);
        EXPECT_EQ(room->typecount, 1);
    }
}

TEST(RoomRoot, TheHotelHasItsOwnHealthAndEarnsTheLevelOneRent) {
    PlayFixture play;
    auto state = play.open();
    const RoomRoot& root = *state->rootRoom;
    const double r = play.scene.runtime.screen.r_scale;
    EXPECT_EQ(root.settingName, "room_rentable_");
    EXPECT_DOUBLE_EQ(root.earning, 2);
    EXPECT_DOUBLE_EQ(root.health, 6);
    EXPECT_DOUBLE_EQ(root.maxHealth, 6);
    EXPECT_DOUBLE_EQ(root.h, 120 * r);
    // The health display sits at the foot of the hotel, its own size above the bottom edge.
    EXPECT_DOUBLE_EQ(root.healthDisplay->pos.y, root.pos.y + root.h - root.healthSize);
    auto upgraded = makeRoom("RoomRentable4", 0, 0, state.get());
    EXPECT_DOUBLE_EQ(upgraded->health, 12);
    EXPECT_NEAR(upgraded->svg->getMaxX(), upgraded->w, 1.0); // the art fills the room
}

TEST(PlayState, EveryShotAddedToTheBulletsCountsForThePlayer) {
    PlayFixture play;
    auto state = play.open();
    // Plain objects are enough, because the count hangs on adding to the group and not on the
    // class of the shot.
    state->bullets->addRecycle(std::make_shared<Object>(0, 0, 1, 1));
    state->bullets->addRecycle(std::make_shared<Object>(0, 0, 1, 1));
    EXPECT_EQ(play.scene.runtime.player->getLevelShots(), 2);
}

} // namespace
} // namespace zm
