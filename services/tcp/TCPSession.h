#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "services/tcp/CircularBuffer.h"
#include "services/tcp/TCPCommon.h"

namespace platform {
class NetPool;
class NetStrand;
class StreamSocket;
}  // namespace platform

namespace TCPCLIENT {

class IClientSession;
class IProtocolResolver;
class PacketStream;

// One connection of the test client: receive and send rings, the receive loop that cuts frames through the
// resolver, a coalescing send path and a send timer. Every change of the session (connect, receive, send,
// disconnect) runs on its strand; the main thread posts to it. While the client session's queue is full no
// receive is outstanding, so the peer's data waits in the socket and TCP holds the peer back. Each connect or disconnect starts a new
// generation, and completions of an earlier generation are dropped.
class TCPSession : public std::enable_shared_from_this<TCPSession> {
public:
    enum class SESSION_STATE : int { NONE = 0, CONNECTED = 1, DISCONNECTED = 2 };
    using Clock = std::chrono::steady_clock;

    // Sockets and the strand come from `pool` (the shared socket threads unless a test gives its own).
    explicit TCPSession(platform::NetPool* pool = nullptr);
    ~TCPSession();

    platform::NetPool& Pool() const { return *mPool; }
    const std::shared_ptr<platform::NetStrand>& Strand() const { return mStrand; }
    // Counts connects and disconnects; completions started under another value are stale.
    uint64_t Generation() const { return mGeneration.load(std::memory_order_acquire); }

    // Strand: a connect of `socket` is running; a Disconnect meanwhile closes it.
    void AttachConnecting(const std::shared_ptr<platform::StreamSocket>& socket);
    // Strand: the connect of `socket` ended; false when it is no longer the one running.
    bool DetachConnecting(const std::shared_ptr<platform::StreamSocket>& socket);
    // Strand: keeps the connected socket (an earlier one is closed).
    void OnConnectCompleted(std::shared_ptr<platform::StreamSocket> socket);
    // Strand: the session is CONNECTED (rings emptied); tells the client session.
    void OnConnect();
    // Strand: starts the one outstanding receive (CONNECTED only).
    void ReceiveRequest();
    // Strand: appends received bytes to the ring and hands every complete frame to the client session. A
    // frame the client session cannot take stays in the ring, and no receive is started until ResumeReceive.
    void OnProcessReceive(const uint8_t* buffer, int offset, int count);
    // Any thread: the client session can take frames again; posts the delivery of the frames kept in the ring
    // and, when they are all taken, the next receive.
    void ResumeReceive();
    // Strand: frames are kept in the ring until the client session can take them.
    bool ReceivePaused() const { return mReceivePaused; }

    // Any thread: queues the bytes for sending (CONNECTED only; empty data is ignored). A ring overflow
    // disconnects.
    void SendRequest(const PacketStream& packet);
    void SendRequest(const std::vector<uint8_t>& bytes);

    // Any thread: posts the disconnect to the strand (socket closed, its operations cancelled, rings emptied,
    // the client session told).
    void Disconnect();
    // Strand: empties both rings.
    void Reset();
    void SetClientSession(std::weak_ptr<IClientSession> clientSession);
    void SetProtocolResolver(std::shared_ptr<IProtocolResolver> resolver);
    SESSION_STATE sessionState() const { return mSessionState.load(std::memory_order_acquire); }

    // Send timer: runs from the start of a send until its completion (read by the main thread).
    bool SendTimerRunning() const { return mCheckTime.load(std::memory_order_acquire); }
    Clock::time_point SendTimerStart() const;
    // Stops the timer; true when it was running.
    bool StopSendTimer() { return mCheckTime.exchange(false, std::memory_order_acq_rel); }
    float DisconnectTime() const { return mDisconnectTime; }
    // Bytes waiting in the send ring (sent or not yet confirmed).
    int PendingSendBytes();

private:
    void SendBytes(const uint8_t* data, int n, const char* form);
    void SendFlush();
    void OnSendCompleted(uint64_t generation, bool ok, std::size_t bytes);
    void OnSend(std::size_t bytes);
    void OnReceiveCompleted(uint64_t generation, bool ok, std::size_t bytes);
    void DeliverFrames();
    void OnDisconnect();
    void DisconnectNow();
    void Drop(const char* reason, int value);

    platform::NetPool* mPool;
    std::shared_ptr<platform::NetStrand> mStrand;
    std::shared_ptr<platform::StreamSocket> mSocket;
    std::shared_ptr<platform::StreamSocket> mConnecting;
    std::vector<uint8_t> mReceiveEventArgs = std::vector<uint8_t>(TCPCommon::RECV_BUFFER_SIZE);
    std::vector<uint8_t> mSendEventArgs = std::vector<uint8_t>(TCPCommon::SEND_BUFFER_SIZE);
    CircularBuffer mReceiveBuffer{TCPCommon::RECV_BUFFERQUEUE_POWER};
    CircularBuffer mSendBuffer{TCPCommon::SEND_BUFFERQUEUE_POWER};
    std::vector<uint8_t> mReadQueueBuffer = std::vector<uint8_t>(TCPCommon::READ_AREA_SIZE);
    std::shared_ptr<IProtocolResolver> mProtocolResolver;
    std::weak_ptr<IClientSession> mClientSession;
    std::atomic<SESSION_STATE> mSessionState{SESSION_STATE::NONE};
    bool mReceivePaused = false;  // strand
    std::atomic<uint64_t> mGeneration{0};
    std::mutex mSendingBufferLock;
    float mDisconnectTime = 10.0f;
    std::atomic<int64_t> mCheckTimeout{0};
    std::atomic<bool> mCheckTime{false};
};

}  // namespace TCPCLIENT
