#pragma once
#include <array>

// The once-a-start-up date rules, as plain functions of the date and the stored state.
class DayChecks {
public:
    static constexpr int startHourHottime1 = 2;
    static constexpr int startHourHottime2 = 10;
    static constexpr int startHourHottime3 = 19;
    static constexpr int duringHourHottime = 3;
    static constexpr int HotTimeWindows = 3;

    // Consecutive play days: the count and the last counted date (month 0: none yet).
    struct Retention {
        int count = 0;
        int day = 0;
        int month = 0;
        bool operator==(const Retention&) const = default;
    };
    struct RetentionResult {
        Retention state;
        bool changed = false;  // another day than the stored one: store the three values
        bool grew = false;     // the count went up by one (else it restarted at 1)
    };
    // Month lengths, January first; February has 29 days when the year is divisible by 4.
    static std::array<int, 12> CalendarDays(int year);
    // Counts the day (year, month 1-12, day) against the stored state.
    static RetentionResult CountRetention(const Retention& stored, int year, int month, int day);

    // The reward windows of a day and the windows already rewarded that day.
    struct HotTime {
        int day = 0;
        std::array<bool, HotTimeWindows> used{};
        bool operator==(const HotTime&) const = default;
    };
    struct HotTimeResult {
        HotTime state;
        bool newDay = false;      // the day changed: the flags were cleared
        bool rewardDue = false;   // the hour's window had not been rewarded yet (now marked)
    };
    // The window (1 to 3) of a UTC hour, 0 outside all three.
    static int HotTimeWindow(int hour);
    static HotTimeResult CheckHotTime(const HotTime& stored, int day, int hour);
};
