/*
 * Checks the ciphers, digests, key derivation and random bytes against known answers and against
 * each other. Rows reads the vectors from fixture files and Hex turns their fields into bytes for
 * the tests. The project's own Rijndael is compared with AesCbc where the block is 16 bytes, and
 * with stored vectors where it is 32. Bad keys, ivs and lengths must give an empty optional, never
 * a result.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/crypto/AesCbc.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/Pbkdf2.h"
#include "platform/crypto/Rijndael.h"
#include "platform/crypto/SecureRandom.h"

using namespace platform::crypto;

namespace {
// Rows of a fixture file: whitespace-separated fields, '#' lines skipped, "-" meaning an empty field.
std::vector<std::vector<std::string>> Rows(const std::string& name) {
    std::ifstream in(std::string(TL_TEST_FIXTURES) + "/" + name);
    // The ASSERT macros return without a value, so a helper that has a result uses EXPECT. A
    // missing file also fails the check for empty rows at the end, which keeps a caller's loop
    // from passing without running once.
    EXPECT_TRUE(in) << name;
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::vector<std::string> row;
        // Splitting on whitespace can never yield an empty field, hence the dash for one.
        for (std::string f; fields >> f;) row.push_back(f == "-" ? "" : f);
        rows.push_back(row);
    }
    EXPECT_FALSE(rows.empty()) << name;
    return rows;
}
Bytes Hex(const std::string& h) {
    auto b = FromHex(h);
    EXPECT_TRUE(b.has_value()) << h;
    // Bad hex fails the test and goes on with empty bytes, since reading an empty optional would
    // be undefined.
    return b.value_or(Bytes{});
}
}  // namespace

TEST(Crypto, AesCbcMatchesOpensslVectorsBothWays) {
    for (const auto& r : Rows("aes_cbc.txt")) {
        // The fields are key, iv, plain text, cipher text and padding mode; any mode but "zero" is
        // taken as Pkcs7.
        ASSERT_EQ(r.size(), 5u);
        const Padding padding = r[4] == "zero" ? Padding::Zero : Padding::Pkcs7;
        const Bytes key = Hex(r[0]), iv = Hex(r[1]), plain = Hex(r[2]), cipher = Hex(r[3]);
        auto enc = AesCbcEncrypt(key, iv, plain, padding);
        ASSERT_TRUE(enc.has_value()) << r[2];
        EXPECT_EQ(ToHex(*enc), r[3]);
        auto dec = AesCbcDecrypt(key, iv, cipher, padding);
        ASSERT_TRUE(dec.has_value()) << r[3];
        Bytes expected = plain;
        // Zero fill carries no length, so decryption cannot remove it: 5 bytes of plain text come
        // back as 16, the last 11 of them zero.
        if (padding == Padding::Zero) expected.resize(cipher.size(), 0);  // zero fill is kept
        EXPECT_EQ(*dec, expected);
    }
}

TEST(Crypto, AesCbcRejectsBadInput) {
    const Bytes key(16, 1), iv(16, 2);
    // Three bytes pad to one block of 16, so the cut text has 15 and is no whole number of blocks.
    // That is refused in both padding modes.
    const Bytes cipher = *AesCbcEncrypt(key, iv, Bytes{'a', 'b', 'c'}, Padding::Pkcs7);
    const Bytes cut(cipher.begin(), cipher.end() - 1);
    EXPECT_FALSE(AesCbcDecrypt(key, iv, cut, Padding::Pkcs7).has_value());
    EXPECT_FALSE(AesCbcDecrypt(key, iv, cut, Padding::Zero).has_value());
    EXPECT_FALSE(AesCbcDecrypt(key, iv, Bytes{}, Padding::Pkcs7).has_value());
    EXPECT_FALSE(AesCbcDecrypt(Bytes(16, 9), iv, cipher, Padding::Pkcs7).has_value());  // wrong key: bad padding
    EXPECT_FALSE(AesCbcEncrypt(Bytes(15, 1), iv, cipher, Padding::Pkcs7).has_value());
    EXPECT_FALSE(AesCbcEncrypt(key, Bytes(8, 1), cipher, Padding::Pkcs7).has_value());
}

TEST(Crypto, Pbkdf2HmacAndDigestsMatchVectors) {
    for (const auto& r : Rows("pbkdf2.txt")) {
        ASSERT_EQ(r.size(), 5u);
        // The password is plain text and the salt is hex, followed by the iteration count, the
        // output length in bytes and the expected key.
        EXPECT_EQ(ToHex(Pbkdf2HmacSha1(r[0], Hex(r[1]), std::stoi(r[2]), std::stoul(r[3]))), r[4]) << r[0];
    }
    for (const auto& r : Rows("hmac.txt")) {
        ASSERT_EQ(r.size(), 3u);
        EXPECT_EQ(ToHex(HmacSha256(Hex(r[0]), Hex(r[1]))), r[2]);
    }
    for (const auto& r : Rows("digest.txt")) {
        // The message is taken as it stands in the file, so it can hold no spaces. The MD5 comes
        // before the SHA-256.
        ASSERT_EQ(r.size(), 3u);
        EXPECT_EQ(ToHex(Md5(r[0])), r[1]) << r[0];
        EXPECT_EQ(ToHex(Sha256(r[0])), r[2]) << r[0];
    }
}

TEST(Crypto, ConstantTimeEqualComparesWholeDigests) {
    const Bytes a = Sha256("x");
    Bytes b = a;
    EXPECT_TRUE(ConstantTimeEqual(a, b));
    // Only the lowest bit of the last byte changes, which a comparison that stopped early would
    // miss.
    b.back() ^= 1;
    EXPECT_FALSE(ConstantTimeEqual(a, b));
    EXPECT_FALSE(ConstantTimeEqual(a, Bytes(a.begin(), a.end() - 1)));
    EXPECT_TRUE(ConstantTimeEqual(Bytes{}, Bytes{}));
}

TEST(Crypto, HexRejectsOddOrForeignText) {
    EXPECT_EQ(FromHex("00aBff"), (Bytes{0x00, 0xab, 0xff}));
    EXPECT_FALSE(FromHex("abc").has_value());
    EXPECT_FALSE(FromHex("zz").has_value());
}

// A 16-byte block is AES: the published FIPS-197 single-block examples.
TEST(Rijndael, WithAnAesBlockItIsAes) {
    const Bytes plain = Hex("00112233445566778899aabbccddeeff");
    const std::pair<const char*, const char*> cases[] = {
        {"000102030405060708090a0b0c0d0e0f", "69c4e0d86a7b0430d8cdb78070b4c55a"},
        {"000102030405060708090a0b0c0d0e0f1011121314151617", "dda97ca4864cdfe06eaf70a0ec0d7191"},
        {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", "8ea2b7ca516745bfeafc49904b496089"},
    };
    for (const auto& [key, cipher] : cases) {
        const Bytes k = Hex(key);
        // The block size is given in bytes apart from the key size; the keys here have 16, 24 and
        // 32 bytes.
        Rijndael r(k.data(), k.size(), 16);
        ASSERT_TRUE(r.Valid());
        uint8_t out[16];
        r.EncryptBlock(plain.data(), out);
        EXPECT_EQ(ToHex(out, 16), cipher);
        // Input and output are the same buffer, so DecryptBlock has to work in place.
        r.DecryptBlock(out, out);
        EXPECT_EQ(ToHex(out, 16), ToHex(plain));
    }
}

TEST(Rijndael, AesBlockCbcAgreesWithOpenssl) {
    for (size_t keySize : {16u, 24u, 32u}) {
        // The lengths lie on and around the block edge, where padding changes: empty, one byte,
        // one short of a block, a full block, one over, and several blocks.
        for (size_t len : {0u, 1u, 15u, 16u, 17u, 100u}) {
            const Bytes key = SecureRandomBytes(keySize), iv = SecureRandomBytes(16), data = SecureRandomBytes(len);
            for (Padding p : {Padding::Pkcs7, Padding::Zero}) {
                // No block size is passed: the length of the iv settles it. The 16-byte iv gives
                // AES blocks here, and the tests below use 32-byte ivs for 256-bit blocks.
                auto ours = Rijndael::CbcEncrypt(key, iv, data.data(), data.size(), p);
                auto theirs = AesCbcEncrypt(key, iv, data, p);
                ASSERT_TRUE(ours && theirs);
                EXPECT_EQ(*ours, *theirs) << keySize << "/" << len;
            }
        }
    }
}

// 256-bit block vectors from an independent Rijndael library (CBC, aligned input).
TEST(Rijndael, Block256MatchesReferenceVectors) {
    for (const auto& r : Rows("rijndael256_cbc.txt")) {
        ASSERT_EQ(r.size(), 4u);
        const Bytes key = Hex(r[0]), iv = Hex(r[1]), plain = Hex(r[2]);
        // The input is a whole number of blocks, so zero padding adds nothing and the decrypted
        // bytes can be compared with the plain text directly.
        auto enc = Rijndael::CbcEncrypt(key, iv, plain.data(), plain.size(), Padding::Zero);
        ASSERT_TRUE(enc.has_value());
        EXPECT_EQ(ToHex(*enc), r[3]) << r[0];
        const Bytes cipher = Hex(r[3]);
        auto dec = Rijndael::CbcDecrypt(key, iv, cipher.data(), cipher.size(), Padding::Zero);
        ASSERT_TRUE(dec.has_value());
        EXPECT_EQ(*dec, plain);
    }
}

TEST(Rijndael, CbcRoundTripsAndRejectsBadSizes) {
    const Bytes key = SecureRandomBytes(32), iv = SecureRandomBytes(32);
    for (size_t len : {0u, 1u, 31u, 32u, 33u, 200u}) {
        const Bytes data = SecureRandomBytes(len);
        auto enc = Rijndael::CbcEncrypt(key, iv, data.data(), data.size(), Padding::Pkcs7);
        ASSERT_TRUE(enc.has_value());
        // Pkcs7 always adds between 1 and 32 bytes: 31 bytes become 32, but 32 become 64 because a
        // full block needs a block of padding after it.
        EXPECT_EQ(enc->size(), (len / 32 + 1) * 32);
        auto dec = Rijndael::CbcDecrypt(key, iv, enc->data(), enc->size(), Padding::Pkcs7);
        ASSERT_TRUE(dec.has_value());
        EXPECT_EQ(*dec, data);
        auto zenc = Rijndael::CbcEncrypt(key, iv, data.data(), data.size(), Padding::Zero);
        // Zero padding only rounds up: 0 stays 0, 32 stays 32 and 33 becomes 64.
        EXPECT_EQ(zenc->size(), (len + 31) / 32 * 32);
    }
    // 48 bytes are one and a half blocks of 32, so decryption refuses them. The two calls after it
    // fail on a key and an iv of 20 bytes.
    const Bytes block(48, 0);
    EXPECT_FALSE(Rijndael::CbcDecrypt(key, iv, block.data(), block.size(), Padding::Zero).has_value());
    EXPECT_FALSE(Rijndael::CbcEncrypt(Bytes(20, 0), iv, block.data(), 16, Padding::Zero).has_value());
    EXPECT_FALSE(Rijndael::CbcEncrypt(key, Bytes(20, 0), block.data(), 16, Padding::Zero).has_value());
}

TEST(Crypto, SecureRandomBytesDiffer) {
    // Two equal draws of 32 bytes are too unlikely to make this test fail by chance.
    EXPECT_NE(SecureRandomBytes(32), SecureRandomBytes(32));
    EXPECT_EQ(SecureRandomBytes(0).size(), 0u);
}
