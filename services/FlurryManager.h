#pragma once
#include <string>

#include "platform/object/Component.h"

// Starts the second analytics SDK when its object first runs (crash reports on, verbose logging); the game
// sends it no events. The API key is the settings' "analytics.flurryApiKey" unless the scene set another.
class FlurryManager : public platform::Component {
public:
    std::string FLURRY_API_KEY;
    FlurryManager();
    bool Started() const { return started; }

protected:
    void Start() override;

private:
    bool started = false;
};

// Scene components of the push and attribution SDKs, without behaviour of their own.
class FCM_Manager : public platform::Component {};

class IGAWorks_Manager : public platform::Component {
public:
    static inline IGAWorks_Manager* instance = nullptr;

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
