#pragma once
#include <string>
#include <vector>

#include "services/AnalyticsEvent.h"
#include "services/FB_EVENT_NAME.h"
#include "services/FB_EVENT_PARAM_NAME.h"

// The analytics facade: a plain object made on first use and kept for the run.
class FirebaseManager {
public:
    static FirebaseManager& Instance();

    // Sends one event: the name of `eventName` ("_test" appended in cheat mode) with one parameter; for a
    // stage index of 0 or more the stage category joins the parameter name or the text value.
    void logEvent(FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName, const std::string& param, int stageindex);
    void logEvent(FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName, const char* param, int stageindex) {
        logEvent(eventName, eventParamName, std::string(param), stageindex);
    }
    void logEvent(FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName, int param, int stageindex);
    // New-player hook of the title's play action; sends nothing.
    void LogEvent_NewUser(int stage, int clearcnt) { (void)stage; (void)clearcnt; }
    // Subscribes to the push-messaging token and message events.
    void initCloudMessaging();
    // Drops those subscriptions (before quitting).
    void destroyEventHandler();
    // Screen-view hook: forms the stage category and sends nothing.
    void LogScreen(const std::string& log, int stage);
    // Sends `collection` with the parameter `type` and the text "<type>_<level>" (level as stage index).
    void LogEvent_Collection(FB_EVENT_PARAM_NAME type, int level);
    // "Stage_" and the stage index with at least five digits, zero-padded.
    static std::string GetCategoryStage(int stage);

    // The SDK's log-event calls with one parameter.
    void logEventWithParametersString(const std::string& name, const std::string& paramName, const std::string& paramValue);
    void logEventWithParametersInt(const std::string& name, const std::string& paramName, int paramValue);
    void logEventWithParametersDouble(const std::string& name, const std::string& paramName, double paramValue);

    // The play time between a resume and the next pause, on the network clock; only while online.
    void startSessionTime();
    // Sends PLAY_TIME (newuser during the first run, else user) with the seconds since startSessionTime.
    void endSessionTime();

    // Every event handed to the SDK so far, oldest first.
    const std::vector<AnalyticsEvent>& SentEvents() const { return sent; }
    void ClearSentEvents() { sent.clear(); }

private:
    std::string EventName(FB_EVENT_NAME eventName) const;
    std::vector<AnalyticsEvent> sent;
    bool is_start_session_check = false;
    double start_session_time = 0;  // network time in seconds
};
