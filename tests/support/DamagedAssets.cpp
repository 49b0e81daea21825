#include "support/DamagedAssets.h"

#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Links every entry of `from` into `to`, except the one on the way to `keep`, which is linked the same way one
// level down; `keep` itself is left out.
void LinkAllBut(const fs::path& from, const fs::path& to, const fs::path& keep) {
    fs::create_directories(to);
    const fs::path first = *keep.begin();
    for (const fs::directory_entry& e : fs::directory_iterator(from)) {
        if (e.path().filename() != first) {
            fs::create_symlink(e.path(), to / e.path().filename());
        } else if (keep.has_parent_path()) {
            LinkAllBut(e.path(), to / first, keep.lexically_relative(first));
        }
    }
}

}  // namespace

DamagedAssets::DamagedAssets(const std::string& file, const std::string& text)
    : folder(fs::temp_directory_path() / ("tessaloom-assets-" + std::to_string(getpid()))) {
    fs::remove_all(folder);
    LinkAllBut(TL_SOURCE_ASSETS, folder, file);
    std::ofstream(folder / file, std::ios::binary) << text;
}

DamagedAssets::~DamagedAssets() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}
