/*
 * Asks a time server for the time with one UDP packet and turns the reply into Unix milliseconds.
 * Query starts a thread that runs RunQuery on its own io_context, where the handlers lead from
 * look-up to send to receive, and the first outcome given to finish becomes the answer. Those
 * handlers run on the worker inside run_for, so the locals they share need no lock. The answer
 * then goes through the Mailbox and is dropped there if the client's Shared block is gone or
 * cancelled.
 */
#include "platform/net/SntpClient.h"

#include <asio.hpp>
#include <atomic>
#include <optional>
#include <utility>

#include "platform/sdk/Mailbox.h"

namespace platform {

namespace {

constexpr uint8_t RequestFirstByte = 0x1B;  // leap indicator 0, version 3, mode 3 (client)
constexpr uint8_t ModeMask = 0x07;
constexpr uint8_t ServerMode = 4;
constexpr int MaxStratum = 15;
constexpr size_t TransmitOffset = 40;
// Larger than any reply we read, so that a long reply is seen as long, not cut to size.
constexpr size_t ReceiveBufferSize = 512;
// How often the worker looks at the cancel flag.
constexpr std::chrono::milliseconds CancelSlice{20};

uint32_t BigEndian32(const uint8_t* p) {
    // Each byte is widened before its shift, since 0x80 or more shifted by 24 would not fit an
    // int. Bytes 00 00 01 02 give 258.
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

}  // namespace

struct SntpClient::Shared {
    std::atomic<bool> cancelled{false};
};

namespace {

SntpAnswer Fail(std::string why) {
    SntpAnswer a;
    a.failure = std::move(why);
    return a;
}

// Runs the query to its end; returns early (with a failure) once `cancelled` is set.
SntpAnswer RunQuery(const std::string& host, uint16_t port, std::chrono::milliseconds limit,
                    const std::atomic<bool>& cancelled) {
    using asio::ip::udp;
    asio::io_context io;
    udp::resolver resolver(io);
    udp::socket socket(io);
    asio::steady_timer deadline(io);
    std::array<uint8_t, ReceiveBufferSize> buffer{};
    const std::array<uint8_t, SntpClient::PacketSize> request = SntpClient::Request();
    std::optional<SntpAnswer> answer;
    auto finish = [&](SntpAnswer a) {
        // The first outcome wins: handlers still queued, or ended by the cancels below, find
        // answer set and change nothing.
        if (answer) return;
        answer = std::move(a);
        deadline.cancel();
        resolver.cancel();
        asio::error_code ignored;
        socket.close(ignored);
    };
    auto arm = [&](const char* what) {
        // A new expiry cancels a wait still pending, whose handler then gets an error and stays
        // silent, so the look-up and the reply each have the full limit.
        deadline.expires_after(limit);
        deadline.async_wait([&, what](const asio::error_code& ec) {
            if (!ec) finish(Fail(std::string("no answer within the limit (") + what + ")"));
        });
    };

    arm("name look-up");
    resolver.async_resolve(udp::v4(), host, std::to_string(port),
                           [&](const asio::error_code& ec, const udp::resolver::results_type& results) {
        if (answer) return;
        if (ec || results.empty()) return finish(Fail("the server's name did not resolve"));
        asio::error_code sec;
        socket.open(udp::v4(), sec);
        // A connected datagram socket takes replies from the server's own address and port only.
        if (!sec) socket.connect(results.begin()->endpoint(), sec);
        if (!sec) socket.send(asio::buffer(request), 0, sec);
        if (sec) return finish(Fail("the request could not be sent: " + sec.message()));
        arm("reply");
        socket.async_receive(asio::buffer(buffer), [&](const asio::error_code& rec, size_t got) {
            if (answer) return;
            if (rec) return finish(Fail("the reply did not arrive: " + rec.message()));
            finish(SntpClient::ReadReply(buffer.data(), got));
        });
    });

    // Short slices let the cancel flag be noticed while nothing arrives. A stopped context must be
    // restarted, or the next run_for would return at once.
    while (!answer && !cancelled.load()) {
        io.run_for(CancelSlice);
        if (io.stopped()) io.restart();
    }
    if (!answer) finish(Fail("cancelled"));
    return *answer;
}

}  // namespace

SntpClient::SntpClient() = default;

SntpClient::~SntpClient() {
    if (shared) shared->cancelled = true;
    if (worker.joinable()) worker.join();
}

bool SntpClient::Query(const std::string& host, uint16_t port, Done done, std::chrono::milliseconds limit) {
    if (busy) return false;
    // The previous query's thread has posted its answer but is still joinable, and assigning over
    // a joinable std::thread would end the program.
    if (worker.joinable()) worker.join();
    busy = true;
    shared = std::make_shared<Shared>();
    std::weak_ptr<Shared> alive = shared;
    worker = std::thread([this, host, port, limit, alive, done = std::move(done)]() mutable {
        std::shared_ptr<Shared> mine = alive.lock();
        if (!mine) return;
        SntpAnswer answer = RunQuery(host, port, limit, mine->cancelled);
        if (mine->cancelled) return;
        // The client outlives this post only while `alive` holds; the answer is dropped otherwise.
        Mailbox::Post([this, alive, answer = std::move(answer), done = std::move(done)]() {
            const std::shared_ptr<Shared> still = alive.lock();
            if (!still || still->cancelled) return;
            // Cleared before the callback so that done may start the next query.
            busy = false;
            if (done) done(answer);
        });
    });
    return true;
}

std::array<uint8_t, SntpClient::PacketSize> SntpClient::Request() {
    std::array<uint8_t, PacketSize> r{};
    r[0] = RequestFirstByte;
    return r;
}

SntpAnswer SntpClient::ReadReply(const uint8_t* data, size_t size) {
    // The length is checked before any read; the last field below takes bytes 44 to 47.
    if (!data || size < PacketSize) return Fail("the reply is too short");
    if ((data[0] & ModeMask) != ServerMode) return Fail("the reply is not from a server");
    const int stratum = data[1];
    if (stratum < 1 || stratum > MaxStratum) return Fail("the server is not synchronised");
    const uint64_t seconds = BigEndian32(data + TransmitOffset);
    const uint64_t fraction = BigEndian32(data + TransmitOffset + 4);
    // The fraction counts units of 1/2^32 second: 0x80000000 * 1000 >> 32 gives 500 ms. The 64-bit
    // operands keep the products from overflowing.
    const uint64_t millis = seconds * 1000 + ((fraction * 1000) >> 32);
    if (millis == 0) return Fail("the reply has no transmit time");
    SntpAnswer a;
    a.ok = true;
    // With 2208988800 seconds and no fraction the result is 0, the start of 1970.
    a.unixMillis = static_cast<int64_t>(millis) - EpochOffsetSeconds * 1000;
    return a;
}

}  // namespace platform
