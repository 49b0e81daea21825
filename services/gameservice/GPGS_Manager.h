#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/enums/LoadingType.h"

// The games service: sign-in (its result mirrored in bLogin, the save model's LoginChk and the secure key
// "Login"), achievements, leaderboards and the cloud saved game that holds the whole save model. One cloud
// request may wait for a sign-in; every sign-in result clears it. Main thread only.
class GPGS_Manager {
public:
    enum class SaveGameType { None = 0, Save = 1, Load = 2 };
    using SavedGameOperation = SaveGameType;
    static constexpr const char* SavedGameName = "tl_sd";
    static constexpr const char* LoginKey = "Login";
    // Notice texts and the suffixes of each failure.
    static constexpr int TextSaved = 122, TextSaveFailed = 123, TextLoaded = 125, TextLoadFailed = 126;

    struct SaveRequest {
        std::string name;
        SaveGameType operation = SaveGameType::Save;
        bool login = false;
        LoadingType loading = LoadingType::Circle;
        bool operator==(const SaveRequest&) const = default;
    };

    static inline bool bLogin = false;
    static inline SaveGameType m_SaveGameChk = SaveGameType::None;
    // One-shot hooks of the next sign-in result; both are cleared as soon as either runs.
    static inline std::function<void()> LoginSuccess;
    static inline std::function<void()> LoginFailure;

    // Configures the service client (once, by the loading sequence); signed out.
    static void InitializeGPGS();
    // Starts a sign-in unless signed in; the result goes to LoginCallBackGPGS.
    static void LoginGPGS();
    static void LoginGPGS(bool showLoadingBar);
    // Sign-in with a completion (success, and why it failed).
    static void LoginGPGS(std::function<void(bool, const std::string&)> done);
    static void LoginCallBackGPGS(bool result);
    static bool isLoginCheck();
    static void LogoutGPGS();
    // The signed-in player's id, display name and picture (a sprite name); empty while signed out.
    static std::string GetIDGPGS();
    static std::string GetNameGPGS();
    static std::string GetImageGPGS();

    // Results of reports are ignored and nothing is retried.
    static void ReportProgress(const std::string& id, float value);
    static void IncrementAchievement(const std::string& id, int step);
    static void ReportScore(const std::string& id, long value);
    // The achievement and leaderboard screens: in-game lists of what was reported.
    static void ShowAchievementsUI();
    static void ShowLeaderboardUI();
    // One leaderboard's screen.
    static void ShowLeaderBoardUI_One(const std::string& lb_id);
    // The service's leaderboards stay on its side: these two have nothing to show.
    static void loadLeaderboards();
    static void getHighScoreFromLeaderboard();

    // Starts a cloud save or restore of the saved game; signed out, `login` signs in first (the request then
    // waits; a newer one replaces it), else nothing happens.
    static void OpenSavedGame(const std::string& filename, SaveGameType type, bool login, LoadingType loading);
    // Every OpenSavedGame call so far, oldest first (tests, tools).
    static const std::vector<SaveRequest>& Requests();
    static void ClearRequests();
    // Back to signed out with nothing waiting (tests).
    static void Reset();

private:
    static void AfterSignIn();
    static void SaveToCloud(const std::string& filename);
    static void LoadFromCloud(const std::string& filename);
};
