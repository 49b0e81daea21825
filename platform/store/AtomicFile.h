#pragma once
#include <string>
#include <string_view>

namespace platform {

// Whole-file writes that a crash never leaves half done: the old file or the new one, nothing in between.
class AtomicFile {
public:
    // The file a path stands for: the path itself, or the end of its chain of symbolic links (which need not
    // exist yet); a relative link is taken from the folder of the link.
    static std::string Resolve(const std::string& path);
    // The temp file a write of `target` goes through.
    static std::string TempPath(const std::string& target) { return target + ".tmp"; }
    // True when `temp` is a write that was never finished (its process died), not one going on in another
    // process right now.
    static bool Unfinished(const std::string& temp);
    // Writes `text` as the whole file `path` stands for (a symbolic link is written through, not replaced):
    // temp file beside the target, fsync, rename over the target, fsync of its folder. Writers in
    // several processes take turns on the temp file. False with `error` set
    // when it failed; the old file is then untouched.
    static bool Write(const std::string& path, std::string_view text, std::string& error);
};

}  // namespace platform
