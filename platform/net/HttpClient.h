#pragma once
#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace platform {

// One HTTP(S) request. Only http:// and https:// addresses are sent.
struct HttpRequest {
    std::string url;
    std::string method = "POST";  // "POST" or "GET"
    std::string contentType;      // sent as Content-Type when not empty
    std::string body;             // the raw body of a POST
    std::chrono::milliseconds timeout{10000};  // the whole exchange, name look-up to the last byte
};

// What one exchange brought back.
struct HttpReply {
    bool ok = false;      // a whole reply arrived (any status but a redirect)
    long status = 0;      // the HTTP status, when one arrived
    std::string body;     // the reply body (when ok)
    std::string failure;  // one line naming why the exchange failed (when not ok)
};

// The game's HTTP client. Requests run on a worker thread of the client, strictly one at a time in the order they
// were sent; each answer comes back on the main thread through the Mailbox, in the same order, never inside Send
// and never after the client is gone. TLS peers are always verified (certificate chain and host name) against
// the system's trusted roots or the given CA file; there is no switch to turn that off. A reply larger than
// MaxReplyBytes, a redirect, or a transfer cut short is a failed exchange.
class HttpClient {
public:
    using Done = std::function<void(const HttpReply&)>;
    static constexpr std::size_t MaxReplyBytes = std::size_t{1} << 20;

    // `caFile`: a PEM file of the roots to trust; empty trusts the system's roots.
    explicit HttpClient(std::string caFile = {});
    // Drops the answers still to come, stops a running exchange and waits for the worker.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Queues `request`; `done` gets its reply in a later frame.
    void Send(HttpRequest request, Done done);
    // Requests sent whose answers have not been delivered yet (main thread).
    int Pending() const { return pending; }

    // Runs one exchange on the calling thread and returns its reply; `cancelled`, when given, is polled and
    // stops the transfer once it reads true.
    static HttpReply Exchange(const HttpRequest& request, const std::string& caFile,
                              const std::atomic<bool>* cancelled = nullptr);

private:
    struct Shared;
    std::shared_ptr<Shared> shared;
    std::thread worker;
    int pending = 0;
};

}  // namespace platform
