#pragma once
#include "platform/crypto/Base64.h"

namespace platform::crypto {

// Fills the buffer from the operating system's secure random source (for IVs, salts and keys, never for gameplay).
void SecureRandomFill(uint8_t* out, size_t size);
Bytes SecureRandomBytes(size_t size);

}  // namespace platform::crypto
