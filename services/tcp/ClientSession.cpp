/*
 * Passes a session's frames and connection changes to the queue the main thread empties, and hands
 * sends and disconnects straight down to the session. Create ties the parts together in both
 * directions: the session reports here, and the queue can restart the session's reading. The queue
 * is locked anew for each delivery, so once it is gone frames and state changes are dropped while
 * sends still reach the session.
 */
#include "services/tcp/ClientSession.h"

#include <string>

#include "platform/log/Log.h"
#include "services/tcp/NetworkSyncQueue.h"
#include "services/tcp/TCPSession.h"

namespace TCPCLIENT {
namespace {
constexpr int LargeFrameSize = 1000;
}

ClientSession::ClientSession(std::shared_ptr<TCPSession> tcpSession, std::weak_ptr<NetworkSyncQueue> networkSyncQueue)
    : mTcpSession(std::move(tcpSession)), mTcpNetworkQueue(std::move(networkSyncQueue)) {}

std::shared_ptr<ClientSession> ClientSession::Create(std::shared_ptr<TCPSession> tcpSession,
                                                     std::weak_ptr<NetworkSyncQueue> networkSyncQueue,
                                                     std::shared_ptr<IProtocolResolver> protocolResolver) {
    // The constructor is private, so std::make_shared cannot reach it.
    std::shared_ptr<ClientSession> client(new ClientSession(std::move(tcpSession), std::move(networkSyncQueue)));
    if (auto queue = client->mTcpNetworkQueue.lock()) {
        // The listener holds the session weakly, so the queue does not keep it alive.
        queue->SetReceiveSpaceListener([session = std::weak_ptr<TCPSession>(client->mTcpSession)] {
            if (auto s = session.lock()) s->ResumeReceive();
        });
    }
    client->mTcpSession->SetClientSession(client);
    client->mTcpSession->SetProtocolResolver(std::move(protocolResolver));
    return client;
}

bool ClientSession::OnRead(std::unique_ptr<PacketStream> packet) {
    auto queue = mTcpNetworkQueue.lock();
    // Without a queue the frame counts as taken; false would stop the reading with no pop left to
    // resume it.
    if (!queue || !packet) return true;
    const int size = packet->Size();
    if (!queue->PushReceivePacket(std::move(packet))) return false;
    // A frame of 1000 bytes is not logged, one of 1001 is.
    if (size == 0 || size > LargeFrameSize) platform::Log::Info("OnRead -> " + std::to_string(size));
    return true;
}

void ClientSession::OnConnected() {
    if (auto queue = mTcpNetworkQueue.lock()) {
        queue->PushNetworkStateEvent(std::make_unique<NetworkSyncQueue::StateEvent>(TCPCommon::NETWORK_STATE::CONNECT));
    }
}

void ClientSession::OnDisconnected() {
    if (auto queue = mTcpNetworkQueue.lock()) {
        queue->PushNetworkStateEvent(std::make_unique<NetworkSyncQueue::StateEvent>(TCPCommon::NETWORK_STATE::DISCONNECT));
    }
}

void ClientSession::Send(const PacketStream& packet) { mTcpSession->SendRequest(packet); }
void ClientSession::Send(const std::vector<uint8_t>& bytes) { mTcpSession->SendRequest(bytes); }
void ClientSession::Disconnect() { mTcpSession->Disconnect(); }

}  // namespace TCPCLIENT
