#pragma once

#include "core/Vec2.hpp"

namespace zm {

/// A segment between two end points, for crossing tests.
class Line2d {
public:
    Vec2 p1;
    Vec2 p2;

    Line2d() = default;
    Line2d(const Vec2& p1, const Vec2& p2) : p1(p1), p2(p2) {}

    /// Turn of p -> q -> r: 0 when the cross product (q - p) x (r - p) is positive, 1 when negative, 3 when
    /// the points are collinear.
    static int check_tri_clock_dir(const Vec2& p, const Vec2& q, const Vec2& r);
    /// True when each segment's end points fall in different turn classes relative to the other segment.
    bool check_intersection(const Line2d& other) const;
};

} // namespace zm
