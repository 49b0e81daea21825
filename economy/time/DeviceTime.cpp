/*
 * Turns the device's local time into seconds since 0001-01-01 00:00:00, and such seconds into date
 * text and back. NowSeconds moves the Unix time to that starting point and adds the UTC offset.
 * FormatDate and ParseDate share the same day arithmetic and apply no time zone, so text for the
 * years 1 to 9999 survives a round trip.
 */
#include "economy/time/DeviceTime.h"

#include <cstdio>
#include <ctime>

namespace {

constexpr int64_t SecondsPerDay = 86400;

// Days from 0001-01-01 to the civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count as the end of the year before, which puts the leap day last in
    // the year.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // A 400-year era has 146097 days. For 0001-01-01 the year becomes 0 and the day of year 306,
    // so the result is 0.
    return era * 146097 + static_cast<int64_t>(doe) - 306;  // 0000-03-01 based, shifted to 0001-01-01
}

struct Civil {
    int64_t y;
    unsigned m, d;
};
Civil CivilFromDays(int64_t z) {
    z += 306;
    // Rounds down for negative days too, where plain division would round towards zero.
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // Gives January and February their calendar year back: day 0 yields year 0 plus 1, month 1,
    // day 1.
    return {static_cast<int64_t>(yoe) + era * 400 + (m <= 2), m, d};
}

const int64_t UnixEpochDays = DaysFromCivil(1970, 1, 1);

bool Leap(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

}  // namespace

int64_t DeviceTime::NowSeconds() {
    const std::chrono::sys_seconds utc =
        clock ? clock() : std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    const std::time_t t = static_cast<std::time_t>(utc.time_since_epoch().count());
    int64_t offset = 0;
    if (utcOffsetSeconds) {
        offset = *utcOffsetSeconds;
    } else {
        std::tm local{};
        localtime_r(&t, &local);
        // The offset in force at that moment, including summer time.
        offset = local.tm_gmtoff;
    }
    return (UnixEpochDays * SecondsPerDay) + static_cast<int64_t>(t) + offset;
}

std::string DeviceTime::FormatDate(int64_t s) {
    // Rounds down, so -1 falls on day -1 with 86399 seconds left, which is 23:59:59.
    const int64_t days = s >= 0 ? s / SecondsPerDay : (s - SecondsPerDay + 1) / SecondsPerDay;
    const int64_t rest = s - days * SecondsPerDay;
    const Civil c = CivilFromDays(days);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04lld/%02u/%02u %02d:%02d:%02d", static_cast<long long>(c.y), c.m, c.d,
                  static_cast<int>(rest / 3600), static_cast<int>(rest / 60 % 60), static_cast<int>(rest % 60));
    return buf;
}

std::optional<int64_t> DeviceTime::ParseDate(std::string_view text) {
    // yyyy/MM/dd HH:mm:ss, every field in digits.
    constexpr std::string_view Shape = "0000/00/00 00:00:00";
    if (text.size() != Shape.size()) return std::nullopt;
    for (size_t i = 0; i < Shape.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (Shape[i] == '0' ? !digit : text[i] != Shape[i]) return std::nullopt;
    }
    auto num = [&](size_t at, size_t n) {
        int v = 0;
        for (size_t i = at; i < at + n; ++i) v = v * 10 + (text[i] - '0');
        return v;
    };
    const int y = num(0, 4), mo = num(5, 2), d = num(8, 2), h = num(11, 2), mi = num(14, 2), se = num(17, 2);
    static constexpr int Lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || h > 23 || mi > 59 || se > 59) return std::nullopt;
    // The month was checked above, so the index is valid; February gains a day in leap years.
    if (d > Lengths[mo - 1] + (mo == 2 && Leap(y))) return std::nullopt;
    return DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) * SecondsPerDay + h * 3600 + mi * 60 + se;
}
