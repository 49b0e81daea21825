/*
 * Gathers the service's addresses and keys from the settings into one value. A single flag picks
 * the settings group, the scheme and the way hosts are read, so live and test values don't mix;
 * the ports and the CA file are shared by both.
 */
#include "services/kovalink/KovalinkEndpoints.h"

#include "platform/store/Settings.h"

namespace {

// The path must bring its own leading slash, since nothing is put between it and the port. Live
// addresses use https, test ones plain http.
std::string Address(bool live, const std::string& host, int port, const char* path) {
    return std::string(live ? "https://" : "http://") + host + ":" + std::to_string(port) + path;
}

}  // namespace

KovalinkEndpoints KovalinkEndpoints::FromSettings() {
    using platform::Settings;
    KovalinkEndpoints e;
    e.live = Settings::GetBool("rewardPoints.useLive", false);
    // The closing dot lets names be added directly, giving "rewardPoints.testServer.cSN" for
    // example.
    const std::string group = e.live ? "rewardPoints.liveServer." : "rewardPoints.testServer.";
    e.cSN = Settings::GetLong(group + "cSN", 0);
    e.gSN = Settings::GetLong(group + "gSN", 0);
    e.signKey = Settings::GetString(group + "signKey");
    e.caFile = Settings::GetString("rewardPoints.caFile");
    const int accountPort = Settings::GetInt("rewardPoints.ports.account", DefaultAccountPort);
    const int dailyPort = Settings::GetInt("rewardPoints.ports.dailyLogin", DefaultDailyLoginPort);
    const int pagePort = Settings::GetInt("rewardPoints.ports.page", DefaultPagePort);
    // A test setup has one host for all three services, the local machine by default. Live reads a
    // separate host for each and supplies no fallback, so all three must be set.
    const std::string host = e.live ? std::string() : Settings::GetString(group + "host", "127.0.0.1");
    const std::string accountHost = e.live ? Settings::GetString(group + "accountHost") : host;
    const std::string dailyHost = e.live ? Settings::GetString(group + "dailyHost") : host;
    const std::string pageHost = e.live ? Settings::GetString(group + "pageHost") : host;
    e.lookupUrl = Address(e.live, accountHost, accountPort, "/GameGetDAccountQzcry");
    e.postUrl = Address(e.live, accountHost, accountPort, "/GameKLUPDQzcry");
    e.dailyLoginUrl = Address(e.live, dailyHost, dailyPort, "/DailyLogin");
    e.pageBase = Address(e.live, pageHost, pagePort, "/QZLGame/");
    return e;
}
