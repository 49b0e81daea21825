#pragma once
#include <string_view>
#include "platform/crypto/Base64.h"

namespace platform::crypto {

// PBKDF2 with HMAC-SHA1 (RFC 8018): `length` bytes derived from the password bytes and the salt.
Bytes Pbkdf2HmacSha1(std::string_view password, const Bytes& salt, int iterations, size_t length);

}  // namespace platform::crypto
