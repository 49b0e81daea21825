#pragma once
#include <cstring>
#include <deque>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/net/NetPool.h"

// A socket layer that runs nothing by itself: posted work waits until RunPosted(), and each socket operation
// waits until the test completes it, so a test decides every interleaving on its own thread.
class FakeNet : public platform::NetPool {
public:
    struct Strand : platform::NetStrand {
        explicit Strand(FakeNet& n) : net(n) {}
        void Post(std::function<void()> fn) override { net.posted.push_back(std::move(fn)); }
        FakeNet& net;
    };

    struct Socket : platform::StreamSocket {
        explicit Socket(FakeNet& n) : net(n) {}
        void Connect(uint32_t a, uint16_t p, ConnectCompletion done) override {
            address = a;
            port = p;
            connect = std::move(done);
        }
        void Receive(uint8_t* buffer, std::size_t n, Completion done) override {
            receiveBuffer = buffer;
            receiveSize = n;
            receive = std::move(done);
        }
        void Send(const uint8_t* buffer, std::size_t n, Completion done) override {
            sends.emplace_back(buffer, buffer + n);
            send = std::move(done);
        }
        // Like a real socket, pending operations end with an error, later, on the strand.
        void Close() override {
            closed = true;
            if (connect) net.posted.push_back([c = std::exchange(connect, nullptr)] { c(false); });
            if (receive) net.posted.push_back([c = std::exchange(receive, nullptr)] { c(false, 0); });
            if (send) net.posted.push_back([c = std::exchange(send, nullptr)] { c(false, 0); });
        }

        void CompleteConnect(bool ok) { std::exchange(connect, nullptr)(ok); }
        // Completes the pending receive with these bytes (at most what it asked for); empty means peer closed.
        void Deliver(const std::vector<uint8_t>& bytes) {
            const std::size_t n = std::min(bytes.size(), receiveSize);
            if (n) std::memcpy(receiveBuffer, bytes.data(), n);
            std::exchange(receive, nullptr)(true, n);
        }
        void CompleteSend(bool ok = true) { std::exchange(send, nullptr)(ok, ok ? sends.back().size() : 0); }

        FakeNet& net;
        uint32_t address = 0;
        uint16_t port = 0;
        bool closed = false;
        ConnectCompletion connect;
        Completion receive;
        Completion send;
        uint8_t* receiveBuffer = nullptr;
        std::size_t receiveSize = 0;
        std::vector<std::vector<uint8_t>> sends;
    };

    // Pending completions hold their sessions; dropping them here ends those cycles.
    ~FakeNet() override {
        posted.clear();
        for (auto& s : sockets) {
            s->connect = nullptr;
            s->receive = nullptr;
            s->send = nullptr;
        }
    }

    std::shared_ptr<platform::NetStrand> NewStrand() override { return std::make_shared<Strand>(*this); }
    std::shared_ptr<platform::StreamSocket> NewSocket(const std::shared_ptr<platform::NetStrand>&) override {
        sockets.push_back(std::make_shared<Socket>(*this));
        return sockets.back();
    }

    // Runs posted work, including work posted meanwhile.
    void RunPosted() {
        while (!posted.empty()) {
            auto fn = std::move(posted.front());
            posted.pop_front();
            fn();
        }
    }
    Socket& Last() { return *sockets.back(); }

    std::deque<std::function<void()>> posted;
    std::vector<std::shared_ptr<Socket>> sockets;
};
