/*
 * Decides from plain dates and hours whether a play streak goes on and whether an hour earns a
 * reward. Both checks copy the stored state, change the copy and return it with flags, so nothing
 * persists until the caller stores the result. The streak check relies on the month lengths, the
 * reward check on the window lookup.
 */
#include "ui/flow/DayChecks.h"

#include <cstddef>

namespace {
constexpr int DaysInLeapFebruary = 29;
constexpr int LeapYearEvery = 4;
constexpr int January = 1;
constexpr int December = 12;
}  // namespace

std::array<int, 12> DayChecks::CalendarDays(int year) {
    std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year % LeapYearEvery == 0) days[1] = DaysInLeapFebruary;
    return days;
}

DayChecks::RetentionResult DayChecks::CountRetention(const Retention& stored, int year, int month, int day) {
    RetentionResult r{stored, false, false};
    if (month == stored.month && day == stored.day) return r;
    r.changed = true;
    bool consecutive = false;
    // A stored month of 0 (no date yet) skips the table lookup, which would index before its
    // start, and the count begins at 1.
    if (stored.month >= January && stored.month <= December) {
        const std::array<int, 12> days = CalendarDays(year);
        // On a month's last day only the 1st of the next month continues the streak: 28 February
        // is followed by 1 March in 2023, but by 29 February in 2024.
        if (stored.day == days[static_cast<size_t>(stored.month - 1)]) {
            const int following = stored.month == December ? January : stored.month + 1;
            consecutive = month == following && day == 1;
        } else {
            consecutive = month == stored.month && day == stored.day + 1;
        }
    }
    r.grew = consecutive;
    r.state.count = consecutive ? stored.count + 1 : 1;
    r.state.day = day;
    r.state.month = month;
    return r;
}

int DayChecks::HotTimeWindow(int hour) {
    const int starts[HotTimeWindows] = {startHourHottime1, startHourHottime2, startHourHottime3};
    // Each window includes its start and excludes its end: hours 2 to 4 give 1, hour 5 gives 0.
    for (int w = 0; w < HotTimeWindows; ++w)
        if (hour >= starts[w] && hour < starts[w] + duringHourHottime) return w + 1;
    return 0;
}

DayChecks::HotTimeResult DayChecks::CheckHotTime(const HotTime& stored, int day, int hour) {
    HotTimeResult r{stored, false, false};
    // Flags are cleared before the window is looked up, so a new day is reported even at an hour
    // outside the windows.
    if (stored.day != day) {
        r.newDay = true;
        r.state.day = day;
        r.state.used = {};
    }
    const int window = HotTimeWindow(hour);
    if (window == 0) return r;
    // A reference into the result, so setting it marks the returned state and a second check in
    // that window finds no reward due.
    bool& used = r.state.used[static_cast<size_t>(window - 1)];
    if (!used) {
        used = true;
        r.rewardDue = true;
    }
    return r;
}
