/*
 * Forwards the game's device requests to the platform layer, adding small rules of its own where
 * needed. The device id prefers a stored value over the device's own, and the version code is
 * computed from the version text.
 */
#include "services/bridge/Native_Brige.h"

#include "core/prefs/SecurityPlayerPrefs.h"
#include "platform/log/Log.h"
#include "platform/sdk/DesktopBridge.h"
#include "platform/sdk/Device.h"
#include "platform/sdk/TrackingConsent.h"
#include "platform/sdk/UrlOpener.h"
#include "platform/store/Settings.h"
#include "services/FirebaseManager.h"
#include "services/ServiceScreens.h"
#include "services/bridge/GeneralShare.h"

#ifndef TL_VERSION
#define TL_VERSION "0.0.0"
#endif

std::string Native_Brige::GetLanguage() { return platform::DesktopBridge::Language(); }

std::string Native_Brige::GetCountry_ISO_3166_1() { return platform::DesktopBridge::Country(); }

std::string Native_Brige::GetUUID() {
    // "null" is both the default for a missing key and the mark of no id, so a stored "null" also
    // falls through to the device. The device's id is not saved here, so it is asked for again on
    // each call until SetUUID stores one.
    const std::string stored = SecurityPlayerPrefs::GetString(UuidKey, "null");
    if (stored != "null") return stored;
    std::string id, error;
    if (platform::DesktopBridge::DeviceUuid(id, error)) return id;
    platform::Log::Warning("GetUUID Err:" + error);
    return stored;
}

void Native_Brige::SetUUID(const std::string& uuid) { SecurityPlayerPrefs::SetString(UuidKey, uuid); }

bool Native_Brige::isOnline() { return platform::Device::IsOnline(); }

void Native_Brige::Application_Quit() {
    // Push callbacks are dropped before the quit request, so none is still subscribed while the
    // game shuts down.
    FirebaseManager::Instance().destroyEventHandler();
    platform::DesktopBridge::Quit();
}

void Native_Brige::SaveImageFile(std::string_view data) {
    std::string path, error;
    if (platform::DesktopBridge::SaveImage(data, path, error)) platform::Log::Info("picture saved: " + path);
    else platform::Log::Warning("SaveImageFile Err:" + error);
}

void Native_Brige::ShareFuntion() { GeneralShare().shareText("MyGameApp", "Message"); }

void Native_Brige::Firebase_FCM() { FirebaseManager::Instance().initCloudMessaging(); }

int Native_Brige::GetVersionCode() {
    // major·10000 + minor·100 + patch of the version name.
    int parts[3] = {0, 0, 0};
    // Digits build up the current part and a dot moves to the next; a third dot ends the loop and
    // missing parts stay 0. "1.2.3" gives 10203. Minor and patch must stay below 100 to keep codes
    // in order: "1.100.0" would equal "2.0.0", both 20000.
    int i = 0;
    for (const char* p = TL_VERSION; *p && i < 3; ++p) {
        if (*p == '.') ++i;
        else if (*p >= '0' && *p <= '9') parts[i] = parts[i] * 10 + (*p - '0');
    }
    return parts[0] * 10000 + parts[1] * 100 + parts[2];
}

std::string Native_Brige::GetVersionName() { return TL_VERSION; }

void Native_Brige::Request_IDFA() { platform::TrackingConsent::Request(); }

// The cast relies on the eIDFA numbers matching those of the platform's consent status.
Native_Brige::eIDFA Native_Brige::Get_IDFA() { return static_cast<eIDFA>(platform::TrackingConsent::Current()); }

void Native_Brige::CallMoreGame() {
    const std::string page = platform::Settings::GetString("links.moreGames");
    if (!page.empty()) platform::UrlOpener::Open(page);
}

void Native_Brige::StatusBarShow(bool isShow) { (void)isShow; }
void Native_Brige::StatusBarStyle(int style) { (void)style; }
void Native_Brige::StatusBarAnim(int anim) { (void)anim; }

void Native_Brige::onResume(const std::string&) {
    ServiceScreens::Get().ResumePauseCheck();
}
