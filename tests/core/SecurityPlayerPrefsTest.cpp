/*
 * Checks enciphered preferences from both sides: values go in through SecurityPlayerPrefs and are
 * looked at raw in PlayerPrefs, or raw entries are planted in PlayerPrefs and read back through
 * the class. NameOf and Sealed rebuild the stored name and value from the settings, so a test can
 * address or build an entry without relying on the class it checks. PlayerPrefs is one shared
 * store, closed before and after each test; tests that need a file open it in a temporary folder.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "CoreFixtures.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "platform/crypto/AesCbc.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/Pbkdf2.h"
#include "platform/log/Log.h"
#include "platform/store/PlayerPrefs.h"

namespace crypto = platform::crypto;
using platform::PlayerPrefs;
using SPP = SecurityPlayerPrefs;

namespace {
class SecurityPlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The helpers below derive their keys from the loaded settings, so these must be in place
        // before a test calls them.
        corefix::UsePackagedSettings();
        PlayerPrefs::Close();  // memory only
    }
    void TearDown() override { PlayerPrefs::Close(); }

    // The stored form computed independently of the class, from the settings.
    static std::string SaltText() {
        const auto salt = *crypto::FromHex(platform::Settings::GetString("secure.salt"));
        // 16 derived bytes turned into Base64; it is this text, not the raw bytes, that goes into
        // the name digest.
        return crypto::Base64Encode(
            crypto::Pbkdf2HmacSha1(platform::Settings::GetString("secure.keyPassword"), salt, 1000, 16));
    }
    // MD5 of the key followed by the salt text, written as 32 hexadecimal characters, so an empty
    // key gets a full name too.
    static std::string NameOf(const std::string& key) { return crypto::ToHex(crypto::Md5(key + SaltText())); }
    // A stored value with any plain bytes, enciphered with the value key.
    static std::string Sealed(const std::string& plain) {
        const auto salt = *crypto::FromHex(platform::Settings::GetString("secure.salt"));
        // One derivation of 48 bytes supplies both parts: bytes 0 to 31 are the AES key and 32 to
        // 47 the initial vector. Both depend on the settings alone, so equal values give equal
        // stored texts.
        const auto kv = crypto::Pbkdf2HmacSha1(platform::Settings::GetString("secure.valuePassword"), salt, 1000, 48);
        const crypto::Bytes key(kv.begin(), kv.begin() + 32), iv(kv.begin() + 32, kv.end());
        return crypto::Base64Encode(*crypto::AesCbcEncrypt(key, iv, crypto::Bytes(plain.begin(), plain.end()),
                                                           crypto::Padding::Pkcs7));
    }
};
}  // namespace

TEST_F(SecurityPlayerPrefsTest, WritesAndReadsTheKnownStoredForm) {
    for (const auto& r : corefix::Rows("secure_prefs.tsv")) {
        // The columns are the plain key, the plain value, the stored name and the stored value.
        ASSERT_EQ(r.size(), 4u);
        SPP::SetString(r[0], r[1]);
        EXPECT_EQ(PlayerPrefs::GetString(r[2], "<absent>"), r[3]) << r[0];
        // Emptied so that the read below rests on the row's own stored text and not on what
        // SetString has just written.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetString(r[2], r[3]);
        EXPECT_EQ(SPP::GetString(r[0], "d"), r[1]) << r[0];
        EXPECT_EQ(NameOf(r[0]), r[2]);
    }
}

TEST_F(SecurityPlayerPrefsTest, TypedValuesAndTheirDefaults) {
    // No row holds the number 7 or 8, so either of them in the table means that the text was
    // refused and the default came back.
    struct Case {
        const char* stored;
        int32_t asInt;      // GetInt(k, 7)
        int64_t asLong;     // GetLong(k, 8)
        int asBool;         // GetBool(k, false) → 0/1; 2 means "default used" checked with GetBool(k, true)
    };
    // Surrounding white space and a leading plus are accepted. 2147483648 is one past the 32-bit
    // maximum, so GetInt falls back to 7 while GetLong reads it.
    const Case cases[] = {
        {"True", 7, 8, 1},          {"TRUE", 7, 8, 1},        {" false \n", 7, 8, 0},
        {"12", 12, 12, 2},          {" -42\t", -42, -42, 2},  {"+5", 5, 5, 2},
        {"2147483647", 2147483647, 2147483647, 2},            {"2147483648", 7, 2147483648LL, 2},
        {"-2147483648", INT32_MIN, -2147483648LL, 2},         {"9223372036854775807", 7, INT64_MAX, 2},
        {"-9223372036854775808", 7, INT64_MIN, 2},            {"9223372036854775808", 7, 8, 2},
        {"1.5", 7, 8, 2},           {"12a", 7, 8, 2},         {"-", 7, 8, 2},
        {"t", 7, 8, 2},             {"", 7, 8, 2},
    };
    for (const Case& c : cases) {
        SPP::SetString("k", c.stored);
        EXPECT_EQ(SPP::GetInt("k", 7), c.asInt) << c.stored;
        EXPECT_EQ(SPP::GetLong("k", 8), c.asLong) << c.stored;
        if (c.asBool == 2) {
            EXPECT_FALSE(SPP::GetBool("k", false)) << c.stored;
            EXPECT_TRUE(SPP::GetBool("k", true)) << c.stored;
        } else {
            // The default passed is the opposite of the expected answer, so falling back to it
            // would fail the check.
            EXPECT_EQ(SPP::GetBool("k", !c.asBool), c.asBool == 1) << c.stored;
        }
    }
    SPP::SetBool("flag", true);
    // SetBool stores the word True, which is no number, so GetInt gives its default.
    EXPECT_EQ(SPP::GetInt("flag", 7), 7);
    EXPECT_EQ(SPP::GetString("flag", "d"), "True");
    SPP::SetBool("flag", false);
    EXPECT_EQ(SPP::GetString("flag", "d"), "False");
    SPP::SetInt("n", -3);
    EXPECT_EQ(SPP::GetString("n"), "-3");
    EXPECT_TRUE(SPP::GetBool("n", true));  // an int read as a bool gives the default
    SPP::SetLong("big", 1LL << 40);
    EXPECT_EQ(SPP::GetLong("big"), 1LL << 40);
    // 2 to the 40th does not fit in 32 bits; the default must come back and not the low half,
    // which would be 0.
    EXPECT_EQ(SPP::GetInt("big", 9), 9);
    SPP::SetString("e", "");
    EXPECT_EQ(SPP::GetString("e", "d"), "d");
    EXPECT_EQ(SPP::GetString("never set", "d"), "d");
}

TEST_F(SecurityPlayerPrefsTest, DamagedEntriesReadAsMissingAndStayUnchanged) {
    SPP::SetString("MyGold", "1500");
    const std::string name = NameOf("MyGold");
    const std::string good = PlayerPrefs::GetString(name);
    // Shows first that Sealed builds exactly what the class stores, so the entries below are
    // refused for their damage and not for a mistake in the helper.
    ASSERT_EQ(Sealed("1500" + SPP::MakeHash("1500")), good);
    std::string flipped = good;
    // A and B are both Base64 characters, so the text still decodes and the damage reaches the
    // cipher text.
    flipped[5] = flipped[5] == 'A' ? 'B' : 'A';
    // The good entry is 36 plain bytes padded to 48, which makes 64 Base64 characters; cutting
    // four of them leaves 45 bytes, not a whole number of AES blocks.
    const std::pair<const char*, std::string> damages[] = {
        {"digest of another value", Sealed("1500" + SPP::MakeHash("1501"))},
        {"value edited, digest kept", Sealed("9999" + SPP::MakeHash("1500"))},
        {"shorter than a digest", Sealed("1500")},
        {"cipher text edited", flipped},
        {"not Base64", "this is *not* base64"},
        {"cut short", good.substr(0, good.size() - 4)},
        {"not whole blocks", crypto::Base64Encode(std::string(20, 'x'))},
    };
    platform::LogCapture log;
    for (const auto& [what, stored] : damages) {
        PlayerPrefs::SetString(name, stored);
        EXPECT_EQ(SPP::GetString("MyGold", "missing"), "missing") << what;
        EXPECT_EQ(SPP::GetInt("MyGold", -1), -1) << what;
        EXPECT_EQ(PlayerPrefs::GetString(name), stored) << what;
    }
    EXPECT_EQ(log.Text(), "");  // reading a damaged entry is silent
}

TEST_F(SecurityPlayerPrefsTest, StoredNamesAreDigestsAndEqualValuesLookEqual) {
    const auto hex32 = [](const std::string& s) {
        return s.size() == 32 && s.find_first_not_of("0123456789abcdef") == std::string::npos;
    };
    const std::string keys[] = {"", "a", "A", std::string(1000, 'k'), "SSD_1", "키 이름"};
    for (const std::string& k : keys) {
        SPP::SetInt(k, 1);
        EXPECT_TRUE(PlayerPrefs::HasKey(NameOf(k))) << k;
        EXPECT_TRUE(hex32(NameOf(k))) << k;
        EXPECT_FALSE(PlayerPrefs::HasKey(k)) << k;
    }
    EXPECT_NE(NameOf("a"), NameOf("A"));
    EXPECT_EQ(PlayerPrefs::GetString(NameOf("a")), PlayerPrefs::GetString(NameOf("A")));
}

TEST_F(SecurityPlayerPrefsTest, DeleteAllErasesPlainKeysAndSaveReachesTheFile) {
    char pattern[] = "/tmp/tl-secure-XXXXXX";
    // mkdtemp writes the real name into pattern, so folder may be copied from it only afterwards.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string folder = pattern;
    PlayerPrefs::Open(folder);
    PlayerPrefs::SetString("plain", "x");
    SPP::SetInt("MyStar", 42);
    SPP::Save();
    PlayerPrefs::Close();
    // Closing and opening again makes the next read come from the file and not from memory.
    PlayerPrefs::Open(folder);
    EXPECT_EQ(SPP::GetInt("MyStar"), 42);
    SPP::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("plain"));
    EXPECT_EQ(SPP::GetInt("MyStar", -1), -1);
    SPP::Save();
    PlayerPrefs::Close();
    PlayerPrefs::Open(folder);
    EXPECT_EQ(SPP::GetInt("MyStar", -1), -1);
    PlayerPrefs::Close();
    std::filesystem::remove_all(folder);
}

TEST_F(SecurityPlayerPrefsTest, AnEntrySealedWithItsDigestReadsOnlyWhenTheDigestIsExact) {
    // Digests worked out apart from the class: MD5 of the UTF-8 bytes, lower-case hexadecimal.
    const std::string name = NameOf("Stars");
    const std::pair<std::string, std::string> good[] = {
        {"7731", "507373ba57e072aa06e7d4299ea6386d"},
        {"\xea\xb3\xa8\xeb\x93\x9c", "91632542f1b75e9ccc0373c2fed96c13"},
    };
    for (const auto& [value, digest] : good) {
        PlayerPrefs::SetString(name, Sealed(value + digest));
        EXPECT_EQ(SPP::GetString("Stars", "missing"), value);
        std::string upper = digest;
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        PlayerPrefs::SetString(name, Sealed(value + upper));
        EXPECT_EQ(SPP::GetString("Stars", "missing"), "missing") << "an upper-case digest is another digest";
        PlayerPrefs::SetString(name, Sealed(digest + value));
        EXPECT_EQ(SPP::GetString("Stars", "missing"), "missing") << "the digest goes after the value";
    }
    EXPECT_EQ(SPP::MakeHash("7731"), "507373ba57e072aa06e7d4299ea6386d");
}

// One flipped bit in the file costs the one value it lands in: that value reads as missing, every other one
// reads as it was written.
TEST_F(SecurityPlayerPrefsTest, AFlippedBitInTheFileCostsOnlyTheValueItLandsIn) {
    char pattern[] = "/tmp/tl-secure-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string folder = pattern;
    const std::string file = folder + "/" + PlayerPrefs::kFileName;
    PlayerPrefs::Open(folder);
    SPP::SetInt("MyGold", 1234);
    SPP::SetInt("MyStar", 42);
    SPP::SetString("Name", "player");
    SPP::Save();
    PlayerPrefs::Close();
    std::string text;
    {
        std::ifstream in(file, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::string sealedStar = NameOf("MyStar");
    const size_t line = text.find(sealedStar + "\t");
    ASSERT_NE(line, std::string::npos);
    // Counted from the end of the name, offset 0 is the tab, so 5 is the fifth character after it.
    text[line + sealedStar.size() + 5] ^= 0x01;  // inside the Base64 of the sealed value
    // The unnamed stream closes at the end of the statement, so the changed bytes are written out
    // before Open reads the file.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;

    platform::LogCapture log;
    EXPECT_FALSE(PlayerPrefs::Open(folder));  // set aside and reported
    EXPECT_EQ(SPP::GetInt("MyStar", -1), -1);
    EXPECT_EQ(SPP::GetInt("MyGold", -1), 1234);
    EXPECT_EQ(SPP::GetString("Name", "missing"), "player");
    EXPECT_TRUE(PlayerPrefs::TakeTroubles().setAside);
    PlayerPrefs::Close();
    std::filesystem::remove_all(folder);
}
