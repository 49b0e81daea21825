#pragma once
#include <cstdint>

namespace TCPCLIENT {

// Sizes of the test client's buffers and the connection states the main thread sees.
struct TCPCommon {
    static constexpr int SEND_BUFFERQUEUE_POWER = 14;  // the send ring holds 2^14 bytes
    static constexpr int RECV_BUFFERQUEUE_POWER = 14;  // the receive ring holds 2^14 bytes
    static constexpr int SEND_BUFFER_SIZE = 4096;      // bytes handed to one send
    static constexpr int RECV_BUFFER_SIZE = 4096;      // bytes taken by one receive
    static constexpr int READ_AREA_SIZE = 2 * RECV_BUFFER_SIZE;

    enum class NETWORK_STATE : uint8_t { CONNECT = 0, DISCONNECT = 1, NONE = 2 };
};

}  // namespace TCPCLIENT
