#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The typed get/set with defaults over string keys that the save model and the tables use. Every call goes to the
// secure preference store through this one class, so the store behind it is chosen in SecurePrefs.cpp alone.
// Values are kept in their text forms: decimal integers, "True"/"False" for bools.
class SecurePrefs {
public:
    static void SetInt(std::string_view key, int value);
    // The integer under the key; a missing, empty or unparsable entry gives `def`.
    static int GetInt(std::string_view key, int def);
    static void SetLong(std::string_view key, std::int64_t value);
    static std::int64_t GetLong(std::string_view key, std::int64_t def);
    static void SetBool(std::string_view key, bool value);
    // The bool under the key; a missing key or a text other than "True"/"False" gives `def`.
    static bool GetBool(std::string_view key, bool def);
    static void SetString(std::string_view key, std::string_view value);
    // The text under the key; a missing or empty entry gives `def`.
    static std::string GetString(std::string_view key, std::string_view def);
    // Erases every entry.
    static void DeleteAll();
    // Writes the store to storage now.
    static void Save();
};
