#pragma once
#include "services/tcp/INetworkState.h"

namespace TCPCLIENT {

class ClientSession;

// After a connection ended: only Reconnect does something, over the same session, host and port.
class NetworkDisconnectedState : public INetworkState {
public:
    NetworkDisconnectedState(std::string host, int port, std::shared_ptr<IProtocolResolver> protocolResolver,
                             std::shared_ptr<ClientSession> clientSession)
        : mHost(std::move(host)), mPort(port), mProcotolResolver(std::move(protocolResolver)),
          mClientSession(std::move(clientSession)) {}
    // Keeps the manager and raises its disconnect-complete event.
    void Enter(NetworkManager& networkManager) override;
    void Connect(const std::string&, int, std::shared_ptr<IProtocolResolver>) override {}
    void Disconnect() override {}
    void Reconnect() override;
    void Send(const PacketStream&) override {}
    void Send(const std::vector<uint8_t>&) override {}

private:
    NetworkManager* mNetworkManager = nullptr;
    std::string mHost;
    int mPort;
    std::shared_ptr<IProtocolResolver> mProcotolResolver;
    std::shared_ptr<ClientSession> mClientSession;
};

}  // namespace TCPCLIENT
