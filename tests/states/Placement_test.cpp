/*
 * Drives the play screen through touch calls and checks what a drag from a room button does: which
 * room is built and where, what is paid, and what the screen shows meanwhile. A touch on a button
 * picks a room type, moves query a slot for it, and the release commits the slot found by the last
 * move. Because a move queries where the finger copy stood before that move, the number of moves
 * decides the slot as much as their coordinates do. Further tests cover the button row, its price
 * labels, and a recorded event script replayed frame by frame.
 */
#include "core/Camera.hpp"
#include "core/EventScript.hpp"
#include "core/Tweener.hpp"
#include "objects/Effects.hpp"
#include "objects/MoneyController.hpp"
#include "objects/StringObject.hpp"
#include "objects/TypeButton.hpp"
#include "room_types/RoomRegistry.hpp"
#include "room_types/RoomRoot.hpp"
#include "states/PlayFixture.hpp"
#include "states/PlayState.hpp"
#include "states/WaveDisplay.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

namespace zm {
namespace {

using test::PlayFixture;

// Level 1_0 offers one room type, so in an 800 x 600 window (r_scale 2.5) its button is centred along the
// bottom: x 337 to 462, y 450 to 575. The hotel stands at x 325 to 475, world y 300 to 600.
constexpr double kButtonX = 400.0;
constexpr double kButtonY = 512.0;
// Touches are in screen pixels. The view starts at scroll (0, 97 x 2.5 = 242.5) and zoom 1, so
// this point is world (550, 524.5). A 150 px room centred there has its corner at (475, 449.5),
// half a pixel from the slot at (475, 450) beside the hotel.
constexpr double kTowerX = 550.0;
constexpr double kTowerY = 282.0;

/// One finger event, or an act of the test between them.
struct Touch {
    // KillHotel uses neither the coordinates nor the id; it lets a case change the tower between
    // two finger events.
    enum Kind { Down, Move, Up, KillHotel } kind;
    double x = 0.0;
    double y = 0.0;
    int id = 0;
};

struct TouchCase {
    std::string name;
    double money;
    std::vector<Touch> touches;
    // Multiplied by the cost of 100 and compared with the member count, so it is the number of
    // rooms the touches add beside the hotel.
    int built;
    bool wavesStarted;
    // True where the release did not settle the drag, so the next drag can still place the same
    // type.
    bool typeStillHeld;
    /// Where the room went, when one was built.
    Vec2 builtAt{175.0, 300.0};
};

// Makes googletest print a failing case by its name instead of by its bytes.
std::ostream& operator<<(std::ostream& out, const TouchCase& c) {
    return out << c.name;
}

const Touch downOnButton{Touch::Down, kButtonX, kButtonY};
const Touch moveOverTower{Touch::Move, kTowerX, kTowerY};
const Touch upOverTower{Touch::Up, kTowerX, kTowerY};

class TouchScenarios : public ::testing::TestWithParam<TouchCase> {};

// Each case opens a new level, replays its touches in order and then checks the end state once.
// The money is set after opening because the level brings its own amount.
TEST_P(TouchScenarios, BuildStartTheWavesAndFitTheCameraAsTheTouchesSay) {
    const TouchCase& c = GetParam();
    PlayFixture play;
    auto state = play.open("1_0");
    int placedReports = 0;
    state->onRoomPlaced = [&] { ++placedReports; };
    state->moneyController->setAmount(c.money);
    ASSERT_EQ(state->buttons->members.size(), 1u);
    // Taken before the touches so that the held type can later be compared by identity with the
    // one the button offers.
    const auto offered = static_cast<TypeButton&>(*state->buttons->members[0]).room;
    for (const Touch& t : c.touches) {
        switch (t.kind) {
        case Touch::Down:
            state->touchDown(t.x, t.y, t.id);
            break;
        case Touch::Move:
            state->touchMoved(t.x, t.y, t.id);
            break;
        case Touch::Up:
            state->touchUp(t.x, t.y, t.id);
            break;
        case Touch::KillHotel:
            // The hotel dies after the move has chosen it as parent, so the release meets a dead
            // parent: nothing is built, the waves stay stopped and the type stays held.
            state->rootRoom->kill();
            break;
        }
    }
    // The hotel is already a member, hence the one added to the expected count.
    EXPECT_EQ(state->rooms->members.size(), 1u + c.built);
    EXPECT_EQ(placedReports, c.built);
    EXPECT_EQ(play.sent("roomAdded").size(), static_cast<std::size_t>(c.built));
    // A room costs 100, taken once per room built: 663 becomes 563, and 100 becomes exactly 0.
    EXPECT_DOUBLE_EQ(state->moneyController->getAmount(), c.money - 100.0 * c.built);
    EXPECT_EQ(state->waveController->started, c.wavesStarted);
    // Every release that starts the waves also fits the camera; no other touch moves it.
    EXPECT_EQ(play.scene.camera().scaletween != nullptr, c.wavesStarted);
    EXPECT_EQ(state->newType, c.typeStillHeld ? offered : nullptr);
    // The finger copy and the connecting line go when the finger lifts, whether the drag built,
    // failed to pay, was cancelled or kept its type.
    EXPECT_FALSE(state->fingerBlock);
    EXPECT_FALSE(state->line);
    // The hotel holds slot 0, so the first room built on a fresh level is at index 1.
    if (c.built == 1) {
        const auto& room = static_cast<Room&>(*state->rooms->members[1]);
        EXPECT_EQ(room.pos, c.builtAt);
        EXPECT_EQ(room.parent.lock(), state->rootRoom);
        EXPECT_EQ(state->rootRoom->children->members.size(), 1u);
        EXPECT_EQ(room.typecount, offered->typecount);
        ASSERT_TRUE(room.greeble);
    }
}

INSTANTIATE_TEST_SUITE_P(
    PlayScreen, TouchScenarios,
    ::testing::Values(
        TouchCase{
            "TapOnTheButtonSelectsNothing", 663, {downOnButton, {Touch::Up, kButtonX, kButtonY}}, 0, false, false},
        // The only query of a one-move drag is made where the finger copy was made, at the world origin, so the
        // room goes to the hotel's free side nearest to it, wherever the finger is let go.
        TouchCase{
            "OneMoveThenReleaseOverTheTowerBuilds", 663, {downOnButton, moveOverTower, upOverTower}, 1, true, false},
        TouchCase{"TooLittleMoneyBuildsNothingButStartsTheWaves",
                  99,
                  {downOnButton, moveOverTower, upOverTower},
                  0,
                  true,
                  false},
        TouchCase{"MoneyEqualToTheCostBuys", 100, {downOnButton, moveOverTower, upOverTower}, 1, true, false},
        TouchCase{"ReleaseOverTheTouchedButtonCancels",
                  663,
                  {downOnButton, moveOverTower, {Touch::Move, kButtonX, kButtonY}, {Touch::Up, kButtonX, kButtonY}},
                  0,
                  false,
                  false},
        TouchCase{"AParentThatDiedBeforeTheReleaseKeepsTheTypeHeld",
                  663,
                  {downOnButton, moveOverTower, {Touch::KillHotel}, upOverTower},
                  0,
                  false,
                  true},
        TouchCase{"ASecondFingerDownCancelsTheCommitOfTheFirst",
                  663,
                  {downOnButton, moveOverTower, {Touch::Down, 100, 200, 1}, upOverTower},
                  0,
                  false,
                  true},
        TouchCase{"AMoveAfterTheSecondFingerWentDownCommitsAgain",
                  663,
                  {downOnButton, moveOverTower, {Touch::Down, 100, 200, 1}, {Touch::Move, 120, 200, 1}, upOverTower},
                  1,
                  true,
                  false,
                  {475.0, 450.0}},
        TouchCase{"AHeldTypeIsPlacedByTheNextDragAnywhere",
                  663,
                  {downOnButton,
                   moveOverTower,
                   {Touch::Down, 100, 200, 1},
                   upOverTower,
                   {Touch::Up, 100, 200, 1},
                   {Touch::Down, 100, 200, 0},
                   {Touch::Move, 120, 200, 0},
                   {Touch::Up, 120, 200, 0}},
                  1,
                  true,
                  false}),
    [](const auto& info) { return info.param.name; });

// Follows the drag's visible helpers through two moves, a change of money and a release that
// cannot pay.
TEST(PlayScreenPlacement, TheGhostShowsWhereTheRoomGoesGreenWhenAffordableRedWhenNot) {
    PlayFixture play;
    auto state = play.open("1_0");
    state->touchDown(kButtonX, kButtonY, 0);
    state->touchMoved(kTowerX, kTowerY, 0);
    // The repeated point matters: the first move queries at the origin and then places the finger
    // copy, and this one queries from where the copy now stands.
    state->touchMoved(kTowerX, kTowerY, 0);
    ASSERT_TRUE(state->ghostBlock);
    // The second query was made where the finger copy stood after the first move: beside the hotel's ground floor.
    EXPECT_EQ(state->ghostBlock->pos, Vec2(475.0, 450.0));
    EXPECT_EQ(state->commitParent, state->rootRoom);
    // The finger copy lives in world coordinates, so the touch point has to go through the camera
    // before the two can be compared.
    EXPECT_EQ(state->fingerBlock->center(), play.scene.camera().getPositionZoom(kTowerX, kTowerY));
    ASSERT_TRUE(state->line);
    // The line holds pointers to its end points; here they run from the parent's centre to the
    // ghost's centre.
    EXPECT_EQ(*state->line->a, state->rootRoom->center());
    EXPECT_EQ(*state->line->b, state->ghostBlock->center());
    // The tint is set by the frame update, not by the move or by the change of money, so an update
    // has to come before each tint check.
    state->update();
    EXPECT_EQ(*state->ghostBlock->tint, (Tint{20, 255, 80, 100}));
    state->moneyController->setAmount(99);
    state->update();
    EXPECT_EQ(*state->ghostBlock->tint, (Tint{200, 80, 80, 100}));
    state->touchUp(kTowerX, kTowerY, 0);
    // The ghost is hidden by an alpha of 0 and stays a member of the state, exactly once, instead
    // of being removed.
    EXPECT_EQ(state->ghostBlock->tint->a, 0.0);
    EXPECT_EQ(std::count(state->members.begin(), state->members.end(), state->ghostBlock), 1);
}

// A room that no longer exists leaves its slot in the group open for reuse, so the member count
// must stay at 2 after the new room is built.
TEST(PlayScreenPlacement, ABuiltRoomTakesTheSlotOfAVanishedRoomAndReportsTheTowerHeight) {
    PlayFixture play;
    auto state = play.open("1_0");
    auto gone = play.buildOn(*state, state->rootRoom);
    gone->kill();
    // After kill a room goes on existing until its fall has run on the tween clock. Setting the
    // flag directly frees the slot without running that clock.
    gone->exists = false;
    std::vector<double> heights;
    // Set after the first room was built, so just the report of the dragged room is collected.
    state->onTowerHeight = [&](double h) { heights.push_back(h); };
    state->touchDown(kButtonX, kButtonY, 0);
    state->touchMoved(kTowerX, kTowerY, 0);
    state->touchUp(kTowerX, kTowerY, 0);
    ASSERT_EQ(state->rooms->members.size(), 2u);
    const auto& built = static_cast<Room&>(*state->rooms->members[1]);
    EXPECT_TRUE(built.alive);
    EXPECT_EQ(built.parent.lock(), state->rootRoom);
    // The hotel alone is as high as the tower: 300 px, in design units.
    EXPECT_EQ(heights, (std::vector<double>{120.0}));
}

TEST(PlayScreenPlacement, TheTutorialArrowStandsBesideTheFirstButtonUntilTheTowerHasTwoRooms) {
    PlayFixture play;
    auto state = play.open("1_0");
    int placedReports = 0;
    state->onRoomPlaced = [&] { ++placedReports; };
    state->addTutorialArrow();
    ASSERT_TRUE(state->tutorialArrow);
    const Object& button = *state->buttons->members.front()->asObject();
    EXPECT_DOUBLE_EQ(state->tutorialArrow->pos.x, button.pos.x + button.w);
    // A second owner keeps the arrow readable after the state has let go of its own pointer.
    const auto arrow = state->tutorialArrow;
    state->touchDown(kButtonX, kButtonY, 0);
    state->touchMoved(kTowerX, kTowerY, 0);
    state->touchUp(kTowerX, kTowerY, 0);
    EXPECT_EQ(placedReports, 1); // the achievements still hear of the room
    EXPECT_FALSE(state->tutorialArrow);
    EXPECT_FALSE(arrow->exists);
}

TEST(PlayScreenButtons, TheRowFollowsTheRoomTypeOrderInEqualColumnsAndDimsWhatCannotBePaid) {
    PlayFixture play;
    auto level = play.record("1_4");
    // The same record is given to the screen and read again below, so both work from one set of
    // room flags.
    auto state = play.open(level);
    std::vector<std::string> names;
    std::vector<double> xs;
    for (const auto& member : state->buttons->members) {
        const auto& button = static_cast<TypeButton&>(*member);
        names.push_back(button.room->rtype);
        xs.push_back(button.pos.x);
        EXPECT_DOUBLE_EQ(button.pos.y, 600 - 150);
        EXPECT_DOUBLE_EQ(button.w, 125);
        // Opening the level has unlocked the rooms it offers.
        EXPECT_TRUE(play.scene.runtime.player->unlocks.get(button.room->rtype).value_or(false));
    }
    std::vector<std::string> offered;
    for (const auto& [name, on] : level->rooms) {
        // A type counts when its flag is on and a factory for it exists; a flag alone gives no
        // button.
        if (on && findRoomFactory(name)) {
            offered.push_back(name);
        }
    }
    ASSERT_EQ(names.size(), offered.size());
    const double column = 800.0 / static_cast<double>(names.size());
    for (std::size_t i = 0; i < xs.size(); ++i) {
        // The button's centre is the column's centre, and its left edge is rounded down to a whole
        // pixel. With a single button that is 800 x 0.5 - 62.5 = 337.5, so x is 337.
        EXPECT_DOUBLE_EQ(xs[i], std::floor(column * (i + 0.5) - 62.5)) << i;
        if (i > 0) {
            // Strictly rising positions prove the order and also rule out a type that appears
            // twice.
            EXPECT_LT(*play.scene.runtime.data->roomTypes.position(names[i - 1]),
                      *play.scene.runtime.data->roomTypes.position(names[i]));
        }
    }
}

TEST(PlayScreenButtons, PricesDimBelowTheCostAndTheCoverFadesOnlyOnAChange) {
    PlayFixture play;
    auto state = play.open("1_0");
    auto& button = static_cast<TypeButton&>(*state->buttons->members[0]);
    ASSERT_TRUE(button.priceString);
    EXPECT_EQ(button.priceString->string, "$100");
    // The label's bottom edge touches the button's top edge, and the two share a vertical centre
    // line.
    EXPECT_DOUBLE_EQ(button.priceString->pos.y + button.priceString->h, button.pos.y);
    EXPECT_DOUBLE_EQ(button.priceString->pos.x + button.priceString->w / 2.0, button.pos.x + button.w / 2.0);
    struct Step {
        double money;
        double labelAlpha;
        double coverAlpha;
    };
    // Unaffordable from the first frame: the cover stays clear until the type was once affordable.
    const std::vector<Step> steps{{99, 128, 0}, {100, 255, 0}, {99.5, 128, 150}, {663, 255, 0}};
    // The steps share one button and must run in this order, since the cover depends on what was
    // affordable before: 99 leaves it at 0 as the first step, while 99.5 after 100 brings it to
    // 150.
    for (const Step& s : steps) {
        state->moneyController->setAmount(s.money);
        state->update();
        // Half a second lets the cover's fade finish before its alpha is read.
        play.runTweens(0.5);
        EXPECT_EQ(button.priceString->tint->a, s.labelAlpha) << s.money;
        EXPECT_DOUBLE_EQ(button.overlay->tint->a, s.coverAlpha) << s.money;
    }
}

} // namespace
} // namespace zm

namespace zm {
namespace {

// The committed drag script that builds three rooms on level 1_0, replayed frame by frame on the play screen.
TEST(PlayScreenPlacement, TheScriptedDragOfThreeRoomsBuildsThem) {
    const EventScript script = loadEventScript(std::string(ZM_SOURCE_DIR) + "/tests/scripts/place_three_rooms.events");
    ASSERT_TRUE(script.ok()) << script.error;
    test::PlayFixture play;
    auto state = play.open("1_0");
    std::size_t next = 0;
    // An event is consumed when its frame equals the counter, so the script has to be sorted by
    // frame and start no earlier than frame 2. The loop ends after the frame of the last event.
    for (std::int64_t frame = 2; next < script.events.size(); ++frame) {
        for (; next < script.events.size() && script.events[next].frame == frame; ++next) {
            const ScriptedEvent& e = script.events[next];
            if (e.kind == ScriptedEvent::Kind::Down) {
                state->touchDown(e.x, e.y, e.button);
            } else if (e.kind == ScriptedEvent::Kind::Move) {
                state->touchMoved(e.x, e.y, e.button);
            } else if (e.kind == ScriptedEvent::Kind::Up) {
                state->touchUp(e.x, e.y, e.button);
            }
        }
        // Each frame applies its input first, then advances the tweens and then updates the state.
        play.scene.runtime.tweener->update(1.0 / 60.0);
        state->update();
    }
    // The hotel counts as a living room, so three built rooms make four.
    ASSERT_EQ(state->rooms->countLiving(), 4);
    const auto& first = static_cast<Room&>(*state->rooms->members[1]);
    EXPECT_EQ(first.pos, Vec2(475.0, 450.0));                                         // beside the hotel's ground floor
    EXPECT_EQ(static_cast<Room&>(*state->rooms->members[2]).pos, Vec2(325.0, 150.0)); // on the hotel
    EXPECT_EQ(static_cast<Room&>(*state->rooms->members[3]).pos, Vec2(475.0, 300.0)); // on the first room
    // That place also shares an edge with the hotel, which joined the board first: the hotel is its parent.
    EXPECT_EQ(static_cast<Room&>(*state->rooms->members[3]).parent.lock(), state->rootRoom);
}

} // namespace
} // namespace zm
