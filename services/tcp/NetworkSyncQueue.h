#pragma once
#include <atomic>
#include <functional>
#include <memory>

#include "services/tcp/Const.h"
#include "services/tcp/LockFreeQueue.h"
#include "services/tcp/PacketStream.h"
#include "services/tcp/TCPCommon.h"

namespace TCPCLIENT {

// Carries received frames and connection events from the socket threads to the main thread. A push onto a
// full queue is refused: a refused frame stays with its sender, which hears through the space listener when
// the main thread has taken a frame since. A refused state event is logged and lost.
class NetworkSyncQueue {
public:
    static constexpr int ReceivePacketPower = 7;  // 128 frames
    static constexpr int StateEventPower = 2;     // 4 events
    using StateEvent = Const<TCPCommon::NETWORK_STATE>;

    // Set once, before the first push: called on the popping thread after a pop that follows a refused push.
    void SetReceiveSpaceListener(std::function<void()> listener) { mReceiveSpace = std::move(listener); }
    // Socket thread: false (the frame is not kept) when the queue is full.
    bool PushReceivePacket(std::unique_ptr<PacketStream> packet);
    bool HasReceivePacket() const { return mReceivePacketQueue.getSize() > 0; }
    std::unique_ptr<PacketStream> PopReceivePacket();

    bool PushNetworkStateEvent(std::unique_ptr<StateEvent> state);
    bool HasNetworkStateEvent() const { return mStateEventQueue.getSize() > 0; }
    std::unique_ptr<StateEvent> PopNetworkStateEvent() { return mStateEventQueue.Pop(); }

private:
    LockFreeQueue<PacketStream> mReceivePacketQueue{ReceivePacketPower};
    LockFreeQueue<StateEvent> mStateEventQueue{StateEventPower};
    std::atomic<bool> mReceiveRefused{false};
    std::function<void()> mReceiveSpace;
};

}  // namespace TCPCLIENT
