/*
 * Answers device questions from one in-memory State and logs status bar, consent and push calls as
 * text instead of acting on them. The setters change what the getters return and, like the
 * getters, leave no entry in the log.
 */
#include "platform/sdk/Device.h"

#include <utility>

#include "platform/sdk/Mailbox.h"

namespace platform {

namespace {
struct State {
    std::string language = "en";
    std::string culture = "en-US";
    bool online = true;
    std::vector<std::string> calls;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

std::string Device::GetLanguage() { return S().language; }
std::string Device::GetCultureName() { return S().culture; }
bool Device::IsOnline() { return S().online; }
void Device::StatusBarShow(bool show) { S().calls.push_back(show ? "StatusBarShow true" : "StatusBarShow false"); }
void Device::StatusBarStyle(int style) { S().calls.push_back("StatusBarStyle " + std::to_string(style)); }

void Device::RequestTrackingConsent(std::function<void()> done) {
    S().calls.push_back("RequestTrackingConsent");
    // An empty `done` is harmless, because Mailbox::Pump skips empty functions.
    Mailbox::Post(std::move(done));
}

void Device::RegisterPushMessages() { S().calls.push_back("RegisterPushMessages"); }
void Device::UnregisterPushMessages() { S().calls.push_back("UnregisterPushMessages"); }
void Device::SetLanguage(const std::string& code) { S().language = code; }
// Language and culture are independent: setting "ko-KR" here leaves GetLanguage at its old value.
void Device::SetCultureName(const std::string& name) { S().culture = name; }
void Device::SetOnline(bool online) { S().online = online; }
// The reference is to the live list, so it grows with later calls and is emptied by Reset.
const std::vector<std::string>& Device::Calls() { return S().calls; }
void Device::Reset() { S() = State{}; }

}  // namespace platform
