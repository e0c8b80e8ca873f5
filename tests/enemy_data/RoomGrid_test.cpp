/*
 * Checks a spatial index of rooms against a plain walk of the whole list, on random towers. The
 * grid is built from a group and then asked about it. The nearest living room has to be the very
 * same one, ties included, while the touching query may return extra candidates but must miss none
 * and keep list order.
 */
#include "enemy_data/RoomGrid.hpp"

#include "core/Group.hpp"
#include "core/Object.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace zm {
namespace {

// What a walk of the whole list finds: the answers the grid must give.
std::shared_ptr<SceneNode> nearestByWalk(const Group& rooms, const Vec2& point) {
    std::shared_ptr<SceneNode> nearest;
    double best = std::numeric_limits<double>::infinity();
    for (const auto& node : rooms.members) {
        const Object* room = node->asObject();
        // The strict comparison keeps the earlier room on a tie. A distance that is not a number
        // is never smaller, so it finds nothing.
        if (room && room->alive && room->center().distance(point) < best) {
            best = room->center().distance(point);
            nearest = node;
        }
    }
    return nearest;
}

std::vector<std::size_t> touchingByWalk(const Group& rooms, const Rectangle& r) {
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < rooms.members.size(); ++i) {
        // Dead rooms are listed too: this query is about place only.
        if (const Object* room = rooms.members[i]->asObject(); room && r.doesRectangleTouch(*room)) {
            found.push_back(i);
        }
    }
    return found;
}

// A tower of square rooms on a grid of their own size, some dead, plus a larger hotel and a stray far away.
std::shared_ptr<Group> tower(std::mt19937& random, double side) {
    auto rooms = std::make_shared<Group>();
    rooms->add(std::make_shared<Object>(-2.0 * side, 0.0, 4.0 * side, 1.5 * side));
    for (int i = 0; i < 60; ++i) {
        // Columns run from -6 to 5 and rows from -10 to -1, in room sides. The unsigned random
        // values are converted before any minus sign is applied, so they cannot wrap around. Rooms
        // may share a cell.
        auto room = std::make_shared<Object>(static_cast<double>(random() % 12) * side - 6.0 * side,
                                             -static_cast<double>(random() % 10 + 1) * side, side, side);
        room->alive = random() % 4 != 0;
        rooms->add(room);
    }
    rooms->add(std::make_shared<Object>(40.0 * side, -30.0 * side, side, side));
    return rooms;
}

TEST(RoomGrid, FindsWhatAWalkOfTheWholeListFinds) {
    // A fixed seed gives the engine the same sequence in every run.
    std::mt19937 random(7);
    const double side = 75.0;
    for (int round = 0; round < 20; ++round) {
        const std::shared_ptr<Group> tall = tower(random, side);
        const Group& rooms = *tall;
        RoomGrid grid;
        grid.build(rooms);
        std::uniform_real_distribution<double> across(-20.0 * side, 50.0 * side);
        std::uniform_real_distribution<double> up(-40.0 * side, 5.0 * side);
        for (int i = 0; i < 300; ++i) {
            // Points on the rooms' own grid lines are as far from two rooms at once: ties go to the earlier.
            const bool onGridLine = i % 3 == 0;
            // A point at x = 75 is 37.5 from the centres of the columns on both sides of it, so
            // equal distances really occur.
            const Vec2 point = onGridLine ? Vec2(std::round(across(random) / side) * side, -5.0 * side)
                                          : Vec2(across(random), up(random));
            EXPECT_EQ(grid.nearestLiving(rooms, point), nearestByWalk(rooms, point));

            const Rectangle walker(point.x, point.y, 37.0, 37.0);
            const std::vector<std::size_t> touching = touchingByWalk(rooms, walker);
            std::vector<std::size_t> near;
            grid.touching(walker, near);
            EXPECT_TRUE(std::is_sorted(near.begin(), near.end()));
            // Both lists must be sorted for this check, and the walk's indices already are. Extra
            // entries in the grid's list are allowed.
            EXPECT_TRUE(std::includes(near.begin(), near.end(), touching.begin(), touching.end()));
        }
    }
}

TEST(RoomGrid, AnEmptyOrDeadTowerHasNoNearestRoom) {
    Group rooms;
    RoomGrid grid;
    grid.build(rooms);
    EXPECT_EQ(grid.nearestLiving(rooms, Vec2(0.0, 0.0)), nullptr);
    auto room = rooms.add(std::make_shared<Object>(0.0, 0.0, 10.0, 10.0));
    grid.build(rooms);
    EXPECT_EQ(grid.nearestLiving(rooms, Vec2(1e9, -1e9)), room);
    // The living state is read when the question is asked, not stored in the grid.
    room->alive = false; // a death needs no rebuild
    EXPECT_EQ(grid.nearestLiving(rooms, Vec2(0.0, 0.0)), nullptr);
    EXPECT_EQ(grid.nearestLiving(rooms, Vec2(std::nan(""), 0.0)), nullptr);
}

} // namespace
} // namespace zm
