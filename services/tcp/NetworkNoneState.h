#pragma once
#include "services/tcp/INetworkState.h"

namespace TCPCLIENT {

// Before the first connection: only Connect does something.
class NetworkNoneState : public INetworkState {
public:
    void Enter(NetworkManager& networkManager) override { mNetworkManager = &networkManager; }
    // Keeps host, port and resolver on the manager and connects a new session.
    void Connect(const std::string& host, int port, std::shared_ptr<IProtocolResolver> protocolResolver) override;
    void Disconnect() override {}
    void Reconnect() override {}
    void Send(const PacketStream&) override {}
    void Send(const std::vector<uint8_t>&) override {}

private:
    NetworkManager* mNetworkManager = nullptr;
};

}  // namespace TCPCLIENT
