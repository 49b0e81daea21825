#pragma once
#include <string>

namespace platform {

// Reads a file only when it is a plain file: a FIFO, device or folder under the name is refused without
// blocking on it.
class RegularFile {
public:
    enum class Status { Read, Missing, NotRegular, Failed };
    // The whole file into `text`; `error` says why on Failed.
    static Status Read(const std::string& path, std::string& text, std::string& error);
};

}  // namespace platform
