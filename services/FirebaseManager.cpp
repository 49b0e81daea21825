/*
 * Turns game events into a name with one parameter, writes them to the analytics log and remembers
 * the latest ones. The logEvent overloads build the final strings and pass them to the
 * logEventWithParameters calls, which log first and then record through Sent. Session timing feeds
 * the same path: a start made online stores the network time, and the end sends the difference.
 * Push messaging is separate, with its callbacks bound to this single instance.
 */
#include "services/FirebaseManager.h"

#include <chrono>
#include <cstdio>

#include "core/enums/EnumRegistry.h"
#include "core/save/GameData.h"
#include "platform/log/Log.h"
#include "platform/sdk/AnalyticsLog.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/Device.h"
#include "platform/sdk/PushMessages.h"
#include "services/ServiceScreens.h"
#include "services/bridge/Native_Brige.h"

namespace {
constexpr const char* Sdk = "analytics";
}

FirebaseManager& FirebaseManager::Instance() {
    static FirebaseManager instance;
    return instance;
}

// Padding sets a minimum width and cuts nothing: 12 gives "Stage_00012" and 123456 gives
// "Stage_123456". The longest 32-bit int takes 11 characters, so 16 bytes are enough.
std::string FirebaseManager::GetCategoryStage(int stage) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%05d", stage);
    return std::string("Stage_") + digits;
}

// Cheat mode is read for each event, so switching it affects the next one sent: AD becomes
// AD_test.
std::string FirebaseManager::EventName(FB_EVENT_NAME eventName) const {
    std::string name(EnumRegistry::Name(eventName));
    if (ServiceScreens::Get().CheatMode()) name += "_test";
    return name;
}

// For `behavior` the stage category takes the place of the parameter name and the text stays as it
// is; otherwise the category is appended to the text. With stage 12, `location` and "ADLocation"
// send the value "ADLocationStage_00012". A negative stage adds nothing.
void FirebaseManager::logEvent(FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName, const std::string& param,
                               int stageindex) {
    const std::string category = stageindex < 0 ? std::string() : GetCategoryStage(stageindex);
    const std::string name = EventName(eventName);
    if (eventParamName == FB_EVENT_PARAM_NAME::behavior)
        logEventWithParametersString(name, category, param);
    else
        logEventWithParametersString(name, std::string(EnumRegistry::Name(eventParamName)), param + category);
}

void FirebaseManager::logEvent(FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName, int param, int stageindex) {
    const std::string category = stageindex < 0 ? std::string() : GetCategoryStage(stageindex);
    std::string paramName(EnumRegistry::Name(eventParamName));
    // Only these four carry the stage, in front of the parameter name: `move` at stage 12 is sent
    // as "Stage_00012_move". The number itself is never altered, and other parameters ignore the
    // stage.
    switch (eventParamName) {
        case FB_EVENT_PARAM_NAME::move:
        case FB_EVENT_PARAM_NAME::score:
        case FB_EVENT_PARAM_NAME::star:
        case FB_EVENT_PARAM_NAME::useitem: paramName = category + "_" + paramName; break;
        default: break;
    }
    logEventWithParametersInt(EventName(eventName), paramName, param);
}

void FirebaseManager::logEvent(FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName, float param, int stageindex) {
    (void)stageindex;
    logEventWithParametersDouble(EventName(eventName), std::string(EnumRegistry::Name(eventParamName)), param);
}

void FirebaseManager::logEvent(FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName, double param, int stageindex) {
    (void)stageindex;
    logEventWithParametersDouble(EventName(eventName), std::string(EnumRegistry::Name(eventParamName)), param);
}

void FirebaseManager::LogEvent_ADChoice(const std::string& eventName, const std::string& /*eventAction*/, int /*stage*/) {
    logEvent(FB_EVENT_NAME::AD, FB_EVENT_PARAM_NAME::location, eventName, -1);
}

void FirebaseManager::LogEvent_AdLocation(int stage, const std::string& /*location*/) {
    logEvent(FB_EVENT_NAME::AD, FB_EVENT_PARAM_NAME::location, "ADLocation", stage);
}

void FirebaseManager::SetType() {
    const std::string id = Native_Brige::GetUUID();
    // The low bit of the last character's code decides: '0' is 48 and gives A, '1' is 49 and gives
    // B, 'a' is 97 and gives B. An empty id counts as 0, so A; the "null" answer ends in 'l', 108,
    // also A.
    const unsigned char last = id.empty() ? 0 : static_cast<unsigned char>(id.back());
    TestType = (last & 1) ? ABTestType::B : ABTestType::A;
}

void FirebaseManager::LogScreen(const std::string& /*log*/, int stage) {
    (void)GetCategoryStage(stage);
}

// The level is used twice, in the text and as the stage: `gold` at level 3 sends the value
// "gold_3Stage_00003".
void FirebaseManager::LogEvent_Collection(FB_EVENT_PARAM_NAME type, int level) {
    logEvent(FB_EVENT_NAME::collection, type, std::string(EnumRegistry::Name(type)) + "_" + std::to_string(level), level);
}

void FirebaseManager::Sent(AnalyticsEvent e) {
    sent.push_back(std::move(e));
    // Each call adds one event, so removing one is enough to hold the limit; the 257th event
    // pushes out the oldest.
    if (sent.size() > RecentLimit) sent.pop_front();
}

void FirebaseManager::logEventWithParametersString(const std::string& name, const std::string& paramName,
                                                   const std::string& paramValue) {
    platform::AnalyticsLog::Text(Sdk, name, paramName, paramValue);
    Sent(AnalyticsEvent{name, paramName, paramValue, 0, false});
}

void FirebaseManager::logEventWithParametersInt(const std::string& name, const std::string& paramName, int paramValue) {
    platform::AnalyticsLog::Integer(Sdk, name, paramName, paramValue);
    Sent(AnalyticsEvent{name, paramName, std::string(), paramValue, true});
}

void FirebaseManager::logEventWithParametersFloat(const std::string& name, const std::string& paramName, float paramValue) {
    logEventWithParametersDouble(name, paramName, static_cast<double>(paramValue));
}

void FirebaseManager::logEventWithParametersDouble(const std::string& name, const std::string& paramName,
                                                   double paramValue) {
    platform::AnalyticsLog::Number(Sdk, name, paramName, paramValue);
    // The integer fields stay at their defaults; isDouble is what tells a reader to use
    // doubleValue.
    AnalyticsEvent e{name, paramName, std::string(), 0, false};
    e.doubleValue = paramValue;
    e.isDouble = true;
    Sent(std::move(e));
}

namespace {
double NetworkSeconds() {
    return ServiceScreens::Get().NetworkSeconds();
}
}  // namespace

void FirebaseManager::startSessionTime() {
    if (!Native_Brige::isOnline()) return;
    is_start_session_check = true;
    start_session_time = NetworkSeconds();
}

void FirebaseManager::endSessionTime() {
    // Without a start made online, start_session_time is still 0 and the difference would be the
    // whole time since the epoch, so nothing is sent.
    if (!Native_Brige::isOnline() || !is_start_session_check) return;
    const GameData* save = ServiceScreens::Get().Save();
    // With no save model the player is counted as `user`.
    const bool first = save && save->GamePlayFirst;
    const FB_EVENT_PARAM_NAME who = first ? FB_EVENT_PARAM_NAME::newuser : FB_EVENT_PARAM_NAME::user;
    logEvent(FB_EVENT_NAME::PLAY_TIME, who, NetworkSeconds() - start_session_time, -1);
}

void FirebaseManager::initCloudMessaging() {
    platform::Device::RegisterPushMessages();
    // The callbacks hold a bare `this`, which is sound for the static instance;
    // destroyEventHandler undoes these two steps in reverse order.
    platform::PushMessages::Subscribe([this](const std::string& token) { OnTokenReceived(token); },
                                      [this](const std::string& sender) { OnMessageReceived(sender); });
}

void FirebaseManager::destroyEventHandler() {
    platform::PushMessages::Unsubscribe();
    platform::Device::UnregisterPushMessages();
}

void FirebaseManager::OnTokenReceived(const std::string& token) { platform::Attribution::SetPushDeviceToken(token); }

void FirebaseManager::OnMessageReceived(const std::string& sender) {
    platform::Log::Info("Received a new message from: " + sender);
}
