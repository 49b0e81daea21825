/*
 * Keeps recent attribution records in memory and passes events and revenue on to AnalyticsLog. All
 * state sits in one State object, which the getters expose by reference and Clear replaces as a
 * whole, device token included. Clear does not touch the log file.
 */
#include "platform/sdk/Attribution.h"

#include "platform/sdk/AnalyticsLog.h"

namespace platform {

namespace {
constexpr const char* Sdk = "attribution";
struct State {
    std::vector<std::string> events;
    std::vector<Attribution::Revenue> purchases;
    std::vector<Attribution::AdRevenue> adRevenue;
    std::string deviceToken;
};
State& S() {
    static State s;
    return s;
}
// Drops the oldest entry once the list is over the limit: the 257th record pushes out the first.
// Shifting the rest is cheap at this size.
template <class T>
void Keep(std::vector<T>& list, T value) {
    list.push_back(std::move(value));
    if (list.size() > Attribution::RecentLimit) list.erase(list.begin());
}
}  // namespace

void Attribution::TrackEvent(const std::string& token) {
    Keep(S().events, token);
    AnalyticsLog::Text(Sdk, "event", "token", token);
}

const std::vector<std::string>& Attribution::TrackedEvents() { return S().events; }

void Attribution::TrackRevenue(const Revenue& purchase) {
    // A purchase also counts as an event, so its token appears in TrackedEvents, yet it writes
    // only the revenue line to the log.
    Keep(S().events, purchase.token);
    Keep(S().purchases, purchase);
    AnalyticsLog::Number(Sdk, "revenue", purchase.token + " " + purchase.currency, purchase.revenue);
}

const std::vector<Attribution::Revenue>& Attribution::TrackedRevenue() { return S().purchases; }

void Attribution::TrackAdRevenue(const AdRevenue& paid) {
    Keep(S().adRevenue, paid);
    // Without a source the parameter starts directly with the network, not with a space.
    const std::string from = paid.source.empty() ? std::string() : paid.source + " ";
    AnalyticsLog::Number(Sdk, "ad_revenue", from + paid.network + " " + paid.placement + " " + paid.currency, paid.revenue);
}

const std::vector<Attribution::AdRevenue>& Attribution::TrackedAdRevenue() { return S().adRevenue; }

void Attribution::SetPushDeviceToken(const std::string& token) { S().deviceToken = token; }
const std::string& Attribution::PushDeviceToken() { return S().deviceToken; }

void Attribution::Clear() { S() = State{}; }

}  // namespace platform
