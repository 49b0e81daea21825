#pragma once
#include <string>
#include <vector>

namespace platform {

// The attribution SDK facade: events by token. The local provider records what it was asked.
class Attribution {
public:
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
    static void Clear();
};

}  // namespace platform
