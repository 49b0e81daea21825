/*
 * Keeps one pair of handlers and passes delivered tokens and messages straight to them, inside the
 * delivering call and without queueing.
 */
#include "platform/sdk/PushMessages.h"

#include <utility>

namespace platform {

namespace {
struct Handlers {
    PushMessages::TokenHandler token;
    PushMessages::MessageHandler message;
};
Handlers& H() {
    static Handlers h;
    return h;
}
}  // namespace

void PushMessages::Subscribe(TokenHandler onToken, MessageHandler onMessage) {
    // Replaces both handlers together; an empty one simply ignores its kind of delivery.
    H() = {std::move(onToken), std::move(onMessage)};
}
void PushMessages::Unsubscribe() { H() = {}; }
bool PushMessages::Subscribed() { return H().token || H().message; }

void PushMessages::DeliverToken(const std::string& token) {
    if (H().token) H().token(token);
}
void PushMessages::DeliverMessage(const std::string& sender) {
    if (H().message) H().message(sender);
}

}  // namespace platform
