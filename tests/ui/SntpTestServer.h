#pragma once
#include <atomic>
#include <cstdint>
#include <thread>

// A time server on 127.0.0.1 for tests: answers every request the way it was told, on its own thread, until
// it is destroyed.
class SntpTestServer {
public:
    enum class Reply { Good, ZeroTransmit, Silent, Short, FromOtherPort, ClientMode, Unsynchronised };

    // `seconds` is the transmit time sent (seconds since 1900), `fraction` its fraction (of 2^32).
    SntpTestServer(Reply reply, uint32_t seconds = 0, uint32_t fraction = 0);
    ~SntpTestServer();
    uint16_t port() const { return boundPort; }
    int requests() const { return seen.load(); }

private:
    void Run(Reply reply, uint32_t seconds, uint32_t fraction);
    std::atomic<bool> stop{false};
    std::atomic<bool> ready{false};
    std::atomic<int> seen{0};
    std::atomic<uint16_t> boundPort{0};
    std::thread worker;
};
