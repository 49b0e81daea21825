#pragma once
#include <cstdint>
#include <memory>

// The test chat server: listens on 127.0.0.1 only and relays every chat frame it receives, as it came, to every
// connected client (the sender included). Frames are the test protocol's (6-byte header, chat body); a client
// that sends anything else is dropped. Bounded: at most `maxClients` at once, and it stops by itself after
// `lifetimeSeconds`.
class ChatServer {
public:
    struct Options {
        uint16_t port = 8001;  // 0 takes a free port
        int lifetimeSeconds = 600;
        int maxClients = 16;
    };

    explicit ChatServer(Options options);
    ~ChatServer();
    ChatServer(const ChatServer&) = delete;
    ChatServer& operator=(const ChatServer&) = delete;

    // Binds and starts serving on its own thread; the port bound, or 0 when it could not bind.
    uint16_t Start();
    // Stops serving and closes every client (also done by the destructor).
    void Stop();
    // Blocks until the server has stopped (by Stop or at the end of its lifetime).
    void Wait();
    // Chat frames relayed so far.
    int RelayedFrames() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};
