/*
 * Encrypts text under a hashed key and appends the IV and a digest of the cipher bytes before
 * encoding it all as Base64. Decryption cuts the three parts apart from the end, compares the
 * digest and only then decrypts. An empty string signals failure in both directions, so a caller
 * cannot tell it from an empty plain text.
 */
#include "core/crypto/PellCrypt.h"

#include "core/crypto/CipherText.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/Rijndael.h"
#include "platform/crypto/SecureRandom.h"

namespace crypto = platform::crypto;

namespace PellUtil {
namespace {
// Block size and therefore IV length; the digest length is a separate constant that has the same
// value.
constexpr size_t kBlockBytes = 32;
}

std::string PellCrypt::AESEncrypt256(std::string_view Input, std::string_view key, int ivSize) {
    if (ivSize != static_cast<int>(kBlockBytes)) return {};
    std::vector<uint8_t> iv(static_cast<size_t>(ivSize));
    setRandIV(iv);
    auto cipher = crypto::Rijndael::CbcEncrypt(getSha256Hash(key), iv, reinterpret_cast<const uint8_t*>(Input.data()),
                                               Input.size(), crypto::Padding::Zero);
    if (!cipher) return {};
    // Computed before the IV is appended, so it covers the cipher bytes alone; decryption must
    // hash the same slice.
    const std::vector<uint8_t> mac = GenerateNewHMAC(key, *cipher);
    std::vector<uint8_t> out = *cipher;
    out.insert(out.end(), iv.begin(), iv.end());
    out.insert(out.end(), mac.begin(), mac.end());
    return crypto::Base64Encode(out);
}

std::string PellCrypt::AESDecrypt256(std::string_view Input, std::string_view key, int ivSize) {
    if (ivSize != static_cast<int>(kBlockBytes)) return {};
    const auto bytes = crypto::Base64Decode(CipherText::WithoutWhiteSpace(Input));
    const size_t iv = static_cast<size_t>(ivSize);
    const size_t mac = static_cast<size_t>(HMAC_SIZE);
    // Checked before slicing, because the subtractions below would wrap around on shorter input.
    if (!bytes || bytes->size() < iv + mac) return {};
    const size_t n = bytes->size();
    // A 5-byte text fills one 32-byte block, making 96 bytes in all: cipher at 0 to 31, IV at 32
    // to 63, digest at 64 to 95.
    const std::vector<uint8_t> digest(bytes->begin() + static_cast<std::ptrdiff_t>(n - mac), bytes->end());
    const std::vector<uint8_t> ivBytes(bytes->begin() + static_cast<std::ptrdiff_t>(n - mac - iv),
                                       bytes->begin() + static_cast<std::ptrdiff_t>(n - mac));
    const std::vector<uint8_t> cipher(bytes->begin(), bytes->begin() + static_cast<std::ptrdiff_t>(n - mac - iv));
    // A wrong key or altered cipher bytes end here, before decryption; zero padding itself gives
    // no sign of a wrong key.
    if (!checkHmac(digest, GenerateNewHMAC(key, cipher))) return {};
    auto plain = crypto::Rijndael::CbcDecrypt(getSha256Hash(key), ivBytes, cipher.data(), cipher.size(),
                                              crypto::Padding::Zero);
    if (!plain) return {};
    return std::string(plain->begin(), plain->end());
}

std::vector<uint8_t> PellCrypt::getSha256Hash(std::string_view pw) { return crypto::Sha256(pw); }

void PellCrypt::setRandIV(std::vector<uint8_t>& arrIV) { crypto::SecureRandomFill(arrIV.data(), arrIV.size()); }

std::vector<uint8_t> PellCrypt::GenerateNewHMAC(std::string_view pw, const std::vector<uint8_t>& challenge) {
    // The hashed key text serves both as the cipher key and as the digest key.
    return crypto::HmacSha256(getSha256Hash(pw), challenge);
}

bool PellCrypt::checkHmac(const std::vector<uint8_t>& hmac, const std::vector<uint8_t>& checkHmac) {
    // The length test keeps two equally short digests from counting as a match.
    return hmac.size() == static_cast<size_t>(HMAC_SIZE) && crypto::ConstantTimeEqual(hmac, checkHmac);
}

}  // namespace PellUtil
