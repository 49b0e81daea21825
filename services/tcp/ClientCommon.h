#pragma once

namespace TCPCLIENT {

// The frame header of the test protocol: packet id, total length (header included) and hash, each an unsigned
// 16-bit big-endian value.
struct ClientCommon {
    static constexpr int HEADER_SIZE = 6;
    static constexpr int ID_SIZE = 2;
    static constexpr int PACKET_SIZE = 2;
    static constexpr int HASH_SIZE = 2;
    static constexpr int ID_SIZE_OFFSET = 0;
    static constexpr int PACKET_SIZE_OFFSET = 2;
    static constexpr int HASH_SIZE_OFFSET = 4;
    // Every frame sent carries these.
    static constexpr int SEND_PACKET_ID = 501;
    static constexpr int SEND_HASH = 108;
    // Frames longer than this are unusual for the chat and are logged.
    static constexpr int LARGE_FRAME_SIZE = 1000;
};

}  // namespace TCPCLIENT
