/*
 * Simulates a consent dialog with one process-wide status and request count. Request pauses the
 * app and posts a message; when the Mailbox delivers it, the status is set, the app resumed and
 * the callback called, in that order.
 */
#include "platform/sdk/TrackingConsent.h"

#include <string>
#include <utility>

#include "platform/object/Application.h"
#include "platform/sdk/Mailbox.h"
#include "platform/store/Settings.h"

namespace platform {

namespace {
struct State {
    int status = TrackingConsent::NotDetermined;
    int requests = 0;
};
State& S() {
    static State s;
    return s;
}
int AnswerOfSettings() {
    const std::string answer = Settings::GetString("consent.answer");
    if (answer == "authorized") return TrackingConsent::Authorized;
    if (answer == "denied") return TrackingConsent::Denied;
    if (answer == "restricted") return TrackingConsent::Restricted;
    return TrackingConsent::NotDetermined;
}
}  // namespace

void TrackingConsent::Request(std::function<void(int status)> answered) {
    ++S().requests;
    Application::InjectPause(true);
    Mailbox::Post([answered = std::move(answered)] {
        // The setting is read on delivery, not at the request, and stored before the resume so
        // that code reacting to it sees the new status.
        S().status = AnswerOfSettings();
        Application::InjectPause(false);
        if (answered) answered(S().status);
    });
}

int TrackingConsent::Current() { return S().status; }
int TrackingConsent::Requests() { return S().requests; }
void TrackingConsent::Reset() { S() = State{}; }

}  // namespace platform
