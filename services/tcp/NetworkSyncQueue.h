#pragma once
#include <memory>

#include "services/tcp/Const.h"
#include "services/tcp/LockFreeQueue.h"
#include "services/tcp/PacketStream.h"
#include "services/tcp/TCPCommon.h"

namespace TCPCLIENT {

// Carries received frames and connection events from the socket threads to the main thread. A push onto a
// full queue is refused and logged.
class NetworkSyncQueue {
public:
    static constexpr int ReceivePacketPower = 7;  // 128 frames
    static constexpr int StateEventPower = 2;     // 4 events
    using StateEvent = Const<TCPCommon::NETWORK_STATE>;

    bool PushReceivePacket(std::unique_ptr<PacketStream> packet);
    bool HasReceivePacket() const { return mReceivePacketQueue.getSize() > 0; }
    std::unique_ptr<PacketStream> PopReceivePacket() { return mReceivePacketQueue.Pop(); }

    bool PushNetworkStateEvent(std::unique_ptr<StateEvent> state);
    bool HasNetworkStateEvent() const { return mStateEventQueue.getSize() > 0; }
    std::unique_ptr<StateEvent> PopNetworkStateEvent() { return mStateEventQueue.Pop(); }

private:
    LockFreeQueue<PacketStream> mReceivePacketQueue{ReceivePacketPower};
    LockFreeQueue<StateEvent> mStateEventQueue{StateEventPower};
};

}  // namespace TCPCLIENT
