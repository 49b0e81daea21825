/*
 * Runs two chat screens against a chat server inside the test process and checks that a line typed
 * in one shows in both. Input goes in as SDL events aimed at the window, and stepping the world
 * lets the screens handle it. Replies come over sockets at their own pace, so the test steps
 * frames until the expected output appears or time runs out. Setup has to start the world and the
 * server before any screen is added, since each screen needs the server's port.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include <unistd.h>

#include "XServer.h"
#include "chat_server/ChatServer.h"
#include "platform/input/sdl/SdlTextInput.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/World.h"
#include "platform/render/Camera.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIInputField.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "platform/widgets/UIRoot.h"
#include "platform/widgets/UISprite.h"
#include "services/tcp/NetworkManager.h"
#include "services/tcp/TcpChatManager.h"

using namespace platform;
using TCPCLIENT::NetworkManager;
using TCPCLIENT::TcpChatManager;

namespace {

// Two chat screens side by side, each with its own connection, in one window.
constexpr const char* TwoScreens =
    R"({"name": "ChatRoot", "type": "root", "manualWidth": 1240, "manualHeight": 820, "fitWidth": true, "fitHeight": true})";
// Puts each screen in the middle of its own 620 unit half of the 1240 unit wide root.
constexpr float ScreenOffset = 310;

class TcpChatWindow : public ::testing::Test {
protected:
    // A skip ends this function early, but the test framework still calls TearDown, which is why
    // the backend pointer is checked there.
    void SetUp() override {
        std::string why;
        if (!XServer::Ensure(&why)) GTEST_SKIP() << "no X server: " << why;
        SdlBackend::Options o;
        o.width = 1240;
        o.height = 820;
        auto created = SdlBackend::Create(o, &why);
        if (!created) GTEST_SKIP() << "no window: " << why;
        // The world takes ownership on the next line, so this plain pointer is kept for the window
        // and the screenshots. It must not be used after World::Shutdown.
        backend = created.get();
        World::Start(std::move(created));
        SdlTextInput::Install();
        port = server.Start();
        ASSERT_NE(port, 0);
    }
    void TearDown() override {
        SdlTextInput::Uninstall();
        if (backend) World::Shutdown();
    }

    // Each call makes a separate network manager, so the two screens don't share a connection.
    // Returns null, with a test failure recorded, when the screen can't be created.
    TcpChatManager* AddScreen(Transform* root, const char* name, float x) {
        auto* manager = Scene::Current().CreateObject(name)->AddComponent<NetworkManager>();
        std::string error;
        TcpChatManager* screen = TcpChatManager::Create(root, manager, &error);
        EXPECT_TRUE(screen) << error;
        if (!screen) return nullptr;
        screen->transform()->SetLocalPosition({x, 0, 0});
        // The port is known only after the server has started, and it must be set before the
        // connect button is clicked.
        screen->PORT = port;
        return screen;
    }
    // Takes the midpoint of the sprite's world corners through its root's camera, so clicks follow
    // the layout and no pixel positions are written down.
    Vector2 Pixel(TcpChatManager* screen, const char* child) {
        auto* sprite = UIBinder(screen->gameObject(), TcpChatManager::LayoutName).Get<UISprite>(child);
        Vector2 lo, hi;
        sprite->WorldCorners(lo, hi);
        const Vector2 c = (lo + hi) * 0.5f;
        return UIRoot::Find(sprite->gameObject())->camera()->WorldToScreen({c.x, c.y, 0});
    }
    // Only queues the event; it takes effect in a later World::Step.
    void Mouse(Uint32 type, Vector2 p) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = SDL_GetWindowID(backend->window());
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = static_cast<int>(p.x);
        e.button.y = static_cast<int>(p.y);
        SDL_PushEvent(&e);
    }
    // Press and release are handled in separate frames, so a widget sees the button held before it
    // is let go.
    void Click(TcpChatManager* screen, const char* child) {
        const Vector2 at = Pixel(screen, child);
        Mouse(SDL_MOUSEBUTTONDOWN, at);
        ASSERT_TRUE(World::Step());
        Mouse(SDL_MOUSEBUTTONUP, at);
        ASSERT_TRUE(World::Step());
    }
    // The event names no field, so the wanted one must be clicked first. The text is cut if it
    // doesn't fit the event's fixed buffer.
    void Type(const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = SDL_GetWindowID(backend->window());
        SDL_strlcpy(e.text.text, text, sizeof(e.text.text));
        SDL_PushEvent(&e);
        ASSERT_TRUE(World::Step());
    }
    // Steps frames while the socket threads work, until pred holds or 5 s have passed.
    bool StepUntil(const std::function<bool()>& pred) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            if (pred()) return true;
            if (!World::Step()) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // The last step may have made the condition true just as the time ran out, so it is tested
        // once more.
        return pred();
    }

    SdlBackend* backend = nullptr;
    ChatServer server{{0, 30, 4}};
    uint16_t port = 0;
};

}  // namespace

TEST_F(TcpChatWindow, ALineTypedInOneScreenShowsInBoth) {
    const UILayout::Result root = UILayout::LoadText(TwoScreens, "ChatRoot");
    ASSERT_TRUE(root) << root.error;
    TcpChatManager* left = AddScreen(root.root->transform(), "LeftNetwork", -ScreenOffset);
    TcpChatManager* right = AddScreen(root.root->transform(), "RightNetwork", ScreenOffset);
    ASSERT_TRUE(left && right);
    ASSERT_TRUE(World::Step());

    Click(left, "ConnectButton");
    Click(right, "ConnectButton");
    // Both must be connected before the line is sent, or the right screen could miss it.
    ASSERT_TRUE(StepUntil([&] {
        return left->Output() == "Connect!!\n" && right->Output() == "Connect!!\n";
    }));

    Click(left, "ID");
    Type("ana");
    Click(left, "Message");
    Type("hello from the left");
    EXPECT_EQ(left->ID->value(), "ana");
    EXPECT_EQ(left->Message->value(), "hello from the left");
    Click(left, "SendButton");

    const std::string line = "Recv : ana / hello from the left\n";
    ASSERT_TRUE(StepUntil([&] {
        return left->Output().find(line) != std::string::npos && right->Output().find(line) != std::string::npos;
    }));
    // The sender also logs its own SendPacket before the line comes back, the other screen
    // doesn't. Comparing the whole output also catches a line that arrives twice.
    EXPECT_EQ(left->Output(), "Connect!!\nSendPacket\n" + line);
    EXPECT_EQ(right->Output(), "Connect!!\n" + line);
    EXPECT_EQ(right->stateText->text(), right->Output());

    World::Step();
    // Setting the variable to anything, even to nothing, keeps the picture. Otherwise the process
    // id in the name keeps runs at the same time apart, and the file is removed.
    const std::string keep = std::getenv("TL_KEEP_SHOTS") ? "docs/chat.png" : "";
    const std::string path = keep.empty()
        ? (std::filesystem::temp_directory_path() / ("tl_chat_window_" + std::to_string(getpid()) + ".png")).string()
        : keep;
    EXPECT_TRUE(backend->SaveScreenshot(path));
    EXPECT_GT(std::filesystem::file_size(path), 0u);
    if (keep.empty()) std::filesystem::remove(path);
}
