#pragma once
#include "services/tcp/IProtocolResolver.h"

namespace TCPCLIENT {

// Cuts frames of the test protocol's 6-byte header out of the byte stream.
class BytesProtocolResolver : public IProtocolResolver {
public:
    // A frame whose header length is below the header's own size can never be read: BrokenStream.
    std::unique_ptr<PacketStream> PacketProtocolResolve(const uint8_t* buffer, int offset, int count,
                                                        int& packetSize) override;
    // The big-endian unsigned 16-bit value at buffer[offset], buffer[offset + 1].
    static int CalculateValue(const uint8_t* buffer, int offset);
};

}  // namespace TCPCLIENT
