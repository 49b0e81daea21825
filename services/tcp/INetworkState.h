#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace TCPCLIENT {

class IProtocolResolver;
class NetworkManager;
class PacketStream;

// One state of the connection manager; the manager passes its requests to the current state (main thread).
class INetworkState {
public:
    virtual ~INetworkState() = default;
    virtual void Enter(NetworkManager& networkManager) = 0;
    virtual void Connect(const std::string& host, int port, std::shared_ptr<IProtocolResolver> protocolResolver) = 0;
    virtual void Disconnect() = 0;
    virtual void Reconnect() = 0;
    virtual void Send(const PacketStream& packet) = 0;
    virtual void Send(const std::vector<uint8_t>& bytes) = 0;
};

}  // namespace TCPCLIENT
