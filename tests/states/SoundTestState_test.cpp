/*
 * Checks where the sound board's sixteen squares lie, how they are tinted, and that a touch on one
 * sends a single message with the value 1 to that square's receiver.
 */
#include "states/SoundTestState.hpp"

#include "objects/DragArea.hpp"
#include "states/EndScreenFixture.hpp"

#include <gtest/gtest.h>

namespace zm {
namespace {

using test::EndScreenFixture;

TEST(SoundTestState, SixteenSquaresInRowsOfFiveFiveFiveAndOne) {
    EndScreenFixture play;
    const auto board = SoundTestState::create();
    ASSERT_EQ(board->squares.size(), 16u);
    const struct {
        std::size_t square;
        // Squares count from 1 here and from 0 in the list. Five squares of 160 fill the width of
        // 800, so square 11 is index 10: row 2, column 0, at (0, 320).
        double x, y;
    } cases[] = {{1, 0, 0}, {5, 640, 0}, {6, 0, 160}, {11, 0, 320}, {15, 640, 320}, {16, 0, 480}};
    for (const auto& c : cases) {
        const DragArea& square = *board->squares[c.square - 1];
        EXPECT_DOUBLE_EQ(square.pos.x, c.x) << c.square;
        EXPECT_DOUBLE_EQ(square.pos.y, c.y) << c.square;
        EXPECT_DOUBLE_EQ(square.w, 160.0);
    }
    EXPECT_EQ(*board->squares[0]->tint, *board->squares[15]->tint) << "hues 0 and 1 are the same light red";
    EXPECT_NE(*board->squares[0]->tint, *board->squares[1]->tint);
    EXPECT_EQ(*board->squares[0]->tint, (Tint{255, 127, 127, 255}));
}

TEST(SoundTestState, ATouchStartingOnASquareSendsItsSelectorWithOne) {
    EndScreenFixture play;
    play.scene.runtime.mainState->changeState(SoundTestState::create());
    // Row 400 / 160 = 2 and column 80 / 160 = 0 give 2 * 5 + 0 + 1 = 11.
    play.press(80, 400);  // square 11
    play.press(400, 80);  // square 3
    play.press(400, 590); // below square 15, beside square 16: no square
    EXPECT_EQ(play.sent("kid_hit_building"), (std::vector<PdList>{{PdAtom(1.0)}}));
    EXPECT_EQ(play.sent("explosion"), (std::vector<PdList>{{PdAtom(1.0)}}));
    // Two lists for three presses prove that the touch in the empty part of the last row sent
    // nothing.
    EXPECT_EQ(play.recording->listsTo(PdLink::receiver).size(), 2u);
}

} // namespace
} // namespace zm
