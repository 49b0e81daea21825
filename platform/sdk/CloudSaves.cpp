/*
 * Stores each saved game as a file in one folder, with its metadata in a second file. CommitNow
 * and ReadNow do the work at once; Commit and Read call them on the caller's thread and post only
 * the answer through the Mailbox. Open follows the same pattern but prepares just the folder, so a
 * save's own file first appears with a commit.
 */
#include "platform/sdk/CloudSaves.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "platform/sdk/DesktopBridge.h"
#include "platform/sdk/Mailbox.h"
#include "platform/store/AtomicFile.h"

namespace platform {

namespace {
// Names become file names, so dots and slashes are refused: "../x" could otherwise leave the
// folder, and "a.b" fails too. The length limit is 64 characters.
bool SafeName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-')) return false;
    return true;
}
}  // namespace

std::string CloudSaves::Folder() {
    return folder.empty() ? DesktopBridge::DataFolder() + "/" + kFolderName : folder;
}

std::string CloudSaves::PathOf(const std::string& name) { return Folder() + "/" + name + ".save"; }

void CloudSaves::Open(const std::string& name, std::function<void(bool)> done) {
    std::error_code ec;
    std::filesystem::create_directories(Folder(), ec);
    // Asks whether the folder exists, because create_directories also returns false when it was
    // already there.
    const bool ok = SafeName(name) && std::filesystem::is_directory(Folder(), ec);
    Mailbox::Post([ok, done = std::move(done)] {
        if (done) done(ok);
    });
}

bool CloudSaves::CommitNow(const std::string& name, std::string_view bytes, const Metadata& metadata, std::string& error) {
    if (!SafeName(name)) {
        error = "not a saved-game name";
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(Folder(), ec);
    if (!AtomicFile::Write(PathOf(name), bytes, error)) return false;
    char played[32];
    // Played time is rounded to whole seconds: 12.6 is stored as 13.
    std::snprintf(played, sizeof played, "%.0f", metadata.playedSeconds);
    std::string ignored;
    // A failure here is ignored on purpose: the game's bytes are already written, and the commit's
    // result speaks for them alone.
    AtomicFile::Write(Folder() + "/" + name + ".meta", std::string("played ") + played + "\n" + metadata.description + "\n",
                      ignored);
    return true;
}

bool CloudSaves::ReadNow(const std::string& name, std::string& bytes) {
    if (!SafeName(name)) return false;
    std::ifstream in(PathOf(name), std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

void CloudSaves::Commit(const std::string& name, std::string bytes, Metadata metadata, std::function<void(bool)> done) {
    std::string error;
    const bool ok = CommitNow(name, bytes, metadata, error);
    Mailbox::Post([ok, done = std::move(done)] {
        if (done) done(ok);
    });
}

void CloudSaves::Read(const std::string& name, std::function<void(bool, const std::string&)> done) {
    std::string bytes;
    const bool ok = ReadNow(name, bytes);
    Mailbox::Post([ok, bytes = std::move(bytes), done = std::move(done)] {
        // After a read error the bytes may be partial, so a failed read hands over an empty
        // string.
        if (done) done(ok, ok ? bytes : std::string());
    });
}

}  // namespace platform
