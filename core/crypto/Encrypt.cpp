/*
 * Encrypts and decrypts byte arrays with a key and IV read from the settings on every call, so a
 * changed setting applies to the next one. Empty input is turned away before the settings are
 * read. Failures are logged and give no value.
 */
#include "core/crypto/Encrypt.h"

#include <string>

#include "core/util/Debug.h"
#include "platform/crypto/AesCbc.h"
#include "platform/store/Settings.h"

namespace crypto = platform::crypto;

namespace {
constexpr size_t kKeyBytes = 16;

// Key and IV from the settings; none (reported) when either is not 16 bytes.
bool KeyAndIv(crypto::Bytes& key, crypto::Bytes& iv) {
    const std::string k = platform::Settings::GetString("backup.encryptKey");
    // The key text is passed as the default for the IV setting.
    const std::string v = platform::Settings::GetString("backup.encryptIV", k);
    // The length is taken in bytes, so a non-ASCII character counts more than once.
    if (k.size() != kKeyBytes || v.size() != kKeyBytes) {
        Debug::LogError("Encrypt: settings backup.encryptKey/backup.encryptIV must be 16 characters");
        return false;
    }
    key.assign(k.begin(), k.end());
    iv.assign(v.begin(), v.end());
    return true;
}
}  // namespace

std::optional<std::vector<uint8_t>> Encrypt::EncryptByteArray(const std::vector<uint8_t>& _targetArray) {
    if (_targetArray.empty()) {
        Debug::Log("Encrypt: nothing to encrypt");
        return std::nullopt;
    }
    crypto::Bytes key, iv;
    if (!KeyAndIv(key, iv)) return std::nullopt;
    auto out = crypto::AesCbcEncrypt(key, iv, _targetArray, crypto::Padding::Pkcs7);
    if (!out) Debug::Log("Encrypt: encryption failed");
    return out;
}

std::optional<std::vector<uint8_t>> Encrypt::DecryptByteArray(const std::vector<uint8_t>& _targetArray) {
    if (_targetArray.empty()) {
        Debug::Log("Encrypt: nothing to decrypt");
        return std::nullopt;
    }
    crypto::Bytes key, iv;
    if (!KeyAndIv(key, iv)) return std::nullopt;
    auto plain = crypto::AesCbcDecrypt(key, iv, _targetArray, crypto::Padding::Pkcs7);
    if (!plain) {
        Debug::Log("Encrypt: decryption failed (not whole blocks or bad padding)");
        return std::nullopt;
    }
    // Padding takes at least one byte, so the plain data is shorter than the input and this only
    // appends zeros. For example, 20 bytes encrypt to 32 and come back as 20 plus 12 zeros; the
    // caller must know the real length.
    plain->resize(_targetArray.size(), 0);
    return plain;
}
