#pragma once
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace platform {

// What one time query found.
struct SntpAnswer {
    bool ok = false;
    int64_t unixMillis = 0;  // the server's transmit time, milliseconds since 1970-01-01 00:00 UTC (when ok)
    std::string failure;     // one line naming the failure (when not ok)
};

// A simple network time client over UDP (IPv4). A query runs on its own thread and never blocks the caller;
// its answer comes back on the main thread through the Mailbox. A reply is believed only when it is at least
// 48 bytes long, says it comes from a server (mode 4), has a stratum of 1 to 15 and a non-zero transmit time.
class SntpClient {
public:
    using Done = std::function<void(const SntpAnswer&)>;

    static constexpr uint16_t DefaultPort = 123;
    static constexpr std::chrono::milliseconds ReceiveLimit{3000};
    static constexpr size_t PacketSize = 48;
    // Seconds from 1900-01-01 (the protocol's epoch) to 1970-01-01.
    static constexpr int64_t EpochOffsetSeconds = 2208988800LL;

    SntpClient();
    // Cancels a running query (its answer is dropped) and waits for its thread, a fraction of a second at most.
    ~SntpClient();
    SntpClient(const SntpClient&) = delete;
    SntpClient& operator=(const SntpClient&) = delete;

    // Starts a query of `host`:`port`; the name look-up and the reply each get at most `limit`. `done` runs on
    // the main thread in a later frame, never inside this call and never after the client is gone. False (nothing
    // started) while a query is running.
    bool Query(const std::string& host, uint16_t port, Done done, std::chrono::milliseconds limit = ReceiveLimit);
    // True from Query until its answer has been delivered.
    bool Busy() const { return busy; }

    // The 48-byte client request: version 3, mode 3, everything else zero.
    static std::array<uint8_t, PacketSize> Request();
    // Checks and reads a reply.
    static SntpAnswer ReadReply(const uint8_t* data, size_t size);

private:
    struct Shared;
    std::shared_ptr<Shared> shared;
    std::thread worker;
    bool busy = false;
};

}  // namespace platform
