/*
 * Checks that RuntimeScope makes rt() return its runtime and restores the previous one on leaving,
 * and that runtimes with equal seeds draw equal random numbers.
 */
#include "core/Runtime.hpp"

#include <gtest/gtest.h>

namespace zm {

TEST(Runtime, ScopesNestAndRestore) {
    Runtime outer;
    Runtime inner;
    EXPECT_FALSE(hasRuntime());
    {
        RuntimeScope a(outer);
        EXPECT_EQ(&rt(), &outer);
        {
            RuntimeScope b(inner);
            EXPECT_EQ(&rt(), &inner);
        }
        EXPECT_EQ(&rt(), &outer);
    }
    EXPECT_FALSE(hasRuntime());
}

TEST(Runtime, RandomRangeStaysInsideAndReplaysFromTheSeed) {
    Runtime a;
    Runtime b;
    a.random.seed(42);
    b.random.seed(42);
    for (int i = 0; i < 1000; ++i) {
        const double v = a.randomRange(-3.0, 5.0);
        EXPECT_GE(v, -3.0);
        EXPECT_LT(v, 5.0);
        // Both draw once per pass, which keeps their sequences in step.
        EXPECT_EQ(v, b.randomRange(-3.0, 5.0));
    }
}

} // namespace zm
