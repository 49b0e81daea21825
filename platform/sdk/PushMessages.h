#pragma once
#include <functional>
#include <string>

namespace platform {

// The push-messaging SDK's facade: the registration token and the messages that arrive, each to its one
// subscriber, on the main thread. The local provider delivers what a test or tool hands it.
class PushMessages {
public:
    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const std::string& sender)>;
    static void Subscribe(TokenHandler onToken, MessageHandler onMessage);
    static void Unsubscribe();
    static bool Subscribed();

    // ---- Local provider ----
    // Hands a token or a message to the subscriber, if any.
    static void DeliverToken(const std::string& token);
    static void DeliverMessage(const std::string& sender);
};

}  // namespace platform
