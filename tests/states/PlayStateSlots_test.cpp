/*
 * Checks the geometry behind placement on a level that holds just the hotel, which is 150 x 300 px
 * at (325, 300). One query lists slots that keep the piece's own position along an edge, the other
 * ranks the four sides of a room by nearness and breaks ties by a switchable rule.
 */
#include "room_types/RoomRoot.hpp"
#include "states/PlayFixture.hpp"

#include <gtest/gtest.h>

namespace zm {
namespace {

using test::PlayFixture;
using Side = EdgePosition::Side;

/// A piece of the root room's size centred at (x, y).
Object pieceAt(const Room& like, double x, double y) {
    return Object(x - like.w / 2.0, y - like.h / 2.0, like.w, like.h);
}

TEST(PlayStateSlots, PossiblePositionsPutTheSlotAboveARoomBelowThePieceFirst) {
    PlayFixture play;
    const auto level = play.open();
    const Room& root = *level->rootRoom;
    const Object piece = pieceAt(root, root.pos.x + root.w / 2.0 + 5.0, root.pos.y - root.h);
    const std::vector<RoomPlacement> slots = level->possiblePositions(piece);
    ASSERT_EQ(slots.size(), 2u) << "above and below: the piece overlaps the root across only";
    // The slot keeps the piece's x, 5 px off the hotel's, so pieces are not snapped into columns.
    EXPECT_DOUBLE_EQ(slots[0].x, piece.pos.x);
    EXPECT_DOUBLE_EQ(slots[0].y, root.pos.y - piece.h);
    EXPECT_EQ(slots[0].parent, level->rootRoom);
    EXPECT_DOUBLE_EQ(slots[1].y, root.pos.y + root.h);
}

TEST(PlayStateSlots, EdgesComeNearestFirstAndTiesFollowTheChosenRule) {
    PlayFixture play;
    const auto level = play.open();
    const Room& root = *level->rootRoom;
    const double d = root.w / 8.0;
    {
        const Object above = pieceAt(root, root.pos.x + root.w / 2.0, root.pos.y - root.h);
        const auto edges = level->collectEdgePositions(*level->rooms, above);
        ASSERT_EQ(edges.size(), 4u);
        EXPECT_EQ(edges[0].side, Side::north);
        EXPECT_EQ(edges[0].corner, Vec2(above.pos.x, root.pos.y - root.h));
        EXPECT_EQ(edges[3].side, Side::south);
    }
    // Off the top-right corner on its diagonal, north and east are equally near, and so are their nudged points.
    const Object corner = pieceAt(root, root.pos.x + root.w + d, root.pos.y - d);
    EXPECT_EQ(level->collectEdgePositions(*level->rooms, corner)[0].side, Side::north);
    // The switch takes effect on the next call. The piece's corner is (418.75, 131.25) and the
    // east slot's is (475, 131.25), 56.25 away, while the north slot's lies at y 0, at least
    // 131.25 away.
    play.scene.runtime.edgeTieBreakByCorner = true;
    const auto byCorner = level->collectEdgePositions(*level->rooms, corner);
    EXPECT_EQ(byCorner[0].side, Side::east) << "the east slot's corner is the nearer";
    EXPECT_EQ(byCorner[0].corner, Vec2(root.pos.x + root.w, corner.pos.y));
}

} // namespace
} // namespace zm
