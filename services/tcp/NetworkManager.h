#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "services/tcp/NetworkEvent.h"
#include "services/tcp/TCPCommon.h"

namespace platform {
class NetPool;
}

namespace TCPCLIENT {

class ClientSession;
class INetworkState;
class IProtocolResolver;
class NetworkSyncQueue;
class PacketStream;
class TCPSession;

// The test client's connection manager (a scene component): runs the NONE / CONNECT / DISCONNECT state machine
// on the main thread, raises the connection events, frames outgoing bodies and hands each received body to the
// receive callback. Every frame it pumps at most one state change and one received frame from the socket
// threads.
class NetworkManager : public platform::Component {
public:
    using NetworkEventCallback = NetworkEvent::Callback;
    using ReceiveEventCallback = std::function<void(const std::vector<uint8_t>& body)>;
    using Clock = std::chrono::steady_clock;

    static NetworkManager* _instance;

    NetworkManager();
    ~NetworkManager() override;

    // Passed to the current state. Connect throws std::invalid_argument for a host that is not a numeric IPv4
    // address. A Connect or Reconnect while one is in flight is ignored.
    void Connect(const std::string& host, int port, std::shared_ptr<IProtocolResolver> protocolResolver);
    void Reconnect();
    void Disconnect();
    // Frames the body (id 501, hash 108) and sends it; dropped unless connected. Throws std::length_error for
    // a frame above 65535 bytes.
    void Send(const std::vector<uint8_t>& body);
    // Sends a frame as it is.
    void Send(const PacketStream& packet);

    NetworkEvent& connectFailEvent() { return mConnectFailEvent; }
    NetworkEvent& reconnectFailEvent() { return mReconnectFailEvent; }
    NetworkEvent& connectCompleteEvent() { return mConnectCompleteEvent; }
    NetworkEvent& disconnectedCompleteEvent() { return mDisconnectedCompleteEvent; }
    void SetReceiveEventCallback(ReceiveEventCallback callback) { mReceiveEventCallback = std::move(callback); }

    TCPCommon::NETWORK_STATE tcpState() const { return mTCPState; }
    bool AcceptedLogin() const { return m_AcceptedLogin; }
    bool ConnectInFlight() const;

    // The frame for a body: the 6-byte header, then the body.
    static std::vector<uint8_t> AddHeader(const std::vector<uint8_t>& body);

    void SettingConnector(const std::string& host, int port, std::shared_ptr<IProtocolResolver> protocolResolver);
    void SwitchStateHandle(TCPCommon::NETWORK_STATE state);
    // The body of a received frame goes to the receive callback.
    void OnReceive(const PacketStream& packet);
    // Connects a new session (null) or reconnects the client session's own one.
    void StartConnect(const std::shared_ptr<ClientSession>& reconnectOver);

    // Tests: sockets from another pool, another clock for the send time-out.
    void SetNetPool(platform::NetPool* pool) { mPool = pool; }
    void SetClock(std::function<Clock::time_point()> now) { mNow = std::move(now); }
    // The session of the connection, once a connect has succeeded.
    TCPSession* Session() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Link;

    void Pump();

    std::shared_ptr<Link> mLink;
    NetworkEvent mConnectFailEvent;
    NetworkEvent mReconnectFailEvent;
    NetworkEvent mConnectCompleteEvent;
    NetworkEvent mDisconnectedCompleteEvent;
    ReceiveEventCallback mReceiveEventCallback;
    std::unique_ptr<INetworkState> mNetworkState;
    std::shared_ptr<NetworkSyncQueue> mNetworkSyncQueue;
    std::shared_ptr<ClientSession> mClientSession;
    std::shared_ptr<IProtocolResolver> mProtocolResolver;
    std::string mIp;
    int mPort = 0;
    TCPCommon::NETWORK_STATE mTCPState = TCPCommon::NETWORK_STATE::CONNECT;
    bool m_AcceptedLogin = false;
    platform::NetPool* mPool = nullptr;
    std::function<Clock::time_point()> mNow;
    std::shared_ptr<TCPSession> mConnecting;
};

}  // namespace TCPCLIENT
