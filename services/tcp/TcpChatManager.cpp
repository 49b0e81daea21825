/*
 * Runs a test chat screen: buttons call methods that drive the NetworkManager, and its events come
 * back as lines in one output text. Create loads the layout and binds the widgets, Start then
 * registers the callbacks, and a shared alive flag turns those callbacks off once the screen is
 * destroyed. Auto-send is a coroutine that repeats SendChat until it is stopped, the interval text
 * is invalid or the connection ends. The static queues at the end keep chat lines per type, apart
 * from the screen's output.
 */
#include "services/tcp/TcpChatManager.h"

#include <algorithm>
#include <charconv>

#include "platform/log/Log.h"
#include "platform/store/Settings.h"
#include "platform/time/WaitFor.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIInputField.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "services/tcp/BytesProtocolResolver.h"
#include "services/tcp/ChatPacket.h"
#include "services/tcp/NetworkManager.h"

namespace TCPCLIENT {

TcpChatManager* TcpChatManager::Instance = nullptr;
bool TcpChatManager::Initialization = false;
int TcpChatManager::m_CurrentChannel = 0;
std::array<std::deque<std::string>, 4> TcpChatManager::m_ChatMessages;

namespace {

constexpr const char* DefaultIp = "127.0.0.1";
constexpr int DefaultPort = 8001;
constexpr float MillisecondsPerSecond = 1000.f;
// A drawn line of the output takes this many times the label's font size.
constexpr float LineSpacing = 1.5f;

// Counts line breaks, so text after the last one is not included; Show adds that line itself.
int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// The screen's buttons and what each does.
struct ButtonAction {
    const char* name;
    void (TcpChatManager::*action)();
};
// Create looks each name up in the layout and pairs button and action by index, so a new entry
// needs a button of that name there.
constexpr ButtonAction Buttons[] = {
    {"ConnectButton", &TcpChatManager::TestConnect},   {"ReconnectButton", &TcpChatManager::TestReconnect},
    {"DisconnectButton", &TcpChatManager::TestDisconnect}, {"SendButton", &TcpChatManager::TestSend},
    {"AutoSendButton", &TcpChatManager::AutoSend},     {"StopSendButton", &TcpChatManager::StopSend},
};

}  // namespace

// The component is added only after the layout has loaded and its children are bound, so a failed
// load returns before any screen exists.
TcpChatManager* TcpChatManager::Create(platform::Transform* parent, NetworkManager* network, std::string* error) {
    platform::UILabel* state = nullptr;
    platform::UILabel* hash = nullptr;
    platform::UIInputField* id = nullptr;
    platform::UIInputField* message = nullptr;
    platform::UIInputField* time = nullptr;
    std::vector<platform::UIButton*> buttons;
    const platform::UILayout::Result r = platform::UILayout::Load(LayoutName, parent, [&](platform::UIBinder& b) {
        state = b.Get<platform::UILabel>("StateText");
        hash = b.Get<platform::UILabel>("Hash");
        id = b.Get<platform::UIInputField>("ID");
        message = b.Get<platform::UIInputField>("Message");
        time = b.Get<platform::UIInputField>("Time");
        for (const ButtonAction& a : Buttons) buttons.push_back(b.Get<platform::UIButton>(a.name));
    });
    if (!r) {
        if (error) *error = r.error;
        return nullptr;
    }
    auto* screen = r.root->AddComponent<TcpChatManager>();
    screen->m_NetworkManager = network;
    screen->stateText = state;
    // Taken before the first Show, which shrinks the label to its text. Read later, the height
    // would no longer be that of the full output area.
    screen->outputHeight = state->size().y;
    screen->Show();
    screen->Hash = hash;
    screen->ID = id;
    screen->Message = message;
    screen->Time = time;
    for (size_t n = 0; n < buttons.size(); ++n) {
        buttons[n]->onClick.push_back([screen, action = Buttons[n].action] { (screen->*action)(); });
    }
    return screen;
}

void TcpChatManager::Awake() {
    Instance = this;
    IP = platform::Settings::GetString("tcpChat.ip", DefaultIp);
    PORT = platform::Settings::GetInt("tcpChat.port", DefaultPort);
}

void TcpChatManager::Start() {
    // A manager passed to Create takes precedence over the scene's instance.
    if (!m_NetworkManager) m_NetworkManager = NetworkManager::_instance;
    if (!m_NetworkManager) {
        platform::Log::Warning("TcpChatManager: no NetworkManager in the scene");
        return;
    }
    // The manager may outlive the screen: its callbacks check that the screen is still there.
    std::shared_ptr<bool> live = alive;
    m_NetworkManager->SetReceiveEventCallback([this, live](const std::vector<uint8_t>& body) {
        if (*live) TestRecv(body);
    });
    m_NetworkManager->connectCompleteEvent().Add([this, live] { if (*live) ConnectCallback(); });
    m_NetworkManager->disconnectedCompleteEvent().Add([this, live] { if (*live) DisconnectCallback(); });
    m_NetworkManager->connectFailEvent().Add([this, live] { if (*live) ConnectFailCallback(); });
    m_NetworkManager->reconnectFailEvent().Add([this, live] { if (*live) ReConnectFailCallback(); });
}

// The callbacks hold their own shared pointer to the flag, so they can still read it after this
// object is gone. Instance is cleared only if no later screen has taken it over.
void TcpChatManager::OnDestroy() {
    *alive = false;
    if (Instance == this) Instance = nullptr;
}

void TcpChatManager::TestConnect() {
    if (!m_NetworkManager) return;
    // An exception from Connect becomes a line in the output instead of escaping through the
    // button's click handler.
    try {
        m_NetworkManager->Connect(IP, PORT, std::make_shared<BytesProtocolResolver>());
    } catch (const std::exception& e) {
        platform::Log::Warning(std::string("TcpChatManager: ") + e.what());
        AddStateText("Connect Fail!!\n");
    }
}

void TcpChatManager::TestReconnect() {
    if (m_NetworkManager) m_NetworkManager->Reconnect();
}

void TcpChatManager::TestDisconnect() {
    if (m_NetworkManager) m_NetworkManager->Disconnect();
}

// Missing input fields count as empty text. The connection state is not checked here; TestSend
// does that before calling.
void TcpChatManager::SendChat() {
    if (!m_NetworkManager) return;
    const std::string user = ID ? ID->value() : std::string();
    const std::string text = Message ? Message->value() : std::string();
    m_NetworkManager->Send(ChatPacket::Build(user, text));
}

void TcpChatManager::TestSend() {
    if (!m_NetworkManager) return;
    // A press while not connected only starts the connect. The line is not kept, so it takes
    // another press once connected to send it.
    if (m_NetworkManager->tcpState() != TCPCommon::NETWORK_STATE::CONNECT) {
        TestConnect();
        return;
    }
    SendChat();
    output += "SendPacket\n";
    Show();
}

std::optional<int> TcpChatManager::Interval() const {
    const std::string text = Time ? Time->value() : std::string();
    if (text.empty()) return DefaultInterval;
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number that fits an int: "500" gives 500, while "500ms" stops at
    // the m and gives nothing, as do a leading space and an overflowing value.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void TcpChatManager::AutoSend() { StartCoroutine(AutoSendLoop()); }

// Sends before it reads the interval, so one line goes out even when the Time text is invalid. The
// field is read anew in each round, so an edit takes effect after the current wait; 1500 in the
// field waits 1.5 seconds.
platform::Routine TcpChatManager::AutoSendLoop() {
    for (;;) {
        ++i;
        SendChat();
        const std::optional<int> interval = Interval();
        if (!interval) {
            AddStateText("Auto send stopped: the interval is not a whole number of milliseconds\n");
            i = 0;
            co_return;
        }
        co_await platform::WaitSeconds(static_cast<float>(*interval) / MillisecondsPerSecond);
    }
}

// Ends the auto-send by stopping the component's coroutines, so any other coroutine added to this
// screen would be stopped as well.
void TcpChatManager::StopSend() {
    StopAllCoroutines();
    i = 0;
}

void TcpChatManager::TestRecv(const std::vector<uint8_t>& body) {
    // A body that cannot be read as a chat line is logged and left out of the output; the
    // connection stays up.
    const std::optional<ChatPacket::Line> line = ChatPacket::Read(body);
    if (!line) {
        platform::Log::Warning("TcpChatManager: a received body is not a chat line");
        return;
    }
    AddStateText("Recv : " + line->Username + " / " + line->Message + "\n");
}

void TcpChatManager::AddStateText(const std::string& text) {
    // Checked before appending: output with 21 line breaks still takes another line, and the call
    // after that finds 22 and starts from empty.
    if (Lines(output) > MaxLineCount) output.clear();
    output += text;
    Show();
}

void TcpChatManager::Show() {
    if (!stateText) return;
    stateText->SetText(output);
    // The label hangs from the top of the output area and grows with its lines, so text starts at the top.
    const int lines = std::max(1, Lines(output) + (!output.empty() && output.back() != '\n' ? 1 : 0));
    stateText->SetSize({stateText->size().x, std::min(static_cast<float>(lines) * stateText->fontSize() * LineSpacing, outputHeight)});
}

void TcpChatManager::ConnectCallback() {
    platform::Log::Info("ConnectCallback");
    AddStateText("Connect!!\n");
}

void TcpChatManager::DisconnectCallback() {
    platform::Log::Info("DisconnectCallback");
    AddStateText("Disconnect!!\n");
    // Without this the auto-send loop would go on calling Send after the connection has ended.
    StopSend();
}

void TcpChatManager::ConnectFailCallback() {
    platform::Log::Info("ConnectFailCallback");
    AddStateText("Connect Fail!!\n");
}

void TcpChatManager::ReConnectFailCallback() {
    platform::Log::Info("ReConnectFailCallback");
    AddStateText("ReConnect Fail!!\n");
}

void TcpChatManager::Initialize() {
    for (auto& q : m_ChatMessages) q.clear();
    Initialization = true;
}

// The enum value is the array index, so a new chat type also needs a larger m_ChatMessages.
std::deque<std::string>& TcpChatManager::ChatMessage(eChatType type) { return m_ChatMessages[static_cast<size_t>(type)]; }

void TcpChatManager::EnqueueData(eChatType type, const std::string& msg) {
    auto& queue = ChatMessage(type);
    queue.push_back(msg);
    // The check follows the push, so a queue filled here settles at 99 lines: the 100th goes in
    // and the oldest drops out.
    if (static_cast<int>(queue.size()) >= MessageMaxSize) queue.pop_front();
}

void TcpChatManager::RecMessage(eChatType type, const std::string& msg) {
    if (!Initialization) Initialize();
    auto& queue = ChatMessage(type);
    queue.push_back(msg);
    // TheWhole also collects the lines of the other types; the test keeps a line sent to TheWhole
    // itself from being stored twice.
    if (type != eChatType::TheWhole) ChatMessage(eChatType::TheWhole).push_back(msg);
    if (static_cast<int>(queue.size()) >= MessageMaxSize) queue.pop_front();
}

}  // namespace TCPCLIENT
