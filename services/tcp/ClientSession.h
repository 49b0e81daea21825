#pragma once
#include <memory>

#include "services/tcp/IClientSession.h"

namespace TCPCLIENT {

class IProtocolResolver;
class NetworkSyncQueue;

// Hands what a TCPSession receives to the main thread's queue. Owns the session; the queue is only referred
// to, so nothing is delivered once it is gone. While the queue is full the session stops reading (TCP then
// holds the sender back); the main thread's next pop lets it go on.
class ClientSession : public IClientSession, public std::enable_shared_from_this<ClientSession> {
public:
    // Registers the new client session with tcpSession and gives it the resolver.
    static std::shared_ptr<ClientSession> Create(std::shared_ptr<TCPSession> tcpSession,
                                                 std::weak_ptr<NetworkSyncQueue> networkSyncQueue,
                                                 std::shared_ptr<IProtocolResolver> protocolResolver);

    TCPSession& TcpSession() override { return *mTcpSession; }
    const std::shared_ptr<TCPSession>& TcpSessionPtr() const { return mTcpSession; }
    bool OnRead(std::unique_ptr<PacketStream> packet) override;
    void OnConnected() override;
    void OnDisconnected() override;
    void Send(const PacketStream& packet) override;
    void Send(const std::vector<uint8_t>& bytes) override;
    void Disconnect() override;

private:
    ClientSession(std::shared_ptr<TCPSession> tcpSession, std::weak_ptr<NetworkSyncQueue> networkSyncQueue);

    std::shared_ptr<TCPSession> mTcpSession;
    std::weak_ptr<NetworkSyncQueue> mTcpNetworkQueue;
};

}  // namespace TCPCLIENT
