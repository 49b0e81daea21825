#pragma once
#include <string>
#include <string_view>

// Writes the editor's text files.
class JFileMgr {
public:
    // Writes data as the whole file at r_path (backslashes read as '/'), UTF-8 with a byte-order mark first,
    // replacing any earlier file atomically (a temporary file renamed over it). Throws std::system_error when the file cannot be written.
    static void File_Create_String(std::string r_path, std::string_view data);
};
