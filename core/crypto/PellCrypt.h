#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace PellUtil {

// The Rijndael-256 text cipher of the partner-platform requests: 256-bit block and key (SHA-256 of the key text),
// CBC, zero padding, a fresh random IV; Base64 of cipher ‖ IV ‖ HMAC-SHA256(cipher).
class PellCrypt {
public:
    static constexpr int HMAC_SIZE = 32;

    // The cipher text; empty when ivSize is not the 32-byte block size.
    static std::string AESEncrypt256(std::string_view Input, std::string_view key, int ivSize);
    // The plain text (zero bytes that filled the last block stay at its end); empty when the text is not Base64, too
    // short to hold IV and digest, not whole blocks, or its digest does not match.
    static std::string AESDecrypt256(std::string_view Input, std::string_view key, int ivSize);

    // SHA-256 of the UTF-8 bytes of pw.
    static std::vector<uint8_t> getSha256Hash(std::string_view pw);
    // Fills arrIV with bytes from the secure random source.
    static void setRandIV(std::vector<uint8_t>& arrIV);
    // HMAC-SHA256 of challenge under the key getSha256Hash(pw).
    static std::vector<uint8_t> GenerateNewHMAC(std::string_view pw, const std::vector<uint8_t>& challenge);
    // True when both digests hold the same 32 bytes (compared in constant time).
    static bool checkHmac(const std::vector<uint8_t>& hmac, const std::vector<uint8_t>& checkHmac);
};

}  // namespace PellUtil
