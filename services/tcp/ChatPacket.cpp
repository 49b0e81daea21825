/*
 * Builds and reads the FlatBuffers body of a chat message. Build returns a copy of the finished
 * bytes. Read verifies the bytes before it touches a field and returns strings of its own, so the
 * line outlives the buffer it came from.
 */
#include "services/tcp/ChatPacket.h"

#include <cstddef>
#include <cstdint>

#include "services/tcp/protocols_generated.h"

namespace TCPCLIENT {
namespace {
constexpr int BuilderInitialSize = 1;
}

std::vector<uint8_t> ChatPacket::Build(const std::string& username, const std::string& message) {
    flatbuffers::FlatBufferBuilder builder(BuilderInitialSize);
    builder.Clear();
    // FlatBuffers does not allow a string to be created while a table is open, so both strings
    // come before the table builder.
    const auto messageOffset = builder.CreateString(message);
    const auto usernameOffset = builder.CreateString(username);
    const protocols::TestPacketBase base(ChatPacketID);
    protocols::TestChattingRequestBuilder chat(builder);
    chat.add_Base(&base);
    chat.add_Message(messageOffset);
    chat.add_Username(usernameOffset);
    builder.Finish(chat.Finish());
    // The builder owns its memory and frees it on return, hence the copy.
    return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

std::optional<ChatPacket::Line> ChatPacket::Read(const uint8_t* body, std::size_t size) {
    if (!body || size == 0) return std::nullopt;
    // The verifier checks alignment relative to the buffer's start; reading needs the start itself aligned
    // (a body sits 6 bytes into its frame).
    std::vector<uint8_t> aligned;
    // The copy is made only for a misaligned body, and `aligned` has to live as long as `chat` is
    // read.
    if (reinterpret_cast<std::uintptr_t>(body) % alignof(std::max_align_t) != 0) {
        aligned.assign(body, body + size);
        body = aligned.data();
    }
    flatbuffers::Verifier baseCheck(body, size);
    // The nullptr means that no file identifier is expected, which matches how Build finishes the
    // buffer.
    if (!baseCheck.VerifyBuffer<protocols::TestPacketBaseRequest>(nullptr)) return std::nullopt;
    flatbuffers::Verifier chatCheck(body, size);
    if (!chatCheck.VerifyBuffer<protocols::TestChattingRequest>(nullptr)) return std::nullopt;
    const auto* chat = flatbuffers::GetRoot<protocols::TestChattingRequest>(body);
    Line line;
    if (chat->Username()) line.Username = chat->Username()->str();
    if (chat->Message()) line.Message = chat->Message()->str();
    return line;
}

}  // namespace TCPCLIENT
