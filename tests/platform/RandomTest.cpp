/*
 * Checks the seeded generator: the same seed must replay the same mix of int and float draws, and
 * results must stay in range. The seed is shared state, so both tests set it before drawing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/random/Random.h"

using platform::Random;

TEST(Random, SameSeedReplaysTheSameDraws) {
    auto draw = [] {
        std::vector<float> out;
        for (int i = 0; i < 50; ++i) {
            out.push_back(static_cast<float>(Random::Range(0, 7)));
            out.push_back(Random::Range(-2.f, 3.f));
        }
        return out;
    };
    Random::SetSeed(1234);
    const auto first = draw();
    Random::SetSeed(1234);
    EXPECT_EQ(first, draw());
    Random::SetSeed(99);
    EXPECT_NE(first, draw());
}

TEST(Random, RangesStayInsideTheirBounds) {
    Random::SetSeed(7);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(3, 6);
        // The int range leaves out its upper end, while RangeInclusive can return it.
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);
        const int w = Random::RangeInclusive(1, 3);
        ASSERT_GE(w, 1);
        ASSERT_LE(w, 3);
        sawLow |= w == 1;
        sawHigh |= w == 3;
        const float f = Random::Range(0.5f, 1.5f);
        ASSERT_GE(f, 0.5f);
        ASSERT_LE(f, 1.5f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(Random::Range(4, 4), 4);
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(Random::Range(5, 2), 5);
}
