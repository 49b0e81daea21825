/*
 * Checks the chat frame format on plain byte arrays, without sockets. A frame is a six-byte header
 * of id, total length and hash, each two bytes with the high byte first, followed by the body.
 * AddHeader writes it, PacketProtocolResolve cuts it from a segment of received bytes, and
 * ChatPacket builds and reads the body inside.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/log/Log.h"
#include "services/tcp/BytesProtocolResolver.h"
#include "services/tcp/ChatPacket.h"
#include "services/tcp/NetworkManager.h"

using TCPCLIENT::BytesProtocolResolver;
using TCPCLIENT::IProtocolResolver;

namespace {

// A frame of `length` bytes by its header (id 7, hash 9), body bytes counting from 1.
std::vector<uint8_t> Frame(int length, int id = 7, int hash = 9) {
    // At least six bytes even when the announced length is smaller, so the header writes below
    // stay in range. Length 3, for example, gives six bytes whose header claims 3.
    std::vector<uint8_t> f(static_cast<size_t>(std::max(length, 6)));
    f[0] = static_cast<uint8_t>(id >> 8);
    f[1] = static_cast<uint8_t>(id);
    f[2] = static_cast<uint8_t>(length >> 8);
    f[3] = static_cast<uint8_t>(length);
    f[4] = static_cast<uint8_t>(hash >> 8);
    f[5] = static_cast<uint8_t>(hash);
    for (size_t i = 6; i < f.size(); ++i) f[i] = static_cast<uint8_t>(i - 5);
    return f;
}

}  // namespace

TEST(FrameHeader, TenByteBodyGoesOutAsSixteenBytes) {
    const std::vector<uint8_t> body = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const std::vector<uint8_t> frame = TCPCLIENT::NetworkManager::AddHeader(body);
    // The length counts the header: 10 + 6 = 16, or 0x0010. The id 0x01F5 is 501 and the hash
    // 0x006C is 108.
    const std::vector<uint8_t> want = {0x01, 0xF5, 0x00, 0x10, 0x00, 0x6C, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    EXPECT_EQ(frame, want);
    EXPECT_EQ(TCPCLIENT::NetworkManager::AddHeader({}).size(), 6u);
    // The length field has 16 bits. A body of 65529 bytes makes 65535, the largest that fits; one
    // more makes 65536 and must throw instead of wrapping to 0.
    EXPECT_NO_THROW(TCPCLIENT::NetworkManager::AddHeader(std::vector<uint8_t>(65529)));
    EXPECT_THROW(TCPCLIENT::NetworkManager::AddHeader(std::vector<uint8_t>(65530)), std::length_error);
}

// The reported size tells the caller why no frame came out: 0 for an incomplete header,
// BrokenStream for a length that can never be valid, and otherwise the announced length, so it can
// wait for the rest.
TEST(FrameResolver, CutsOnlyWholeFramesOfAValidLength) {
    const struct {
        int length;      // announced in the header
        int present;     // bytes in the segment
        bool frame;      // a frame comes out
        int packetSize;  // what the resolver reports
    } cases[] = {
        {20, 5, false, 0},                                  // not even a header
        {0, 6, false, IProtocolResolver::BrokenStream},     // lengths below the header's own size
        {1, 6, false, IProtocolResolver::BrokenStream},
        {2, 6, false, IProtocolResolver::BrokenStream},
        {3, 6, false, IProtocolResolver::BrokenStream},
        {4, 6, false, IProtocolResolver::BrokenStream},
        {5, 6, false, IProtocolResolver::BrokenStream},
        {6, 6, true, 6},                                    // header only
        {20, 19, false, 20},                                // one byte missing
        {20, 20, true, 20},                                 // exact
        {20, 30, true, 20},                                 // more behind it
        {9000, 8192, false, 9000},                          // longer than the read area
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "length " << c.length << ", present " << c.present);
        std::vector<uint8_t> bytes = Frame(c.length);
        // Cuts the frame short or pads it with filler: 20 bytes become 19 for the missing byte, or
        // 30 with ten bytes behind the frame that must not end up in it.
        bytes.resize(static_cast<size_t>(c.present), 0xAA);
        BytesProtocolResolver resolver;
        // A start value unlike the sizes in the table, so a resolver that left it unset would be
        // noticed.
        int packetSize = 123;
        auto frame = resolver.PacketProtocolResolve(bytes.data(), 0, c.present, packetSize);
        EXPECT_EQ(frame != nullptr, c.frame);
        EXPECT_EQ(packetSize, c.packetSize);
        if (frame) {
            EXPECT_EQ(frame->Size(), c.length);
            EXPECT_EQ(frame->Id(), 7);
            EXPECT_EQ(frame->Hash(), 9);
            EXPECT_EQ(frame->Buffer(), std::vector<uint8_t>(bytes.begin(), bytes.begin() + c.length));
        }
    }
}

TEST(FrameResolver, ReadsFromTheSegmentOffsetAndLogsLargeFrames) {
    std::vector<uint8_t> bytes = Frame(10, 1, 2);
    const std::vector<uint8_t> second = Frame(1200, 501, 108);
    bytes.insert(bytes.end(), second.begin(), second.end());
    BytesProtocolResolver resolver;
    platform::LogCapture log;
    int packetSize = 0;
    // The second frame starts at byte 10. Ignoring the offset would return the first one, with id
    // 1 and size 10. The large frame is logged but still delivered whole.
    auto frame = resolver.PacketProtocolResolve(bytes.data(), 10, static_cast<int>(bytes.size()) - 10, packetSize);
    ASSERT_TRUE(frame);
    EXPECT_EQ(packetSize, 1200);
    EXPECT_EQ(frame->Id(), 501);
    EXPECT_EQ(frame->Hash(), 108);
    EXPECT_EQ(frame->Buffer(), second);
    EXPECT_TRUE(log.Contains("Body 사이즈 오류.."));
}

TEST(ChatPacket, RoundTripsAndRejectsWhatFailsTheVerifier) {
    const std::vector<uint8_t> body = TCPCLIENT::ChatPacket::Build("a", "hi");
    auto line = TCPCLIENT::ChatPacket::Read(body);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->Username, "a");
    EXPECT_EQ(line->Message, "hi");
    std::vector<uint8_t> inFrame = TCPCLIENT::NetworkManager::AddHeader(body);  // read where it sits in a frame
    auto fromFrame = TCPCLIENT::ChatPacket::Read(inFrame.data() + 6, body.size());
    ASSERT_TRUE(fromFrame);
    EXPECT_EQ(fromFrame->Message, "hi");

    EXPECT_FALSE(TCPCLIENT::ChatPacket::Read({}));
    // Input cut short or with a bad offset gives an empty result, which callers must test before
    // using the line.
    EXPECT_FALSE(TCPCLIENT::ChatPacket::Read(std::vector<uint8_t>(body.begin(), body.end() - 4)));
    std::vector<uint8_t> badRoot = body;
    badRoot[0] = 0xF0;  // root offset far outside the buffer
    EXPECT_FALSE(TCPCLIENT::ChatPacket::Read(badRoot));
}
