#pragma once
#include <string>
#include <string_view>
#include "platform/crypto/Base64.h"

namespace platform::crypto {

// MD5 (16 bytes) and SHA-256 (32 bytes) of the data.
Bytes Md5(const uint8_t* data, size_t size);
Bytes Md5(std::string_view data);
Bytes Sha256(const uint8_t* data, size_t size);
Bytes Sha256(std::string_view data);
// HMAC-SHA256 (32 bytes) of the data under the key.
Bytes HmacSha256(const uint8_t* key, size_t keySize, const uint8_t* data, size_t size);
Bytes HmacSha256(const Bytes& key, const Bytes& data);
// Lower-case hexadecimal, two digits per byte in byte order.
std::string ToHex(const uint8_t* data, size_t size);
std::string ToHex(const Bytes& data);
// Parses hexadecimal (either case, even length); none on anything else.
std::optional<Bytes> FromHex(std::string_view hex);
// True when both spans hold the same bytes; the time taken does not depend on where they differ.
bool ConstantTimeEqual(const uint8_t* a, size_t aSize, const uint8_t* b, size_t bSize);
bool ConstantTimeEqual(const Bytes& a, const Bytes& b);

}  // namespace platform::crypto
