#include "platform/store/PlayerPrefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/log/Log.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/PrefsFile.h"
#include "platform/store/UserFolders.h"

namespace platform {
namespace {
namespace fs = std::filesystem;

struct Store {
    PrefsFile::Map entries;
    std::string folder;      // empty: memory only
    bool dirty = false;
    bool failureReported = false;
};

Store& S() {
    static Store store;
    return store;
}

std::string FilePath(const std::string& folder) { return folder + "/" + PlayerPrefs::kFileName; }
// Where AtomicFile writes before it renames.
std::string TempPath(const std::string& folder) { return FilePath(folder) + ".tmp"; }

std::string DamagedName(const std::string& path) {
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    std::string name = path + ".damaged-" + stamp;
    std::error_code ec;
    for (int n = 1; fs::exists(name, ec); ++n) name = path + ".damaged-" + stamp + "-" + std::to_string(n);
    return name;
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

void Changed() { S().dirty = true; }
}  // namespace

std::string PlayerPrefs::DefaultFolder() { return UserFolders::Data(); }
const std::string& PlayerPrefs::Folder() { return S().folder; }

bool PlayerPrefs::Open(const std::string& folder) {
    Close();
    Store& s = S();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        Log::Error("preference store: cannot create " + folder + ": " + ec.message() + "; keeping preferences in memory");
        return false;
    }
    const std::string path = FilePath(folder);
    const std::string temp = TempPath(folder);
    if (fs::exists(temp, ec)) {
        // An unfinished write from an earlier run: the store itself is still the last whole write.
        Log::Warning("preference store: discarding unfinished write " + temp);
        fs::remove(temp, ec);
    }
    if (!fs::exists(path, ec)) {
        s.folder = folder;
        return true;
    }
    const auto text = ReadFile(path);
    auto entries = text ? PrefsFile::Decode(*text) : std::nullopt;
    if (entries) {
        s.entries = std::move(*entries);
        s.folder = folder;
        return true;
    }
    const std::string aside = DamagedName(path);
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
        Log::Error("preference store: " + path + " is unreadable or damaged and cannot be set aside (" +
                   std::strerror(errno) + "); keeping preferences in memory");
        return false;
    }
    Log::Error("preference store: " + path + " is damaged; set aside as " + aside + ", starting empty");
    s.folder = folder;
    return false;
}

void PlayerPrefs::Close() {
    FlushIfDirty();
    Store& s = S();
    s.entries.clear();
    s.folder.clear();
    s.dirty = false;
    s.failureReported = false;
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    auto& entries = S().entries;
    auto it = entries.find(key);
    if (it == entries.end()) {
        entries.emplace(std::string(key), std::string(value));
    } else {
        if (it->second == value) return;
        it->second.assign(value);
    }
    Changed();
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const auto& entries = S().entries;
    auto it = entries.find(key);
    return it == entries.end() ? std::string(defaultValue) : it->second;
}

void PlayerPrefs::SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const auto& entries = S().entries;
    auto it = entries.find(key);
    if (it == entries.end()) return defaultValue;
    const std::string& t = it->second;
    int value = 0;
    const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    return ec == std::errc() && ptr == t.data() + t.size() && !t.empty() ? value : defaultValue;
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    char buf[32];
    const auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
    SetString(key, ec == std::errc() ? std::string_view(buf, static_cast<size_t>(ptr - buf)) : "0");
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const auto& entries = S().entries;
    auto it = entries.find(key);
    if (it == entries.end()) return defaultValue;
    const std::string& t = it->second;
    float value = 0;
    const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    return ec == std::errc() && ptr == t.data() + t.size() && !t.empty() ? value : defaultValue;
}

bool PlayerPrefs::HasKey(std::string_view key) { return S().entries.find(key) != S().entries.end(); }

void PlayerPrefs::DeleteKey(std::string_view key) {
    auto& entries = S().entries;
    auto it = entries.find(key);
    if (it == entries.end()) return;
    entries.erase(it);
    Changed();
}

void PlayerPrefs::DeleteAll() {
    if (S().entries.empty()) return;
    S().entries.clear();
    Changed();
}

bool PlayerPrefs::Save() {
    Store& s = S();
    if (s.folder.empty()) {
        s.dirty = false;
        return true;
    }
    std::string error;
    if (!AtomicFile::Write(FilePath(s.folder), PrefsFile::Encode(s.entries), error)) {
        if (!s.failureReported) Log::Error("preference store: writing " + FilePath(s.folder) + " failed: " + error);
        s.failureReported = true;
        s.dirty = true;
        return false;
    }
    s.dirty = false;
    s.failureReported = false;
    return true;
}

void PlayerPrefs::FlushIfDirty() {
    if (S().dirty) Save();
}

}  // namespace platform
