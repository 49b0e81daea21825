#pragma once
#include <cstdint>
#include <optional>
#include <vector>

// The AES-128-CBC byte cipher of the player-data backup. Key and IV are the UTF-8 bytes of the 16-digit settings
// "backup.encryptKey" and "backup.encryptIV"; a backup written under one value restores only under the same.
class Encrypt {
public:
    // Cipher bytes (PKCS7, input rounded up to the next whole block, a whole extra block when aligned).
    // None for empty input or a failure (reported on the log).
    static std::optional<std::vector<uint8_t>> EncryptByteArray(const std::vector<uint8_t>& _targetArray);
    // An array as long as the input: the plain bytes followed by zero bytes. None for empty input, input that is
    // not whole blocks, bad padding or missing settings (reported on the log).
    static std::optional<std::vector<uint8_t>> DecryptByteArray(const std::vector<uint8_t>& _targetArray);
};
