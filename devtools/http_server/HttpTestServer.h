#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A small HTTP/1.1 server for the online clients' tests: listens on 127.0.0.1 only, plain or over TLS, reads one
// request per connection and answers it as a script says. Bounded: requests of at most 1 MiB, at most `maxClients`
// connections at once, and it stops by itself after `lifetimeSeconds`.
class HttpTestServer {
public:
    struct Request {
        std::string method;
        std::string target;  // path and query as sent
        std::map<std::string, std::string> headers;  // names lower-cased
        std::string body;
    };
    // How to answer one request.
    struct Reply {
        int status = 200;
        std::string contentType = "application/json";
        std::string body;
        std::vector<std::pair<std::string, std::string>> headers;  // extra headers (e.g. Location)
        int stallMillis = 0;        // wait this long before answering (the connection stays open)
        long truncateAfter = -1;    // >= 0: send only this many body bytes of the announced length, then close
        bool garbage = false;       // send bytes that are not HTTP at all, then close
    };
    using Script = std::function<Reply(const Request&)>;

    struct Options {
        uint16_t port = 0;  // 0 takes a free port
        int lifetimeSeconds = 600;
        int maxClients = 16;
        // TLS: both PEM files set serves HTTPS with that certificate chain and key.
        std::string certificateFile;
        std::string keyFile;
    };

    HttpTestServer(Options options, Script script);
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    // Binds and starts serving on its own thread; the port bound, or 0 when it could not bind (or load the TLS
    // files).
    uint16_t Start();
    // The port bound by Start (0 before).
    uint16_t Port() const;
    // Stops serving and closes every connection (also done by the destructor).
    void Stop();
    // Blocks until the server has stopped (by Stop or at the end of its lifetime).
    void Wait();
    // Every request read so far, oldest first (any thread).
    std::vector<Request> Requests() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};
