/*
 * Plays a UDP time server on its own thread and gives every request the one kind of reply it was
 * built for. The constructor waits until Run has bound its sockets, so port() is valid as soon as
 * the object exists. Run works in short slices and looks at the stop flag between them; the
 * destructor sets the flag and joins.
 */
#include "SntpTestServer.h"

#include <array>
#include <asio.hpp>
#include <chrono>

namespace {
constexpr size_t PacketSize = 48;
constexpr size_t ShortSize = 20;
void Put32(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v >> 24);
    p[1] = static_cast<uint8_t>(v >> 16);
    p[2] = static_cast<uint8_t>(v >> 8);
    p[3] = static_cast<uint8_t>(v);
}
}  // namespace

SntpTestServer::SntpTestServer(Reply reply, uint32_t seconds, uint32_t fraction) {
    worker = std::thread([this, reply, seconds, fraction] { Run(reply, seconds, fraction); });
    while (!ready.load()) std::this_thread::yield();
}

SntpTestServer::~SntpTestServer() {
    stop = true;
    worker.join();
}

void SntpTestServer::Run(Reply reply, uint32_t seconds, uint32_t fraction) {
    using asio::ip::udp;
    asio::io_context io;
    udp::socket socket(io, udp::endpoint(asio::ip::make_address_v4("127.0.0.1"), 0));
    // A second socket has a port of its own, so its reply comes from a sender the client never
    // asked.
    udp::socket other(io, udp::endpoint(asio::ip::make_address_v4("127.0.0.1"), 0));
    // Stored before ready is set, as the constructor returns on ready.
    boundPort = socket.local_endpoint().port();
    ready = true;
    std::array<uint8_t, 512> in{};
    udp::endpoint from;
    std::function<void()> receive = [&] {
        socket.async_receive_from(asio::buffer(in), from, [&](const asio::error_code& ec, size_t) {
            if (ec) return;
            ++seen;
            std::array<uint8_t, PacketSize> out{};
            out[0] = reply == Reply::ClientMode ? 0x1B : 0x1C;  // version 3, mode 3 or 4
            out[1] = reply == Reply::Unsynchronised ? 0 : 2;
            if (reply != Reply::ZeroTransmit) {
                Put32(out.data() + 40, seconds);
                Put32(out.data() + 44, fraction);
            }
            asio::error_code ignored;
            if (reply == Reply::Short) socket.send_to(asio::buffer(out.data(), ShortSize), from, 0, ignored);
            else if (reply == Reply::FromOtherPort) other.send_to(asio::buffer(out), from, 0, ignored);
            else if (reply != Reply::Silent) socket.send_to(asio::buffer(out), from, 0, ignored);
            // One receive takes one packet, so the handler asks for the next.
            receive();
        });
    };
    receive();
    while (!stop.load()) {
        io.run_for(std::chrono::milliseconds(10));
        // A stopped context returns from run_for at once until it is restarted.
        if (io.stopped()) io.restart();
    }
}
