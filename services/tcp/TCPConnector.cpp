/*
 * Validates the target on the caller's thread, then posts the connect to the session's strand,
 * where the session's fields are changed. The posted work holds shared pointers to the session and
 * socket and copies of both handlers, so the connector itself is not needed once Connect has
 * returned.
 */
#include "services/tcp/TCPConnector.h"

#include <stdexcept>

#include "platform/net/Ipv4Address.h"
#include "platform/net/NetPool.h"
#include "services/tcp/TCPSession.h"

namespace TCPCLIENT {

bool TCPConnector::Connect(const std::string& host, int port, std::shared_ptr<IProtocolResolver> protocolResolver,
                           std::shared_ptr<TCPSession> tcpSession) {
    const auto address = platform::ParseIpv4(host);
    if (!address) throw std::invalid_argument("TCPConnector: the host is not a numeric IPv4 address");
    if (port <= 0 || port > 65535) throw std::invalid_argument("TCPConnector: the port is out of range");
    if (!tcpSession) tcpSession = std::make_shared<TCPSession>(mPool);
    auto socket = tcpSession->Pool().NewSocket(tcpSession->Strand());
    tcpSession->Strand()->Post([session = tcpSession, socket, address = *address, port = static_cast<uint16_t>(port),
                                resolver = std::move(protocolResolver), onConnected = mConnectedCallback,
                                onFail = mConnectedFailCallback] {
        session->SetProtocolResolver(resolver);
        const uint64_t generation = session->Generation();
        session->AttachConnecting(socket);
        socket->Connect(address, port, [session, socket, generation, onConnected, onFail](bool ok) {
            // A disconnect during the connect clears the attached socket and raises the
            // generation, so even a socket that did connect is closed here and reported as a
            // failure.
            const bool current = session->DetachConnecting(socket) && session->Generation() == generation;
            if (!ok || !current) {
                socket->Close();
                if (onFail) onFail();
                return;
            }
            // ReceiveRequest comes last because it starts nothing unless the socket is set and the
            // state is CONNECTED.
            session->OnConnectCompleted(socket);
            if (onConnected) onConnected(session);
            session->OnConnect();
            session->ReceiveRequest();
        });
    });
    return true;
}

}  // namespace TCPCLIENT
