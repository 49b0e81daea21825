#include "core/file/JFileMgr.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <system_error>
#include <unistd.h>

void JFileMgr::File_Create_String(std::string r_path, std::string_view data) {
    std::replace(r_path.begin(), r_path.end(), '\\', '/');
    // Written beside the file and renamed over it once whole: a write cut short leaves the earlier file as it was.
    const std::string temp = r_path + ".tmp-" + std::to_string(::getpid());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) throw std::system_error(errno ? errno : EIO, std::generic_category(), "cannot create " + r_path);
        out << "\xEF\xBB\xBF" << data;
        out.flush();
        if (!out) {
            std::remove(temp.c_str());
            throw std::system_error(EIO, std::generic_category(), "cannot write " + r_path);
        }
    }
    if (std::rename(temp.c_str(), r_path.c_str()) != 0) {
        const int error = errno ? errno : EIO;
        std::remove(temp.c_str());
        throw std::system_error(error, std::generic_category(), "cannot replace " + r_path);
    }
}
