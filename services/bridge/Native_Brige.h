#pragma once
#include <string>
#include <string_view>

#include "platform/object/Component.h"

// The game's one door to the device's own services (the desktop bridge stands in for the phone's plug-in):
// language and country, the device id, the network check, quitting, saving a picture, sharing, the version,
// the tracking consent; and the messages the device sends back. Main thread only.
class Native_Brige : public platform::Component {
public:
    static constexpr const char* _ClassName = "com.q7m.plugin.MainActivity";
    static constexpr const char* _isOnline = "isOnline";
    static constexpr const char* _GetLanguage = "GetLanguage";
    static constexpr const char* _getDeviceUuid = "getDeviceUuid";
    static constexpr const char* _GetCountry_ISO_3166_1_alpha_3 = "GetCountry_ISO_3166_1_alpha_3";
    static constexpr const char* _Application_Quit = "Application_Quit";
    // The secure key of the device id a server restore chose; absent reads as "null".
    static constexpr const char* UuidKey = "uuid";

    // The tracking authorisation status.
    enum class eIDFA { none = -1, notDetermined = 0, restricted = 1, denied = 2, authorized = 3 };

    static std::string GetLanguage();
    static std::string GetCountry_ISO_3166_1();
    // The id a server restore stored, else the device's own id (not stored under "uuid"); when the device has
    // none, the text read from the store ("null"), logged.
    static std::string GetUUID();
    static void SetUUID(const std::string& uuid);
    // True when the id is one a partner call can use (not "null", not empty).
    static bool IsUsableUuid(std::string_view uuid) { return !uuid.empty() && uuid != "null"; }
    static bool isOnline();
    // Drops the push subscriptions, then ends the game.
    static void Application_Quit();
    // Saves PNG bytes as a picture of the player's pictures folder.
    static void SaveImageFile(std::string_view data);
    // Shares the game's share text.
    static void ShareFuntion();
    static void Firebase_FCM();
    static int GetVersionCode();
    static std::string GetVersionName();
    static void Request_IDFA();
    static eIDFA Get_IDFA();
    // Opens the maker's page of the store (the settings' "links.moreGames").
    static void CallMoreGame();
    static void StatusBarShow(bool isShow);
    static void StatusBarStyle(int style);
    static void StatusBarAnim(int anim);

    // Messages from the device.
    void onResume(const std::string& text);
    void CancelMoreGame() {}
    void GamePlaychk(const std::string&) {}
    void AlarmSetting(const std::string&) {}
    void releaseAlarm(const std::string&) {}
    void PluginLog(const std::string&) {}
};
