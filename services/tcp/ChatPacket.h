#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace TCPCLIENT {

// The chat body of the test protocol: a TestChattingRequest with PacketID 1, finished without a file identifier.
class ChatPacket {
public:
    static constexpr uint16_t ChatPacketID = 1;

    struct Line {
        std::string Username;
        std::string Message;
    };

    static std::vector<uint8_t> Build(const std::string& username, const std::string& message);
    // The line of a received body; nothing unless the body passes the FlatBuffers verifier as the shared base
    // view and as a chat message. Absent strings read as empty.
    static std::optional<Line> Read(const uint8_t* body, std::size_t size);
    static std::optional<Line> Read(const std::vector<uint8_t>& body) { return Read(body.data(), body.size()); }
};

}  // namespace TCPCLIENT
