#include "platform/sdk/Attribution.h"

namespace platform {

namespace {
std::vector<std::string>& Tracked() {
    static std::vector<std::string> events;
    return events;
}
std::vector<Attribution::Revenue>& Purchases() {
    static std::vector<Attribution::Revenue> purchases;
    return purchases;
}
}  // namespace

void Attribution::TrackEvent(const std::string& token) { Tracked().push_back(token); }

const std::vector<std::string>& Attribution::TrackedEvents() { return Tracked(); }

void Attribution::TrackRevenue(const Revenue& purchase) {
    Tracked().push_back(purchase.token);
    Purchases().push_back(purchase);
}

const std::vector<Attribution::Revenue>& Attribution::TrackedRevenue() { return Purchases(); }

void Attribution::Clear() {
    Tracked().clear();
    Purchases().clear();
}

}  // namespace platform
