#pragma once
#include <string>
#include <string_view>

namespace platform {

// Writes a whole file so that a crash or a power cut leaves either the old file or the new one: the text goes
// to "<path>.tmp", is synced, renamed over the path, and the folder is synced.
class AtomicFile {
public:
    // False with the reason in `error` when the text could not be put in place (the old file stays).
    static bool Write(const std::string& path, std::string_view text, std::string& error);
};

}  // namespace platform
