#include "platform/crypto/SecureRandom.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdlib>

#include "platform/log/Log.h"

namespace platform::crypto {

void SecureRandomFill(uint8_t* out, size_t size) {
    size_t done = 0;
    while (done < size) {
        const ssize_t got = getrandom(out + done, size - done, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            // Without a secure source no key or IV can be made safely.
            Log::Error("secure random source unavailable");
            std::abort();
        }
        done += static_cast<size_t>(got);
    }
}

Bytes SecureRandomBytes(size_t size) {
    Bytes out(size);
    SecureRandomFill(out.data(), size);
    return out;
}

}  // namespace platform::crypto
