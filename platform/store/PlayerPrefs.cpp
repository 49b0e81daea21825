/*
 * Holds the preferences in one process-wide map and mirrors that map to a file as a whole. Opening
 * decides where the entries come from: the file itself, the lines of it that still read, or the
 * backup. Setters and deletes touch the map and mark it dirty; the disk is reached when a flush
 * finds the mark or a caller saves outright. An empty folder string is the memory-only mode, so
 * opening sets the folder only once the file under that name may be replaced.
 */
#include "platform/store/PlayerPrefs.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <utility>

#include "platform/log/Log.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/PrefsFile.h"
#include "platform/store/RegularFile.h"
#include "platform/store/UserFolders.h"

namespace platform {
namespace {
namespace fs = std::filesystem;

struct Store {
    PrefsFile::Map entries;
    std::string folder;      // empty: memory only
    bool dirty = false;
    bool failureReported = false;
    bool fileWhole = false;  // the file on disk is one that read whole (or our own write): the backup to keep
    // Not reset by Close, so a backup that cannot be kept is warned about once per process.
    bool backupWarned = false;
    PlayerPrefs::Troubles troubles;
};

Store& S() {
    static Store store;
    return store;
}

std::string FilePath(const std::string& folder) { return folder + "/" + PlayerPrefs::kFileName; }
std::string BackupOf(const std::string& target) { return target + PlayerPrefs::kBackupSuffix; }

// Picks an unused name, so that an earlier damaged copy is not replaced: when the stamped name is
// taken, "-1" is added, then "-2" and so on.
std::string DamagedName(const std::string& path) {
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    std::string name = path + ".damaged-" + stamp;
    std::error_code ec;
    for (int n = 1; fs::exists(fs::symlink_status(name, ec)); ++n)
        name = path + ".damaged-" + stamp + "-" + std::to_string(n);
    return name;
}

// Keeps the file about to be replaced as the backup: a second name for it, put in place by a rename so the
// backup is always whole.
void KeepBackup(const std::string& target) {
    const std::string backup = BackupOf(target);
    // link refuses a name that exists, so whatever is left under the temp name is unlinked first.
    const std::string temp = AtomicFile::TempPath(backup);
    ::unlink(temp.c_str());
    if (::link(target.c_str(), temp.c_str()) == 0 && std::rename(temp.c_str(), backup.c_str()) == 0) return;
    // Saved at once, since the unlink may overwrite errno.
    const int why = errno;
    ::unlink(temp.c_str());
    if (why != ENOENT && !std::exchange(S().backupWarned, true))
        Log::Warning("preference store: cannot keep " + backup + ": " + std::strerror(why));
}

// The entries of the backup, when it reads at all.
std::optional<PrefsFile::Map> ReadBackup(const std::string& target) {
    std::string text, error;
    if (RegularFile::Read(BackupOf(target), text, error) != RegularFile::Status::Read) return std::nullopt;
    PrefsFile::Reading reading = PrefsFile::Read(text);
    // A damaged backup still serves as long as one entry reads; a backup with no entries counts as
    // none.
    if (reading.entries.empty()) return std::nullopt;
    return std::move(reading.entries);
}

// Asks about the folder, not the file, because a write ends in a rename inside it. A bare file
// name has an empty parent, which means the current folder.
bool FolderWritable(const std::string& target) {
    const fs::path parent = fs::path(target).parent_path();
    return ::access(parent.empty() ? "." : parent.c_str(), W_OK) == 0;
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
        s.troubles.notSaved = true;
        return false;
    }
    const std::string path = FilePath(folder);
    // Everything below works on the link's target: renaming the path itself would move the link
    // and leave the damaged file where it was.
    const std::string target = AtomicFile::Resolve(path);
    const std::string temp = AtomicFile::TempPath(target);
    const fs::file_status tempStatus = fs::symlink_status(temp, ec);
    // A folder, FIFO or link under the temp name is discarded without asking; a regular file only
    // when its writer is gone.
    if (fs::exists(tempStatus) && (!fs::is_regular_file(tempStatus) || AtomicFile::Unfinished(temp))) {
        // An unfinished write from an earlier run (not one another process is making now): the store itself is
        // still the last whole write.
        Log::Warning("preference store: discarding unfinished write " + temp);
        fs::remove(temp, ec);
    }
    if (!FolderWritable(target)) {
        Log::Error("preference store: the folder of " + target + " is not writable (" + std::strerror(errno) +
                   "); changes will not be kept");
        s.troubles.notSaved = true;
        s.failureReported = true;  // the writes that fail next are this same trouble
    }
    std::string text, error;
    const RegularFile::Status status = RegularFile::Read(target, text, error);
    if (status == RegularFile::Status::Missing) {
        s.folder = folder;
        return true;
    }
    if (status == RegularFile::Status::NotRegular) {
        Log::Error("preference store: " + target + " is not a regular file; keeping preferences in memory");
        s.troubles.notSaved = true;
        return false;
    }
    // A failed read leaves this empty and not whole, so it takes the damaged path below.
    PrefsFile::Reading reading;
    if (status == RegularFile::Status::Read) reading = PrefsFile::Read(text);
    // A whole file with no entries ends here too; an empty store is not mistaken for a lost one.
    if (reading.whole) {
        s.entries = std::move(reading.entries);
        s.folder = folder;
        s.fileWhole = true;
        return true;
    }
    // Damaged: keep what reads, or the backup's entries when nothing does; the damaged bytes are set aside.
    std::string kept;
    // Surviving lines win over the backup, however few: with 3 of 10 readable, those 3 are kept
    // and the backup is not consulted.
    if (!reading.entries.empty()) {
        s.entries = std::move(reading.entries);
        s.troubles.setAside = true;
        kept = "kept the " + std::to_string(s.entries.size()) + " entries that read, " +
               std::to_string(reading.badLines) + " lines did not";
    } else if (std::optional<PrefsFile::Map> backup = ReadBackup(target)) {
        s.entries = std::move(*backup);
        s.troubles.restored = true;
        kept = "restored " + std::to_string(s.entries.size()) + " entries from " + BackupOf(target);
    } else {
        s.troubles.setAside = true;
        kept = "nothing in it reads, starting empty";
    }
    const std::string why = status == RegularFile::Status::Failed ? "unreadable (" + error + ")" : "damaged";
    const std::string aside = DamagedName(target);
    if (std::rename(target.c_str(), aside.c_str()) != 0) {
        Log::Error("preference store: " + target + " is " + why + " and cannot be set aside (" + std::strerror(errno) +
                   "); " + kept + "; keeping preferences in memory");
        // The folder is still empty here, so the kept entries serve from memory and the file stays
        // as it is.
        s.troubles.notSaved = true;
        return false;
    }
    Log::Error("preference store: " + target + " is " + why + "; set aside as " + aside + "; " + kept);
    s.folder = folder;
    s.dirty = true;
    // fileWhole is still false, so this write leaves the backup alone. If it fails, dirty stays
    // set for the next flush.
    Save();
    return false;
}

PlayerPrefs::Troubles PlayerPrefs::TakeTroubles() { return std::exchange(S().troubles, Troubles{}); }

void PlayerPrefs::Close() {
    // Has to come before the folder is cleared: with no folder Save writes nothing and drops the
    // dirty mark.
    FlushIfDirty();
    Store& s = S();
    s.entries.clear();
    s.folder.clear();
    s.dirty = false;
    s.failureReported = false;
    s.fileWhole = false;
    s.troubles = {};
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    auto& entries = S().entries;
    auto it = entries.find(key);
    if (it == entries.end()) {
        entries.emplace(std::string(key), std::string(value));
    } else {
        // An unchanged value leaves the store clean, so setting the same value every frame causes
        // no writes.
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
    // The number has to fill the whole text: "12" gives 12, while "12px", "+5", "1.5" and
    // "3000000000" give the default.
    return ec == std::errc() && ptr == t.data() + t.size() && !t.empty() ? value : defaultValue;
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    char buf[32];
    const auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
    // 0.5f is stored as "0.5" and 2.0f as "2", which GetInt can read as well.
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
    // Clearing dirty keeps FlushIfDirty from calling again each frame; true here means no failure,
    // not that anything was stored.
    if (s.folder.empty()) {
        s.dirty = false;
        return true;
    }
    const std::string path = FilePath(s.folder);
    // Comes before the write, whose rename takes the old file's name away. After a damaged read
    // the flag is false, so a bad file cannot push out a good backup.
    if (s.fileWhole) KeepBackup(AtomicFile::Resolve(path));
    std::string error;
    if (!AtomicFile::Write(path, PrefsFile::Encode(s.entries), error)) {
        // Told once per run of failures: the frame end tries again every frame.
        if (!s.failureReported) {
            Log::Error("preference store: writing " + path + " failed: " + error);
            s.troubles.notSaved = true;
        }
        s.failureReported = true;
        // An explicit Save may start from a clean store; setting dirty makes the next flush retry
        // it.
        s.dirty = true;
        return false;
    }
    s.dirty = false;
    s.failureReported = false;
    s.fileWhole = true;
    return true;
}

void PlayerPrefs::FlushIfDirty() {
    if (S().dirty) Save();
}

}  // namespace platform
