#include <gtest/gtest.h>

#include <asio.hpp>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "chat_server/ChatServer.h"
#include "platform/object/GameObject.h"
#include "services/tcp/BytesProtocolResolver.h"
#include "services/tcp/ChatPacket.h"
#include "services/tcp/NetworkManager.h"
#include "support/FrameDriver.h"

using namespace TCPCLIENT;
using State = TCPCommon::NETWORK_STATE;

namespace {

// Managers over real sockets talking to the test chat server on a free loopback port.
class LoopbackChat : public FrameDriver {
protected:
    struct Client {
        NetworkManager* manager = nullptr;
        std::vector<ChatPacket::Line> lines;
        int disconnects = 0;
        int fails = 0;
    };

    void SetUp() override {
        FrameDriver::SetUp();
        port = server.Start();
        ASSERT_NE(port, 0);
    }
    void Add(Client& c, const char* name) {
        c.manager = MakeObject(name)->AddComponent<NetworkManager>();
        c.manager->SetReceiveEventCallback([&c](const std::vector<uint8_t>& body) {
            if (auto line = ChatPacket::Read(body)) c.lines.push_back(*line);
        });
        c.manager->disconnectedCompleteEvent().Add([&c] { ++c.disconnects; });
        c.manager->connectFailEvent().Add([&c] { ++c.fails; });
    }
    void Connect(Client& c, uint16_t to) { c.manager->Connect("127.0.0.1", to, std::make_shared<BytesProtocolResolver>()); }
    // Steps frames, giving the socket threads time, until pred holds or 5 s have passed.
    bool StepUntilReal(const std::function<bool()>& pred) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            if (pred()) return true;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return pred();
    }

    ChatServer server{{0, 30, 4}};
    uint16_t port = 0;
};

}  // namespace

TEST_F(LoopbackChat, ChatLinesReachEveryConnectedClient) {
    Client a, b;
    Add(a, "A");
    Add(b, "B");
    Connect(a, port);
    Connect(b, port);
    ASSERT_TRUE(StepUntilReal([&] {
        return a.manager->tcpState() == State::CONNECT && b.manager->tcpState() == State::CONNECT;
    }));

    a.manager->Send(ChatPacket::Build("a", "hi"));
    const std::string longText(6000, 'x');  // a frame above one send's buffer
    b.manager->Send(ChatPacket::Build("b", longText));
    ASSERT_TRUE(StepUntilReal([&] { return a.lines.size() == 2 && b.lines.size() == 2; }));
    for (const Client* c : {&a, &b}) {
        for (const auto& line : c->lines) {
            if (line.Username == "a") EXPECT_EQ(line.Message, "hi");
            else EXPECT_EQ(line.Message, longText);
        }
    }
    EXPECT_EQ(server.RelayedFrames(), 2);

    server.Stop();
    EXPECT_TRUE(StepUntilReal([&] { return a.disconnects == 1 && b.disconnects == 1; }));
    EXPECT_EQ(a.manager->tcpState(), State::DISCONNECT);
}

TEST_F(LoopbackChat, ConnectToAClosedPortFailsOnTheMainThread) {
    uint16_t closed = 0;
    {
        ChatServer other({0, 1, 1});
        closed = other.Start();
    }
    ASSERT_NE(closed, 0);
    Client c;
    Add(c, "C");
    Connect(c, closed);
    ASSERT_TRUE(StepUntilReal([&] { return c.fails == 1; }));
    EXPECT_EQ(c.manager->tcpState(), State::NONE);
    Connect(c, port);  // a new try may follow
    EXPECT_TRUE(StepUntilReal([&] { return c.manager->tcpState() == State::CONNECT; }));
}

// A burst of lines from one client, coalesced into few sends, comes back whole and in order to both.
TEST_F(LoopbackChat, BurstOfLinesArrivesInOrder) {
    constexpr int Lines = 100;  // below the receive queue's 128 frames
    Client a, b;
    Add(a, "A");
    Add(b, "B");
    Connect(a, port);
    Connect(b, port);
    ASSERT_TRUE(StepUntilReal([&] {
        return a.manager->tcpState() == State::CONNECT && b.manager->tcpState() == State::CONNECT;
    }));
    for (int i = 0; i < Lines; ++i) a.manager->Send(ChatPacket::Build("a", std::to_string(i)));
    ASSERT_TRUE(StepUntilReal([&] { return a.lines.size() == Lines && b.lines.size() == Lines; }));
    for (int i = 0; i < Lines; ++i) {
        EXPECT_EQ(a.lines[static_cast<size_t>(i)].Message, std::to_string(i));
        EXPECT_EQ(b.lines[static_cast<size_t>(i)].Message, std::to_string(i));
    }
}

// A burst far beyond the receive queue's 128 frames, relayed to a client whose game does not take frames for a
// while: the client stops reading, TCP holds the data back, and once the game takes frames again every one
// arrives, in order.
TEST_F(LoopbackChat, BurstIntoAFullQueueLosesNothing) {
    constexpr int Lines = 1000;
    Client b;
    Add(b, "B");
    Connect(b, port);
    ASSERT_TRUE(StepUntilReal([&] { return b.manager->tcpState() == State::CONNECT; }));
    b.manager->Send(ChatPacket::Build("b", "ready"));  // back through the server: it relays to b from now on
    ASSERT_TRUE(StepUntilReal([&] { return b.lines.size() == 1; }));

    std::vector<uint8_t> burst;
    for (int i = 0; i < Lines; ++i) {
        const std::vector<uint8_t> frame = NetworkManager::AddHeader(ChatPacket::Build("s", std::to_string(i)));
        burst.insert(burst.end(), frame.begin(), frame.end());
    }
    asio::io_context io;
    asio::ip::tcp::socket sender(io);
    sender.connect({asio::ip::address_v4::loopback(), port});
    asio::write(sender, asio::buffer(burst));

    // The game takes no frame until the server has relayed the whole burst and it had time to reach b.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (server.RelayedFrames() < Lines + 1 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(server.RelayedFrames(), Lines + 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    // One frame a step, as the game takes them, until no more come for 3 s.
    auto lastLine = std::chrono::steady_clock::now();
    while (b.lines.size() < Lines + 1 && std::chrono::steady_clock::now() - lastLine < std::chrono::seconds(3)) {
        const size_t before = b.lines.size();
        Step();
        if (b.lines.size() != before) lastLine = std::chrono::steady_clock::now();
        else std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(b.lines.size(), static_cast<size_t>(Lines + 1));
    for (int i = 0; i < Lines; ++i) EXPECT_EQ(b.lines[static_cast<size_t>(i + 1)].Message, std::to_string(i)) << i;
    EXPECT_EQ(b.manager->tcpState(), State::CONNECT);
    EXPECT_EQ(b.disconnects, 0);
}
