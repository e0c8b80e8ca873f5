/*
 * Checks math::round against a table: halves go up, so -2.5 gives -2, and digits of -1 round 15 to
 * 20.
 */
#include "core/MathRound.hpp"

#include <gtest/gtest.h>

namespace zm {

TEST(MathRound, HalvesGoUpAlsoBelowZero) {
    const struct {
        double x;
        int digits;
        double expected;
    } cases[] = {{2.5, 0, 3}, {-2.5, 0, -2}, {-2.6, 0, -3}, {1.2345, 2, 1.23}, {1.235, 1, 1.2}, {15, -1, 20}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(math::round(c.x, c.digits), c.expected) << c.x << " to " << c.digits;
    }
}

} // namespace zm
