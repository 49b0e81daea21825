/*
 * Moves bytes between one socket and two rings. Received bytes enter mReceiveBuffer, are cut into
 * frames by the resolver and handed to the client session; a refused frame pauses reading until
 * ResumeReceive. Senders append to mSendBuffer under mSendingBufferLock, and the strand drains it
 * in chunks, each completion starting the next. Socket completions carry the generation they were
 * started in, and a disconnect raises it, so late results of an ended connection are ignored.
 * OnConnectCompleted and OnConnect must both have run before receiving or sending can start.
 */
#include "services/tcp/TCPSession.h"

#include <algorithm>
#include <string>

#include "platform/log/Log.h"
#include "platform/net/NetPool.h"
#include "services/tcp/IClientSession.h"
#include "services/tcp/IProtocolResolver.h"
#include "services/tcp/PacketStream.h"

namespace TCPCLIENT {
namespace {

const char* StateName(TCPSession::SESSION_STATE state) {
    switch (state) {
        case TCPSession::SESSION_STATE::NONE: return "NONE";
        case TCPSession::SESSION_STATE::CONNECTED: return "CONNECTED";
        case TCPSession::SESSION_STATE::DISCONNECTED: return "DISCONNECTED";
    }
    return "?";
}

}  // namespace

TCPSession::TCPSession(platform::NetPool* pool)
    : mPool(pool ? pool : &platform::NetPool::Shared()), mStrand(mPool->NewStrand()) {}

TCPSession::~TCPSession() = default;

void TCPSession::AttachConnecting(const std::shared_ptr<platform::StreamSocket>& socket) { mConnecting = socket; }

// Compares socket identity, so the late completion of a replaced or cancelled connect cannot clear
// the entry of a newer one.
bool TCPSession::DetachConnecting(const std::shared_ptr<platform::StreamSocket>& socket) {
    if (mConnecting != socket) return false;
    mConnecting.reset();
    return true;
}

void TCPSession::OnConnectCompleted(std::shared_ptr<platform::StreamSocket> socket) {
    if (mSocket && mSocket != socket) mSocket->Close();
    mSocket = std::move(socket);
}

void TCPSession::OnConnect() {
    // The rings are emptied before CONNECTED is published. In the other order, bytes queued by a
    // sender that had just seen the new state could be wiped.
    Reset();
    mSessionState.store(SESSION_STATE::CONNECTED, std::memory_order_release);
    if (auto client = mClientSession.lock()) client->OnConnected();
}

void TCPSession::ReceiveRequest() {
    const SESSION_STATE state = sessionState();
    if (state != SESSION_STATE::CONNECTED || !mSocket) {
        platform::Log::Info(std::string("ReceiveRequest -> mSessionState != SESSION_STATE.CONNECTED ") + StateName(state));
        return;
    }
    const uint64_t generation = Generation();
    // The callback's shared pointer keeps the session, and with it the buffer the socket writes
    // into, alive until the receive ends.
    mSocket->Receive(mReceiveEventArgs.data(), mReceiveEventArgs.size(),
                     [self = shared_from_this(), generation](bool ok, std::size_t bytes) {
                         self->OnReceiveCompleted(generation, ok, bytes);
                     });
}

void TCPSession::OnReceiveCompleted(uint64_t generation, bool ok, std::size_t bytes) {
    if (generation != Generation()) return;
    // A successful receive of 0 bytes means the peer closed its side, so it ends the session just
    // as an error does.
    if (!ok || bytes == 0) {
        OnDisconnect();
        return;
    }
    OnProcessReceive(mReceiveEventArgs.data(), 0, static_cast<int>(bytes));
    // Processing may itself have disconnected, for example on a broken header. The raised
    // generation then prevents a new receive.
    if (generation != Generation()) return;
    if (mReceivePaused) platform::Log::Debug("Receive queue full: reading waits for the main thread");
    else ReceiveRequest();
}

void TCPSession::OnProcessReceive(const uint8_t* buffer, int offset, int count) {
    // The stream has no gaps a resolver could skip, so bytes that do not fit end the connection
    // instead of being dropped.
    if (!mReceiveBuffer.Write(buffer, offset, count)) {
        platform::Log::Warning("Buffer Overflow -> offset " + std::to_string(offset) + " / count " + std::to_string(count));
        DisconnectNow();
        return;
    }
    DeliverFrames();
}

void TCPSession::ResumeReceive() {
    mStrand->Post([self = shared_from_this()] {
        if (!self->mReceivePaused || self->sessionState() != SESSION_STATE::CONNECTED) return;
        // Cleared before the delivery because DeliverFrames sets it again when the queue fills up
        // once more; the next receive starts only if it stayed clear.
        self->mReceivePaused = false;
        const uint64_t generation = self->Generation();
        self->DeliverFrames();
        if (generation == self->Generation() && !self->mReceivePaused) self->ReceiveRequest();
    });
}

// Copies up to 8192 bytes out of the ring and cuts frames from the copy, removing each from the
// ring once it is taken. With 10000 bytes stored and frames filling the first 8000, the 192 left
// over are an incomplete frame; the next round peeks the remaining 2000 from the ring, so that
// frame is seen from its start.
void TCPSession::DeliverFrames() {
    // The ring may hold more than the read area; frames are cut one read area at a time.
    for (;;) {
        const int stored = mReceiveBuffer.GetStoredSize();
        const int window = std::min(stored, TCPCommon::READ_AREA_SIZE);
        if (window == 0 || !mProtocolResolver) return;
        mReceiveBuffer.Peek(mReadQueueBuffer.data(), window);
        int pos = 0;
        int left = window;
        while (left > 0) {
            auto client = mClientSession.lock();
            if (!client) return;
            int packetSize = 0;
            auto frame = mProtocolResolver->PacketProtocolResolve(mReadQueueBuffer.data(), pos, left, packetSize);
            if (!frame) {
                if (packetSize == IProtocolResolver::BrokenStream) {
                    Drop("a frame header describes no frame", packetSize);
                    return;
                }
                // Such a frame could never be complete within one window, so waiting for more
                // bytes would not help.
                if (packetSize > TCPCommon::READ_AREA_SIZE) {
                    Drop("a frame is longer than the read area", packetSize);
                    return;
                }
                break;
            }
            if (packetSize <= 0 || packetSize > left) {
                Drop("the resolver gave a frame of a wrong length", packetSize);
                return;
            }
            // The bytes leave the ring only after the client session has accepted the frame. A
            // refused one is still at the front and is resolved again after ResumeReceive, so it
            // is neither lost nor delivered twice.
            if (!client->OnRead(std::move(frame))) {
                mReceivePaused = true;
                return;
            }
            mReceiveBuffer.Remove(packetSize);
            left -= packetSize;
            pos += packetSize;
        }
        // Stops when no frame could be cut, since another pass would see the same bytes, or when
        // the window already covered everything stored.
        if (pos == 0 || window == stored) return;
    }
}

void TCPSession::Drop(const char* reason, int value) {
    platform::Log::Warning(std::string("Disconnect: ") + reason + " (" + std::to_string(value) + ")");
    DisconnectNow();
}

void TCPSession::SendRequest(const PacketStream& packet) {
    // The frame's size and its buffer are set independently, so the smaller of the two bounds the
    // read.
    SendBytes(packet.Buffer().data(), std::min<int>(packet.Size(), static_cast<int>(packet.Buffer().size())), "packet.Size");
}

void TCPSession::SendRequest(const std::vector<uint8_t>& bytes) {
    SendBytes(bytes.data(), static_cast<int>(bytes.size()), "packet.Length");
}

void TCPSession::SendBytes(const uint8_t* data, int n, const char* form) {
    if (n <= 0 || sessionState() != SESSION_STATE::CONNECTED) return;
    std::lock_guard lock(mSendingBufferLock);
    const int before = mSendBuffer.GetStoredSize();
    if (!mSendBuffer.Write(data, 0, n)) {
        platform::Log::Warning(std::string("SendRequest Write Error -> ") + form + " " + std::to_string(n) +
                               " / stored_size " + std::to_string(before));
        // Must be the posted form: DisconnectNow reaches Reset, which takes mSendingBufferLock,
        // and that mutex is already held here and is not recursive.
        Disconnect();
        return;
    }
    // With bytes already waiting a send is running; its completion sends these.
    if (before == 0) {
        mStrand->Post([self = shared_from_this(), generation = Generation()] {
            if (generation == self->Generation()) self->SendFlush();
        });
    }
}

// Copies the chunk without removing it. The bytes stay in the ring until OnSend confirms them, and
// a ring that is not empty is what keeps SendBytes from starting a second send over
// mSendEventArgs. If each send completes in full, 10000 queued bytes go out as 4096, 4096 and
// 1808.
void TCPSession::SendFlush() {
    if (sessionState() != SESSION_STATE::CONNECTED || !mSocket) return;
    int n = 0;
    {
        std::lock_guard lock(mSendingBufferLock);
        // One send carries at most the operation's buffer; the rest goes with the next.
        n = std::min(mSendBuffer.GetStoredSize(), TCPCommon::SEND_BUFFER_SIZE);
        if (n == 0) return;
        mSendBuffer.Peek(mSendEventArgs.data(), n);
    }
    if (!mCheckTime.load(std::memory_order_acquire)) {
        // The start time is stored before the flag is raised, so a thread that sees the timer
        // running does not read the start of an earlier send.
        mCheckTimeout.store(Clock::now().time_since_epoch().count(), std::memory_order_release);
        mCheckTime.store(true, std::memory_order_release);
    }
    mSocket->Send(mSendEventArgs.data(), static_cast<std::size_t>(n),
                  [self = shared_from_this(), generation = Generation()](bool ok, std::size_t bytes) {
                      self->OnSendCompleted(generation, ok, bytes);
                  });
}

void TCPSession::OnSendCompleted(uint64_t generation, bool ok, std::size_t bytes) {
    if (generation != Generation()) return;
    mCheckTime.store(false, std::memory_order_release);
    if (!ok) {
        platform::Log::Warning("OnSendCompleted Error");
        DisconnectNow();
        return;
    }
    OnSend(bytes);
}

void TCPSession::OnSend(std::size_t bytes) {
    if (bytes == 0) return;
    bool more = false;
    {
        std::lock_guard lock(mSendingBufferLock);
        // Removes just the count the socket reported, so after a partial send the rest is at the
        // front of the ring for the next flush.
        mSendBuffer.Remove(static_cast<int>(bytes));
        more = mSendBuffer.GetStoredSize() > 0;
    }
    if (more) SendFlush();
}

TCPSession::Clock::time_point TCPSession::SendTimerStart() const {
    return Clock::time_point(Clock::duration(mCheckTimeout.load(std::memory_order_acquire)));
}

int TCPSession::PendingSendBytes() {
    std::lock_guard lock(mSendingBufferLock);
    return mSendBuffer.GetStoredSize();
}

void TCPSession::Disconnect() {
    mStrand->Post([self = shared_from_this()] { self->DisconnectNow(); });
}

void TCPSession::OnDisconnect() {
    platform::Log::Info("Call TCPSession OnDisconnect");
    DisconnectNow();
}

void TCPSession::DisconnectNow() {
    // Raised before anything is closed and even when not CONNECTED, so that pending completions
    // are stale and a connect still in progress is cancelled too.
    mGeneration.fetch_add(1, std::memory_order_acq_rel);
    if (mConnecting) {
        mConnecting->Close();
        mConnecting.reset();
    }
    // A repeated disconnect stops here, so the client session hears of each lost connection once.
    if (sessionState() != SESSION_STATE::CONNECTED) return;
    mSessionState.store(SESSION_STATE::DISCONNECTED, std::memory_order_release);
    if (mSocket) mSocket->Close();
    mCheckTime.store(false, std::memory_order_release);
    Reset();
    if (auto client = mClientSession.lock()) client->OnDisconnected();
}

void TCPSession::Reset() {
    {
        // The send ring is shared with the sending threads and needs the lock; the receive ring is
        // used on the strand alone.
        std::lock_guard lock(mSendingBufferLock);
        mSendBuffer.Clear();
    }
    mReceiveBuffer.Clear();
    mReceivePaused = false;
}

void TCPSession::SetClientSession(std::weak_ptr<IClientSession> clientSession) {
    mClientSession = std::move(clientSession);
}

void TCPSession::SetProtocolResolver(std::shared_ptr<IProtocolResolver> resolver) {
    mProtocolResolver = std::move(resolver);
}

}  // namespace TCPCLIENT
