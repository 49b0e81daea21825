/*
 * Tracks the free-coin cool-down in static state: Init loads the end tick and compares it with
 * NowTicks, and RefreshTimer turns an end tick into text without changing that state.
 */
#include "economy/timer/TimeManager.h"

#include <chrono>
#include <cstdio>

#include "core/prefs/SecurityPlayerPrefs.h"

namespace {
// Seconds from 1 January of year 1 to the Unix epoch.
constexpr int64_t EpochSeconds = 62'135'596'800;
}  // namespace

int64_t TimeManager::NowTicks() {
    if (Clock) return Clock();
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    // Microseconds since year 1, times 10, give units of 100 ns.
    return (std::chrono::duration_cast<std::chrono::microseconds>(since).count() + EpochSeconds * 1'000'000) * 10;
}

void TimeManager::Init() {
    timemanagerInitchk = true;
    m_freecointime = SecurityPlayerPrefs::GetLong("FreeCoinTime", 0);
    freecoinchk = m_freecointime > NowTicks();
}

std::string TimeManager::RefreshTimer(int64_t endTicks, int) {
    // Adding one second less a tick rounds up, so a single remaining tick still shows "00:01".
    // Ends in the past are held at 0.
    int64_t left = (endTicks - NowTicks() + TicksPerSecond - 1) / TicksPerSecond;
    if (left < 0) left = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(left / 60), static_cast<long long>(left % 60));
    return text;
}

void TimeManager::Reset() {
    timemanagerInitchk = false;
    freecoinchk = false;
    m_freecointime = 0;
}
