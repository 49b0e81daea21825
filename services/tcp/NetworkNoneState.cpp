/*
 * Starts the first connection by storing the target on the manager before StartConnect, which
 * reads it from there.
 */
#include "services/tcp/NetworkNoneState.h"

#include "platform/log/Log.h"
#include "services/tcp/NetworkManager.h"

namespace TCPCLIENT {

void NetworkNoneState::Connect(const std::string& host, int port, std::shared_ptr<IProtocolResolver> protocolResolver) {
    if (!mNetworkManager) return;
    // Checked before the settings are stored, so an ignored call leaves those of the running
    // connect untouched.
    if (mNetworkManager->ConnectInFlight()) {
        platform::Log::Info("Connect ignored: a connect is in flight");
        return;
    }
    mNetworkManager->SettingConnector(host, port, std::move(protocolResolver));
    mNetworkManager->StartConnect(nullptr);
}

}  // namespace TCPCLIENT
