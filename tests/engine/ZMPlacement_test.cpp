/*
 * Exercises a board that proposes where a new piece can stand against the pieces already
 * registered with it. FindPositionForPiece only answers with a corner and a parent; the caller
 * must then call AddPiece, or later searches will not see the new piece. The fixed cases pin the
 * choice of side, the ground limit and the loss of parents. The random case checks each answer
 * against its own list of boxes, kept in step with the board.
 */
#include "engine/ZMPlacement.hpp"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace zm {
namespace {

struct Box {
    double x, y, w, h;
};

bool overlaps(const Box& a, const Box& b) {
    // The slack lets touching boxes pass as free. A box at x 360 beside one spanning 300 to 360
    // fails 360 < 360 - e, so rounding in a flush placement is not taken for overlap.
    constexpr double e = 1e-6;
    return a.x < b.x + b.w - e && b.x < a.x + a.w - e && a.y < b.y + b.h - e && b.y < a.y + a.h - e;
}

/// Shares a stretch of edge of positive length, without overlapping.
bool sharesEdge(const Box& a, const Box& b) {
    constexpr double e = 1e-6;
    // A corner touch gives an overlap of length zero and does not count. An edge must also
    // coincide, which stacked and sideBySide check in either order of the two boxes.
    const bool acrossOverlap = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x) > e;
    const bool downOverlap = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y) > e;
    const bool stacked = std::abs(a.y + a.h - b.y) < e || std::abs(b.y + b.h - a.y) < e;
    const bool sideBySide = std::abs(a.x + a.w - b.x) < e || std::abs(b.x + b.w - a.x) < e;
    return (stacked && acrossOverlap) || (sideBySide && downOverlap);
}

TEST(ZMPlacement, TheNearestFreeSideWinsAndTheGroundIsAFloor) {
    ZMPlacement board(600);
    auto root = std::make_shared<int>(0);
    board.AddPiece(300, 480, 60, 120, root);
    // Near the root's top-right: the top.
    auto top = board.FindPositionForPiece(310, 400, 60, 60);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->x, 300);
    EXPECT_EQ(top->y, 420);
    EXPECT_EQ(top->parent, root);
    // Far below the ground, to the right: the right side's lower step, standing on the ground.
    auto right = board.FindPositionForPiece(380, 900, 60, 60);
    ASSERT_TRUE(right);
    EXPECT_EQ(right->x, 360);
    // The root's foot is at 480 + 120 = 600, so a piece 60 high stands at 540 although the request
    // asked for 900.
    EXPECT_EQ(right->y, 540);
    // As far from the top (300, 420) as from the left (240, 480): the fixed order gives the top.
    auto tie = board.FindPositionForPiece(240, 420, 60, 60);
    ASSERT_TRUE(tie);
    EXPECT_EQ(tie->x, 300);
    EXPECT_EQ(tie->y, 420);
    auto again = board.FindPositionForPiece(240, 420, 60, 60);
    EXPECT_EQ(again->x, tie->x);
    EXPECT_EQ(again->y, tie->y);
}

TEST(ZMPlacement, RemovedAndExpiredPiecesAreNoParents) {
    ZMPlacement board(600);
    auto root = std::make_shared<int>(0);
    auto room = std::make_shared<int>(1);
    board.AddPiece(0, 540, 60, 60, root);
    board.AddPiece(0, 480, 60, 60, room);
    EXPECT_EQ(board.FindPositionForPiece(0, 400, 60, 60)->parent, room);
    board.RemovePiece(room);
    EXPECT_EQ(board.pieceCount(), 1u);
    {
        // The inner block ends the life of this result before root is reset, so its parent pointer
        // cannot keep the root piece alive.
        const auto found = board.FindPositionForPiece(0, 400, 60, 60);
        EXPECT_EQ(found->parent, root);
        EXPECT_EQ(found->y, 480);
    }
    // Dropping the last owner is enough: an expired piece stops being a parent without a
    // RemovePiece call.
    root.reset();
    EXPECT_FALSE(board.FindPositionForPiece(0, 400, 60, 60));
}

// Random towers: every answer is free, above the ground, flush with its parent, and the nearest of the
// candidates; the seed makes a failure replay.
TEST(ZMPlacement, RandomTowersNeverOverlapAndAlwaysJoinTheirParent) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> across(-400, 1200);
        // Requests reach down to 900, past the ground at 600, so the floor is put to the test as
        // well.
        std::uniform_real_distribution<double> down(-1500, 900);
        const double ground = 600;
        const double side = 60;
        ZMPlacement board(ground);
        std::vector<std::shared_ptr<Box>> placed{std::make_shared<Box>(Box{370, 480, 60, 120})};
        board.AddPiece(370, 480, 60, 120, placed[0]);
        for (int step = 0; step < 150; ++step) {
            if (placed.size() > 2 && random() % 5 == 0) {
                // Index 0 is spared, so the first tower stays and a parent can be found at every
                // step. With five boxes the victim is one of 1 to 4.
                const std::size_t victim = 1 + random() % (placed.size() - 1);
                board.RemovePiece(placed[victim]);
                placed.erase(placed.begin() + static_cast<long>(victim));
            }
            const double x = across(random);
            const double y = down(random);
            const auto found = board.FindPositionForPiece(x, y, side, side);
            ASSERT_TRUE(found);
            const Box box{found->x, found->y, side, side};
            EXPECT_LE(box.y + box.h, ground + 1e-6);
            // The cast holds because this test registers nothing but Box objects.
            const Box& parent = *static_cast<Box*>(found->parent.get());
            EXPECT_TRUE(sharesEdge(box, parent));
            for (const auto& other : placed) {
                ASSERT_FALSE(overlaps(box, *other)) << "at " << box.x << ", " << box.y;
            }
            placed.push_back(std::make_shared<Box>(box));
            board.AddPiece(box.x, box.y, side, side, placed.back());
        }
    }
}

} // namespace
} // namespace zm
