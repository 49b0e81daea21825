#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "services/tcp/PacketStream.h"

namespace TCPCLIENT {

class TCPSession;

// The layer above a TCPSession, as the session sees it.
class IClientSession {
public:
    virtual ~IClientSession() = default;
    virtual TCPSession& TcpSession() = 0;
    // Socket thread: one received frame; false when it cannot be taken now (the session keeps its bytes and
    // stops reading until ResumeReceive).
    virtual bool OnRead(std::unique_ptr<PacketStream> packet) = 0;
    // Socket thread: the session connected, or disconnected.
    virtual void OnConnected() = 0;
    virtual void OnDisconnected() = 0;
    virtual void Send(const PacketStream& packet) = 0;
    virtual void Send(const std::vector<uint8_t>& bytes) = 0;
    virtual void Disconnect() = 0;
};

}  // namespace TCPCLIENT
