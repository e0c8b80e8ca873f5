#pragma once

#include <string>

namespace zm {

/// A mutable two-component vector: positions, velocities, sizes and directions, in window pixels with y
/// downward. In-place operations return the vector so calls chain; call copy() to keep a value.
class Vec2 {
public:
    double x = 0.0;
    double y = 0.0;

    Vec2() = default;
    Vec2(double x, double y) : x(x), y(y) {}

    Vec2& add(const Vec2& v);
    Vec2& sub(const Vec2& v);
    Vec2& mult(double s);
    /// Unit length; a zero vector stays (0, 0).
    Vec2& normalize();
    /// Turns by a radians; with y downward a positive a turns clockwise on screen.
    Vec2& rotate(double a);
    /// Radians from straight down (+y) toward +x: (0, 1) is 0, (1, 0) is pi/2. Opposite sense to rotate().
    double angle() const;
    double length() const;
    double distance(const Vec2& v) const;
    double distanceSq(const Vec2& v) const;
    Vec2 copy() const { return *this; }
    void set(double nx, double ny);

    bool operator==(const Vec2&) const = default;

    /// "Vector: x, y", for console diagnostics.
    std::string toString() const;
};

} // namespace zm
