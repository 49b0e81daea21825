#include "platform/store/AtomicFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/log/Log.h"

namespace platform {
namespace {
namespace fs = std::filesystem;

constexpr int kMaxLinks = 16;  // a longer chain is taken as a loop

bool WriteAll(int fd, std::string_view data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

bool SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// The temp file opened for writing and locked against other processes writing the same target (parallel game or
// tester processes on one data folder). A writer that finds the file renamed away under its lock starts again on a
// fresh one, so two writers never share a temp file. -1 with errno set when it cannot be had.
int OpenLockedTemp(const std::string& temp) {
    constexpr int kTries = 64;
    for (int i = 0; i < kTries; ++i) {
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) return -1;
        if (::flock(fd, LOCK_EX) != 0) {
            const int why = errno;
            ::close(fd);
            errno = why;
            return -1;
        }
        struct stat opened{}, named{};
        if (::fstat(fd, &opened) == 0 && ::lstat(temp.c_str(), &named) == 0 && opened.st_ino == named.st_ino &&
            opened.st_dev == named.st_dev) {
            if (::ftruncate(fd, 0) == 0) return fd;
            const int why = errno;
            ::close(fd);
            errno = why;
            return -1;
        }
        ::close(fd);
    }
    errno = EBUSY;
    return -1;
}

std::string FolderOf(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}
}  // namespace

std::string AtomicFile::Resolve(const std::string& path) {
    fs::path at(path);
    std::error_code ec;
    for (int n = 0; n < kMaxLinks && fs::is_symlink(at, ec); ++n) {
        const fs::path target = fs::read_symlink(at, ec);
        if (ec) break;
        at = target.is_absolute() ? target : at.parent_path() / target;
    }
    return at.lexically_normal().string();
}

bool AtomicFile::Unfinished(const std::string& temp) {
    const int fd = ::open(temp.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    const bool idle = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return idle;
}

bool AtomicFile::Write(const std::string& path, std::string_view text, std::string& error) {
    const std::string target = Resolve(path);
    const std::string temp = TempPath(target);
    const int fd = OpenLockedTemp(temp);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    if (!ok) error = std::strerror(errno);
    // Renamed while still locked, so no other writer can have opened this file in the meantime.
    if (ok && std::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        error = std::strerror(errno);
    }
    if (!ok) ::unlink(temp.c_str());
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = std::strerror(errno);
    }
    if (!ok) return false;
    if (!SyncFolder(FolderOf(target))) Log::Warning("folder sync failed for " + FolderOf(target));
    return true;
}

}  // namespace platform
