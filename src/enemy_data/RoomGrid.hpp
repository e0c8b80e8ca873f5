#pragma once

#include "core/Vec2.hpp"

#include <cstddef>
#include <memory>
#include <vector>

namespace zm {

class Group;
class Object;
class Rectangle;
class SceneNode;

/// A uniform grid over the rectangles of a room list, so that a walker looks at the few rooms around it instead
/// of the whole tower. Answers are the ones a walk of the whole list gives, in list order; the grid only skips
/// rooms that cannot qualify. Rooms must not move between build() and the queries; their deaths need no rebuild.
class RoomGrid {
public:
    /// Indexes every object member of rooms by its rectangle and its centre.
    void build(const Group& rooms);
    /// Appends to out, in ascending order, the list indices of the members whose rectangles may touch r: every
    /// member that touches r is among them.
    void touching(const Rectangle& r, std::vector<std::size_t>& out) const;
    /// The living member whose centre is nearest to point; on equal distances the earlier member. Null when no
    /// member lives.
    std::shared_ptr<SceneNode> nearestLiving(const Group& rooms, const Vec2& point) const;

private:
    struct Cell {
        int x = 0;
        int y = 0;
    };

    Cell cellOf(double x, double y) const;
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < columns_ && y < rows_; }
    std::size_t slot(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(x);
    }

    double left_ = 0.0;
    double top_ = 0.0;
    double cellSize_ = 1.0;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::vector<std::size_t>> byRectangle_; ///< per cell, the members whose rectangles reach into it
    std::vector<std::vector<std::size_t>> byCentre_;    ///< per cell, the members whose centres lie in it
};

} // namespace zm
