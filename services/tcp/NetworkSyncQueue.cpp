#include "services/tcp/NetworkSyncQueue.h"

#include <string>

#include "platform/log/Log.h"

namespace TCPCLIENT {

// A refusal is marked before the push is tried again, and a pop looks for the mark after it has freed a slot
// (each with a full fence between): either the second try finds the slot or the pop finds the mark, so a
// sender is never left waiting for a space that came and went.
bool NetworkSyncQueue::PushReceivePacket(std::unique_ptr<PacketStream> packet) {
    if (mReceivePacketQueue.Push(std::move(packet))) return true;
    mReceiveRefused.store(true, std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_seq_cst);
    return mReceivePacketQueue.Push(std::move(packet));
}

std::unique_ptr<PacketStream> NetworkSyncQueue::PopReceivePacket() {
    std::unique_ptr<PacketStream> packet = mReceivePacketQueue.Pop();
    if (!packet) return packet;
    std::atomic_thread_fence(std::memory_order_seq_cst);
    if (mReceiveRefused.exchange(false, std::memory_order_relaxed) && mReceiveSpace) mReceiveSpace();
    return packet;
}

bool NetworkSyncQueue::PushNetworkStateEvent(std::unique_ptr<StateEvent> state) {
    const int value = state ? static_cast<int>(state->Value()) : -1;
    if (mStateEventQueue.Push(std::move(state))) return true;
    platform::Log::Warning("State event queue full: the event " + std::to_string(value) + " is dropped");
    return false;
}

}  // namespace TCPCLIENT
