#pragma once
#include <string>

#include "core/enums/LoadingType.h"
#include "platform/object/Component.h"

// The games service of the other phone platform's build: sign-in, achievements and leaderboards through the same
// service, and no cloud save (its request only shows the loading icon a moment). Nothing in this build calls it.
class GCIC_Manager : public platform::Component {
public:
    enum class SaveGameType { None = 0, Save = 1, Load = 2 };
    static constexpr float SaveIconSeconds = 0.4f;
    static inline GCIC_Manager* Instance = nullptr;

    bool isLogin() const;
    void LoginGC();
    void LoginCallBackGPGS(bool result);
    void ShowAchievementsUI();
    void ShowLeaderboardUI();
    void ReportProgress(const std::string& id, float value);
    void ReportScore(const std::string& id, long value);
    void LogoutGPGS() {}
    void OpenSavedGame(SaveGameType type, LoadingType loading);

protected:
    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

private:
    platform::Routine ShowSaveIcon();
};
