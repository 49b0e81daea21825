/*
 * Runs the time client against a loopback server that answers in one chosen way, and tests the
 * reading of a reply separately with hand-made packets. Ask starts a query and steps frames until
 * the callback has delivered the answer, which must not happen inside the Query call itself. A
 * query that goes wrong still has to end in an answer, with ok false and a reason, unless its
 * client is destroyed first.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "SntpTestServer.h"
#include "platform/net/SntpClient.h"
#include "platform/sdk/Mailbox.h"
#include "support/FrameDriver.h"

namespace {

using platform::SntpAnswer;
using platform::SntpClient;
using Reply = SntpTestServer::Reply;
using namespace std::chrono_literals;

// 2026-12-27 12:00:00 UTC, in seconds since 1900; a quarter second of fraction.
constexpr uint32_t NoonSeconds = 4007361600u;
constexpr uint32_t QuarterFraction = 0x40000000u;
// Taking off the seconds between 1900 and 1970 leaves 1798372800. The value is widened to 64 bits
// first, because the milliseconds do not fit in 32. The fraction 0x40000000 of 2^32 is 0.25 s,
// hence the 250.
constexpr int64_t NoonUnixMillis = (int64_t{NoonSeconds} - SntpClient::EpochOffsetSeconds) * 1000 + 250;
// Cases without a usable reply wait this limit out in full, so it is kept short.
constexpr auto ShortLimit = 400ms;
// Far more than any answer needs; the loop below ends long before on a working client.
constexpr auto WallLimit = 5s;

class SntpClientTest : public FrameDriver {
protected:
    // Queries the server and steps frames (with a short sleep each) until the answer arrives. The frames keep
    // going while the query runs; returns the answer and how many frames passed.
    std::optional<SntpAnswer> Ask(uint16_t port, std::chrono::milliseconds limit, int* frames = nullptr) {
        std::optional<SntpAnswer> got;
        EXPECT_TRUE(client.Query("127.0.0.1", port, [&](const SntpAnswer& a) { got = a; }, limit));
        EXPECT_TRUE(client.Busy());
        EXPECT_FALSE(got) << "answered inside the call";
        StepUntilAnswered([&] { return got.has_value(); }, WallLimit, frames, 2ms);
        return got;
    }
    SntpClient client;
};

TEST_F(SntpClientTest, AGoodReplyGivesTheServersTransmitTime) {
    SntpTestServer server(Reply::Good, NoonSeconds, QuarterFraction);
    const std::optional<SntpAnswer> a = Ask(server.port(), SntpClient::ReceiveLimit);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->ok) << a->failure;
    EXPECT_EQ(a->unixMillis, NoonUnixMillis);
    EXPECT_FALSE(client.Busy());
    EXPECT_EQ(server.requests(), 1);
}

TEST_F(SntpClientTest, UnbelievableRepliesFailWithinTheLimitWhileFramesRun) {
    struct Case {
        Reply reply;
        const char* why;
    };
    // A reply from another port ends like silence: the client ignores it and goes on waiting, so
    // the reason is the time limit and not a bad packet.
    for (const Case& c : {Case{Reply::ZeroTransmit, "no transmit time"}, Case{Reply::Short, "too short"},
                          Case{Reply::ClientMode, "not from a server"},
                          Case{Reply::Unsynchronised, "not synchronised"},
                          Case{Reply::Silent, "within the limit"}, Case{Reply::FromOtherPort, "within the limit"}}) {
        // A new server for each case starts its request count at zero. The client stays the same,
        // so every failure has to leave it free to take the next query.
        SntpTestServer server(c.reply, NoonSeconds, QuarterFraction);
        const auto start = std::chrono::steady_clock::now();
        int frames = 0;
        const std::optional<SntpAnswer> a = Ask(server.port(), ShortLimit, &frames);
        const auto took = std::chrono::steady_clock::now() - start;
        ASSERT_TRUE(a) << c.why;
        EXPECT_FALSE(a->ok) << c.why;
        EXPECT_NE(a->failure.find(c.why), std::string::npos) << a->failure;
        // The two seconds are slack for a slow machine.
        EXPECT_LT(took, ShortLimit + 2s) << c.why;
        EXPECT_GE(frames, 1) << c.why;
        EXPECT_EQ(server.requests(), 1) << c.why;
    }
}

TEST_F(SntpClientTest, AClosedPortAndAnUnknownNameFallThrough) {
    // The temporary server is given a free port by the system and is gone when its statement ends,
    // which leaves a port number nobody listens on.
    uint16_t closedPort = 0;
    { closedPort = SntpTestServer(Reply::Silent).port(); }
    const std::optional<SntpAnswer> refused = Ask(closedPort, ShortLimit);
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->ok);

    std::optional<SntpAnswer> unknown;
    // The .invalid ending is reserved and never resolves, so this failure comes from the name
    // lookup.
    ASSERT_TRUE(client.Query("no-such-host.invalid", 123, [&](const SntpAnswer& a) { unknown = a; }, ShortLimit));
    // The refused query must not disturb the first one, whose answer is still awaited below.
    EXPECT_FALSE(client.Query("127.0.0.1", 1, nullptr)) << "a second query while one runs";
    StepUntil([&] {
        std::this_thread::sleep_for(2ms);
        return unknown.has_value();
    }, 2000);
    ASSERT_TRUE(unknown);
    EXPECT_FALSE(unknown->ok);
}

TEST_F(SntpClientTest, AClientGoneBeforeTheAnswerDropsIt) {
    SntpTestServer server(Reply::Silent);
    bool called = false;
    {
        SntpClient shortLived;
        ASSERT_TRUE(shortLived.Query("127.0.0.1", server.port(), [&](const SntpAnswer&) { called = true; }, 5s));
    }
    // These frames would run an answer that had been posted for the destroyed client.
    Step(3);
    EXPECT_EQ(platform::Mailbox::Count(), 0);
    EXPECT_FALSE(called);
}

TEST(SntpReply, OnlyAWholeServerReplyWithATimeIsBelieved) {
    std::array<uint8_t, 64> r{};
    // Builds a reply by hand. Byte 0 packs version and mode: 0x1C is version 3, mode 4 (server),
    // 0x1B is mode 3 (client) and 0x1D is mode 5 (broadcast). Byte 1 is the stratum, and bytes 40
    // to 43 hold the transmit seconds, highest byte first.
    auto reply = [&](uint8_t first, uint8_t stratum, uint32_t seconds, size_t size) {
        r = {};
        r[0] = first;
        r[1] = stratum;
        for (int i = 0; i < 4; ++i) r[40 + i] = static_cast<uint8_t>(seconds >> (24 - 8 * i));
        return SntpClient::ReadReply(r.data(), size);
    };
    EXPECT_TRUE(reply(0x1C, 1, NoonSeconds, 48).ok);
    EXPECT_TRUE(reply(0x24, 15, NoonSeconds, 64).ok) << "version 4, a longer reply";
    // One byte short of the 48-byte packet is refused, although the seconds end at byte 43 and are
    // all there.
    EXPECT_FALSE(reply(0x1C, 1, NoonSeconds, 47).ok);
    EXPECT_FALSE(reply(0x1B, 1, NoonSeconds, 48).ok);
    EXPECT_FALSE(reply(0x1D, 1, NoonSeconds, 48).ok) << "broadcast";
    EXPECT_FALSE(reply(0x1C, 0, NoonSeconds, 48).ok) << "kiss of death";
    // Strata 1 and 15 pass above, while 0 and 16 on either side of them fail.
    EXPECT_FALSE(reply(0x1C, 16, NoonSeconds, 48).ok);
    EXPECT_FALSE(reply(0x1C, 2, 0, 48).ok);
    EXPECT_FALSE(SntpClient::ReadReply(nullptr, 48).ok);
    const auto req = SntpClient::Request();
    EXPECT_EQ(req[0], 0x1B);
    for (size_t i = 1; i < req.size(); ++i) EXPECT_EQ(req[i], 0) << i;
}

}  // namespace
