#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include "platform/crypto/Base64.h"
#include "platform/crypto/Padding.h"

namespace platform::crypto {

// The Rijndael block cipher with any of its block and key sizes (16, 24 or 32 bytes each); a 16-byte block is AES.
// Used where a 256-bit block is needed, which OpenSSL lacks.
class Rijndael {
public:
    static bool ValidSize(size_t bytes) { return bytes == 16 || bytes == 24 || bytes == 32; }

    // Expands the key; both sizes must be valid (ValidSize), otherwise the cipher is unusable (Valid() false).
    Rijndael(const uint8_t* key, size_t keySize, size_t blockSize);
    bool Valid() const { return rounds > 0; }
    size_t BlockSize() const { return nb * 4; }

    // One block of BlockSize() bytes; `in` and `out` may be the same buffer.
    void EncryptBlock(const uint8_t* in, uint8_t* out) const;
    void DecryptBlock(const uint8_t* in, uint8_t* out) const;

    // CBC over whole messages; the IV is one block. None on a bad key, block or IV size, or on cipher text that is
    // not a whole number of blocks, or on bad PKCS7 padding.
    static std::optional<Bytes> CbcEncrypt(const Bytes& key, const Bytes& iv, const uint8_t* data, size_t size,
                                           Padding padding);
    static std::optional<Bytes> CbcDecrypt(const Bytes& key, const Bytes& iv, const uint8_t* data, size_t size,
                                           Padding padding);

private:
    static constexpr size_t kMaxRoundKeyWords = 8 * 15;
    size_t nb = 0;      // block size in 32-bit columns
    int rounds = 0;
    std::array<uint32_t, kMaxRoundKeyWords> roundKeys{};  // column words, first byte in the low bits
};

}  // namespace platform::crypto
