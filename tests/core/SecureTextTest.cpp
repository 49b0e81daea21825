/*
 * Runs SecureText::ParseInteger over a table of texts and inclusive ranges; each row gives the
 * value expected, or nullopt where the text must be rejected.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

#include "core/prefs/SecureText.h"

namespace {
constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
}  // namespace

// Ranges that do not hold zero, or reach only one end of the 64-bit range, bound both signs.
TEST(SecureText, IntegersOutsideARangeThatExcludesZeroAreRejected) {
    // The 64-bit rows use ranges of a single value, so 9223372036854775806 fails where only
    // 9223372036854775807 is allowed. The last row has its minimum above its maximum, an empty
    // range that rejects even a well-formed 4.
    const struct {
        const char* text;
        int64_t min, max;
        std::optional<int64_t> expected;
    } cases[] = {
        {"+0", 1, 100, std::nullopt},  {"0", 1, 100, std::nullopt},    {"-0", 1, 100, std::nullopt},
        {"3", 5, 10, std::nullopt},    {"5", 5, 10, 5},                {"10", 5, 10, 10},
        {"11", 5, 10, std::nullopt},   {"0", -100, -1, std::nullopt},  {"-1", -100, -1, -1},
        {"-101", -100, -1, std::nullopt}, {"7", -100, -1, std::nullopt},
        {"-9223372036854775808", kMin64, kMin64, kMin64},             {"0", kMin64, kMin64, std::nullopt},
        {"9223372036854775807", kMax64, kMax64, kMax64},               {"9223372036854775806", kMax64, kMax64, std::nullopt},
        {"4", 9, 2, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SecureText::ParseInteger(c.text, c.min, c.max), c.expected) << c.text << " in " << c.min << ".." << c.max;
}
