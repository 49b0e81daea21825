/*
 * Checks text packing, three cipher helpers and the file writer, using recorded fixture rows for
 * the exact formats and round trips for the rest. Each helper also gets input it must refuse, and
 * the way of refusing differs: Compression, Encrypt and AES return an empty optional, PellCrypt
 * returns an empty string, and JFileMgr throws std::system_error. Padding differs as well, since
 * Encrypt and PellCrypt hand back trailing zero bytes that the caller has to cut off, while AES
 * returns the exact text. The tests share no state of their own, but the Encrypt test loads the
 * packaged settings before its first call.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unistd.h>

#include "CoreFixtures.h"
#include "core/crypto/AES.h"
#include "core/crypto/Compression.h"
#include "core/crypto/Encrypt.h"
#include "core/crypto/PellCrypt.h"
#include "core/file/JFileMgr.h"
#include "platform/crypto/Digest.h"

namespace fs = std::filesystem;
using platform::crypto::FromHex;
using PellUtil::PellCrypt;

namespace {
std::vector<uint8_t> BytesOf(const std::string& s) { return {s.begin(), s.end()}; }
// Built from a range, so zero bytes are kept and padding stays visible to the comparisons.
std::string TextOf(const std::vector<uint8_t>& b) { return {b.begin(), b.end()}; }
}  // namespace

TEST(Compression, RoundTripsAndReadsOtherEncoders) {
    std::string longText;
    // Adds up to 16,890 bytes, enough to show that long output is not wrapped into lines either.
    for (int i = 0; i < 2000; ++i) longText += "cell" + std::to_string(i) + ",";
    for (const std::string& text : {std::string(), std::string("abc"), std::string("패널 ☃ ünï"), longText}) {
        const std::string packed = Compression::ZipTest(text);
        EXPECT_EQ(packed.find_first_of("\r\n"), std::string::npos);
        EXPECT_EQ(packed.substr(0, 4), "H4sI");  // gzip magic in Base64
        EXPECT_EQ(Compression::UnZipTest(packed), text);
        std::string wrapped = packed;
        // Breaks the text up at 10, 21, 32 and so on. The step of 11 alternates even and odd
        // positions, so spaces and line breaks take turns, and the reader has to skip both.
        for (size_t at = 10; at < wrapped.size(); at += 11) wrapped.insert(at, at % 2 ? "\r\n" : " ");
        EXPECT_EQ(Compression::UnZipTest(wrapped), text);
    }
    // Column 0 is the plain text and column 1 its packed form.
    for (const auto& r : corefix::Rows("gzip.tsv")) EXPECT_EQ(Compression::UnZipTest(r[1]), r[0]);
    // A byte-order mark before the text is dropped.
    EXPECT_EQ(Compression::UnZipTest(Compression::ZipTest("\xEF\xBB\xBFstage")), "stage");
}

TEST(Compression, BadInputReadsAsNone) {
    const std::string good = Compression::ZipTest("some stage text that is long enough");
    // Covers text outside the Base64 alphabet, Base64 without the gzip start, and a valid stream
    // cut to 24 characters, which is 18 bytes.
    for (const std::string& bad : {std::string("not base64!"), std::string("aGVsbG8="), good.substr(0, 24),
                                   std::string("")}) {
        EXPECT_FALSE(Compression::UnZipTest(bad).has_value()) << bad;
    }
}

TEST(Encrypt, MatchesTheBackupFormatAndKeepsTheLength) {
    // Has to come before the first Encrypt call, so that a user override on this machine cannot
    // change the result.
    corefix::UsePackagedSettings();
    for (const auto& r : corefix::Rows("backup.tsv")) {
        auto cipher = Encrypt::EncryptByteArray(BytesOf(r[0]));
        ASSERT_TRUE(cipher.has_value());
        EXPECT_EQ(platform::crypto::ToHex(*cipher), r[1]);
        // The size goes up to the next multiple of 16, and a text that already fills its blocks
        // gains a whole one: 5 bytes give 16, 16 bytes give 32.
        EXPECT_EQ(cipher->size(), (r[0].size() / 16 + 1) * 16);
        auto plain = Encrypt::DecryptByteArray(*cipher);
        ASSERT_TRUE(plain.has_value());
        ASSERT_EQ(plain->size(), cipher->size());
        EXPECT_EQ(TextOf(*plain).substr(0, r[0].size()), r[0]);
        // Decryption keeps the padding as zeros and does not report the text length. A 5-byte text
        // comes back with 11 zeros behind it.
        for (size_t i = r[0].size(); i < plain->size(); ++i) EXPECT_EQ((*plain)[i], 0);
    }
    EXPECT_FALSE(Encrypt::EncryptByteArray({}).has_value());
    EXPECT_FALSE(Encrypt::DecryptByteArray({}).has_value());
    // One byte short of a 16-byte block.
    EXPECT_FALSE(Encrypt::DecryptByteArray(std::vector<uint8_t>(15, 1)).has_value());
}

TEST(AES, MatchesTheEnvelopeFormatAndNeverWritesPlus) {
    const auto rows = corefix::Rows("aes256.tsv");
    // The first row holds the key and not a sample, so the samples start at index 1.
    ASSERT_EQ(rows.front()[0], "key");
    const std::string key = rows.front()[1];
    for (size_t i = 1; i < rows.size(); ++i) {
        EXPECT_EQ(AES::AESEncrypt256(rows[i][0], key), rows[i][1]);
        EXPECT_EQ(AES::AESDecrypt256(rows[i][1], key), rows[i][0]);
    }
    int withAt = 0;
    for (int i = 0; i < 64; ++i) {
        const std::string input = "payload " + std::to_string(i);
        const auto cipher = AES::AESEncrypt256(input, key);
        ASSERT_TRUE(cipher.has_value());
        EXPECT_EQ(cipher->find('+'), std::string::npos);
        // Adds 0 or 1, so this counts cipher texts that contain '@', not the characters. The check
        // after the loop makes sure that the round trip has really met one.
        withAt += cipher->find('@') != std::string::npos;
        EXPECT_EQ(AES::AESDecrypt256(*cipher, key), input);
    }
    EXPECT_GT(withAt, 0);
}

TEST(AES, FailuresReadAsNone) {
    // 32 characters, the 256 bits the cipher needs; a key of another length is refused below, not
    // padded.
    const std::string key = "0123456789abcdef0123456789ABCDEF";
    const std::string cipher = *AES::AESEncrypt256("hello there", key);
    EXPECT_FALSE(AES::AESEncrypt256("x", "short key").has_value());
    EXPECT_FALSE(AES::AESDecrypt256(cipher, "short key").has_value());
    EXPECT_FALSE(AES::AESDecrypt256("***", key).has_value());
    // Four characters are one whole Base64 group, so the remaining text is still well formed and
    // the cipher length is what fails. One 16-byte block takes 24 characters; the 20 left hold 15
    // bytes.
    EXPECT_FALSE(AES::AESDecrypt256(cipher.substr(0, cipher.size() - 4), key).has_value());  // cut short
    // Differs from the right key in its last character alone, so the length check cannot be what
    // refuses it.
    EXPECT_FALSE(AES::AESDecrypt256(cipher, "0123456789abcdef0123456789ABCDEX").has_value());
}

TEST(PellCrypt, ReadsReferenceTextsAndFreshIvsDiffer) {
    // Columns are the password, the plain text and the cipher text, while the call takes the
    // cipher text first.
    for (const auto& r : corefix::Rows("pell.tsv")) {
        const std::string plain = PellCrypt::AESDecrypt256(r[2], r[0], 32);
        ASSERT_GE(plain.size(), r[1].size());
        EXPECT_EQ(plain.substr(0, r[1].size()), r[1]);
        // Plain text comes back in whole 32-byte blocks, filled up with zeros.
        EXPECT_EQ(plain.size() % 32, 0u);
        EXPECT_EQ(plain.substr(r[1].size()), std::string(plain.size() - r[1].size(), '\0'));
    }
    const std::string input = "mail list request";
    const std::string a = PellCrypt::AESEncrypt256(input, "k", 32);
    const std::string b = PellCrypt::AESEncrypt256(input, "k", 32);
    // Equal input gives different texts because of the fresh IV, so callers cannot compare cipher
    // texts to find equal content. Both must still decrypt.
    EXPECT_NE(a, b);
    for (const std::string& c : {a, b}) {
        // The input has 17 bytes, so 15 zeros follow it.
        EXPECT_EQ(PellCrypt::AESDecrypt256(c, "k", 32), input + std::string(32 - input.size(), '\0'));
    }
    // Two full 32-byte blocks need no padding, and the text returns unchanged; Encrypt would add a
    // block here.
    const std::string aligned(64, 'q');
    EXPECT_EQ(PellCrypt::AESDecrypt256(PellCrypt::AESEncrypt256(aligned, "k", 32), "k", 32), aligned);
}

TEST(PellCrypt, DamagedOrForeignTextReadsEmpty) {
    const std::string good = PellCrypt::AESEncrypt256("coupon", "k", 32);
    auto bytes = *platform::crypto::Base64Decode(good);
    auto lastByte = bytes;
    // A single changed bit, at the end or at the start, must be enough to have the whole text
    // refused.
    lastByte.back() ^= 1;
    auto firstByte = bytes;
    firstByte.front() ^= 1;
    const auto b64 = [](const std::vector<uint8_t>& b) { return platform::crypto::Base64Encode(b); };
    const std::string cases[] = {
        b64(lastByte), b64(firstByte), "!!!not base64", b64(std::vector<uint8_t>(63, 7)),
        b64(std::vector<uint8_t>(bytes.begin() + 1, bytes.end())),  // cipher no longer whole blocks
    };
    for (const std::string& c : cases) EXPECT_EQ(PellCrypt::AESDecrypt256(c, "k", 32), "") << c;
    EXPECT_EQ(PellCrypt::AESDecrypt256(good, "other key", 32), "");
    // The size argument must be 32 in these calls; 16 gives an empty string in both directions.
    EXPECT_EQ(PellCrypt::AESDecrypt256(good, "k", 16), "");
    EXPECT_EQ(PellCrypt::AESEncrypt256("x", "k", 16), "");
    // The undamaged text still reads, so the refusals above come from the changes made to it. Its
    // 6 bytes are filled up to 32.
    EXPECT_EQ(PellCrypt::AESDecrypt256(good, "k", 32), std::string("coupon") + std::string(26, '\0'));
}

TEST(PellCrypt, HelpersFollowTheirDefinitions) {
    // The expected value is the well-known SHA-256 test vector for "abc".
    EXPECT_EQ(platform::crypto::ToHex(PellCrypt::getSha256Hash("abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    const std::vector<uint8_t> data = {1, 2, 3};
    const auto mac = PellCrypt::GenerateNewHMAC("pw", data);
    // The HMAC key is the SHA-256 hash of the password, not the password itself.
    EXPECT_EQ(mac, platform::crypto::HmacSha256(PellCrypt::getSha256Hash("pw"), data));
    auto other = mac;
    // Changes the last of the 32 bytes, which a comparison that stopped early would miss.
    other[31] ^= 0x80;
    EXPECT_TRUE(PellCrypt::checkHmac(mac, mac));
    EXPECT_FALSE(PellCrypt::checkHmac(mac, other));
    // Two empty codes are equal, yet they are refused, so an absent code cannot count as a match.
    EXPECT_FALSE(PellCrypt::checkHmac({}, {}));
    // The caller sets the IV size; the call fills the buffer it is given.
    std::vector<uint8_t> iv(32, 0);
    PellCrypt::setRandIV(iv);
    EXPECT_NE(iv, std::vector<uint8_t>(32, 0));
}

TEST(JFileMgr, WritesWithAByteOrderMarkAndAcceptsBackslashes) {
    // mkdtemp replaces the X characters in place, so this has to be a writable array.
    char pattern[] = "/tmp/tl-jfile-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    fs::create_directories(dir + "/Data/Stage/A");
    // The first text is longer than the second, so any remainder of it would show up in the
    // comparison below.
    JFileMgr::File_Create_String(dir + "/Data/Stage/A/1.txt", "a much longer first version");
    JFileMgr::File_Create_String(dir + "\\Data\\Stage\\A\\1.txt", "스테이지");
    // Binary mode, so that the three bytes of the mark are compared exactly as stored.
    std::ifstream in(dir + "/Data/Stage/A/1.txt", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    EXPECT_EQ(ss.str(), "\xEF\xBB\xBF스테이지");
    // Missing parent folders are not created; the write throws instead.
    EXPECT_THROW(JFileMgr::File_Create_String(dir + "/missing/folder/x.txt", "x"), std::system_error);
    fs::remove_all(dir);
}

TEST(JFileMgr, AWriteThatFailsLeavesTheEarlierFileWhole) {
    char pattern[] = "/tmp/tl-jfile-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string file = std::string(pattern) + "/1.txt";
    JFileMgr::File_Create_String(file, "the saved stage");
    // The new text goes to a file beside the old one first: when that cannot be written the old one stays.
    fs::create_directories(file + ".tmp-" + std::to_string(::getpid()));
    // The folder made above occupies the temporary name, which includes the process id. The new
    // text therefore has nowhere to go, and the call throws before it touches the old file.
    EXPECT_THROW(JFileMgr::File_Create_String(file, "x"), std::system_error);
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    EXPECT_EQ(ss.str(), "\xEF\xBB\xBFthe saved stage");
    fs::remove_all(pattern);
}
