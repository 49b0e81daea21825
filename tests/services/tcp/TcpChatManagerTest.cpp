/*
 * Works the chat screen's buttons and input fields against a NetworkManager on a fake socket
 * layer, and reads the result from the screen's output text and the bytes sent. Connects and sends
 * are posted, so tests run them with RunPosted, complete the connect, and step a frame for the
 * screen to hear of it. Sends have to be completed along the way, because a session starts no
 * further send while one is running. The last test uses the static message lists, which need no
 * screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeNet.h"
#include "art/GameArt.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/widgets/UIInputField.h"
#include "platform/widgets/UILabel.h"
#include "services/tcp/ChatPacket.h"
#include "services/tcp/NetworkManager.h"
#include "services/tcp/TcpChatManager.h"
#include "support/FrameDriver.h"

using namespace TCPCLIENT;
using State = TCPCommon::NETWORK_STATE;

namespace {

// The chat screen with its manager over the fake socket layer, drawn with the game's art (its layout names the
// game's sprites; the ThreadSanitizer build has no other start to hand it over).
class ChatScreen : public FrameDriver {
protected:
    void SetUp() override {
        art::GameArt::Install();
        FrameDriver::SetUp();
        manager = MakeObject("NetworkManager")->AddComponent<NetworkManager>();
        manager->SetNetPool(&net);
        std::string error;
        screen = TcpChatManager::Create(nullptr, manager, &error);
        ASSERT_TRUE(screen) << error;
        Frame();
    }
    void Frame() {
        net.RunPosted();
        Step();
    }
    void Connected() {
        screen->TestConnect();
        net.RunPosted();
        net.Last().CompleteConnect(true);
        Frame();
        ASSERT_EQ(manager->tcpState(), State::CONNECT);
    }
    // Completes every send as it comes and counts the chat frames that went out.
    int SentLines() {
        // Counts from the start of the test over all sockets, so callers compare two totals. A
        // recorded send is taken to begin at a frame boundary.
        int lines = 0;
        for (auto& s : net.sockets) {
            while (s->send) s->CompleteSend();
            for (const auto& bytes : s->sends) {
                for (size_t at = 0; at + 6 <= bytes.size();) {
                    // The length covers the 6 byte header too, so adding it to at lands on the
                    // next frame when several went out in one send.
                    const size_t n = static_cast<size_t>((bytes[at + 2] << 8) | bytes[at + 3]);
                    ++lines;
                    at += n;
                }
            }
        }
        return lines;
    }
    // Returns the running total, not the lines of this stretch. Sends are completed after each
    // frame so that the next line isn't held back behind one still running.
    int LinesAfter(float seconds) {
        const float until = seconds;
        float passed = 0;
        while (passed < until) {
            Frame();
            SentLines();
            passed += 1.f / 60.f;
        }
        return SentLines();
    }

    FakeNet net;
    NetworkManager* manager = nullptr;
    TcpChatManager* screen = nullptr;
};

}  // namespace

TEST_F(ChatScreen, TakesTheServerFromTheSettings) {
    EXPECT_EQ(screen->IP, "127.0.0.1");
    EXPECT_EQ(screen->PORT, 8001);
    screen->TestConnect();
    net.RunPosted();
    EXPECT_EQ(net.Last().address, 0x7F000001u);
    EXPECT_EQ(net.Last().port, 8001);
}

TEST_F(ChatScreen, SendWhileDisconnectedConnectsAndSendsNothing) {
    // The press starts a connect instead; it is left unanswered, and the output shows no line as
    // sent.
    screen->TestSend();
    net.RunPosted();
    ASSERT_EQ(net.sockets.size(), 1u);
    EXPECT_TRUE(net.Last().sends.empty());
    EXPECT_EQ(screen->Output(), "");
}

TEST_F(ChatScreen, SentAndReceivedLinesShowInTheOutput) {
    Connected();
    screen->ID->SetValue("a");
    screen->Message->SetValue("hi");
    screen->TestSend();
    net.RunPosted();
    ASSERT_EQ(net.Last().sends.size(), 1u);
    const std::vector<uint8_t> frame = net.Last().sends[0];
    auto line = ChatPacket::Read(frame.data() + 6, frame.size() - 6);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->Username, "a");
    EXPECT_EQ(line->Message, "hi");

    net.Last().Deliver(frame);  // the server's echo
    Frame();
    EXPECT_EQ(screen->Output(), "Connect!!\nSendPacket\nRecv : a / hi\n");
    EXPECT_EQ(screen->stateText->text(), screen->Output());
}

TEST_F(ChatScreen, ConnectionEventsShowTheirLines) {
    screen->TestConnect();
    net.RunPosted();
    net.Last().CompleteConnect(false);
    Frame();
    screen->TestConnect();
    net.RunPosted();
    net.Last().CompleteConnect(true);
    Frame();
    screen->TestDisconnect();
    Frame();
    screen->TestReconnect();
    net.RunPosted();
    net.Last().CompleteConnect(false);
    Frame();
    EXPECT_EQ(screen->Output(), "Connect Fail!!\nConnect!!\nDisconnect!!\nReConnect Fail!!\n");
}

TEST_F(ChatScreen, OutputIsEmptiedOnceItShowsMoreThan21Lines) {
    // The number of lines is checked before one is added: 22 may stand, and the next one clears
    // them and remains alone.
    for (int n = 0; n < 22; ++n) screen->AddStateText("line " + std::to_string(n) + "\n");
    EXPECT_EQ(std::count(screen->Output().begin(), screen->Output().end(), '\n'), 22);
    screen->AddStateText("next\n");
    EXPECT_EQ(screen->Output(), "next\n");
}

TEST_F(ChatScreen, AutoSendFollowsTheInterval) {
    Connected();
    const struct {
        const char* interval;
        int linesInASecond;
    } cases[] = {{"", 1}, {"250", 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.interval);
        screen->Time->SetValue(c.interval);
        const int before = SentLines();
        screen->AutoSend();
        // At 250 ms the sends fall at 0, 250, 500 and 750 ms, which makes 4; stopping at 0.95 s
        // keeps the one at 1 s out.
        const int sent = LinesAfter(0.95f) - before;  // the sends at 0 s up to the one before 1 s
        screen->StopSend();
        EXPECT_EQ(sent, c.linesInASecond);
        EXPECT_EQ(screen->i, 0);
    }
}

TEST_F(ChatScreen, IntervalThatIsNotAWholeNumberStopsTheLoop) {
    Connected();
    screen->Time->SetValue("fast");
    screen->AutoSend();
    // A line goes out before the bad interval stops the loop, so the total is one and not zero.
    EXPECT_EQ(LinesAfter(2.f), 1);
    EXPECT_NE(screen->Output().find("not a whole number"), std::string::npos);
}

TEST_F(ChatScreen, DisconnectStopsTheAutoSendLoop) {
    Connected();
    screen->Time->SetValue("100");
    screen->AutoSend();
    LinesAfter(0.5f);
    // At 100 ms, half a second holds about five sends, so i is past 3 before the disconnect and
    // its return to 0 shows a real reset.
    EXPECT_GT(screen->i, 3);
    screen->TestDisconnect();
    Frame();
    EXPECT_EQ(screen->i, 0);
    const int sent = SentLines();
    EXPECT_EQ(LinesAfter(1.f), sent);
}

TEST_F(ChatScreen, ButtonsDoNothingOnceTheManagerIsGone) {
    // The screen outlives the manager it was given, so its buttons have to cope with that manager
    // being gone.
    scene().DestroyImmediate(manager->gameObject());
    screen->TestConnect();
    screen->TestSend();
    screen->AutoSend();
    Frame();
    EXPECT_TRUE(net.sockets.empty());
}

TEST(ChatMessages, ChannelsKeepAtMost99AndFeedTheWhole) {
    // The lists are static and outlast a test, so they are emptied before and after.
    TcpChatManager::Initialize();
    for (int n = 0; n < 150; ++n) TcpChatManager::RecMessage(eChatType::Guild, std::to_string(n));
    const auto& guild = TcpChatManager::ChatMessage(eChatType::Guild);
    EXPECT_EQ(guild.size(), 99u);
    // 150 messages into 99 places drop the oldest 51, "0" to "50", so "51" is at the front; the
    // TheWhole list holds all 150 and isn't bound by 99.
    EXPECT_EQ(guild.front(), "51");
    EXPECT_EQ(TcpChatManager::ChatMessage(eChatType::TheWhole).size(), 150u);
    for (int n = 0; n < 120; ++n) TcpChatManager::EnqueueData(eChatType::Notice, "x");
    EXPECT_EQ(TcpChatManager::ChatMessage(eChatType::Notice).size(), 99u);
    TcpChatManager::Initialize();
}
