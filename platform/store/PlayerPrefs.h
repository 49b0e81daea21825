#pragma once
#include <string>
#include <string_view>

namespace platform {

// The preference store: a flat map from text names to text values, kept in one file of the data folder.
// Typed values are kept as text (ints in decimal, floats in shortest round-trip form). Until Open is called the
// store lives in memory only. Main thread only.
class PlayerPrefs {
public:
    static constexpr const char* kFileName = "prefs.txt";
    // Beside the file: the last file that read whole, kept when a write replaces it.
    static constexpr const char* kBackupSuffix = ".bak";

    // What went wrong with the store since it was opened, for the game to tell the player.
    struct Troubles {
        bool setAside = false;   // a damaged file was set aside; some or all of its entries are gone
        bool restored = false;   // the file did not read at all and the backup stood in for it
        bool notSaved = false;   // the store cannot be written (a read-only or full folder, a refused file)
        bool Any() const { return setAside || restored || notSaved; }
    };

    // Writes pending changes of a store already open, then loads the store of `folder` (created when missing).
    // A damaged file is renamed aside with a ".damaged-<time>" suffix and reported; every entry of it that still
    // reads is kept and written back at once. A file that reads nothing is replaced by the backup's entries when
    // there is a backup, else the store starts empty. When the file cannot be set aside, or the name is not a
    // regular file (a FIFO, a folder), the store stays in memory and never writes over it. False in these cases.
    // A symbolic link under the name is followed: its target is read and written.
    static bool Open(const std::string& folder);
    // The troubles since the last call (or since Open), then forgets them: each is told once.
    static Troubles TakeTroubles();
    // The default folder (UserFolders::Data()).
    static std::string DefaultFolder();
    // The folder of the open store; empty while the store lives in memory.
    static const std::string& Folder();
    // Writes pending changes, then forgets the file and empties the map (quit, and tests).
    static void Close();

    static void SetString(std::string_view key, std::string_view value);
    // The stored text, or `defaultValue` when there is none.
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    // The stored value when it is a decimal 32-bit integer, else `defaultValue`.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    // The stored value when it reads as a number, else `defaultValue`.
    static float GetFloat(std::string_view key, float defaultValue = 0.f);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    // Erases every entry.
    static void DeleteAll();

    // Writes the store to its file now (temp file, fsync, rename, folder fsync), keeping the file it replaces as
    // the backup. False when the write failed (reported in the troubles); the changes stay pending and the next
    // write tries again.
    static bool Save();
    // Writes the store when it changed since the last write; called at the end of each frame.
    static void FlushIfDirty();
};

}  // namespace platform
