#pragma once
#include "services/tcp/INetworkState.h"

namespace TCPCLIENT {

class ClientSession;

// Connected: sends go out, Disconnect closes the session.
class NetworkConnectedState : public INetworkState {
public:
    explicit NetworkConnectedState(std::shared_ptr<ClientSession> clientSession)
        : mClientSession(std::move(clientSession)) {}
    // Raises the manager's connect-complete event.
    void Enter(NetworkManager& networkManager) override;
    void Connect(const std::string&, int, std::shared_ptr<IProtocolResolver>) override {}
    void Disconnect() override;
    void Reconnect() override {}
    void Send(const PacketStream& packet) override;
    void Send(const std::vector<uint8_t>& bytes) override;

private:
    std::shared_ptr<ClientSession> mClientSession;
};

}  // namespace TCPCLIENT
