/*
 * Checks by table the calendar rules for a count of consecutive days and for three reward windows
 * a day. Each case hands a stored state and a date or hour to DayChecks and compares the returned
 * state and flags, so the machine's clock plays no part. The stored retention state holds no year,
 * so the year passed in decides whether 28 February to 1 March is one day or two.
 */
#include <gtest/gtest.h>

#include "ui/flow/DayChecks.h"

namespace {

using R = DayChecks::Retention;

TEST(Retention, ConsecutiveDaysAcrossMonthAndYearEnds) {
    struct Case {
        R stored;
        int year, month, day;
        int count;
        bool changed;
    };
    const Case cases[] = {
        {{0, 0, 0}, 2026, 3, 4, 1, true},      // nothing stored yet
        {{4, 31, 1}, 2026, 2, 1, 5, true},     // 31 January -> 1 February
        {{4, 30, 4}, 2026, 5, 1, 5, true},     // 30 April -> 1 May
        {{4, 30, 1}, 2026, 2, 1, 1, true},     // 30 January -> 1 February: a day missed
        {{4, 31, 12}, 2027, 1, 1, 5, true},    // 31 December -> 1 January
        {{4, 28, 2}, 2028, 2, 29, 5, true},    // leap year: 28 -> 29 February
        {{4, 29, 2}, 2028, 3, 1, 5, true},     // 29 February -> 1 March
        {{4, 28, 2}, 2027, 3, 1, 5, true},     // common year: 28 February -> 1 March
        {{4, 28, 2}, 2028, 3, 1, 1, true},     // leap year: 29 February was missed
        {{4, 10, 6}, 2026, 6, 12, 1, true},    // two days on
        {{4, 10, 6}, 2026, 7, 11, 1, true},    // a month on
        {{4, 10, 6}, 2026, 6, 10, 4, false},   // the same day: nothing changes
    };
    for (const Case& c : cases) {
        const DayChecks::RetentionResult r = DayChecks::CountRetention(c.stored, c.year, c.month, c.day);
        SCOPED_TRACE(testing::Message() << c.stored.day << "/" << c.stored.month << " -> " << c.day << "/" << c.month
                                        << "/" << c.year);
        EXPECT_EQ(r.changed, c.changed);
        EXPECT_EQ(r.state.count, c.count);
        // Growth needs an earlier day: the first case also goes from 0 to 1, but its stored month
        // is 0, so grew must be false. A missed day restarts at 1, which is not 4 + 1 either.
        EXPECT_EQ(r.grew, c.changed && c.stored.month != 0 && c.count == c.stored.count + 1);
        if (c.changed) EXPECT_EQ(r.state, (R{c.count, c.day, c.month}));
        else EXPECT_EQ(r.state, c.stored);
    }
}

TEST(HotTime, ThreeWindowsOncePerDay) {
    for (int h = 0; h < 24; ++h) {
        // Both end hours belong to their window: 4 still gives 1, while 5 gives 0.
        const int expected = h >= 2 && h <= 4 ? 1 : h >= 10 && h <= 12 ? 2 : h >= 19 && h <= 21 ? 3 : 0;
        EXPECT_EQ(DayChecks::HotTimeWindow(h), expected) << h;
    }
    struct Case {
        DayChecks::HotTime stored;
        int day, hour;
        bool newDay, due;
        std::array<bool, 3> used;
    };
    const Case cases[] = {
        {{27, {true, false, false}}, 28, 3, true, true, {true, false, false}},   // new day, yesterday's window used
        {{27, {true, false, false}}, 27, 3, false, false, {true, false, false}}, // same day, already rewarded
        {{27, {true, false, false}}, 27, 11, false, true, {true, true, false}},
        {{27, {true, true, false}}, 27, 21, false, true, {true, true, true}},
        {{27, {true, true, true}}, 28, 5, true, false, {false, false, false}},   // 05:00: no window
        {{27, {false, false, false}}, 27, 22, false, false, {false, false, false}},
    };
    for (const Case& c : cases) {
        const DayChecks::HotTimeResult r = DayChecks::CheckHotTime(c.stored, c.day, c.hour);
        SCOPED_TRACE(testing::Message() << "day " << c.day << " hour " << c.hour);
        EXPECT_EQ(r.newDay, c.newDay);
        EXPECT_EQ(r.rewardDue, c.due);
        EXPECT_EQ(r.state.day, c.day);
        // A due reward marks its window in the returned state at once: at 11:00 window 2 sets
        // used[1]. A new day clears the old flags first, so day 28 at 03:00 is due again although
        // used[0] was set on day 27.
        EXPECT_EQ(r.state.used, c.used);
    }
}

}  // namespace
