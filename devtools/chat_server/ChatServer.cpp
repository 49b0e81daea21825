/*
 * Each client loops through asynchronous reads, header then body, and a frame that passes the
 * check goes into the outgoing queue of every connected client. After Start, the handlers run on
 * the one thread that runs the io context, so the client set and the queues need no lock; Stop
 * posts its work to that thread for the same reason. Pending handlers hold a shared pointer to
 * their client, which keeps it alive until its last operation has ended.
 */
#include "chat_server/ChatServer.h"

#include <asio.hpp>

#include <atomic>
#include <chrono>
#include <deque>
#include <set>
#include <thread>
#include <vector>

#include "services/tcp/protocols_generated.h"

namespace {

constexpr int HeaderSize = 6;
constexpr int LengthOffset = 2;
constexpr int MaxFrame = 8192;
constexpr size_t MaxQueuedFrames = 256;

using Frame = std::shared_ptr<const std::vector<uint8_t>>;

bool IsChatBody(const uint8_t* body, size_t size) {
    flatbuffers::Verifier verifier(body, size);
    return verifier.VerifyBuffer<protocols::TestChattingRequest>(nullptr);
}

}  // namespace

struct ChatServer::Impl {
    struct Client : std::enable_shared_from_this<Client> {
        Client(Impl& s, asio::ip::tcp::socket so) : server(s), socket(std::move(so)) {}
        Impl& server;
        asio::ip::tcp::socket socket;
        std::vector<uint8_t> frame;
        std::deque<Frame> outgoing;

        void ReadHeader() {
            frame.assign(HeaderSize, 0);
            asio::async_read(socket, asio::buffer(frame), [self = shared_from_this()](asio::error_code ec, size_t) {
                if (ec) return self->server.Drop(self);
                // The length is big-endian and counts the header too: bytes 0x01 0x2C give 300, so
                // 294 body bytes follow.
                const int length = (self->frame[LengthOffset] << 8) | self->frame[LengthOffset + 1];
                // A length under 6 would make the unsigned subtraction in ReadBody wrap to a huge
                // size.
                if (length < HeaderSize || length > MaxFrame) return self->server.Drop(self);
                self->frame.resize(static_cast<size_t>(length));
                self->ReadBody();
            });
        }
        void ReadBody() {
            asio::async_read(socket, asio::buffer(frame.data() + HeaderSize, frame.size() - HeaderSize),
                             [self = shared_from_this()](asio::error_code ec, size_t) {
                                 if (ec || !IsChatBody(self->frame.data() + HeaderSize, self->frame.size() - HeaderSize)) {
                                     return self->server.Drop(self);
                                 }
                                 // Relay gets its own copy, because ReadHeader reuses the frame
                                 // buffer while queues may still be sending the old bytes.
                                 self->server.Relay(std::make_shared<const std::vector<uint8_t>>(self->frame));
                                 self->ReadHeader();
                             });
        }
        void Queue(const Frame& f) {
            // A client that reads too slowly fills its queue and is dropped, which bounds the
            // memory it can hold.
            if (outgoing.size() >= MaxQueuedFrames) return server.Drop(shared_from_this());
            outgoing.push_back(f);
            // Size 1 means no write was in flight. Otherwise the running write's handler picks the
            // frame up, as overlapping writes could mix their bytes.
            if (outgoing.size() == 1) WriteNext();
        }
        void WriteNext() {
            // The frame stays at the front until the write completes, since the buffer only points
            // into it.
            asio::async_write(socket, asio::buffer(*outgoing.front()), [self = shared_from_this()](asio::error_code ec, size_t) {
                if (ec) return self->server.Drop(self);
                self->outgoing.pop_front();
                if (!self->outgoing.empty()) self->WriteNext();
            });
        }
    };

    explicit Impl(Options o) : options(o), acceptor(io), timer(io) {}

    void Accept() {
        acceptor.async_accept([this](asio::error_code ec, asio::ip::tcp::socket socket) {
            // Closing the acceptor in Shutdown completes this accept with an error, which ends the
            // loop.
            if (ec) return;
            // Over the limit, the socket is closed when this handler returns, and accepting goes
            // on.
            if (static_cast<int>(clients.size()) < options.maxClients) {
                auto client = std::make_shared<Client>(*this, std::move(socket));
                clients.insert(client);
                client->ReadHeader();
            }
            Accept();
        });
    }
    void Relay(const Frame& f) {
        ++relayed;
        // Queue may drop a client and so erase it from the set; looping over a copy keeps the
        // iteration valid.
        auto copy = clients;
        for (const auto& c : copy) c->Queue(f);
    }
    // Closing the socket cancels the client's other pending operation, whose handler may call this
    // again; the second close and erase then change nothing.
    void Drop(const std::shared_ptr<Client>& c) {
        asio::error_code ignored;
        c->socket.close(ignored);
        clients.erase(c);
    }
    // Once nothing is left pending, io.run returns and Wait can join the thread.
    void Shutdown() {
        asio::error_code ignored;
        acceptor.close(ignored);
        timer.cancel();
        for (const auto& c : clients) c->socket.close(ignored);
        clients.clear();
    }

    Options options;
    // The acceptor and the timer are built from this context, so it must be declared before them.
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor;
    asio::steady_timer timer;
    std::set<std::shared_ptr<Client>> clients;
    std::atomic<int> relayed{0};
    std::thread thread;
};

ChatServer::ChatServer(Options options) : impl(std::make_unique<Impl>(options)) {}

ChatServer::~ChatServer() {
    // Stop only posts the shutdown, so Wait must follow before impl is destroyed under the running
    // thread.
    Stop();
    Wait();
}

uint16_t ChatServer::Start() {
    asio::error_code ec;
    asio::ip::tcp::endpoint end(asio::ip::address_v4::loopback(), impl->options.port);
    impl->acceptor.open(end.protocol(), ec);
    if (!ec) impl->acceptor.set_option(asio::socket_base::reuse_address(true), ec);
    if (!ec) impl->acceptor.bind(end, ec);
    if (!ec) impl->acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) return 0;
    const uint16_t port = impl->acceptor.local_endpoint().port();
    impl->Accept();
    impl->timer.expires_after(std::chrono::seconds(impl->options.lifetimeSeconds));
    impl->timer.async_wait([this](asio::error_code ec) {
        // A cancelled timer arrives here with an error, so Shutdown is not run a second time.
        if (!ec) impl->Shutdown();
    });
    impl->thread = std::thread([this] { impl->io.run(); });
    return port;
}

void ChatServer::Stop() {
    asio::post(impl->io, [this] { impl->Shutdown(); });
}

void ChatServer::Wait() {
    if (impl->thread.joinable()) impl->thread.join();
}

int ChatServer::RelayedFrames() const { return impl->relayed.load(); }
