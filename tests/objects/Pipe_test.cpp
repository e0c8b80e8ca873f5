/*
 * Checks that a pipe spans two rooms diagonally while both exist, and that a shooter block sets
 * its own draw mode and tint.
 */
#include "objects/Pipe.hpp"

#include "objects/WidgetFixture.hpp"

#include <gtest/gtest.h>

namespace zm {
namespace {

using test::WidgetRuntime;

TEST(Pipe, RunsAlongTheDiagonalOfTheBoxAroundBothRoomsWhileBothStand) {
    WidgetRuntime scene;
    auto lower = std::make_shared<Object>(100, 200, 60, 60);
    auto upper = std::make_shared<Object>(160, 140, 60, 60);
    Pipe pipe(lower, upper);
    Vec2 start, end;
    ASSERT_TRUE(pipe.ends(start, end));
    // The box around both rooms runs from (100, 140) to (220, 260), with y growing downwards.
    EXPECT_EQ(start, Vec2(100, 260)); // the lower room's corner of the box
    EXPECT_EQ(end, Vec2(220, 140));
    pipe.draw();
    EXPECT_EQ(scene.queuedTiles(pipe.layer), 1u);
    EXPECT_EQ(scene.corner(0, kTopLeft, pipe.layer).color.r, 0);
    // The pipe does not keep its rooms alive, so dropping the last outside reference to one makes
    // ends() return false.
    upper.reset();
    EXPECT_FALSE(pipe.ends(start, end));
}

TEST(Pipe, TheShooterBlockIsAGreenStretchedBox) {
    WidgetRuntime scene;
    Shooter block(10, 10, 30, 20);
    EXPECT_EQ(block.drawType, DrawType::Stretched);
    EXPECT_EQ(*block.tint, (Tint{130, 230, 130, 255}));
}

} // namespace
} // namespace zm
