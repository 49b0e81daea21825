/*
 * Keeps each preference as text in one shared map. Setters format the value and overwrite the
 * entry; getters look it up through Find and parse it back, so a value may be read as another type
 * if its text fits. Entries last as long as the process, and Save has nothing to write.
 */
#include "core/save/SecurePrefs.h"

#include <charconv>
#include <map>

// Until the encrypted store is linked in, entries live in a process-wide map with the store's text forms, so the
// parse-or-default rules are the same.
namespace {
// The local static is built on first use, so a call during another file's static initialisation
// works too. std::less<> lets Find search by string_view without building a string.
std::map<std::string, std::string, std::less<>>& Entries() {
    static std::map<std::string, std::string, std::less<>> entries;
    return entries;
}
// The pointer leads into the map itself, so use it before the entry is overwritten or cleared.
const std::string* Find(std::string_view key) {
    auto it = Entries().find(key);
    return it == Entries().end() || it->second.empty() ? nullptr : &it->second;
}
template <class T>
T ParseOr(std::string_view key, T def) {
    const std::string* text = Find(key);
    if (!text) return def;
    T value{};
    const char* first = text->data();
    const char* last = first + text->size();
    // from_chars accepts a minus sign but not a plus, so "+5" needs its sign skipped to read as 5.
    if (first != last && *first == '+') ++first;
    auto [ptr, ec] = std::from_chars(first, last, value);
    // The whole text must be used up: "12abc" gives def, and so does a number too large for T.
    return ec == std::errc() && ptr == last ? value : def;
}
}  // namespace

void SecurePrefs::SetInt(std::string_view key, int value) { Entries()[std::string(key)] = std::to_string(value); }
int SecurePrefs::GetInt(std::string_view key, int def) { return ParseOr<int>(key, def); }
void SecurePrefs::SetLong(std::string_view key, std::int64_t value) {
    Entries()[std::string(key)] = std::to_string(value);
}
std::int64_t SecurePrefs::GetLong(std::string_view key, std::int64_t def) { return ParseOr<std::int64_t>(key, def); }
void SecurePrefs::SetBool(std::string_view key, bool value) { Entries()[std::string(key)] = value ? "True" : "False"; }
bool SecurePrefs::GetBool(std::string_view key, bool def) {
    const std::string* text = Find(key);
    if (!text) return def;
    if (*text == "True") return true;
    if (*text == "False") return false;
    return def;
}
void SecurePrefs::SetString(std::string_view key, std::string_view value) {
    Entries()[std::string(key)] = std::string(value);
}
std::string SecurePrefs::GetString(std::string_view key, std::string_view def) {
    const std::string* text = Find(key);
    return text ? *text : std::string(def);
}
void SecurePrefs::DeleteAll() { Entries().clear(); }
void SecurePrefs::Save() {}
