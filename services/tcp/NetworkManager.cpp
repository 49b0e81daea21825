/*
 * Drives the connection from the main thread while connects finish on socket threads. StartConnect
 * gives the connector handlers that write to the shared Link and not to the manager. Pump collects
 * their results, raises the failure events, adopts the queue and client session of the first
 * successful connect, and then turns queued state changes into new state objects and queued frames
 * into callback calls. Requests go to the current state object, which comes back to StartConnect
 * for a connect or reconnect. Awake must run first, since requests are ignored while there is no
 * state object.
 */
#include "services/tcp/NetworkManager.h"

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>

#include "platform/log/Log.h"
#include "services/tcp/ClientCommon.h"
#include "services/tcp/ClientSession.h"
#include "services/tcp/NetworkConnectedState.h"
#include "services/tcp/NetworkDisconnectedState.h"
#include "services/tcp/NetworkNoneState.h"
#include "services/tcp/NetworkSyncQueue.h"
#include "services/tcp/PacketStream.h"
#include "services/tcp/TCPConnector.h"
#include "services/tcp/TCPSession.h"

namespace TCPCLIENT {

NetworkManager* NetworkManager::_instance = nullptr;

// What the socket threads hand to the main thread: the queue and client session of a first connect and the
// count of failed connects. Outlives the manager while a connect is in flight.
struct NetworkManager::Link {
    // Guards alive, resolver, queue and client; the atomics below need no lock.
    std::mutex mutex;
    bool alive = true;
    std::shared_ptr<IProtocolResolver> resolver;
    std::shared_ptr<NetworkSyncQueue> queue;
    std::shared_ptr<ClientSession> client;
    std::atomic<int> connectFails{0};
    std::atomic<int> reconnectFails{0};
    std::atomic<bool> inFlight{false};
};

namespace {

// Writes the high byte first: 501 is 0x01F5, so 0x01 goes to offset and 0xF5 to the byte after it.
// Higher bits are cut off, so the value must fit in 16 bits.
void PutValue(std::vector<uint8_t>& frame, int offset, int value) {
    frame[static_cast<size_t>(offset)] = static_cast<uint8_t>((value >> 8) & 0xFF);
    frame[static_cast<size_t>(offset) + 1] = static_cast<uint8_t>(value & 0xFF);
}

double Seconds(NetworkManager::Clock::time_point t) {
    return std::chrono::duration<double>(t.time_since_epoch()).count();
}

constexpr int MaxFrameLength = 0xFFFF;

}  // namespace

NetworkManager::NetworkManager() : mLink(std::make_shared<Link>()), mNow([] { return Clock::now(); }) {}

NetworkManager::~NetworkManager() = default;

void NetworkManager::Awake() {
    _instance = this;
    SwitchStateHandle(TCPCommon::NETWORK_STATE::NONE);
}

void NetworkManager::OnDestroy() {
    if (mTCPState != TCPCommon::NETWORK_STATE::DISCONNECT) Disconnect();
    // A connect still in flight is cancelled, and its handlers find the manager gone.
    if (mLink->inFlight.load() && mConnecting) mConnecting->Disconnect();
    {
        std::lock_guard lock(mLink->mutex);
        mLink->alive = false;
        mLink->queue.reset();
        mLink->client.reset();
    }
    mNetworkState.reset();
    if (_instance == this) _instance = nullptr;
}

void NetworkManager::Connect(const std::string& host, int port, std::shared_ptr<IProtocolResolver> protocolResolver) {
    if (mNetworkState) mNetworkState->Connect(host, port, std::move(protocolResolver));
}

void NetworkManager::Reconnect() {
    if (mNetworkState) mNetworkState->Reconnect();
}

void NetworkManager::Disconnect() {
    if (mNetworkState) mNetworkState->Disconnect();
}

void NetworkManager::Send(const std::vector<uint8_t>& body) {
    const std::vector<uint8_t> frame = AddHeader(body);
    if (mNetworkState) mNetworkState->Send(frame);
}

void NetworkManager::Send(const PacketStream& packet) {
    if (mNetworkState) mNetworkState->Send(packet);
}

bool NetworkManager::ConnectInFlight() const { return mLink->inFlight.load(); }

// A 10-byte body gives length 16 and the header bytes 01 F5 00 10 00 6C. The 16-bit length counts
// the header too, so the largest body is 65529 bytes.
std::vector<uint8_t> NetworkManager::AddHeader(const std::vector<uint8_t>& body) {
    const size_t length = body.size() + ClientCommon::HEADER_SIZE;
    if (length > MaxFrameLength) throw std::length_error("NetworkManager: a frame above 65535 bytes");
    std::vector<uint8_t> frame(length);
    PutValue(frame, ClientCommon::ID_SIZE_OFFSET, ClientCommon::SEND_PACKET_ID);
    PutValue(frame, ClientCommon::PACKET_SIZE_OFFSET, static_cast<int>(length));
    PutValue(frame, ClientCommon::HASH_SIZE_OFFSET, ClientCommon::SEND_HASH);
    std::copy(body.begin(), body.end(), frame.begin() + ClientCommon::HEADER_SIZE);
    return frame;
}

void NetworkManager::SettingConnector(const std::string& host, int port,
                                      std::shared_ptr<IProtocolResolver> protocolResolver) {
    mIp = host;
    mPort = port;
    mProtocolResolver = std::move(protocolResolver);
}

void NetworkManager::StartConnect(const std::shared_ptr<ClientSession>& reconnectOver) {
    if (ConnectInFlight()) {
        platform::Log::Info("Connect ignored: a connect is in flight");
        return;
    }
    const bool reconnect = reconnectOver != nullptr;
    TCPConnector connector(mPool);
    // The handlers capture the Link and not this, because they may run after the manager is
    // destroyed.
    std::shared_ptr<Link> link = mLink;
    if (reconnect) {
        // The reused client session reports the connection itself.
        connector.connectHandler([link](const std::shared_ptr<TCPSession>&) { link->inFlight.store(false); });
        connector.failHandler([link] {
            link->reconnectFails.fetch_add(1);
            link->inFlight.store(false);
        });
    } else {
        {
            std::lock_guard lock(link->mutex);
            link->resolver = mProtocolResolver;
        }
        connector.connectHandler([link](const std::shared_ptr<TCPSession>& session) {
            std::lock_guard lock(link->mutex);
            // A connect that succeeds after OnDestroy gets no client session.
            if (link->alive) {
                auto queue = std::make_shared<NetworkSyncQueue>();
                link->client = ClientSession::Create(session, queue, link->resolver);
                link->queue = std::move(queue);
            }
            link->inFlight.store(false);
        });
        connector.failHandler([link] {
            // Counted before inFlight is cleared, so whoever sees the attempt ended can also find
            // its failure.
            link->connectFails.fetch_add(1);
            link->inFlight.store(false);
        });
    }
    std::shared_ptr<TCPSession> session = reconnect ? reconnectOver->TcpSessionPtr() : std::make_shared<TCPSession>(mPool);
    // Set before Connect because a handler may clear it before Connect returns; setting it
    // afterwards could leave it true and block later connects.
    mLink->inFlight.store(true);
    try {
        connector.Connect(mIp, mPort, mProtocolResolver, session);
    } catch (...) {
        // Without this a rejected host would block later attempts too.
        mLink->inFlight.store(false);
        throw;
    }
    mConnecting = session;
}

void NetworkManager::SwitchStateHandle(TCPCommon::NETWORK_STATE state) {
    // mTCPState starts as CONNECT with no state object, so the second test lets even a first
    // switch to CONNECT through.
    if (state == mTCPState && mNetworkState) return;
    mTCPState = state;
    switch (state) {
        case TCPCommon::NETWORK_STATE::NONE: mNetworkState = std::make_unique<NetworkNoneState>(); break;
        case TCPCommon::NETWORK_STATE::DISCONNECT:
            mNetworkState = std::make_unique<NetworkDisconnectedState>(mIp, mPort, mProtocolResolver, mClientSession);
            break;
        case TCPCommon::NETWORK_STATE::CONNECT:
            mNetworkState = std::make_unique<NetworkConnectedState>(mClientSession);
            break;
    }
    // Enter comes last because it may raise an event, whose subscribers must find the new state in
    // place.
    mNetworkState->Enter(*this);
}

void NetworkManager::OnReceive(const PacketStream& packet) {
    const auto& bytes = packet.Buffer();
    // Limits the frame to the bytes really held and turns a negative Size into 0. A 6-byte frame
    // gives the callback an empty body; a shorter one is dropped.
    const size_t size = std::min(bytes.size(), static_cast<size_t>(std::max(packet.Size(), 0)));
    if (size < static_cast<size_t>(ClientCommon::HEADER_SIZE)) return;
    const std::vector<uint8_t> body(bytes.begin() + ClientCommon::HEADER_SIZE, bytes.begin() + static_cast<long>(size));
    if (mReceiveEventCallback) mReceiveEventCallback(body);
}

TCPSession* NetworkManager::Session() const { return mClientSession ? &mClientSession->TcpSession() : nullptr; }

void NetworkManager::Update() { Pump(); }

void NetworkManager::Pump() {
    // The exchange reads and zeroes the count in one step, so a failure added meanwhile is kept
    // for the next pump. Two failures raise the event twice. The state does not change here, so
    // after a failed first connect NONE still accepts Connect.
    for (int n = mLink->connectFails.exchange(0); n > 0; --n) mConnectFailEvent.Raise();
    for (int n = mLink->reconnectFails.exchange(0); n > 0; --n) mReconnectFailEvent.Raise();
    // Done once: a reconnect goes over the same client session and queue. Until the first connect
    // succeeds there is nothing more to pump.
    if (!mNetworkSyncQueue) {
        std::lock_guard lock(mLink->mutex);
        if (!mLink->queue) return;
        mClientSession = mLink->client;
        mNetworkSyncQueue = mLink->queue;
    }

    TCPSession& session = mClientSession->TcpSession();
    if (session.SendTimerRunning()) {
        const Clock::time_point start = session.SendTimerStart();
        const Clock::time_point now = mNow();
        const auto limit = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(session.DisconnectTime()));
        // With a limit of 5 s, a timer started at 10 s has expired at exactly 15 s.
        if (start + limit <= now && session.StopSendTimer()) {
            platform::Log::Warning("SendTimeOut : " + std::to_string(Seconds(start)) + " / " + std::to_string(Seconds(now)));
            session.Disconnect();
        }
    }

    if (mNetworkSyncQueue->HasNetworkStateEvent()) {
        if (auto state = mNetworkSyncQueue->PopNetworkStateEvent(); state && state->HasValue()) {
            SwitchStateHandle(state->Value());
        }
    }
    // Comes after the state change, so a CONNECT popped in this pump lets a waiting frame through
    // at once. In other states frames stay queued.
    if (mTCPState == TCPCommon::NETWORK_STATE::CONNECT && mNetworkSyncQueue->HasReceivePacket()) {
        if (auto packet = mNetworkSyncQueue->PopReceivePacket()) OnReceive(*packet);
    }
}

}  // namespace TCPCLIENT
