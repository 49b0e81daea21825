#pragma once
#include <optional>
#include <string>
#include <string_view>

// The AES-256-CBC text cipher of the reward-point envelopes: PKCS7, an all-zero IV, the key's 32 UTF-8 bytes as
// the key, Base64 with every '+' written as '@'.
class AES {
public:
    // The cipher text; none when the key is not 32 bytes.
    static std::optional<std::string> AESEncrypt256(std::string_view Input, std::string_view key);
    // The plain text; none for a key that is not 32 bytes, text that is not Base64, cipher text that is not whole
    // blocks, or bad padding (a wrong key).
    static std::optional<std::string> AESDecrypt256(std::string_view Input, std::string_view key);
};
