#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// The attribution SDK facade: events by token, purchases and advert revenue, the push device token. The local
// provider keeps the latest RecentLimit records of each kind (tests, tools) and writes each event and revenue to
// the analytics log; the device token is kept in memory only and never written.
class Attribution {
public:
    static constexpr std::size_t RecentLimit = 256;
    // Sends the event of `token`.
    static void TrackEvent(const std::string& token);
    // A purchase: the event of `token` with its revenue in `currency` and the store's transaction id.
    struct Revenue {
        std::string token;
        double revenue = 0;
        std::string currency;
        std::string transactionId;
        bool operator==(const Revenue&) const = default;
    };
    static void TrackRevenue(const Revenue& purchase);
    // Every purchase tracked since start-up (or the last Clear), oldest first.
    static const std::vector<Revenue>& TrackedRevenue();
    // Every token tracked since start-up (or the last Clear), oldest first.
    static const std::vector<std::string>& TrackedEvents();
    // What an advert paid, as the mediation reports it.
    struct AdRevenue {
        std::string network;
        std::string placement;
        double revenue = 0;
        std::string currency;
        std::string source;  // the SDK that reported it
        std::string adUnit;
        bool operator==(const AdRevenue&) const = default;
    };
    static void TrackAdRevenue(const AdRevenue& paid);
    static const std::vector<AdRevenue>& TrackedAdRevenue();
    // The push registration token, for the SDK's uninstall tracking.
    static void SetPushDeviceToken(const std::string& token);
    static const std::string& PushDeviceToken();
    static void Clear();
};

}  // namespace platform
