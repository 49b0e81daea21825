/*
 * Reads the frame header at the given offset and copies the frame out once all of it has arrived.
 * The returned packet and `packetSize` have to be read together. No packet with size 0 means the
 * header is incomplete, and no packet with a positive size means the body is.
 */
#include "services/tcp/BytesProtocolResolver.h"

#include <string>

#include "platform/log/Log.h"
#include "services/tcp/ClientCommon.h"

namespace TCPCLIENT {

int BytesProtocolResolver::CalculateValue(const uint8_t* buffer, int offset) {
    // The high byte comes first: 0x01, 0x2C gives 256 + 44 = 300.
    return (buffer[offset] << 8) | buffer[offset + 1];
}

std::unique_ptr<PacketStream> BytesProtocolResolver::PacketProtocolResolve(const uint8_t* buffer, int offset,
                                                                           int count, int& packetSize) {
    packetSize = 0;
    if (count < ClientCommon::HEADER_SIZE) return nullptr;
    const int length = CalculateValue(buffer, offset + ClientCommon::PACKET_SIZE_OFFSET);
    const int id = CalculateValue(buffer, offset + ClientCommon::ID_SIZE_OFFSET);
    const int hash = CalculateValue(buffer, offset + ClientCommon::HASH_SIZE_OFFSET);
    if (length < ClientCommon::HEADER_SIZE) {
        platform::Log::Warning("Frame header length " + std::to_string(length) + " is shorter than the header");
        packetSize = BrokenStream;
        return nullptr;
    }
    packetSize = length;
    if (length > ClientCommon::LARGE_FRAME_SIZE) platform::Log::Info("Body 사이즈 오류..");
    // With 8 bytes present of a 10-byte frame, the caller gets no packet but learns the size 10.
    if (count < length) return nullptr;
    std::vector<uint8_t> frame(buffer + offset, buffer + offset + length);
    return std::make_unique<PacketStream>(std::move(frame), length, id, hash);
}

}  // namespace TCPCLIENT
