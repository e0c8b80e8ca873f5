/*
 * Implements the in-place arithmetic and the measurements of the vector. The changing operations
 * return *this, so calls chain on one object. distance() takes the root of distanceSq(), which
 * alone is enough for comparing distances.
 */
#include "core/Vec2.hpp"

#include <cmath>
#include <sstream>

namespace zm {

Vec2& Vec2::add(const Vec2& v) {
    x += v.x;
    y += v.y;
    return *this;
}

Vec2& Vec2::sub(const Vec2& v) {
    x -= v.x;
    y -= v.y;
    return *this;
}

Vec2& Vec2::mult(double s) {
    x *= s;
    y *= s;
    return *this;
}

Vec2& Vec2::normalize() {
    const double len = length();
    if (len > 0.0) {
        x /= len;
        y /= len;
    }
    return *this;
}

Vec2& Vec2::rotate(double a) {
    const double c = std::cos(a);
    const double s = std::sin(a);
    // Both components need the old x, so the new one waits in nx until y is done: (1, 0) turned by
    // pi/2 gives about (0, 1).
    const double nx = x * c - y * s;
    y = x * s + y * c;
    x = nx;
    return *this;
}

double Vec2::angle() const {
    return std::atan2(x, y);
}

double Vec2::length() const {
    return std::sqrt(x * x + y * y);
}

double Vec2::distance(const Vec2& v) const {
    return std::sqrt(distanceSq(v));
}

double Vec2::distanceSq(const Vec2& v) const {
    const double dx = x - v.x;
    const double dy = y - v.y;
    return dx * dx + dy * dy;
}

void Vec2::set(double nx, double ny) {
    x = nx;
    y = ny;
}

std::string Vec2::toString() const {
    std::ostringstream out;
    out << "Vector: " << x << ", " << y;
    return out.str();
}

} // namespace zm
