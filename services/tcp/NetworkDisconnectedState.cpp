/*
 * Announces the end of the connection on entry and can restart the old session; StartConnect takes
 * host and port from the manager.
 */
#include "services/tcp/NetworkDisconnectedState.h"

#include "services/tcp/ClientSession.h"
#include "services/tcp/NetworkManager.h"

namespace TCPCLIENT {

void NetworkDisconnectedState::Enter(NetworkManager& networkManager) {
    mNetworkManager = &networkManager;
    networkManager.disconnectedCompleteEvent().Raise();
}

void NetworkDisconnectedState::Reconnect() {
    if (mNetworkManager && mClientSession) mNetworkManager->StartConnect(mClientSession);
}

}  // namespace TCPCLIENT
