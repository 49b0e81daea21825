#include "services/tcp/NetworkSyncQueue.h"

#include <string>

#include "platform/log/Log.h"

namespace TCPCLIENT {

bool NetworkSyncQueue::PushReceivePacket(std::unique_ptr<PacketStream> packet) {
    const int size = packet ? packet->Size() : 0;
    if (mReceivePacketQueue.Push(std::move(packet))) return true;
    platform::Log::Warning("Receive queue full: a frame of " + std::to_string(size) + " bytes is dropped");
    return false;
}

bool NetworkSyncQueue::PushNetworkStateEvent(std::unique_ptr<StateEvent> state) {
    const int value = state ? static_cast<int>(state->Value()) : -1;
    if (mStateEventQueue.Push(std::move(state))) return true;
    platform::Log::Warning("State event queue full: the event " + std::to_string(value) + " is dropped");
    return false;
}

}  // namespace TCPCLIENT
