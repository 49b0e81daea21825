#include "core/save/SecurePrefs.h"

#include "core/prefs/SecurityPlayerPrefs.h"

void SecurePrefs::SetInt(std::string_view key, int value) { SecurityPlayerPrefs::SetInt(key, value); }
int SecurePrefs::GetInt(std::string_view key, int def) { return SecurityPlayerPrefs::GetInt(key, def); }
void SecurePrefs::SetLong(std::string_view key, std::int64_t value) { SecurityPlayerPrefs::SetLong(key, value); }
std::int64_t SecurePrefs::GetLong(std::string_view key, std::int64_t def) {
    return SecurityPlayerPrefs::GetLong(key, def);
}
void SecurePrefs::SetBool(std::string_view key, bool value) { SecurityPlayerPrefs::SetBool(key, value); }
bool SecurePrefs::GetBool(std::string_view key, bool def) { return SecurityPlayerPrefs::GetBool(key, def); }
void SecurePrefs::SetString(std::string_view key, std::string_view value) {
    SecurityPlayerPrefs::SetString(key, value);
}
std::string SecurePrefs::GetString(std::string_view key, std::string_view def) {
    return SecurityPlayerPrefs::GetString(key, def);
}
void SecurePrefs::DeleteAll() { SecurityPlayerPrefs::DeleteAll(); }
void SecurePrefs::Save() { SecurityPlayerPrefs::Save(); }
