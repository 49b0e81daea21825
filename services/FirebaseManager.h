#pragma once
#include <cstddef>
#include <deque>
#include <string>

#include "services/AnalyticsEvent.h"
#include "services/FB_EVENT_NAME.h"
#include "services/FB_EVENT_PARAM_NAME.h"

enum class ABTestType { A = 0, B = 1 };

// The analytics facade: a plain object made on first use and kept for the run. Every event goes through logEvent
// and reaches the analytics SDK (the local provider's analytics log); the latest RecentLimit are kept for
// tests and tools.
class FirebaseManager {
public:
    static constexpr std::size_t RecentLimit = 256;
    static FirebaseManager& Instance();

    ABTestType TestType = ABTestType::A;
    // Read only by a quit handler that never runs.
    int isLogScreen = 0;

    // Sends one event: the name of `eventName` ("_test" appended in cheat mode) with one parameter; for a
    // stage index of 0 or more the stage category joins the parameter name or the text value.
    void logEvent(FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName, const std::string& param, int stageindex);
    void logEvent(FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName, const char* param, int stageindex) {
        logEvent(eventName, eventParamName, std::string(param), stageindex);
    }
    void logEvent(FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName, int param, int stageindex);
    void logEvent(FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName, float param, int stageindex);
    void logEvent(FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName, double param, int stageindex);
    // AD / location / eventName; the action and stage are not sent.
    void LogEvent_ADChoice(const std::string& eventName, const std::string& eventAction, int stage);
    // AD / location / "ADLocation" with the stage's category; nothing calls it.
    void LogEvent_AdLocation(int stage, const std::string& location);
    // New-player hook of the title's play action; sends nothing.
    void LogEvent_NewUser(int stage, int clearcnt) { (void)stage; (void)clearcnt; }
    // Sets TestType from the last character of the device id (its code, and 1: 0 is A, 1 is B).
    void SetType();
    // Subscribes to the push-messaging token and message events.
    void initCloudMessaging();
    // Drops those subscriptions (before quitting).
    void destroyEventHandler();
    // The push token goes to the attribution SDK as its device token (never to the log).
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const std::string& sender);
    // Screen-view hook: forms the stage category and sends nothing.
    void LogScreen(const std::string& log, int stage);
    // Sends `collection` with the parameter `type` and the text "<type>_<level>" (level as stage index).
    void LogEvent_Collection(FB_EVENT_PARAM_NAME type, int level);
    // "Stage_" and the stage index with at least five digits, zero-padded.
    static std::string GetCategoryStage(int stage);

    // The SDK's log-event calls with one parameter.
    void logEventWithParametersString(const std::string& name, const std::string& paramName, const std::string& paramValue);
    void logEventWithParametersInt(const std::string& name, const std::string& paramName, int paramValue);
    void logEventWithParametersFloat(const std::string& name, const std::string& paramName, float paramValue);
    void logEventWithParametersDouble(const std::string& name, const std::string& paramName, double paramValue);

    // The play time between a resume and the next pause, on the network clock; only while online.
    void startSessionTime();
    // Sends PLAY_TIME (newuser during the first run, else user) with the seconds since startSessionTime.
    void endSessionTime();

    // The latest events handed to the SDK, oldest first.
    const std::deque<AnalyticsEvent>& SentEvents() const { return sent; }
    void ClearSentEvents() { sent.clear(); }

private:
    std::string EventName(FB_EVENT_NAME eventName) const;
    void Sent(AnalyticsEvent e);
    std::deque<AnalyticsEvent> sent;
    bool is_start_session_check = false;
    double start_session_time = 0;  // network time in seconds
};
