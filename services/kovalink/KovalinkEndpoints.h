#pragma once
#include <cstdint>
#include <string>

// Where the reward-point service lives, from the settings "rewardPoints.*": the test service (plain HTTP, one
// host) or the live one (HTTPS, three hosts), the maker's and the game's serial numbers and the sign key.
struct KovalinkEndpoints {
    static constexpr int DefaultAccountPort = 21050;
    static constexpr int DefaultDailyLoginPort = 41050;
    static constexpr int DefaultPagePort = 21040;

    bool live = false;
    int64_t cSN = 0;
    int64_t gSN = 0;
    std::string signKey;  // never logged
    std::string caFile;   // empty: the system's trusted roots
    std::string lookupUrl;
    std::string postUrl;
    std::string dailyLoginUrl;
    std::string pageBase;  // scheme, host, port and path of the account page, before its query

    // Reads the settings; `rewardPoints.useLive` picks the live service.
    static KovalinkEndpoints FromSettings();
};
