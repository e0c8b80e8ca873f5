/*
 * Tests whether two segments cross by comparing turn directions, without computing the crossing
 * point.
 */
#include "core/Line2d.hpp"

namespace zm {

int Line2d::check_tri_clock_dir(const Vec2& p, const Vec2& q, const Vec2& r) {
    const double cross = (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    if (cross > 0.0) {
        return 0;
    }
    if (cross < 0.0) {
        return 1;
    }
    return 3;
}

bool Line2d::check_intersection(const Line2d& other) const {
    // An end point lying on the other line is class 3, which differs from 0 and 1; fully collinear
    // segments give 3 throughout, hence false.
    const bool otherStraddles = check_tri_clock_dir(p1, p2, other.p1) != check_tri_clock_dir(p1, p2, other.p2);
    const bool thisStraddles =
        check_tri_clock_dir(other.p1, other.p2, p1) != check_tri_clock_dir(other.p1, other.p2, p2);
    return otherStraddles && thisStraddles;
}

} // namespace zm
