#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The device's local clock as the cool-downs keep it: tick counts (100 ns since 0001-01-01 00:00 local time) and
// date texts "yyyy/MM/dd HH:mm:ss".
class DeviceTime {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;

    // Local time now, in seconds since 0001-01-01 00:00. Tests set `clock` (UTC) and `utcOffsetSeconds`.
    static int64_t NowSeconds();
    static int64_t NowTicks() { return NowSeconds() * TicksPerSecond; }
    static inline std::function<std::chrono::sys_seconds()> clock;
    static inline std::optional<int64_t> utcOffsetSeconds;

    static std::string FormatDate(int64_t localSeconds);
    // The local seconds of a date text in exactly that form; none for any other text or an impossible date.
    static std::optional<int64_t> ParseDate(std::string_view text);
};
