// Secure-store values: a stored value of any bytes (read as missing unless it is a whole sealed value), a
// sealed value of any plain text (read back exactly), and the typed readers of the plain text.
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "FuzzSupport.h"
#include "core/prefs/SecureText.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "platform/crypto/AesCbc.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/Pbkdf2.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/Settings.h"

namespace {
namespace crypto = platform::crypto;
using platform::PlayerPrefs;
using SPP = SecurityPlayerPrefs;

// The one name the checks use; the class sees this plain form, while the store holds it under the
// hashed name that Sealer works out.
constexpr const char* kKey = "SSD_1";
constexpr int kIterations = 1000;
constexpr size_t kSaltKeyBytes = 16, kValueKeyBytes = 32, kIvBytes = 16;

// The stored form, derived from the settings independently of the class.
struct Sealer {
    // Hex MD5 of the plain name followed by the Base64 text of the derived salt key; raw store
    // reads and writes below must use it.
    std::string storedName;
    crypto::Bytes key, iv;

    Sealer() {
        // The salt setting must be valid hex, since the result is dereferenced unchecked; both
        // derivations below share it.
        const auto salt = *crypto::FromHex(platform::Settings::GetString("secure.salt"));
        const std::string saltText = crypto::Base64Encode(crypto::Pbkdf2HmacSha1(
            platform::Settings::GetString("secure.keyPassword"), salt, kIterations, kSaltKeyBytes));
        storedName = crypto::ToHex(crypto::Md5(std::string(kKey) + saltText));
        // One run yields 48 bytes: the first 32 become the AES key and the last 16 the IV. Two
        // separate runs with the same password and salt would start from the same bytes, so the IV
        // would repeat the start of the key.
        const crypto::Bytes kv = crypto::Pbkdf2HmacSha1(platform::Settings::GetString("secure.valuePassword"), salt,
                                                        kIterations, kValueKeyBytes + kIvBytes);
        key.assign(kv.begin(), kv.begin() + kValueKeyBytes);
        iv.assign(kv.begin() + kValueKeyBytes, kv.end());
    }
    // Appends the 32 hex digits of the value's MD5, encrypts the whole and encodes it as Base64.
    // "probe" gives 5 + 32 = 37 bytes, padded to 48, so 64 Base64 characters. Key and IV are
    // fixed, so equal values seal to equal text, which the comparisons below rely on.
    std::string Seal(std::string_view value) const {
        std::string plain(value);
        plain += crypto::ToHex(crypto::Md5(value));
        return crypto::Base64Encode(*crypto::AesCbcEncrypt(key, iv, reinterpret_cast<const uint8_t*>(plain.data()),
                                                           plain.size(), crypto::Padding::Pkcs7));
    }
};

const Sealer& Init() {
    fuzz::Quiet();
    PlayerPrefs::Close();  // memory only
    static const Sealer sealer;
    SPP::SetString(kKey, "probe");
    // Proves the derived name and the sealed form match the class before any input is tried. With
    // a wrong name the read gives "" and the check fails here, rather than later checks filling an
    // entry the class does not look at.
    FUZZ_CHECK(PlayerPrefs::GetString(sealer.storedName, "") == sealer.Seal("probe"));
    return sealer;
}

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The integer reader's contract, written independently.
std::optional<int64_t> ReferenceInteger(std::string_view t, int64_t min, int64_t max) {
    while (!t.empty() && IsWhite(t.front())) t.remove_prefix(1);
    while (!t.empty() && IsWhite(t.back())) t.remove_suffix(1);
    bool negative = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    // Blank text and a lone sign end here. Only one sign is taken off, so "+-5" and "- 5" fail at
    // the digit test instead.
    if (t.empty()) return std::nullopt;
    __int128 value = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Tested after each digit, so the value is at most 2^64 before the next multiplication and
        // 128 bits cannot overflow however long the text is. Leading zeros keep it at 0 and are
        // accepted.
        if (value > (static_cast<__int128>(1) << 64)) return std::nullopt;
    }
    // The sign is applied before the range test, so "-9223372036854775808" passes for 64 bits
    // although its magnitude does not fit in int64_t.
    if (negative) value = -value;
    if (value < min || value > max) return std::nullopt;
    return static_cast<int64_t>(value);
}

void CheckTyped(std::string_view plain) {
    constexpr int64_t i32min = std::numeric_limits<int32_t>::min(), i32max = std::numeric_limits<int32_t>::max();
    constexpr int64_t i64min = std::numeric_limits<int64_t>::min(), i64max = std::numeric_limits<int64_t>::max();
    FUZZ_CHECK(SecureText::ParseInteger(plain, i32min, i32max) == ReferenceInteger(plain, i32min, i32max));
    FUZZ_CHECK(SecureText::ParseInteger(plain, i64min, i64max) == ReferenceInteger(plain, i64min, i64max));
    // Narrow ranges put the limits close to short inputs: "3" fits 0 to 3 and "4" does not, "0"
    // falls outside both 1 to 100 and -100 to -1, and the last two ranges admit a single number
    // each.
    for (const auto& [min, max] : {std::pair<int64_t, int64_t>{0, 3}, {1, 100}, {-100, -1}, {-7, 7}, {i64min, i64min}, {i64max, i64max}})
        FUZZ_CHECK(SecureText::ParseInteger(plain, min, max) == ReferenceInteger(plain, min, max));
    (void)SecureText::ParseBool(plain);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Sealer& sealer = Init();
    const std::string_view text = fuzz::Text(data, size);

    // Any stored bytes: reads as missing unless they happen to be a sealed value.
    PlayerPrefs::SetString(sealer.storedName, text);
    const std::string raw = SPP::GetString(kKey, "<missing>");
    (void)SPP::GetInt(kKey, 7);
    (void)SPP::GetLong(kKey, 7);
    (void)SPP::GetBool(kKey, false);
    // If something was read, sealing it again must give the stored bytes, as the encryption has no
    // random part. Decoded bytes are compared, so a different Base64 spelling of the same bytes
    // still counts as equal.
    if (raw != "<missing>") FUZZ_CHECK(crypto::Base64Decode(sealer.Seal(raw)) == crypto::Base64Decode(text));

    // A sealed value of any text: read back exactly, typed readers agree with the plain text's reading.
    PlayerPrefs::SetString(sealer.storedName, sealer.Seal(text));
    // A sealed empty text reads as the default, the same as a missing entry.
    FUZZ_CHECK(SPP::GetString(kKey, "<missing>") == (text.empty() ? std::string_view("<missing>") : text));
    const auto asInt = ReferenceInteger(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    // Text that is no integer or is out of range gives the default: "2147483648" reads as 7 here
    // but as itself through GetLong.
    FUZZ_CHECK(SPP::GetInt(kKey, 7) == (asInt ? static_cast<int32_t>(*asInt) : 7));
    const auto asLong = ReferenceInteger(text, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
    FUZZ_CHECK(SPP::GetLong(kKey, 7) == asLong.value_or(7));
    FUZZ_CHECK(SPP::GetBool(kKey, false) == SecureText::ParseBool(text).value_or(false));
    CheckTyped(text);
    PlayerPrefs::DeleteAll();
    return 0;
}
