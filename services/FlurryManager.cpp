#include "services/FlurryManager.h"

#include "platform/log/Log.h"
#include "platform/store/Settings.h"

FlurryManager::FlurryManager() : FLURRY_API_KEY(platform::Settings::GetString("analytics.flurryApiKey")) {}

void FlurryManager::Start() {
    // The local provider has no session to open; the key is not logged.
    started = !FLURRY_API_KEY.empty();
    platform::Log::Info(started ? "second analytics started (crash reports, verbose log)"
                                : "second analytics not started: no API key");
}
