#include "platform/crypto/Digest.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace platform::crypto {
namespace {
Bytes DigestOf(const EVP_MD* md, const uint8_t* data, size_t size) {
    Bytes out(EVP_MAX_MD_SIZE);
    unsigned int len = 0;
    if (EVP_Digest(data, size, out.data(), &len, md, nullptr) != 1) return {};
    out.resize(len);
    return out;
}
const uint8_t* U8(std::string_view s) { return reinterpret_cast<const uint8_t*>(s.data()); }
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

Bytes Md5(const uint8_t* data, size_t size) { return DigestOf(EVP_md5(), data, size); }
Bytes Md5(std::string_view data) { return Md5(U8(data), data.size()); }
Bytes Sha256(const uint8_t* data, size_t size) { return DigestOf(EVP_sha256(), data, size); }
Bytes Sha256(std::string_view data) { return Sha256(U8(data), data.size()); }

Bytes HmacSha256(const uint8_t* key, size_t keySize, const uint8_t* data, size_t size) {
    Bytes out(EVP_MAX_MD_SIZE);
    unsigned int len = 0;
    static const uint8_t kEmpty = 0;
    if (!HMAC(EVP_sha256(), keySize ? key : &kEmpty, static_cast<int>(keySize), size ? data : &kEmpty, size,
              out.data(), &len)) {
        return {};
    }
    out.resize(len);
    return out;
}
Bytes HmacSha256(const Bytes& key, const Bytes& data) {
    return HmacSha256(key.data(), key.size(), data.data(), data.size());
}

std::string ToHex(const uint8_t* data, size_t size) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (size_t i = 0; i < size; ++i) {
        out.push_back(kDigits[data[i] >> 4]);
        out.push_back(kDigits[data[i] & 15]);
    }
    return out;
}
std::string ToHex(const Bytes& data) { return ToHex(data.data(), data.size()); }

std::optional<Bytes> FromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    Bytes out(hex.size() / 2);
    for (size_t i = 0; i < out.size(); ++i) {
        const int hi = HexValue(hex[2 * i]);
        const int lo = HexValue(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return out;
}

bool ConstantTimeEqual(const uint8_t* a, size_t aSize, const uint8_t* b, size_t bSize) {
    if (aSize != bSize) return false;
    if (aSize == 0) return true;
    return CRYPTO_memcmp(a, b, aSize) == 0;
}
bool ConstantTimeEqual(const Bytes& a, const Bytes& b) { return ConstantTimeEqual(a.data(), a.size(), b.data(), b.size()); }

}  // namespace platform::crypto
