#include "platform/store/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

RegularFile::Status RegularFile::Read(const std::string& path, std::string& text, std::string& error) {
    text.clear();
    // Non-blocking, so that opening a FIFO returns at once instead of waiting for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return Status::Missing;
        if (errno == ENXIO) return Status::NotRegular;  // a socket or a device without a driver
        error = std::strerror(errno);
        return Status::Failed;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error = std::strerror(errno);
        ::close(fd);
        return Status::Failed;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return Status::NotRegular;
    }
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            error = std::strerror(errno);
            ::close(fd);
            return Status::Failed;
        }
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return Status::Read;
}

}  // namespace platform
