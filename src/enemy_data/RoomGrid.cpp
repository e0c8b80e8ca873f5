/*
 * Sorts rooms into square cells so that finding the rooms near a rectangle, or the living room
 * nearest a point, reads few of them. build fills two tables with list indices, one by the cells
 * each rectangle overlaps and one by the cell of each centre; touching reads the first and
 * nearestLiving the second. All three place things through cellOf, so they agree on where a
 * coordinate falls. Because indices are stored, nearestLiving needs the same list, in the same
 * order, that build was given.
 */
#include "enemy_data/RoomGrid.hpp"

#include "core/Group.hpp"
#include "core/Object.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zm {

namespace {

// A tower spread far apart gets coarser cells rather than a huge grid.
constexpr long kMaxCells = 1L << 16;
// Cell numbers stay well inside int even for a point far outside the tower.
constexpr double kFarCell = 1 << 28;

bool finite(double x, double y) {
    return std::isfinite(x) && std::isfinite(y);
}

const Object* roomObject(const std::shared_ptr<SceneNode>& node) {
    const Object* o = node ? node->asObject() : nullptr;
    // A room at no finite place touches nothing and is nearest to nothing.
    return o && finite(o->pos.x, o->pos.y) && finite(o->w, o->h) ? o : nullptr;
}

} // namespace

// Rounds down rather than toward zero, so points left of or above the grid get negative cells.
// With left_ 100 and cellSize_ 50, x = 80 gives -0.4 and so cell -1; a plain cast would put it in
// column 0. The clamp keeps the conversion to int in range.
RoomGrid::Cell RoomGrid::cellOf(double x, double y) const {
    const auto along = [this](double v, double origin) {
        return static_cast<int>(std::clamp(std::floor((v - origin) / cellSize_), -kFarCell, kFarCell));
    };
    return {along(x, left_), along(y, top_)};
}

void RoomGrid::build(const Group& rooms) {
    double right = -std::numeric_limits<double>::infinity();
    double bottom = right;
    left_ = std::numeric_limits<double>::infinity();
    top_ = left_;
    // A floor of 1 keeps the later divisions valid when the rooms have no size.
    cellSize_ = 1.0;
    for (const std::shared_ptr<SceneNode>& node : rooms.members) {
        if (const Object* o = roomObject(node)) {
            left_ = std::min(left_, o->pos.x);
            top_ = std::min(top_, o->pos.y);
            right = std::max(right, o->pos.x + o->w);
            bottom = std::max(bottom, o->pos.y + o->h);
            // With cells at least as large as the largest room side, a room reaches into at most
            // two columns and two rows, so it is stored in at most four cells.
            cellSize_ = std::max({cellSize_, o->w, o->h});
        }
    }
    columns_ = 0;
    rows_ = 0;
    // Cleared before the early return below, so a rebuild from an empty list leaves no old
    // indices. The vectors keep their capacity for the next build.
    for (auto& cell : byRectangle_) {
        cell.clear();
    }
    for (auto& cell : byCentre_) {
        cell.clear();
    }
    // Still inverted when no usable room was found. columns_ then stays 0, which makes both
    // queries return at once.
    if (left_ > right) {
        return;
    }
    // The extra cell holds an edge that falls exactly on a border: an extent of 200 with cells of
    // 50 gives 5, and the far edge lies in cell 4.
    const auto count = [this](double extent) { return static_cast<long>(std::floor(extent / cellSize_)) + 1; };
    while (count(right - left_) * count(bottom - top_) > kMaxCells) {
        cellSize_ *= 2.0;
    }
    columns_ = static_cast<int>(count(right - left_));
    rows_ = static_cast<int>(count(bottom - top_));
    const std::size_t cells = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
    // The tables only grow. Slots past the current grid may remain from a larger one, but they are
    // empty and slot() does not reach them.
    byRectangle_.resize(std::max(byRectangle_.size(), cells));
    byCentre_.resize(std::max(byCentre_.size(), cells));
    for (std::size_t i = 0; i < rooms.members.size(); ++i) {
        const Object* o = roomObject(rooms.members[i]);
        if (!o) {
            continue;
        }
        const Cell from = cellOf(o->pos.x, o->pos.y);
        const Cell to = cellOf(o->pos.x + o->w, o->pos.y + o->h);
        for (int y = std::max(from.y, 0); y <= std::min(to.y, rows_ - 1); ++y) {
            for (int x = std::max(from.x, 0); x <= std::min(to.x, columns_ - 1); ++x) {
                byRectangle_[slot(x, y)].push_back(i);
            }
        }
        const Vec2 c = o->center();
        const Cell at = cellOf(c.x, c.y);
        if (inside(at.x, at.y)) {
            byCentre_[slot(at.x, at.y)].push_back(i);
        }
    }
}

// Dead rooms are included, so the caller has to test for life as well as for a real touch.
void RoomGrid::touching(const Rectangle& r, std::vector<std::size_t>& out) const {
    if (columns_ == 0 || !finite(r.pos.x, r.pos.y) || !finite(r.w, r.h)) {
        return;
    }
    const Cell from = cellOf(r.pos.x, r.pos.y);
    const Cell to = cellOf(r.pos.x + r.w, r.pos.y + r.h);
    const std::size_t first = out.size();
    for (int y = std::max(from.y, 0); y <= std::min(to.y, rows_ - 1); ++y) {
        for (int x = std::max(from.x, 0); x <= std::min(to.x, columns_ - 1); ++x) {
            const std::vector<std::size_t>& cell = byRectangle_[slot(x, y)];
            out.insert(out.end(), cell.begin(), cell.end());
        }
    }
    // A room spanning several cells is collected several times. Only the newly added tail is
    // sorted and stripped of repeats: if out held 7 and the cells give 4, 3, 4, it ends as 7, 3,
    // 4.
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
    out.erase(std::unique(out.begin() + static_cast<std::ptrdiff_t>(first), out.end()), out.end());
}

std::shared_ptr<SceneNode> RoomGrid::nearestLiving(const Group& rooms, const Vec2& point) const {
    if (columns_ == 0 || !finite(point.x, point.y)) {
        return nullptr;
    }
    const Cell q = cellOf(point.x, point.y);
    // Rings of cells around the point's cell, from the first that meets the grid to the last.
    const int firstRing = std::max({0, -q.x, q.x - (columns_ - 1), -q.y, q.y - (rows_ - 1)});
    // For 5 columns and 3 rows and a point in column -2, row 1, the first ring is 2, which reaches
    // column 0, and the last is 6, which reaches column 4.
    const int lastRing = std::max({q.x, columns_ - 1 - q.x, q.y, rows_ - 1 - q.y});
    std::shared_ptr<SceneNode> nearest;
    std::size_t nearestIndex = 0;
    double best = std::numeric_limits<double>::infinity();
    const auto visit = [&](int x, int y) {
        if (!inside(x, y)) {
            return;
        }
        for (const std::size_t i : byCentre_[slot(x, y)]) {
            // The index is checked against the list as it is now, which may be shorter than at
            // build time.
            const Object* room = i < rooms.members.size() ? roomObject(rooms.members[i]) : nullptr;
            if (!room || !room->alive) {
                continue;
            }
            const double d = room->center().distance(point);
            // Cells are not visited in list order, so a tie has to be settled by index for the
            // earlier member to win.
            if (d < best || (d == best && i < nearestIndex)) {
                best = d;
                nearest = rooms.members[i];
                nearestIndex = i;
            }
        }
    };
    // With cells of 50 and a room found 40 away in ring 0, rings 1 and 2 are still searched; ring
    // 3 stops the loop, as 40 < 50.
    for (int ring = firstRing; ring <= lastRing; ++ring) {
        // Every centre in this ring or beyond lies over ring - 1 cells away; one ring more covers rounding.
        if (nearest && best < (ring - 2) * cellSize_) {
            break;
        }
        for (int y = std::max(q.y - ring, 0); y <= std::min(q.y + ring, rows_ - 1); ++y) {
            // The top and bottom rows of a ring are walked in full and the rows between give only
            // their two ends, so no cell is visited twice. visit drops ends outside the grid.
            const bool edgeRow = y == q.y - ring || y == q.y + ring;
            if (edgeRow) {
                for (int x = std::max(q.x - ring, 0); x <= std::min(q.x + ring, columns_ - 1); ++x) {
                    visit(x, y);
                }
            } else {
                visit(q.x - ring, y);
                visit(q.x + ring, y);
            }
        }
    }
    return nearest;
}

} // namespace zm
