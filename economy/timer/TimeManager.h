#pragma once
#include <cstdint>
#include <functional>
#include <string>

// The cool-down keeper, as far as the world map's free-coin button needs it: whether a free-coin cool-down
// runs, when it ends (in ticks: 100 ns since 1 January of year 1, UTC), and the countdown text.
class TimeManager {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    // The countdown kind of the free-coin button.
    static constexpr int FreeCoinTimer = 3;

    static inline bool timemanagerInitchk = false;
    static inline bool freecoinchk = false;
    static inline int64_t m_freecointime = 0;
    // The device clock in ticks (replaceable for tests).
    static inline std::function<int64_t()> Clock;

    // Reads the stored end of the free-coin cool-down ("FreeCoinTime"); a cool-down runs while it lies ahead.
    static void Init();
    static int64_t NowTicks();
    // The time left until `endTicks` as "mm:ss" ("00:00" once passed).
    static std::string RefreshTimer(int64_t endTicks, int kind);
    // Forgets the state (a new world, tests).
    static void Reset();
};
