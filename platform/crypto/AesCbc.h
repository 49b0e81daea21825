#pragma once
#include <optional>
#include "platform/crypto/Base64.h"
#include "platform/crypto/Padding.h"

namespace platform::crypto {

// AES in CBC mode; the key length (16, 24 or 32 bytes) picks AES-128/192/256, the IV is 16 bytes.
// None on a wrong key or IV length, on cipher text that is not a whole number of blocks, or on bad PKCS7 padding.
std::optional<Bytes> AesCbcEncrypt(const Bytes& key, const Bytes& iv, const uint8_t* data, size_t size, Padding padding);
std::optional<Bytes> AesCbcEncrypt(const Bytes& key, const Bytes& iv, const Bytes& data, Padding padding);
std::optional<Bytes> AesCbcDecrypt(const Bytes& key, const Bytes& iv, const uint8_t* data, size_t size, Padding padding);
std::optional<Bytes> AesCbcDecrypt(const Bytes& key, const Bytes& iv, const Bytes& data, Padding padding);

}  // namespace platform::crypto
