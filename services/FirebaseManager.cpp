#include "services/FirebaseManager.h"

#include <chrono>
#include <cstdio>

#include "core/enums/EnumRegistry.h"
#include "core/save/GameData.h"
#include "platform/sdk/Device.h"
#include "ui/GameManager.h"

FirebaseManager& FirebaseManager::Instance() {
    static FirebaseManager instance;
    return instance;
}

std::string FirebaseManager::GetCategoryStage(int stage) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%05d", stage);
    return std::string("Stage_") + digits;
}

std::string FirebaseManager::EventName(FB_EVENT_NAME eventName) const {
    std::string name(EnumRegistry::Name(eventName));
    if (GameManager::Instance() != nullptr && GameManager::Instance()->isCheatModeOn) name += "_test";
    return name;
}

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
    switch (eventParamName) {
        case FB_EVENT_PARAM_NAME::move:
        case FB_EVENT_PARAM_NAME::score:
        case FB_EVENT_PARAM_NAME::star:
        case FB_EVENT_PARAM_NAME::useitem: paramName = category + "_" + paramName; break;
        default: break;
    }
    logEventWithParametersInt(EventName(eventName), paramName, param);
}

void FirebaseManager::LogScreen(const std::string& /*log*/, int stage) {
    (void)GetCategoryStage(stage);
}

void FirebaseManager::LogEvent_Collection(FB_EVENT_PARAM_NAME type, int level) {
    logEvent(FB_EVENT_NAME::collection, type, std::string(EnumRegistry::Name(type)) + "_" + std::to_string(level), level);
}

void FirebaseManager::logEventWithParametersString(const std::string& name, const std::string& paramName,
                                                   const std::string& paramValue) {
    sent.push_back(AnalyticsEvent{name, paramName, paramValue, 0, false});
}

void FirebaseManager::logEventWithParametersInt(const std::string& name, const std::string& paramName, int paramValue) {
    sent.push_back(AnalyticsEvent{name, paramName, std::string(), paramValue, true});
}

void FirebaseManager::logEventWithParametersDouble(const std::string& name, const std::string& paramName,
                                                   double paramValue) {
    AnalyticsEvent e{name, paramName, std::string(), 0, false};
    e.doubleValue = paramValue;
    e.isDouble = true;
    sent.push_back(std::move(e));
}

namespace {
double NetworkSeconds() {
    return std::chrono::duration<double>(GameManager::GetNetworkTime().time_since_epoch()).count();
}
}  // namespace

void FirebaseManager::startSessionTime() {
    if (!platform::Device::IsOnline()) return;
    is_start_session_check = true;
    start_session_time = NetworkSeconds();
}

void FirebaseManager::endSessionTime() {
    if (!platform::Device::IsOnline() || !is_start_session_check) return;
    const GameManager* gm = GameManager::Instance();
    const bool first = gm && gm->m_GameData && gm->m_GameData->GamePlayFirst;
    const FB_EVENT_PARAM_NAME who = first ? FB_EVENT_PARAM_NAME::newuser : FB_EVENT_PARAM_NAME::user;
    logEventWithParametersDouble(EventName(FB_EVENT_NAME::PLAY_TIME), std::string(EnumRegistry::Name(who)),
                                 NetworkSeconds() - start_session_time);
}

void FirebaseManager::initCloudMessaging() { platform::Device::RegisterPushMessages(); }
void FirebaseManager::destroyEventHandler() { platform::Device::UnregisterPushMessages(); }
