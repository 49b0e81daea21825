/*
 * Drives a NetworkManager component through connecting, losing and regaining a connection,
 * receiving, sending and timing out, over a fake socket layer that the tests answer by hand.
 * Socket work is posted and waits for RunPosted, while state events and received bodies reach the
 * callbacks when a frame is stepped, so Frame runs the two in that order. The callbacks write into
 * lists on the fixture, which the tests then compare. A connect stays in flight until Answer or
 * CompleteConnect settles it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "FakeNet.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "services/tcp/BytesProtocolResolver.h"
#include "services/tcp/NetworkManager.h"
#include "services/tcp/TCPSession.h"
#include "support/FrameDriver.h"

using namespace TCPCLIENT;
using State = TCPCommon::NETWORK_STATE;

namespace {

// A manager in the scene over the fake socket layer; every event it raises is written down.
class Manager : public FrameDriver {
public:
    void SetUp() override {
        FrameDriver::SetUp();
        object = MakeObject("Network");
        manager = object->AddComponent<NetworkManager>();
        manager->SetNetPool(&net);
        // The manager reads the fixture's time, so a timeout passes when a test moves now forward
        // and not while the test runs.
        manager->SetClock([this] { return now; });
        manager->connectCompleteEvent().Add([this] { events.push_back("connected"); });
        manager->disconnectedCompleteEvent().Add([this] { events.push_back("disconnected"); });
        manager->connectFailEvent().Add([this] { events.push_back("connect failed"); });
        manager->reconnectFailEvent().Add([this] { events.push_back("reconnect failed"); });
        manager->SetReceiveEventCallback([this](const std::vector<uint8_t>& body) { bodies.push_back(body); });
    }
    void Connect() { manager->Connect("127.0.0.1", 8001, std::make_shared<BytesProtocolResolver>()); }
    // Runs the socket work, then one frame.
    void Frame() {
        net.RunPosted();
        Step();
    }
    // Completes the connect in flight (ok or not) and steps a frame.
    void Answer(bool ok) {
        // Runs the posted connect first so that the newest socket has an attempt to complete; the
        // Frame afterwards runs what the completion posted and lets the manager raise the event.
        net.RunPosted();
        net.Last().CompleteConnect(ok);
        Frame();
    }
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    FakeNet net;
    platform::GameObject* object = nullptr;
    NetworkManager* manager = nullptr;
    std::vector<std::string> events;
    std::vector<std::vector<uint8_t>> bodies;
    NetworkManager::Clock::time_point now{std::chrono::hours(1)};
};

using Events = std::vector<std::string>;

}  // namespace

// One manager goes through the rows in order, and each row starts from the state the row above
// leaves, so rows can't be moved alone. The empty delivery in the last row stands for the peer
// closing.
TEST_F(Manager, StateMachine) {
    const struct {
        const char* step;
        std::function<void(Manager&)> act;
        State state;
        Events events;
        // Running total of sockets opened, not those still open: the failed connect makes 1, the
        // next connect 2, the failed reconnect 3 and the reconnect 4, while ignored calls add
        // none.
        size_t sockets;
    } steps[] = {
        {"comes up in NONE", [](Manager&) {}, State::NONE, {}, 0},
        {"disconnect in NONE does nothing", [](Manager& m) { m.manager->Disconnect(); m.Frame(); }, State::NONE, {}, 0},
        {"reconnect in NONE does nothing", [](Manager& m) { m.manager->Reconnect(); m.Frame(); }, State::NONE, {}, 0},
        {"a failed connect stays in NONE", [](Manager& m) { m.Connect(); m.Answer(false); }, State::NONE, {"connect failed"}, 1},
        {"connect again", [](Manager& m) { m.Connect(); m.Answer(true); }, State::CONNECT, {"connected"}, 2},
        {"connect in CONNECT does nothing", [](Manager& m) { m.Connect(); m.Frame(); }, State::CONNECT, {}, 2},
        {"disconnect", [](Manager& m) { m.manager->Disconnect(); m.Frame(); }, State::DISCONNECT, {"disconnected"}, 2},
        {"connect in DISCONNECT does nothing", [](Manager& m) { m.Connect(); m.Frame(); }, State::DISCONNECT, {}, 2},
        {"a failed reconnect stays", [](Manager& m) { m.manager->Reconnect(); m.Answer(false); }, State::DISCONNECT,
         {"reconnect failed"}, 3},
        {"reconnect", [](Manager& m) { m.manager->Reconnect(); m.Answer(true); }, State::CONNECT, {"connected"}, 4},
        {"peer closes", [](Manager& m) { m.net.Last().Deliver({}); m.Frame(); }, State::DISCONNECT, {"disconnected"}, 4},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.act(*this);
        EXPECT_EQ(manager->tcpState(), s.state);
        EXPECT_EQ(Take(), s.events);
        EXPECT_EQ(net.sockets.size(), s.sockets);
    }
    // Index 1 is the socket of the first successful connect, which the disconnect row gave up.
    EXPECT_TRUE(net.sockets[1]->closed);
}

TEST_F(Manager, ConnectWhileOneIsInFlightIsIgnored) {
    Connect();
    Connect();
    Frame();
    EXPECT_EQ(net.sockets.size(), 1u);
    net.Last().CompleteConnect(true);
    Frame();
    EXPECT_EQ(Take(), Events{"connected"});
    manager->Disconnect();
    Frame();
    manager->Reconnect();
    // Both calls come before a frame, so they share one attempt and the total goes from 1 to 2,
    // not 3.
    manager->Reconnect();
    Frame();
    EXPECT_EQ(net.sockets.size(), 2u);
}

TEST_F(Manager, NonNumericHostThrowsAndFiresNothing) {
    EXPECT_THROW(manager->Connect("chat.example", 8001, std::make_shared<BytesProtocolResolver>()), std::invalid_argument);
    Frame();
    EXPECT_TRUE(Take().empty());
    Connect();  // the guard did not stick
    Frame();
    EXPECT_EQ(net.sockets.size(), 1u);
}

TEST_F(Manager, FramesReachTheCallbackOnePerFrameAsBodies) {
    Connect();
    Answer(true);
    std::vector<uint8_t> stream;
    for (uint8_t i = 1; i <= 3; ++i) {
        // Three body bytes become a 9 byte frame behind the 6 byte header. The 27 bytes go in as
        // one delivery, yet the bodies still come out one per frame.
        const auto frame = NetworkManager::AddHeader({i, i, i});
        stream.insert(stream.end(), frame.begin(), frame.end());
    }
    net.Last().Deliver(stream);
    for (size_t want = 1; want <= 3; ++want) {
        Frame();
        ASSERT_EQ(bodies.size(), want);
        EXPECT_EQ(bodies.back(), std::vector<uint8_t>(3, static_cast<uint8_t>(want)));
    }
}

TEST_F(Manager, FramesWaitUntilTheNextConnect) {
    Connect();
    Answer(true);
    const auto frame = NetworkManager::AddHeader({9});
    net.Last().Deliver(frame);  // queued, then the connection drops before the pump takes it
    net.RunPosted();
    manager->Disconnect();
    Frame();
    Frame();
    EXPECT_TRUE(bodies.empty());
    manager->Reconnect();
    Answer(true);
    Frame();
    EXPECT_EQ(bodies, std::vector<std::vector<uint8_t>>{{9}});
}

TEST_F(Manager, SendsFramedBodiesOnlyWhileConnected) {
    // Dropped, not kept for later: after the connect there is one send, from the second call.
    manager->Send(std::vector<uint8_t>{1, 2});
    Frame();
    Connect();
    Answer(true);
    manager->Send(std::vector<uint8_t>{1, 2});
    Frame();
    ASSERT_EQ(net.Last().sends.size(), 1u);
    // Bytes 2 and 3 give the whole frame's length, high byte first: 0x0008 is 6 header bytes plus
    // 2 body bytes.
    EXPECT_EQ(net.Last().sends[0], (std::vector<uint8_t>{0x01, 0xF5, 0x00, 0x08, 0x00, 0x6C, 1, 2}));
}

TEST_F(Manager, UnansweredSendTimesOutAfterTenSeconds) {
    Connect();
    Answer(true);
    now = NetworkManager::Clock::now();
    manager->Send(std::vector<uint8_t>{1});
    net.RunPosted();
    // 9.9 s is still inside the limit; the further second below makes 10.9 s and passes it.
    now += std::chrono::milliseconds(9900);
    Frame();
    EXPECT_EQ(manager->tcpState(), State::CONNECT);
    platform::LogCapture log;
    now += std::chrono::seconds(1);
    Frame();
    // Disconnect closes the socket through posted work, so a disconnect asked for during one step
    // is carried out at the start of the next Frame.
    Frame();
    EXPECT_TRUE(log.Contains("SendTimeOut : "));
    EXPECT_EQ(manager->tcpState(), State::DISCONNECT);
    EXPECT_TRUE(net.Last().closed);
}

TEST_F(Manager, DestroyingTheManagerClosesTheConnection) {
    Connect();
    Answer(true);
    scene().DestroyImmediate(object);
    Frame();
    EXPECT_TRUE(net.Last().closed);
    EXPECT_EQ(NetworkManager::_instance, nullptr);
}

TEST_F(Manager, DestroyingTheManagerCancelsAConnectInFlight) {
    Connect();
    // Gets the attempt under way without answering it, so the destroy meets a connect that has
    // neither succeeded nor failed.
    net.RunPosted();
    scene().DestroyImmediate(object);
    Frame();
    EXPECT_TRUE(net.Last().closed);
    EXPECT_TRUE(events.empty());
}
