#include "core/Rectangle.hpp"

#include "core/TileSprites.hpp"
#include "engine/quibSprite.hpp"
#include "engine/quibSpriteSheet.hpp"

#include <algorithm>
#include <limits>
#include <utility>

namespace zm {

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
    return r.pos.x + r.w > pos.x && r.pos.x < pos.x + w && r.pos.y + r.h > pos.y && r.pos.y < pos.y + h;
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
        return inv >= 0.0 ? std::pair{tLow, tHigh} : std::pair{tHigh, tLow};
    };
    const auto [txMin, txMax] = slab(pos.x, pos.x + w, o.x, d.x);
    const auto [tyMin, tyMax] = slab(pos.y, pos.y + h, o.y, d.y);
    const double t0 = std::max(txMin, tyMin);
    const double t1 = std::min(txMax, tyMax);
    if (t0 < t1 && t1 > 0.0) {
        return t0;
    }
    return std::nullopt;
}

BoxSide Rectangle::whatSideDoesLineTouch(const Line2d& line, const Vec2& velocity) const {
    const auto crosses = [&line](double ax, double ay, double bx, double by) {
        return line.check_intersection(Line2d({ax, ay}, {bx, by}));
    };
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

} // namespace zm
