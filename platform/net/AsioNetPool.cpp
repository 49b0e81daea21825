/*
 * Runs sockets and serial executors on one Asio io_context shared by two threads. Each socket is
 * built on its strand's executor and its handlers are bound to that strand, so completions on one
 * strand do not overlap although two threads serve the context.
 */
#include <asio.hpp>

#include <thread>
#include <vector>

#include "platform/net/NetPool.h"

namespace platform {
namespace {

constexpr int PoolThreads = 2;

class AsioStrand : public NetStrand {
public:
    explicit AsioStrand(asio::io_context& io) : strand(asio::make_strand(io)) {}
    void Post(std::function<void()> fn) override { asio::post(strand, std::move(fn)); }
    asio::strand<asio::io_context::executor_type> strand;
};

class AsioSocket : public StreamSocket {
public:
    // The socket is built from the strand member, so strand must stay declared before socket.
    explicit AsioSocket(std::shared_ptr<AsioStrand> s)
        : strand(std::move(s)), socket(std::make_shared<asio::ip::tcp::socket>(strand->strand)) {}

    void Connect(uint32_t address, uint16_t port, ConnectCompletion done) override {
        asio::ip::tcp::endpoint end(asio::ip::address_v4(address), port);
        // The handler keeps the socket object alive until the operation has ended.
        socket->async_connect(end, asio::bind_executor(strand->strand,
            [keep = socket, done = std::move(done)](const asio::error_code& ec) { done(!ec); }));
    }
    void Receive(uint8_t* buffer, std::size_t n, Completion done) override {
        // Completes with whatever has arrived, perhaps less than n. The peer's close comes as an
        // error, so done gets false and 0.
        socket->async_read_some(asio::buffer(buffer, n), asio::bind_executor(strand->strand,
            [keep = socket, done = std::move(done)](const asio::error_code& ec, std::size_t bytes) {
                done(!ec, bytes);
            }));
    }
    void Send(const uint8_t* buffer, std::size_t n, Completion done) override {
        // Repeats partial writes until all n bytes are out; start the next Send only after done,
        // or the two could interleave.
        asio::async_write(*socket, asio::buffer(buffer, n), asio::bind_executor(strand->strand,
            [keep = socket, done = std::move(done)](const asio::error_code& ec, std::size_t bytes) {
                done(!ec, bytes);
            }));
    }
    void Close() override {
        asio::error_code ignored;
        socket->shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        socket->close(ignored);
    }

private:
    std::shared_ptr<AsioStrand> strand;
    std::shared_ptr<asio::ip::tcp::socket> socket;
};

class AsioNetPool : public NetPool {
public:
    AsioNetPool() : work(asio::make_work_guard(io)) {
        for (int i = 0; i < PoolThreads; ++i) threads.emplace_back([this] { io.run(); });
    }
    ~AsioNetPool() override {
        work.reset();
        // Makes run return without waiting for queued handlers; the joins must end before io is
        // destroyed.
        io.stop();
        for (auto& t : threads) t.join();
    }
    std::shared_ptr<NetStrand> NewStrand() override { return std::make_shared<AsioStrand>(io); }
    std::shared_ptr<StreamSocket> NewSocket(const std::shared_ptr<NetStrand>& strand) override {
        // The cast is unchecked: the strand must come from NewStrand.
        return std::make_shared<AsioSocket>(std::static_pointer_cast<AsioStrand>(strand));
    }

private:
    asio::io_context io;
    // Keeps run from returning while no operation is pending.
    asio::executor_work_guard<asio::io_context::executor_type> work;
    std::vector<std::thread> threads;
};

}  // namespace

NetPool& NetPool::Shared() {
    static AsioNetPool pool;
    return pool;
}

}  // namespace platform
