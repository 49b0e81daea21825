/*
 * Checks addition that stops at a type's limits instead of overflowing, with one set of cases run
 * for two integer widths.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/util/Saturating.h"

namespace {

template <class T>
void ExpectTable() {
    constexpr T Most = std::numeric_limits<T>::max();
    constexpr T Least = std::numeric_limits<T>::min();
    struct Case {
        T a, b, sum;
    };
    // Sums that land exactly on a limit stand next to sums one past it: Most - 5 + 5 and Most - 5
    // + 6 both give Most.
    const Case cases[] = {
        {Most - 5, 3, Most - 2},  {Most - 5, 5, Most},     {Most - 5, 6, Most},   {Most, Most, Most},
        {Most, 1, Most},          {Least + 2, -2, Least},  {Least, -1, Least},    {Least, Least, Least},
        {Most, Least, T(-1)},     {Most, -10, Most - 10},  {0, 0, 0},             {-7, 3, -4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " + " << c.b);
        EXPECT_EQ(SaturatingAdd(c.a, c.b), c.sum);
        // SaturatingAddTo must both return the sum and store it in its first argument.
        T to = c.a;
        EXPECT_EQ(SaturatingAddTo(to, c.b), c.sum);
        EXPECT_EQ(to, c.sum);
    }
}

TEST(SaturatingAdd, StopsAtTheLimitsOfIntAndLong) {
    ExpectTable<int>();
    ExpectTable<int64_t>();
    static_assert(SaturatingAdd(std::numeric_limits<int>::max(), 1) == std::numeric_limits<int>::max());
}

}  // namespace
