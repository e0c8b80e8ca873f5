/*
 * Joins two rooms by a line worked out afresh from their current boxes at every draw, and sets up
 * a plain coloured block. The rooms are held weakly, so a pipe never keeps one alive.
 */
#include "objects/Pipe.hpp"

#include "core/Runtime.hpp"
#include "core/TileSprites.hpp"

#include <algorithm>

namespace zm {

Pipe::Pipe(std::weak_ptr<Object> from, std::weak_ptr<Object> to)
    : Object(0, 0, 0, 0), from_(std::move(from)), to_(std::move(to)) {
    sprite = findSprite("tiles", "white.png");
    sheet = findSheet("tiles");
    setColor(0, 0, 0);
}

bool Pipe::ends(Vec2& start, Vec2& end) const {
    const auto a = from_.lock();
    const auto b = to_.lock();
    if (!a || !b) {
        return false;
    }
    const double left = std::min(a->pos.x, b->pos.x);
    const double right = std::max(a->pos.x + a->w, b->pos.x + b->w);
    const double top = std::min(a->pos.y, b->pos.y);
    const double bottom = std::max(a->pos.y + a->h, b->pos.y + b->h);
    // Each axis is decided apart, so the line follows whichever diagonal the rooms lie on. With 20
    // x 20 rooms at (0, 0) and (100, -50), start is (0, 20) and end (120, -50).
    const bool aLeft = a->pos.x <= b->pos.x;
    const bool aTop = a->pos.y <= b->pos.y;
    start.set(aLeft ? left : right, aTop ? top : bottom);
    end.set(aLeft ? right : left, aTop ? bottom : top);
    return true;
}

void Pipe::draw() {
    Vec2 start, end;
    if (ends(start, end)) {
        drawLine(start, end, 2.0 * rt().screen.r_scale);
    }
}

Shooter::Shooter(double x, double y, double w, double h) : Object(x, y, w, h) {
    sprite = findSprite("tiles", "white.png");
    sheet = findSheet("tiles");
    drawType = DrawType::Stretched;
    immovable = true;
    setColor(130, 230, 130);
}

} // namespace zm
