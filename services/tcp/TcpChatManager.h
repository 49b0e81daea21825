#pragma once
#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {
class Transform;
class UIInputField;
class UILabel;
}  // namespace platform

namespace TCPCLIENT {

class NetworkManager;

enum class eChatType { TheWhole = 0, General = 1, Guild = 2, Notice = 3 };

// The developer chat screen: buttons to connect, reconnect, disconnect, send one chat line or send one
// repeatedly, and an output area showing the connection events and every line received. It drives the
// NetworkManager of its scene (or the one it is given). Texts are fixed English.
class TcpChatManager : public platform::Component {
public:
    static constexpr const char* LayoutName = "TcpChat";
    static constexpr int MaxLineCount = 21;
    static constexpr int MessageMaxSize = 100;
    static constexpr float BlockingTime = 5.0f;
    static constexpr int DefaultInterval = 1000;  // milliseconds between auto-sent lines

    static TcpChatManager* Instance;
    static bool Initialization;
    static int m_CurrentChannel;
    static std::array<std::deque<std::string>, 4> m_ChatMessages;

    // Builds the screen's layout under parent, binds its children and buttons; null (and `error` set) when
    // the layout does not load. `network` null: the scene's NetworkManager is taken when the screen starts.
    static TcpChatManager* Create(platform::Transform* parent, NetworkManager* network, std::string* error);

    std::string IP;
    int PORT = 8001;
    platform::Ref<NetworkManager> m_NetworkManager;
    platform::UILabel* stateText = nullptr;
    platform::UIInputField* ID = nullptr;
    platform::UILabel* Hash = nullptr;
    platform::UIInputField* Message = nullptr;
    platform::UIInputField* Time = nullptr;
    int i = 0;

    void TestConnect();
    void TestReconnect();
    void TestDisconnect();
    // Sends the chat line of the ID and Message fields; while not connected it connects instead.
    void TestSend();
    void AutoSend();
    void StopSend();
    void TestRecv(const std::vector<uint8_t>& body);
    // Appends text; when the output already shows more than MaxLineCount lines it is emptied first.
    void AddStateText(const std::string& text);
    void ConnectCallback();
    void DisconnectCallback();
    void ConnectFailCallback();
    void ReConnectFailCallback();
    const std::string& Output() const { return output; }

    static int CurrentChannel() { return m_CurrentChannel; }
    static void CurrentChannel(int channel) { m_CurrentChannel = channel; }
    static void Initialize();
    static std::deque<std::string>& ChatMessage(eChatType type);
    static void EnqueueData(eChatType type, const std::string& msg);
    static void RecMessage(eChatType type, const std::string& msg);

    // The auto-send interval of the Time field in milliseconds (DefaultInterval when empty); nothing when
    // the text is not an integer.
    std::optional<int> Interval() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    platform::Routine AutoSendLoop();
    void SendChat();
    void Show();

    std::string output;
    float outputHeight = 0;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace TCPCLIENT
