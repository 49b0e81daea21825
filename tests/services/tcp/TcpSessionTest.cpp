/*
 * Follows one TCPSession over a fake socket: connecting, cutting the incoming byte stream into
 * frames, sending in pieces, and ending or renewing the connection. Incoming bytes pass from the
 * socket through the session to the NetworkSyncQueue, from which Frames and Events take them as
 * the main thread would. Disconnects, send requests and resumed reads are posted, so the tests
 * call RunPosted before looking at their effect. The session object lives on through a reconnect
 * while the socket is replaced, which the tests of stale completions and paused reading rely on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "FakeNet.h"
#include "platform/log/Log.h"
#include "services/tcp/BytesProtocolResolver.h"
#include "services/tcp/ClientSession.h"
#include "services/tcp/NetworkManager.h"
#include "services/tcp/NetworkSyncQueue.h"
#include "services/tcp/TCPConnector.h"
#include "services/tcp/TCPSession.h"

using namespace TCPCLIENT;
using State = TCPCommon::NETWORK_STATE;

namespace {

// Steps by 7 and wraps at 256, so misplaced bytes show; a different from gives bodies that can be
// told apart.
std::vector<uint8_t> Body(int n, int from = 0) {
    std::vector<uint8_t> b(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) b[static_cast<size_t>(i)] = static_cast<uint8_t>(from + i * 7);
    return b;
}

std::vector<uint8_t> Join(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A session connected over the fake socket layer, with its client session and queue.
class Session : public ::testing::Test {
protected:
    void SetUp() override { Connect(); }

    // Also used to reconnect. The handler makes the client on the first connect and leaves it
    // alone afterwards, and passing session, null the first time, lets the connector reuse the
    // same session object.
    void Connect() {
        TCPConnector connector(&net);
        connector.connectHandler([this](const std::shared_ptr<TCPSession>& s) {
            if (!client) client = ClientSession::Create(s, queue, std::make_shared<BytesProtocolResolver>());
        });
        connector.Connect("127.0.0.1", 8001, std::make_shared<BytesProtocolResolver>(), session);
        net.RunPosted();
        net.Last().CompleteConnect(true);
        net.RunPosted();
        session = client->TcpSessionPtr();
    }
    FakeNet::Socket& Socket() { return net.Last(); }
    // An empty vector stands for the peer closing the connection.
    void Receive(const std::vector<uint8_t>& bytes) {
        Socket().Deliver(bytes);
        net.RunPosted();
    }
    // Frames come out with their headers, and taking them can make a paused session go on reading.
    std::vector<std::vector<uint8_t>> Frames() {
        std::vector<std::vector<uint8_t>> out;
        while (auto f = queue->PopReceivePacket()) out.push_back(f->Buffer());
        return out;
    }
    std::vector<State> Events() {
        std::vector<State> out;
        while (auto e = queue->PopNetworkStateEvent()) out.push_back(e->Value());
        return out;
    }

    FakeNet net;
    std::shared_ptr<NetworkSyncQueue> queue = std::make_shared<NetworkSyncQueue>();
    std::shared_ptr<ClientSession> client;
    std::shared_ptr<TCPSession> session;
};

}  // namespace

TEST_F(Session, ConnectsToTheNumericAddressAndReports) {
    EXPECT_EQ(Socket().address, 0x7F000001u);
    EXPECT_EQ(Socket().port, 8001);
    EXPECT_EQ(session->sessionState(), TCPSession::SESSION_STATE::CONNECTED);
    EXPECT_EQ(Events(), std::vector<State>{State::CONNECT});
    EXPECT_TRUE(Socket().receive);  // one receive outstanding
    EXPECT_THROW(TCPConnector(&net).Connect("localhost", 8001, nullptr), std::invalid_argument);
}

TEST_F(Session, FrameSplitAcrossReceivesComesOutWhole) {
    // 20 bytes with the header: the first piece of 3 is not even a header, the second brings it to
    // 19, one short, and the last byte completes it.
    const std::vector<uint8_t> frame = NetworkManager::AddHeader(Body(14));
    Receive({frame.begin(), frame.begin() + 3});
    EXPECT_TRUE(Frames().empty());
    Receive({frame.begin() + 3, frame.end() - 1});
    EXPECT_TRUE(Frames().empty());
    Receive({frame.end() - 1, frame.end()});
    EXPECT_EQ(Frames(), std::vector<std::vector<uint8_t>>{frame});
}

TEST_F(Session, FramesCoalescedInOneReceiveComeOutInOrder) {
    const std::vector<uint8_t> a = NetworkManager::AddHeader(Body(4, 1));
    const std::vector<uint8_t> b = NetworkManager::AddHeader(Body(30, 2));
    const std::vector<uint8_t> c = NetworkManager::AddHeader(Body(9, 3));
    // 10 and 36 bytes of whole frames, then 5 bytes of c, one too few for its header; they have to
    // be kept until the rest comes.
    Receive(Join(Join(a, b), {c.begin(), c.begin() + 5}));
    EXPECT_EQ(Frames(), (std::vector<std::vector<uint8_t>>{a, b}));
    Receive({c.begin() + 5, c.end()});
    EXPECT_EQ(Frames(), std::vector<std::vector<uint8_t>>{c});
}

// Large frames straddling receives can leave more unread bytes than the read area holds; none is lost.
TEST_F(Session, FramesNearTheReadAreaSizeAllArrive) {
    std::vector<uint8_t> stream;
    std::vector<std::vector<uint8_t>> sent;
    for (int i = 0; i < 4; ++i) {
        sent.push_back(NetworkManager::AddHeader(Body(6000, i)));
        stream = Join(stream, sent.back());
    }
    // Four frames of 6006 bytes make 24024, cut into five pieces of 4096 and one of 3544. After
    // two pieces the first frame is whole and 2186 bytes of the second are waiting.
    for (size_t at = 0; at < stream.size(); at += 4096) {
        Receive({stream.begin() + static_cast<long>(at), stream.begin() + static_cast<long>(std::min(stream.size(), at + 4096))});
    }
    EXPECT_EQ(Frames(), sent);
    EXPECT_EQ(session->sessionState(), TCPSession::SESSION_STATE::CONNECTED);
}

TEST_F(Session, UnreadableHeaderDisconnectsWithAReason) {
    // 3 is less than the 6 byte header itself, and 9000 is more than the read area can gather.
    // More data would cure neither, so the session gives up the connection.
    const struct {
        int length;
        const char* reason;
    } cases[] = {{3, "a frame header describes no frame"}, {9000, "a frame is longer than the read area"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        if (session->sessionState() != TCPSession::SESSION_STATE::CONNECTED) Connect();
        // Throws away the connect event, which leaves the disconnect as the one to find below.
        Events();
        platform::LogCapture log;
        // A bare header with its length overwritten, high byte first: 9000 becomes 0x23 and 0x28.
        // No body is needed for the refusal.
        std::vector<uint8_t> header = NetworkManager::AddHeader({});
        header[2] = static_cast<uint8_t>(c.length >> 8);
        header[3] = static_cast<uint8_t>(c.length);
        Receive(header);
        EXPECT_TRUE(log.Contains(c.reason));
        EXPECT_EQ(session->sessionState(), TCPSession::SESSION_STATE::DISCONNECTED);
        EXPECT_TRUE(Socket().closed);
        EXPECT_EQ(Events(), std::vector<State>{State::DISCONNECT});
        EXPECT_TRUE(Frames().empty());
    }
}

TEST_F(Session, PeerCloseDisconnectsOnce) {
    Receive({});
    EXPECT_EQ(session->sessionState(), TCPSession::SESSION_STATE::DISCONNECTED);
    EXPECT_FALSE(Socket().receive);  // no further receive
    // The session is already down, so this adds no second disconnect event.
    session->Disconnect();
    net.RunPosted();
    EXPECT_EQ(Events(), (std::vector<State>{State::CONNECT, State::DISCONNECT}));
}

TEST_F(Session, SendOfMoreThanTheSendBufferGoesOutInPieces) {
    const std::vector<uint8_t> bytes = Body(10000);
    session->SendRequest(bytes);
    // 10000 bytes go as 4096, 4096 and 1808. Completing one piece starts the next, and the timer
    // has stopped once nothing is pending.
    net.RunPosted();
    ASSERT_EQ(Socket().sends.size(), 1u);
    EXPECT_EQ(Socket().sends[0].size(), 4096u);
    EXPECT_TRUE(session->SendTimerRunning());
    Socket().CompleteSend();
    ASSERT_EQ(Socket().sends.size(), 2u);
    Socket().CompleteSend();
    ASSERT_EQ(Socket().sends.size(), 3u);
    EXPECT_EQ(Socket().sends[1].size(), 4096u);
    EXPECT_EQ(Socket().sends[2].size(), 10000u - 8192u);
    Socket().CompleteSend();
    EXPECT_EQ(Join(Join(Socket().sends[0], Socket().sends[1]), Socket().sends[2]), bytes);
    EXPECT_EQ(session->PendingSendBytes(), 0);
    EXPECT_FALSE(session->SendTimerRunning());
}

TEST_F(Session, SendWhileOneRunsWaitsForItsCompletion) {
    const std::vector<uint8_t> first = Body(100, 1);
    const std::vector<uint8_t> second = Body(50, 2);
    const std::vector<uint8_t> third = Body(20, 3);
    session->SendRequest(first);
    net.RunPosted();
    session->SendRequest(second);
    session->SendRequest(third);
    net.RunPosted();
    ASSERT_EQ(Socket().sends.size(), 1u);  // nothing more at once
    Socket().CompleteSend();
    ASSERT_EQ(Socket().sends.size(), 2u);
    EXPECT_EQ(Socket().sends[1], Join(second, third));  // the waiting bytes go out together
    session->SendRequest({});
    net.RunPosted();
    EXPECT_EQ(Socket().sends.size(), 2u);
}

TEST_F(Session, SendRingOverflowDisconnects) {
    platform::LogCapture log;
    // The log shows an empty ring, so this request is too large by itself; none of it is sent and
    // the session ends.
    session->SendRequest(Body(16384));
    net.RunPosted();
    EXPECT_TRUE(log.Contains("SendRequest Write Error -> packet.Length 16384 / stored_size 0"));
    EXPECT_EQ(session->sessionState(), TCPSession::SESSION_STATE::DISCONNECTED);
    EXPECT_TRUE(Socket().sends.empty());
}

TEST_F(Session, SendErrorDisconnectsAndSendsAfterwardAreIgnored) {
    session->SendRequest(Body(10));
    net.RunPosted();
    Socket().CompleteSend(false);
    EXPECT_EQ(session->sessionState(), TCPSession::SESSION_STATE::DISCONNECTED);
    // The session is disconnected, so this request must not start a send and the count stays at 1.
    session->SendRequest(Body(10));
    net.RunPosted();
    EXPECT_EQ(Socket().sends.size(), 1u);
}

// Disconnect closes the socket; what its cancelled or late operations report never reaches the next connection.
TEST_F(Session, StaleCompletionsAfterAReconnectAreDropped) {
    session->SendRequest(Body(10));
    net.RunPosted();
    // Holds on to the old socket's callbacks and buffer, so they can be run after the reconnect
    // like operations that finish late.
    auto old = net.sockets.back();
    auto lateReceive = old->receive;
    auto lateSend = old->send;
    uint8_t* oldBuffer = old->receiveBuffer;

    session->Disconnect();
    EXPECT_FALSE(old->closed);  // posted to the strand, not done on the caller's thread
    net.RunPosted();
    EXPECT_TRUE(old->closed);
    EXPECT_EQ(session->sessionState(), TCPSession::SESSION_STATE::DISCONNECTED);

    Connect();  // over the same session
    ASSERT_NE(net.sockets.back(), old);
    EXPECT_EQ(Events(), (std::vector<State>{State::CONNECT, State::DISCONNECT, State::CONNECT}));
    session->SendRequest(Body(7));
    net.RunPosted();

    const std::vector<uint8_t> frame = NetworkManager::AddHeader(Body(4));
    // Puts a whole frame where the old receive would have written it: if its completion were
    // accepted, Frames would return something.
    std::copy(frame.begin(), frame.end(), oldBuffer);
    lateReceive(true, frame.size());
    // Reports 10 bytes sent while the new connection has 7 waiting; counting it would take the new
    // bytes out of the ring.
    lateSend(true, 10);
    net.RunPosted();
    EXPECT_TRUE(Frames().empty());
    EXPECT_EQ(session->PendingSendBytes(), 7);  // the new send's bytes are still there
    EXPECT_EQ(session->sessionState(), TCPSession::SESSION_STATE::CONNECTED);
    EXPECT_TRUE(Events().empty());

    Receive(frame);  // the new socket still works
    EXPECT_EQ(Frames(), std::vector<std::vector<uint8_t>>{frame});
}

TEST_F(Session, LargeFramesAreLoggedAndStillDelivered) {
    platform::LogCapture log;
    // 1194 body bytes and 6 of header make the 1200 in the log.
    const std::vector<uint8_t> frame = NetworkManager::AddHeader(Body(1194));
    Receive(frame);
    EXPECT_TRUE(log.Contains("OnRead -> 1200"));
    EXPECT_EQ(Frames(), std::vector<std::vector<uint8_t>>{frame});
}

// With the main thread not taking frames the session stops reading once the queue is full: the frames past
// the 128th wait in the ring (and further data in the socket), and each frame the main thread takes lets one
// more through; reading goes on when the ring is empty again. Nothing is lost or reordered.
TEST_F(Session, FullReceiveQueueStopsReadingAndLosesNothing) {
    constexpr int Count = 200;
    std::vector<uint8_t> stream;
    for (int n = 0; n < Count; ++n) {
        const auto frame = NetworkManager::AddHeader({static_cast<uint8_t>(n)});
        stream.insert(stream.end(), frame.begin(), frame.end());
    }
    // 200 frames of 7 bytes: 128 fill the queue and 72 stay in the ring.
    Receive(stream);
    EXPECT_EQ(queue->PopReceivePacket()->Buffer()[6], 0);  // the main thread takes one frame...
    EXPECT_FALSE(Socket().receive);                          // ...reading still waits for its resume
    EXPECT_TRUE(session->ReceivePaused());

    std::vector<int> got{0};
    while (got.size() < static_cast<size_t>(Count)) {
        net.RunPosted();  // the resume the last pop posted
        // Besides the frames already taken, 128 more have been let through to the queue. The ring
        // is therefore empty, and reading resumes, once 72 are taken, since 72 + 128 = 200.
        EXPECT_EQ(static_cast<bool>(Socket().receive), got.size() + 128 >= Count) << got.size();
        auto frame = queue->PopReceivePacket();
        ASSERT_TRUE(frame) << got.size();
        got.push_back(frame->Buffer()[6]);
    }
    net.RunPosted();
    for (int n = 0; n < Count; ++n) EXPECT_EQ(got[static_cast<size_t>(n)], n);
    EXPECT_FALSE(session->ReceivePaused());
    EXPECT_TRUE(Socket().receive);
    EXPECT_EQ(session->sessionState(), TCPSession::SESSION_STATE::CONNECTED);

    Receive(NetworkManager::AddHeader({7}));  // and the next data reads as before
    EXPECT_EQ(Frames(), std::vector<std::vector<uint8_t>>{NetworkManager::AddHeader({7})});
}

// A disconnect while reading waits empties the ring; the next connection reads at once.
TEST_F(Session, ReconnectAfterAFullQueueReadsAgain) {
    std::vector<uint8_t> stream;
    // 130 is two more than the queue holds, enough to pause reading.
    for (int n = 0; n < 130; ++n) {
        const auto frame = NetworkManager::AddHeader({static_cast<uint8_t>(n)});
        stream.insert(stream.end(), frame.begin(), frame.end());
    }
    Receive(stream);
    ASSERT_TRUE(session->ReceivePaused());
    session->Disconnect();
    net.RunPosted();
    // Queued frames outlast a disconnect, so they are cleared here to leave just the new frame for
    // the last check.
    Frames();
    Connect();
    EXPECT_FALSE(session->ReceivePaused());
    EXPECT_TRUE(Socket().receive);
    Receive(NetworkManager::AddHeader({9}));
    EXPECT_EQ(Frames(), std::vector<std::vector<uint8_t>>{NetworkManager::AddHeader({9})});
}

TEST_F(Session, NothingIsDeliveredOnceTheQueueIsGone) {
    // The frame that follows has no queue to go to; it is dropped and the connection stays up.
    queue.reset();
    Receive(NetworkManager::AddHeader(Body(4)));
    EXPECT_EQ(session->sessionState(), TCPSession::SESSION_STATE::CONNECTED);
}
