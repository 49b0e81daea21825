#include "platform/crypto/AesCbc.h"

#include <openssl/evp.h>

#include <memory>

namespace platform::crypto {
namespace {
constexpr size_t kBlock = 16;

const EVP_CIPHER* CipherFor(size_t keySize) {
    switch (keySize) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: return nullptr;
    }
}

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

std::optional<Bytes> Run(bool encrypt, const Bytes& key, const Bytes& iv, const uint8_t* data, size_t size,
                         Padding padding) {
    const EVP_CIPHER* cipher = CipherFor(key.size());
    if (!cipher || iv.size() != kBlock) return std::nullopt;
    Bytes input;
    if (padding == Padding::Zero) {
        if (!encrypt && size % kBlock != 0) return std::nullopt;
        input.assign(data, data + size);
        input.resize((size + kBlock - 1) / kBlock * kBlock, 0);
        data = input.data();
        size = input.size();
    } else if (!encrypt && (size == 0 || size % kBlock != 0)) {
        return std::nullopt;
    }
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
        return std::nullopt;
    }
    EVP_CIPHER_CTX_set_padding(ctx.get(), padding == Padding::Pkcs7 ? 1 : 0);
    Bytes out(size + kBlock);
    int len = 0;
    int total = 0;
    if (size > 0 && EVP_CipherUpdate(ctx.get(), out.data(), &len, data, static_cast<int>(size)) != 1) {
        return std::nullopt;
    }
    total = len;
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + total, &len) != 1) return std::nullopt;
    total += len;
    out.resize(static_cast<size_t>(total));
    return out;
}
}  // namespace

std::optional<Bytes> AesCbcEncrypt(const Bytes& key, const Bytes& iv, const uint8_t* data, size_t size, Padding padding) {
    return Run(true, key, iv, data, size, padding);
}
std::optional<Bytes> AesCbcEncrypt(const Bytes& key, const Bytes& iv, const Bytes& data, Padding padding) {
    return Run(true, key, iv, data.data(), data.size(), padding);
}
std::optional<Bytes> AesCbcDecrypt(const Bytes& key, const Bytes& iv, const uint8_t* data, size_t size, Padding padding) {
    return Run(false, key, iv, data, size, padding);
}
std::optional<Bytes> AesCbcDecrypt(const Bytes& key, const Bytes& iv, const Bytes& data, Padding padding) {
    return Run(false, key, iv, data.data(), data.size(), padding);
}

}  // namespace platform::crypto
