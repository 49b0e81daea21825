#pragma once
#include <functional>
#include <memory>
#include <string>

namespace platform {
class NetPool;
}

namespace TCPCLIENT {

class IProtocolResolver;
class TCPSession;

// Opens one IPv4 connection for a session. The handlers run on the session's strand (a socket thread).
class TCPConnector {
public:
    using ConnectHandler = std::function<void(const std::shared_ptr<TCPSession>&)>;
    using FailHandler = std::function<void()>;

    // New sessions take their sockets from `pool` (the shared socket threads when null).
    explicit TCPConnector(platform::NetPool* pool = nullptr) : mPool(pool) {}

    void connectHandler(ConnectHandler handler) { mConnectedCallback = std::move(handler); }
    void failHandler(FailHandler handler) { mConnectedFailCallback = std::move(handler); }

    // Starts connecting host (a numeric IPv4 address, never looked up) and port; a new session is made when
    // none is given. On success the session gets the socket, the connect handler runs, the session turns
    // CONNECTED and starts receiving; on failure (or a disconnect meanwhile) the fail handler runs. Throws
    // std::invalid_argument for a host or port that is not valid. Returns true.
    bool Connect(const std::string& host, int port, std::shared_ptr<IProtocolResolver> protocolResolver,
                 std::shared_ptr<TCPSession> tcpSession = nullptr);

private:
    platform::NetPool* mPool;
    ConnectHandler mConnectedCallback;
    FailHandler mConnectedFailCallback;
};

}  // namespace TCPCLIENT
