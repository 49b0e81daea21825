#pragma once
#include <functional>
#include <string>
#include <vector>

namespace platform {

// The phone's own services: language, connectivity, status bar, tracking consent, push messages. The local
// provider answers from what it was configured with and records every call; consent answers through the
// Mailbox, never inside the call.
class Device {
public:
    // The device language code ("en" until configured).
    static std::string GetLanguage();
    // The device's culture name, language and region ("ko-KR"; "en-US" until configured).
    static std::string GetCultureName();
    // The game runs on Android (never on the desktop build).
    static constexpr bool IsAndroid() { return false; }
    static bool IsOnline();
    // Shows or hides the status bar; `style` picks its look (recorded only).
    static void StatusBarShow(bool show);
    static void StatusBarStyle(int style);
    // Asks for the tracking consent; `done` runs on a later frame.
    static void RequestTrackingConsent(std::function<void()> done);
    // Subscribes to push messages.
    static void RegisterPushMessages();
    static void UnregisterPushMessages();

    // ---- Local provider ----
    static void SetLanguage(const std::string& code);
    static void SetCultureName(const std::string& name);
    static void SetOnline(bool online);
    // Every call so far, e.g. "StatusBarShow false", oldest first.
    static const std::vector<std::string>& Calls();
    // Back to "en" and "en-US", online, no calls.
    static void Reset();
};

}  // namespace platform
