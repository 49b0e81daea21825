#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Configuration that belongs to the maker's accounts and the store (passwords, keys, ids, addresses, switches).
// The packaged "Settings/settings.json" of the assets folder is overridden key by key (objects merged member by
// member) by the user's <config folder>/settings.json, except for the groups of kPackagedOnly, which the user's
// file cannot change (it is warned about and ignored there). Keys are dotted paths into the JSON ("secure.salt").
// Values are never logged: problems are reported by file and key only. Loaded on first use. Main thread only.
class Settings {
public:
    static constexpr const char* kAssetPath = "Settings/settings.json";

    // Groups only the packaged file sets: the secure store's keys, under which the player's data is kept.
    static constexpr std::string_view kPackagedOnly[] = {"secure"};

    // (Re)loads the packaged settings and the user's override (UserFolders::Config()). False (logged) when
    // the packaged file is missing or unusable; the values are then the override's alone.
    static bool Load();
    // (Re)loads from the given files; an empty override path means none. False as for Load.
    static bool LoadFrom(const std::string& packagedPath, const std::string& overridePath);

    // True when the key names a value (of any type).
    static bool Has(std::string_view key);
    // The value when the key holds one of the getter's type, else `defaultValue`.
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static int64_t GetLong(std::string_view key, int64_t defaultValue = 0);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static double GetFloat(std::string_view key, double defaultValue = 0.0);
    static bool GetBool(std::string_view key, bool defaultValue = false);
};

}  // namespace platform
