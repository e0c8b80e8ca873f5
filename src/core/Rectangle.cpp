/*
 * Places, draws and collides an axis-aligned box. Most of the geometry works from pos, w and h at
 * the moment of the call, but whatSideDoesLineTouch reads the corners cached by setPosition, so
 * the two agree only if setPosition runs after each move or resize. The ray and sweep tests share
 * one idea: find the interval of overlap on each axis, then intersect the two.
 */
#include "core/Rectangle.hpp"

#include "core/TileSprites.hpp"
#include "engine/quibSprite.hpp"
#include "engine/quibSpriteSheet.hpp"

#include <algorithm>
#include <limits>
#include <utility>

namespace zm {

// The size is set first because setPosition derives x2 and y2 from it.
Rectangle::Rectangle(double x, double y, double w, double h) : w(w), h(h) {
    Rectangle::setPosition(x, y);
}

void Rectangle::setPosition(double x, double y) {
    pos.set(x, y);
    x1 = x;
    y1 = y;
    x2 = x + w;
    y2 = y + h;
}

// Writes into the shared Tint instead of replacing it, so every object holding the same pointer
// changes colour too, while its own red, green and blue stay as they were.
void Rectangle::setColor(double r, double g, double b, double a) {
    red = r;
    green = g;
    blue = b;
    *tint = Tint{r, g, b, a};
}

void Rectangle::draw() {
    const auto sheet = findSheet("tiles");
    const auto white = findSprite("tiles", "white.png");
    if (!sheet || !white) {
        return;
    }
    const Corners corners{{pos.x, pos.y}, {pos.x + w, pos.y}, {pos.x, pos.y + h}, {pos.x + w, pos.y + h}};
    const Tint c = tint->clamped();
    sheet->addCornerTile(*white, corners, layer, c.r, c.g, c.b, c.a);
}

bool Rectangle::doesPointTouch(const Vec2& v) const {
    return pos.x <= v.x && v.x < pos.x + w && pos.y <= v.y && v.y < pos.y + h;
}

bool Rectangle::doesRectangleTouch(const Rectangle& r) const {
    return doesBoxTouch(r.pos.x, r.pos.y, r.w, r.h);
}

std::optional<double> Rectangle::raycast(const Vec2& o, const Vec2& d) const {
    // A ray parallel to a slab is limited by it only when its origin lies outside; an origin on one of
    // the slab's planes counts as inside (the reciprocal form would give 0 * infinity there).
    const auto slab = [](double low, double high, double origin, double dir) {
        constexpr double inf = std::numeric_limits<double>::infinity();
        if (dir == 0.0) {
            return low <= origin && origin <= high ? std::pair{-inf, inf} : std::pair{inf, -inf};
        }
        const double inv = 1.0 / dir;
        const double tLow = (low - origin) * inv;
        const double tHigh = (high - origin) * inv;
        // A negative direction meets the high plane first, so the pair is swapped to keep entry
        // before exit.
        return inv >= 0.0 ? std::pair{tLow, tHigh} : std::pair{tHigh, tLow};
    };
    const auto [txMin, txMax] = slab(pos.x, pos.x + w, o.x, d.x);
    const auto [tyMin, tyMax] = slab(pos.y, pos.y + h, o.y, d.y);
    const double t0 = std::max(txMin, tyMin);
    const double t1 = std::min(txMax, tyMax);
    // The strict t0 < t1 rejects a ray that only grazes a corner; t1 > 0 rejects a box behind the
    // origin. For a box with x 10 to 20 and y 0 to 10, origin (0, 5) and direction (1, 0), the y
    // slab sets no limit and the result is 10.
    if (t0 < t1 && t1 > 0.0) {
        return t0;
    }
    return std::nullopt;
}

BoxSide Rectangle::whatSideDoesLineTouch(const Line2d& line, const Vec2& velocity) const {
    const auto crosses = [&line](double ax, double ay, double bx, double by) {
        return line.check_intersection(Line2d({ax, ay}, {bx, by}));
    };
    // Vertical motion is tested first, so a diagonal path through both the top and the left side
    // reports Top.
    if (velocity.y > 0.0 && crosses(x1, y1, x2, y1)) {
        return BoxSide::Top;
    }
    if (velocity.y < 0.0 && crosses(x1, y2, x2, y2)) {
        return BoxSide::Bottom;
    }
    if (velocity.x > 0.0 && crosses(x1, y1, x1, y2)) {
        return BoxSide::Left;
    }
    if (velocity.x < 0.0 && crosses(x2, y1, x2, y2)) {
        return BoxSide::Right;
    }
    return BoxSide::None;
}

namespace {

/// When a box [lo, lo + size) moving by v relative to [otherLo, otherLo + otherSize) overlaps it on one axis,
/// as fractions of the step.
std::pair<double, double> axisSweep(double lo, double size, double otherLo, double otherSize, double v) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    if (v == 0.0) {
        const bool overlaps = lo < otherLo + otherSize && otherLo < lo + size;
        return overlaps ? std::pair{-inf, inf} : std::pair{inf, -inf};
    }
    // Signed distances to first contact and to separation. With lo 0, size 10, otherLo 15,
    // otherSize 10 and v 20 they are 5 and 25, giving 0.25 and 1.25.
    const double toNear = v > 0.0 ? otherLo - (lo + size) : otherLo + otherSize - lo;
    const double toFar = v > 0.0 ? otherLo + otherSize - lo : otherLo - (lo + size);
    return {toNear / v, toFar / v};
}

} // namespace

SweepResult Rectangle::sweepTest(const Rectangle& r2, const Vec2& m1, const Vec2& m2) const {
    if (doesRectangleTouch(r2)) {
        return {true, 0.0, 0.0};
    }
    // Only relative motion matters, so r2 is treated as standing still.
    const double vx = m1.x - m2.x;
    const double vy = m1.y - m2.y;
    const auto [xEnter, xExit] = axisSweep(pos.x, w, r2.pos.x, r2.w, vx);
    const auto [yEnter, yExit] = axisSweep(pos.y, h, r2.pos.y, r2.h, vy);
    const double enter = std::max(xEnter, yEnter);
    const double exit = std::min(xExit, yExit);
    // A negative enter puts the overlap in the past, since the boxes do not overlap now; above 1
    // they would meet only after this step.
    if (enter < exit && enter >= 0.0 && enter <= 1.0) {
        return {true, enter, std::min(exit, 1.0)};
    }
    return {};
}

Vec2 Rectangle::nearestPointToPoint(const Vec2& p) const {
    const double right = pos.x + w;
    const double bottom = pos.y + h;
    if (!(pos.x <= p.x && p.x <= right && pos.y <= p.y && p.y <= bottom)) {
        return Vec2(std::clamp(p.x, pos.x, right), std::clamp(p.y, pos.y, bottom));
    }
    // min_element returns the first of equal distances, which fixes the tie order. In a 10 by 10
    // box at the origin, (3, 2) has distances 3, 7, 2 and 8, so it moves to (3, 0).
    const double toEdge[4] = {p.x - pos.x, right - p.x, p.y - pos.y, bottom - p.y};
    const int nearest = static_cast<int>(std::min_element(std::begin(toEdge), std::end(toEdge)) - std::begin(toEdge));
    switch (nearest) {
    case 0:
        return Vec2(pos.x, p.y);
    case 1:
        return Vec2(right, p.y);
    case 2:
        return Vec2(p.x, pos.y);
    default:
        return Vec2(p.x, bottom);
    }
}

void Rectangle::drawShadowed(double dx, double dy) {
    const auto sheet = findSheet("tiles");
    const auto white = findSprite("tiles", "white.png");
    if (!sheet || !white) {
        return;
    }
    const Corners shadow{{pos.x + dx, pos.y + dy},
                         {pos.x + w + dx, pos.y + dy},
                         {pos.x + dx, pos.y + h + dy},
                         {pos.x + w + dx, pos.y + h + dy}};
    // Premultiplied black at 40%.
    sheet->addCornerTile(*white, shadow, layer, 0, 0, 0, 102);
    // Queued after the shadow so that the box covers it where they overlap.
    draw();
}

void Rectangle::drawDrop(double offset) {
    drawShadowed(offset, offset);
}

void Rectangle::drawTopDrop(double offset) {
    drawShadowed(0.0, -offset);
}

void Rectangle::drawOutline(std::vector<Line2d>& lines) const {
    const Vec2 topLeft(pos.x, pos.y), topRight(pos.x + w, pos.y), bottomRight(pos.x + w, pos.y + h),
        bottomLeft(pos.x, pos.y + h);
    lines.emplace_back(topLeft, topRight);
    lines.emplace_back(topRight, bottomRight);
    lines.emplace_back(bottomRight, bottomLeft);
    lines.emplace_back(bottomLeft, topLeft);
}

} // namespace zm
