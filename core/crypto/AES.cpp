/*
 * Encrypts text to Base64 and back, with '+' swapped for '@' in the result. Both directions refuse
 * a key of the wrong length first, and decryption undoes the steps in reverse order.
 */
#include "core/crypto/AES.h"

#include <algorithm>

#include "core/crypto/CipherText.h"
#include "platform/crypto/AesCbc.h"

namespace crypto = platform::crypto;

namespace {
constexpr size_t kKeyBytes = 32;
constexpr size_t kIvBytes = 16;
}  // namespace

std::optional<std::string> AES::AESEncrypt256(std::string_view Input, std::string_view key) {
    // Counts bytes, not characters: 32 characters with an accented letter among them are too long
    // in UTF-8.
    if (key.size() != kKeyBytes) return std::nullopt;
    const crypto::Bytes k(key.begin(), key.end());
    // PKCS7 always adds padding, so 16 input bytes become 32 cipher bytes and 44 Base64
    // characters.
    auto cipher = crypto::AesCbcEncrypt(k, crypto::Bytes(kIvBytes, 0), reinterpret_cast<const uint8_t*>(Input.data()),
                                        Input.size(), crypto::Padding::Pkcs7);
    if (!cipher) return std::nullopt;
    std::string text = crypto::Base64Encode(*cipher);
    std::replace(text.begin(), text.end(), '+', '@');
    return text;
}

std::optional<std::string> AES::AESDecrypt256(std::string_view Input, std::string_view key) {
    if (key.size() != kKeyBytes) return std::nullopt;
    std::string text = CipherText::WithoutWhiteSpace(Input);
    // '@' is not in the Base64 alphabet, so the swap is unambiguous, but it must be undone before
    // decoding.
    std::replace(text.begin(), text.end(), '@', '+');
    auto cipher = crypto::Base64Decode(text);
    if (!cipher) return std::nullopt;
    const crypto::Bytes k(key.begin(), key.end());
    auto plain = crypto::AesCbcDecrypt(k, crypto::Bytes(kIvBytes, 0), *cipher, crypto::Padding::Pkcs7);
    if (!plain) return std::nullopt;
    return std::string(plain->begin(), plain->end());
}
