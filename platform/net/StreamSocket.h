#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

namespace platform {

// One asynchronous IPv4 stream connection. Every operation must be called on the strand the socket was made
// with, and every completion runs there. Buffers handed to Receive and Send must outlive their completion.
class StreamSocket {
public:
    // ok false on an error or when the operation was cancelled by Close; bytes is what was transferred.
    using Completion = std::function<void(bool ok, std::size_t bytes)>;
    using ConnectCompletion = std::function<void(bool ok)>;

    virtual ~StreamSocket() = default;
    // Connects to a numeric IPv4 address (host byte order) and port.
    virtual void Connect(uint32_t address, uint16_t port, ConnectCompletion done) = 0;
    // Receives at most n bytes (some bytes, or zero when the peer closed).
    virtual void Receive(uint8_t* buffer, std::size_t n, Completion done) = 0;
    // Sends the n bytes whole.
    virtual void Send(const uint8_t* buffer, std::size_t n, Completion done) = 0;
    // Closes the socket; pending operations complete with ok false.
    virtual void Close() = 0;
};

}  // namespace platform
