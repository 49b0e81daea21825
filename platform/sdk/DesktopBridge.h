#pragma once
#include <string>
#include <string_view>

namespace platform {

// The desktop's stand-in for the phone's plug-in activity: the device's language and country, its device id,
// quitting, saving pictures and sharing. Main thread only.
class DesktopBridge {
public:
    // The file of the data folder that keeps the device id.
    static constexpr const char* kDeviceIdFile = "device-id";

    // The settings' "device.language", else the locale's language (Device::GetLanguage).
    static std::string Language();
    // The settings' "device.country" (three letters), else the ISO 3166-1 alpha-3 code of the locale's region;
    // empty when the locale names no region this table knows.
    static std::string Country();
    // The three-letter code of a two-letter one ("KR" -> "KOR"); empty when unknown.
    static std::string Alpha3Of(std::string_view alpha2);

    // The device id: made once from the system's secure random source as a version-4 UUID and kept in
    // kDeviceIdFile of the data folder, so it is the same at every launch. A file that does not hold one is
    // replaced. False with `error` set when no id can be read or made and kept.
    static bool DeviceUuid(std::string& id, std::string& error);

    // The player's data folder (the preference store's, else UserFolders::Data()); a test may set `dataFolder`.
    static std::string DataFolder();
    static inline std::string dataFolder;

    // The XDG pictures folder: $XDG_PICTURES_DIR, else its line in the user-dirs file of the config home,
    // else ~/Pictures. A test may set `picturesFolder`.
    static std::string PicturesFolder();
    static inline std::string picturesFolder;

    // Writes PNG bytes as a new picture of the pictures folder ("image_<local time>.png"); false with
    // `error` set when the folder or file cannot be written. `path` gets the file's path.
    static bool SaveImage(std::string_view png, std::string& path, std::string& error);

    // Opens the desktop's mail composer with the subject and text (a "mailto:" address through UrlOpener).
    static void Share(std::string_view title, std::string_view text);

    // The local time as "yyyy-MM-dd_HH-mm-ss" (picture file names).
    static std::string LocalTimeStamp();

    // Ends the game after the current frame.
    static void Quit();
};

}  // namespace platform
