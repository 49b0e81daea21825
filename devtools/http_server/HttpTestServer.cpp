/*
 * Each accepted connection becomes a session that passes through the TLS handshake if there is
 * one, then head, body, scripted answer, write and close. The session lives only through the
 * shared pointers its handlers hold, so a step that fails simply returns, and the connection
 * closes with the session. Sessions run on the single io thread; the request list and the stopped
 * flag have a lock because other threads read them. Stop halts the io context without waiting for
 * sessions to finish.
 */
#include "http_server/HttpTestServer.h"

#include <asio.hpp>
#include <asio/ssl.hpp>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace {

constexpr std::size_t MaxRequestBytes = std::size_t{1} << 20;
constexpr const char* HeaderEnd = "\r\n\r\n";

std::string Lower(std::string s) {
    // The parameter is unsigned because tolower is undefined for the negative values that bytes
    // above 127 give where char is signed.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string Trim(const std::string& s) {
    const auto a = s.find_first_not_of(" \t");
    // Blank input must leave here, or substr would get npos as its start and throw.
    if (a == std::string::npos) return {};
    const auto b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

const char* StatusText(int status) {
    switch (status) {
        case 200: return "OK";
        case 301: return "Moved Permanently";
        case 302: return "Found";
        case 400: return "Bad Request";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        case 503: return "Service Unavailable";
        default: return "Status";
    }
}

// Reads the head of a request; false when it does not read as HTTP.
bool ParseHead(const std::string& head, HttpTestServer::Request& r, std::size_t& contentLength) {
    std::size_t lineEnd = head.find("\r\n");
    const std::string first = head.substr(0, lineEnd);
    const auto s1 = first.find(' ');
    // Without a first space the search starts at npos and finds nothing, so the check below
    // refuses the line.
    const auto s2 = first.find(' ', s1 == std::string::npos ? s1 : s1 + 1);
    if (s1 == std::string::npos || s2 == std::string::npos) return false;
    // For "GET /a?b=1 HTTP/1.1" the spaces are at 3 and 10, so the target is the 10 - 3 - 1 = 6
    // characters from index 4.
    r.method = first.substr(0, s1);
    r.target = first.substr(s1 + 1, s2 - s1 - 1);
    contentLength = 0;
    std::size_t at = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
    while (at < head.size()) {
        lineEnd = head.find("\r\n", at);
        if (lineEnd == std::string::npos) lineEnd = head.size();
        const std::string line = head.substr(at, lineEnd - at);
        at = lineEnd + 2;
        const auto colon = line.find(':');
        // The blank line that ends the head has no colon and is skipped here, as is a malformed
        // header line.
        if (colon == std::string::npos) continue;
        const std::string name = Lower(Trim(line.substr(0, colon)));
        // A repeated header keeps its last value.
        r.headers[name] = Trim(line.substr(colon + 1));
    }
    if (auto it = r.headers.find("content-length"); it != r.headers.end()) {
        // stoul throws when the text does not begin with a number or the number overflows; the
        // request is then refused.
        try {
            contentLength = std::stoul(it->second);
        } catch (...) {
            return false;
        }
    }
    // This limits the body alone; ReadHead applies the same limit to the head. Exactly 1 MiB still
    // passes.
    return contentLength <= MaxRequestBytes;
}

std::string Render(const HttpTestServer::Reply& reply) {
    // Garbage overrides the other fields that shape the reply, though a stall set in the same
    // reply still delays it.
    if (reply.garbage) return "\x01\x02garbage that is not HTTP\xff\xfe";
    std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " " + StatusText(reply.status) + "\r\n";
    if (!reply.contentType.empty()) out += "Content-Type: " + reply.contentType + "\r\n";
    // The full size is announced even when the body is cut: 10 bytes with truncateAfter 4 send 4
    // bytes under a length of 10, so the client sees the connection end early.
    out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    for (const auto& [name, value] : reply.headers) out += name + ": " + value + "\r\n";
    out += "Connection: close\r\n\r\n";
    // Zero sends the headers and no body; a value past the end of the body sends all of it.
    if (reply.truncateAfter >= 0)
        out += reply.body.substr(0, std::min<std::size_t>(reply.body.size(), static_cast<std::size_t>(reply.truncateAfter)));
    else
        out += reply.body;
    return out;
}

}  // namespace

struct HttpTestServer::Impl {
    // Declared before the io context: its teardown destroys waiting sessions, which count themselves out.
    Options options;
    Script script;
    // Counts live sessions, from construction to destruction, so those still in a handshake or a
    // stall also take up a place.
    std::atomic<int> clients{0};
    uint16_t port = 0;
    mutable std::mutex lock;
    std::vector<Request> requests;
    std::condition_variable stoppedSignal;
    bool stopped = false;
    // Left empty, connections are served as plain HTTP.
    std::optional<asio::ssl::context> tls;

    asio::io_context io;
    asio::ip::tcp::acceptor acceptor{io};
    asio::steady_timer lifetime{io};
    std::thread thread;

    template <class Stream>
    struct Session : std::enable_shared_from_this<Session<Stream>> {
        Impl* impl;
        Stream stream;
        asio::streambuf buffer;
        Request request;
        std::size_t contentLength = 0;
        std::string out;
        asio::steady_timer stall;

        template <class... A>
        Session(Impl* i, A&&... args) : impl(i), stream(std::forward<A>(args)...), stall(i->io) {
            ++impl->clients;
        }
        ~Session() { --impl->clients; }

        asio::ip::tcp::socket& Socket() {
            // The choice is made at compile time because a plain socket has no next_layer to call.
            if constexpr (std::is_same_v<Stream, asio::ip::tcp::socket>)
                return stream;
            else
                return stream.next_layer();
        }

        // Kept apart from the constructor because shared_from_this works only once a shared
        // pointer owns the session.
        void Begin() {
            if constexpr (std::is_same_v<Stream, asio::ip::tcp::socket>) {
                ReadHead();
            } else {
                stream.async_handshake(asio::ssl::stream_base::server,
                    [self = this->shared_from_this()](const asio::error_code& ec) {
                        if (!ec) self->ReadHead();
                    });
            }
        }
        void ReadHead() {
            asio::async_read_until(stream, buffer, HeaderEnd,
                [self = this->shared_from_this()](const asio::error_code& ec, std::size_t n) {
                    if (ec || n > MaxRequestBytes) return;
                    // The read may run past the blank line. The count n ends with that line, so
                    // whatever stays in the buffer after consume is the start of the body.
                    std::string head(asio::buffers_begin(self->buffer.data()),
                                     asio::buffers_begin(self->buffer.data()) + static_cast<std::ptrdiff_t>(n));
                    self->buffer.consume(n);
                    if (!ParseHead(head, self->request, self->contentLength)) return;
                    self->ReadBody();
                });
        }
        void ReadBody() {
            // With a length of 100 and 30 bytes already read along with the head, the read below
            // asks for 70 more and calls this method again, which then takes this branch. A length
            // of 0 answers at once.
            if (buffer.size() >= contentLength) {
                std::string all(asio::buffers_begin(buffer.data()), asio::buffers_end(buffer.data()));
                request.body = all.substr(0, contentLength);
                Answer();
                return;
            }
            asio::async_read(stream, buffer, asio::transfer_exactly(contentLength - buffer.size()),
                [self = this->shared_from_this()](const asio::error_code& ec, std::size_t) {
                    if (ec) return;
                    self->ReadBody();
                });
        }
        void Answer() {
            {
                // The request is recorded before any reply goes out, so a client that has its
                // answer can already find it in Requests.
                std::lock_guard guard(impl->lock);
                impl->requests.push_back(request);
            }
            // The script runs on the io thread, so a slow one holds up every connection. Without a
            // script the answer is a 200 with an empty body.
            const Reply reply = impl->script ? impl->script(request) : Reply{};
            out = Render(reply);
            if (reply.stallMillis > 0) {
                stall.expires_after(std::chrono::milliseconds(reply.stallMillis));
                // The waiting handler keeps the session alive, and other connections are served
                // meanwhile.
                stall.async_wait([self = this->shared_from_this()](const asio::error_code& ec) {
                    if (!ec) self->Write();
                });
            } else {
                Write();
            }
        }
        void Write() {
            // The text is a member because the buffer only refers to it and it must outlive the
            // asynchronous write.
            asio::async_write(stream, asio::buffer(out),
                [self = this->shared_from_this()](const asio::error_code&, std::size_t) {
                    asio::error_code ignored;
                    self->Socket().shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
                    self->Socket().close(ignored);
                });
        }
    };

    void Accept() {
        acceptor.async_accept([this](const asio::error_code& ec, asio::ip::tcp::socket socket) {
            if (ec) return;
            // Over the limit no session is made, and the socket closes unanswered when the handler
            // returns.
            if (clients.load() < options.maxClients) {
                if (tls) {
                    std::make_shared<Session<asio::ssl::stream<asio::ip::tcp::socket>>>(this, std::move(socket), *tls)
                        ->Begin();
                } else {
                    std::make_shared<Session<asio::ip::tcp::socket>>(this, std::move(socket))->Begin();
                }
            }
            Accept();
        });
    }
};

HttpTestServer::HttpTestServer(Options options, Script script) : impl(std::make_unique<Impl>()) {
    impl->options = std::move(options);
    impl->script = std::move(script);
}

// The thread's handlers use impl, so it must be joined before impl is destroyed.
HttpTestServer::~HttpTestServer() { Stop(); }

uint16_t HttpTestServer::Start() {
    asio::error_code ec;
    // One file without the other leaves the server on plain HTTP.
    if (!impl->options.certificateFile.empty() && !impl->options.keyFile.empty()) {
        impl->tls.emplace(asio::ssl::context::tls_server);
        impl->tls->use_certificate_chain_file(impl->options.certificateFile, ec);
        if (!ec) impl->tls->use_private_key_file(impl->options.keyFile, asio::ssl::context::pem, ec);
        if (ec) return 0;
    }
    const asio::ip::tcp::endpoint end(asio::ip::address_v4::loopback(), impl->options.port);
    impl->acceptor.open(end.protocol(), ec);
    if (!ec) impl->acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true), ec);
    if (!ec) impl->acceptor.bind(end, ec);
    if (!ec) impl->acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) return 0;
    // With port 0 the system picks the number, so it is read back from the bound socket.
    const uint16_t port = impl->port = impl->acceptor.local_endpoint().port();
    impl->Accept();
    impl->lifetime.expires_after(std::chrono::seconds(impl->options.lifetimeSeconds));
    impl->lifetime.async_wait([this](const asio::error_code& e) {
        if (!e) impl->io.stop();
    });
    impl->thread = std::thread([this] {
        impl->io.run();
        // The flag is set under the lock so that Wait cannot miss the signal between its check and
        // its sleep.
        std::lock_guard guard(impl->lock);
        impl->stopped = true;
        impl->stoppedSignal.notify_all();
    });
    return port;
}

uint16_t HttpTestServer::Port() const { return impl->port; }

// A second call finds no thread to join and does nothing more. It must not be called from the
// script, where the io thread would be joining itself.
void HttpTestServer::Stop() {
    impl->io.stop();
    if (impl->thread.joinable()) impl->thread.join();
}

void HttpTestServer::Wait() {
    std::unique_lock guard(impl->lock);
    // Without a successful Start there is no thread to send the signal, so the joinable test lets
    // Wait return at once.
    impl->stoppedSignal.wait(guard, [&] { return impl->stopped || !impl->thread.joinable(); });
}

std::vector<HttpTestServer::Request> HttpTestServer::Requests() const {
    // The lock covers the copy, so the caller's list is unaffected by requests that arrive later.
    std::lock_guard guard(impl->lock);
    return impl->requests;
}
