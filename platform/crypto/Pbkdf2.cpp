/*
 * Derives key bytes through OpenSSL's PBKDF2 call; a failed call gives an empty result.
 */
#include "platform/crypto/Pbkdf2.h"

#include <openssl/evp.h>

namespace platform::crypto {

Bytes Pbkdf2HmacSha1(std::string_view password, const Bytes& salt, int iterations, size_t length) {
    Bytes out(length);
    static const uint8_t kEmpty = 0;
    // An empty password or salt may have a null data pointer, so a real byte is passed with length
    // 0.
    if (PKCS5_PBKDF2_HMAC(password.empty() ? reinterpret_cast<const char*>(&kEmpty) : password.data(),
                          static_cast<int>(password.size()), salt.empty() ? &kEmpty : salt.data(),
                          static_cast<int>(salt.size()), iterations, EVP_sha1(), static_cast<int>(length),
                          out.data()) != 1) {
        return {};
    }
    return out;
}

}  // namespace platform::crypto
