#include "core/file/JFileMgr.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <system_error>

void JFileMgr::File_Create_String(std::string r_path, std::string_view data) {
    std::replace(r_path.begin(), r_path.end(), '\\', '/');
    std::ofstream out(r_path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::system_error(errno ? errno : EIO, std::generic_category(), "cannot create " + r_path);
    out << "\xEF\xBB\xBF" << data;
    out.flush();
    if (!out) throw std::system_error(EIO, std::generic_category(), "cannot write " + r_path);
}
