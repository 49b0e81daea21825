#pragma once
#include <cstdint>
#include <memory>

#include "services/tcp/PacketStream.h"

namespace TCPCLIENT {

// Cuts frames out of the received byte stream.
class IProtocolResolver {
public:
    // packetSize value meaning the bytes can never form a frame: the connection must be dropped.
    static constexpr int BrokenStream = -1;

    virtual ~IProtocolResolver() = default;
    // Given count unread bytes of buffer from offset: the first complete frame with packetSize set to its
    // length, or nothing with packetSize 0 (too few bytes to tell), the announced length (not all there yet) or
    // BrokenStream.
    virtual std::unique_ptr<PacketStream> PacketProtocolResolve(const uint8_t* buffer, int offset, int count,
                                                                int& packetSize) = 0;
};

}  // namespace TCPCLIENT
