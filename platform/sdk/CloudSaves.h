#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// The games service's saved games. The local provider keeps them in a folder of its own under the player's
// data folder ("cloud/"): one file per saved game holding exactly its bytes, written atomically like the
// preference store (temp file, fsync, rename, folder fsync), so a crash leaves the old copy or the new one;
// its metadata (played time, description) beside it. Answers come on a later frame through the Mailbox.
class CloudSaves {
public:
    static constexpr const char* kFolderName = "cloud";

    struct Metadata {
        double playedSeconds = 0;
        std::string description;
    };

    // The folder of the saved games; a test may set `folder`.
    static std::string Folder();
    static inline std::string folder;

    // Opens (creating when missing) the saved game `name`; `done(false)` when its folder cannot be made.
    static void Open(const std::string& name, std::function<void(bool)> done);
    // Writes the whole saved game; `done(false)` when it was not written (the old copy stays).
    static void Commit(const std::string& name, std::string bytes, Metadata metadata, std::function<void(bool)> done);
    // Reads the saved game; `done(false, "")` when there is none or it cannot be read.
    static void Read(const std::string& name, std::function<void(bool, const std::string&)> done);

    // The same at once, on the calling thread (the answers above use them).
    static bool CommitNow(const std::string& name, std::string_view bytes, const Metadata& metadata, std::string& error);
    static bool ReadNow(const std::string& name, std::string& bytes);
    // The file of a saved game.
    static std::string PathOf(const std::string& name);
};

}  // namespace platform
