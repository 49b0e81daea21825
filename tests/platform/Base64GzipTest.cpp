/*
 * Covers Base64 and gzip, the encodings that carry binary data. Both are checked by a round trip
 * and by damaged input, which must come back as an empty optional and not as partial output. For
 * gzip the tests also fix the limit on the unpacked size, the fault that tells an oversized stream
 * from an unreadable one, and the handling of several members in one stream.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/crypto/Base64.h"
#include "platform/crypto/Gzip.h"

using namespace platform::crypto;

TEST(Base64, EncodesTheStandardVectors) {
    // The lengths 0 to 6 pass through each padding form twice: one byte over a multiple of three
    // ends in two signs, two bytes over end in one, and a full group has none.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64Encode(plain), encoded);
        auto back = Base64Decode(encoded);
        ASSERT_TRUE(back.has_value()) << encoded;
        EXPECT_EQ(std::string(back->begin(), back->end()), plain);
    }
}

TEST(Base64, RejectsMalformedText) {
    // In order: a length that is no multiple of four, a foreign character, text after the padding,
    // too much padding, a letter behind a padding sign, and a line break.
    for (const char* bad : {"Zg=", "Zm9v!A==", "Zg==Zg==", "Z===", "Zm=v", "Zm9\n"}) {
        EXPECT_FALSE(Base64Decode(bad).has_value()) << bad;
    }
}

TEST(Gzip, RoundTripsAndRejectsDamage) {
    std::string text;
    for (int i = 0; i < 500; ++i) text += "cell " + std::to_string(i) + ";";
    Bytes plain(text.begin(), text.end());
    Bytes packed = GzipCompress(plain);
    // A gzip member has a 10-byte header and an 8-byte trailer, so nothing shorter than 18 bytes
    // can be whole.
    ASSERT_GE(packed.size(), 18u);
    EXPECT_EQ(packed[0], 0x1f);
    EXPECT_EQ(packed[1], 0x8b);
    auto back = GzipDecompress(packed);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, plain);

    Bytes cut(packed.begin(), packed.begin() + packed.size() / 2);
    EXPECT_FALSE(GzipDecompress(cut).has_value());
    Bytes garbage = {1, 2, 3, 4, 5};
    EXPECT_FALSE(GzipDecompress(garbage).has_value());
    EXPECT_FALSE(GzipDecompress(Bytes{}).has_value());
}

TEST(Gzip, StopsPastTheInflateCap) {
    Bytes zeros(1 << 20, 0);
    Bytes packed = GzipCompress(zeros);
    EXPECT_FALSE(GzipDecompress(packed, 1000).has_value());
    // The cap is inclusive: output of exactly 1 << 20 bytes still passes.
    EXPECT_TRUE(GzipDecompress(packed, 1 << 20).has_value());
    // The reason tells a stream past the cap from one that is not gzip.
    GzipFault fault = GzipFault::None;
    EXPECT_FALSE(GzipDecompress(packed, 1000, &fault));
    EXPECT_EQ(fault, GzipFault::TooLarge);
    EXPECT_TRUE(GzipDecompress(packed, 1 << 20, &fault));
    // A success writes None over the TooLarge of the call before, so one variable can serve
    // several calls.
    EXPECT_EQ(fault, GzipFault::None);
    const Bytes cut(packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(packed.size() / 2));
    for (const Bytes& notGzip : {cut, Bytes{1, 2, 3}, Bytes{}}) {
        EXPECT_FALSE(GzipDecompress(notGzip, 1 << 20, &fault));
        EXPECT_EQ(fault, GzipFault::NotGzip);
    }
}

// Made with the gzip tool: `printf first- | gzip; printf second | gzip`, concatenated.
const Bytes kTwoMembers = {
    0x1f, 0x8b, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 0x4b, 0xcb, 0x2c, 0x2a, 0x2e, 0xd1, 0x05, 0x00,
    0x41, 0x06, 0x40, 0x62, 0x06, 0x00, 0x00, 0x00, 0x1f, 0x8b, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03,
    0x2b, 0x4e, 0x4d, 0xce, 0xcf, 0x4b, 0x01, 0x00, 0x69, 0x11, 0x1f, 0xb6, 0x06, 0x00, 0x00, 0x00,
};

TEST(Gzip, ReadsEveryMemberAndRejectsTrailingBytes) {
    auto both = GzipDecompress(kTwoMembers);
    ASSERT_TRUE(both.has_value());
    EXPECT_EQ(std::string(both->begin(), both->end()), "first-second");

    Bytes trailing = kTwoMembers;
    trailing.push_back(0x00);
    EXPECT_FALSE(GzipDecompress(trailing).has_value());
    // The cut falls in the second member's trailer. The first member is intact, yet its text is
    // not returned alone.
    Bytes secondCut(kTwoMembers.begin(), kTwoMembers.end() - 3);
    EXPECT_FALSE(GzipDecompress(secondCut).has_value());

    // The cap counts the whole stream, not each member.
    Bytes a(600, 'a');
    Bytes twice = GzipCompress(a);
    const Bytes again = GzipCompress(a);
    twice.insert(twice.end(), again.begin(), again.end());
    // Each member unpacks to 600 bytes and would fit alone, but together they make 1200 and pass
    // the cap of 1000.
    EXPECT_FALSE(GzipDecompress(twice, 1000).has_value());
    EXPECT_EQ(GzipDecompress(twice, 1200)->size(), 1200u);
}
