/*
 * Passes requests straight to the client session it was built with and drops them without one.
 * Subscribers of the event raised on entry can already send, as the manager installs the state
 * first.
 */
#include "services/tcp/NetworkConnectedState.h"

#include "services/tcp/ClientSession.h"
#include "services/tcp/NetworkManager.h"

namespace TCPCLIENT {

void NetworkConnectedState::Enter(NetworkManager& networkManager) { networkManager.connectCompleteEvent().Raise(); }

void NetworkConnectedState::Disconnect() {
    if (mClientSession) mClientSession->Disconnect();
}

void NetworkConnectedState::Send(const PacketStream& packet) {
    if (mClientSession) mClientSession->Send(packet);
}

void NetworkConnectedState::Send(const std::vector<uint8_t>& bytes) {
    if (mClientSession) mClientSession->Send(bytes);
}

}  // namespace TCPCLIENT
