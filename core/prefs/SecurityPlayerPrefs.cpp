/*
 * Keeps typed values in the preference store as enciphered text under hashed names. Each typed
 * setter turns its value into text and goes through SetSecurityValue, and each getter goes through
 * GetSecurityValue and parses what comes back, falling back to the caller's default. Both paths
 * share one set of keys, derived from the packaged settings on first use and kept until the
 * program ends. Changing the passwords, the salt, the iteration count or the layout of name or
 * value makes entries written before unreadable.
 */
#include "core/prefs/SecurityPlayerPrefs.h"

#include <limits>
#include <optional>

#include "core/prefs/SecureText.h"
#include "core/util/Debug.h"
#include "platform/crypto/AesCbc.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/Pbkdf2.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/Settings.h"

namespace crypto = platform::crypto;

namespace {
constexpr int kIterations = 1000;
// This size and the next are in bits, hence the divisions by 8 below: a 32-byte key and a 16-byte
// IV.
constexpr size_t keySize = 256;
constexpr size_t blockSize = 128;
// Counts the hex characters that MakeHash returns, not the 16 raw bytes of an MD5 digest.
constexpr size_t _hashLen = 32;

// The secrets are filled only when usable is true; otherwise they stay empty and must not be used.
struct DerivedKeys {
    bool usable = false;
    std::string _saltForKey;
    crypto::Bytes _keys;
    crypto::Bytes _iv;
};

// The fault of the settings' keys, or none when they are usable.
std::optional<std::string> KeyFault() {
    if (platform::Settings::GetString("secure.keyPassword").empty() ||
        platform::Settings::GetString("secure.valuePassword").empty())
        return "the settings secure.keyPassword and secure.valuePassword are required";
    const auto salt = crypto::FromHex(platform::Settings::GetString("secure.salt"));
    if (!salt || salt->size() != 8) return "the setting secure.salt must be 16 hex digits";
    return std::nullopt;
}

// Without usable keys nothing is derived: the store is neither read nor written under stand-in keys, which
// would hide the player's entries and orphan new ones.
DerivedKeys Derive() {
    DerivedKeys d;
    if (const std::optional<std::string> fault = KeyFault()) {
        Debug::LogError("SecurityPlayerPrefs: " + *fault + "; the secure store is not used");
        return d;
    }
    const std::string keyPassword = platform::Settings::GetString("secure.keyPassword");
    const std::string valuePassword = platform::Settings::GetString("secure.valuePassword");
    // Dereferencing without a check relies on KeyFault having decoded the same setting just above.
    const crypto::Bytes salt = *crypto::FromHex(platform::Settings::GetString("secure.salt"));
    // Derives 16 bytes, which become 24 Base64 characters; that text, not the raw bytes, is what
    // StoredName appends.
    d._saltForKey = crypto::Base64Encode(crypto::Pbkdf2HmacSha1(keyPassword, salt, kIterations, blockSize / 8));
    // One derivation of (256 + 128) / 8 = 48 bytes serves both parts: bytes 0 to 31 are the key
    // and bytes 32 to 47 the IV.
    const crypto::Bytes valueKey = crypto::Pbkdf2HmacSha1(valuePassword, salt, kIterations, (keySize + blockSize) / 8);
    d._keys.assign(valueKey.begin(), valueKey.begin() + keySize / 8);
    d._iv.assign(valueKey.begin() + keySize / 8, valueKey.end());
    d.usable = true;
    return d;
}

// The static local runs Derive once, so a failure is also remembered: its error is logged a single
// time, and settings supplied later have no effect.
const DerivedKeys& Keys() {
    static const DerivedKeys keys = Derive();
    return keys;
}

// Callers check usable first; without keys the salt text would be empty and the name would be a
// plain hash of the key.
std::string StoredName(std::string_view key) {
    std::string text(key);
    text += Keys()._saltForKey;
    return SecurityPlayerPrefs::MakeHash(text);
}
}  // namespace

bool SecurityPlayerPrefs::KeysReady() { return Keys().usable; }

std::string SecurityPlayerPrefs::MakeHash(std::string_view text) { return crypto::ToHex(crypto::Md5(text)); }

void SecurityPlayerPrefs::SetSecurityValue(std::string_view key, std::string_view value) {
    std::string plain(value);
    // The digest goes after the value because the reader finds it by counting 32 characters back
    // from the end. The value "5" gives 33 bytes, which the padding extends to 48.
    plain += MakeHash(value);
    const DerivedKeys& k = Keys();
    if (!k.usable) return;
    auto cipher = crypto::AesCbcEncrypt(k._keys, k._iv, reinterpret_cast<const uint8_t*>(plain.data()), plain.size(),
                                        crypto::Padding::Pkcs7);
    if (!cipher) return;  // cannot happen with a 32-byte key and 16-byte IV
    platform::PlayerPrefs::SetString(StoredName(key), crypto::Base64Encode(*cipher));
}

std::string SecurityPlayerPrefs::GetSecurityValue(std::string_view key) {
    // Checked before StoredName, so no lookup is made under an unsalted name.
    if (!Keys().usable) return {};
    const std::string stored = platform::PlayerPrefs::GetString(StoredName(key), "");
    if (stored.empty()) return {};
    auto cipher = crypto::Base64Decode(stored);
    if (!cipher) return {};
    const DerivedKeys& k = Keys();
    auto plain = crypto::AesCbcDecrypt(k._keys, k._iv, *cipher, crypto::Padding::Pkcs7);
    // Guards the subtraction below, which would wrap around for a text shorter than the digest.
    // Exactly 32 bytes is valid and means an empty value.
    if (!plain || plain->size() < _hashLen) return {};
    const size_t valueLen = plain->size() - _hashLen;
    const std::string_view text(reinterpret_cast<const char*>(plain->data()), plain->size());
    const std::string_view value = text.substr(0, valueLen);
    const std::string expected = MakeHash(value);
    // The digest is recomputed over the value part and compared with the stored tail; a mismatch
    // reads as a missing entry.
    if (!crypto::ConstantTimeEqual(reinterpret_cast<const uint8_t*>(expected.data()), expected.size(),
                                   plain->data() + valueLen, _hashLen)) {
        return {};
    }
    return std::string(value);
}

void SecurityPlayerPrefs::SetString(std::string_view key, std::string_view value) { SetSecurityValue(key, value); }

// An entry holding empty text cannot be told from a missing one, so storing "" and reading it back
// gives defaultValue.
std::string SecurityPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    std::string value = GetSecurityValue(key);
    return value.empty() ? std::string(defaultValue) : value;
}

void SecurityPlayerPrefs::SetInt(std::string_view key, int32_t value) { SetSecurityValue(key, std::to_string(value)); }

// A missing entry arrives as empty text, which ParseInteger rejects, so it takes the same route to
// the default as malformed or out-of-range text.
int32_t SecurityPlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) {
    const auto v = SecureText::ParseInteger(GetSecurityValue(key), std::numeric_limits<int32_t>::min(),
                                            std::numeric_limits<int32_t>::max());
    return v ? static_cast<int32_t>(*v) : defaultValue;
}

void SecurityPlayerPrefs::SetLong(std::string_view key, int64_t value) { SetSecurityValue(key, std::to_string(value)); }

int64_t SecurityPlayerPrefs::GetLong(std::string_view key, int64_t defaultValue) {
    const auto v = SecureText::ParseInteger(GetSecurityValue(key), std::numeric_limits<int64_t>::min(),
                                            std::numeric_limits<int64_t>::max());
    return v.value_or(defaultValue);
}

// The capitalised forms read back because ParseBool ignores case.
void SecurityPlayerPrefs::SetBool(std::string_view key, bool value) { SetSecurityValue(key, value ? "True" : "False"); }

bool SecurityPlayerPrefs::GetBool(std::string_view key, bool defaultValue) {
    return SecureText::ParseBool(GetSecurityValue(key)).value_or(defaultValue);
}

bool SecurityPlayerPrefs::Save() { return platform::PlayerPrefs::Save(); }

void SecurityPlayerPrefs::DeleteAll() { platform::PlayerPrefs::DeleteAll(); }
