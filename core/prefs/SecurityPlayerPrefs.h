#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Typed values in the preference store with hidden names and enciphered, digest-checked values.
// Stored name: MD5 hex of the key followed by the salt text; stored value: Base64 of AES-256-CBC over the value
// followed by its MD5 hex. An edited, damaged or undecodable entry reads as missing. Passwords and salt come from
// the packaged settings "secure.keyPassword", "secure.valuePassword" and "secure.salt" (hex of 8 bytes); keys are
// derived once, on first use. Without them the store is not used at all: sets do nothing, gets give the default. Nothing is cached: every get reads the store, every set writes it. Main thread only.
class SecurityPlayerPrefs {
public:
    static void SetString(std::string_view key, std::string_view value);
    // The stored text; defaultValue when the entry reads as missing or is empty.
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int32_t value);
    // The stored decimal 32-bit integer (sign and surrounding white space allowed), else defaultValue.
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static void SetLong(std::string_view key, int64_t value);
    static int64_t GetLong(std::string_view key, int64_t defaultValue = 0);
    // Stored as "True"/"False".
    static void SetBool(std::string_view key, bool value);
    // "true"/"false" in any letter case with surrounding white space, else defaultValue.
    static bool GetBool(std::string_view key, bool defaultValue = false);

    // Writes the preference store to storage now; false when the write failed (the changes stay pending).
    static bool Save();
    // Erases every entry of the preference store, secure or plain.
    static void DeleteAll();

    // True when the settings hold usable keys (derives them on the first call; logged when they are not).
    static bool KeysReady();

    // MD5 of the text's bytes as 32 lower-case hex digits.
    static std::string MakeHash(std::string_view text);

private:
    static void SetSecurityValue(std::string_view key, std::string_view value);
    // The entry's value, or the empty text when it reads as missing.
    static std::string GetSecurityValue(std::string_view key);
};
