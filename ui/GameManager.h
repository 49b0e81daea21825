#pragma once
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"
#include "ui/AchievementType.h"
#include "core/enums/GAMESTATE.h"

namespace platform {
class Camera;
class GameObject;
class SntpClient;
struct SntpAnswer;
}  // namespace platform
class GameData;
class UI_Base;
struct WorldData;

// The top-level controller: the start-up sequence, the save model and world record, the screen in front, the
// stage start, the network date with its daily checks, and the games-service ladders.
namespace Quorvane {
class Quorvane;
}

class GameManager : public platform::Component {
public:
    using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

    static constexpr int LoadingTicks = 6;
    static constexpr float ConsentPause = 0.3f;
    static constexpr int StaminaSeconds = 300;
    static constexpr int MaxStamina = 5;
    static constexpr int RetentionEventDay = 3;

    GameManager();
    ~GameManager() override;

    static GameManager* Instance() { return m_Instance; }

    // ---- Scene and save model ----
    std::unique_ptr<GameData> m_GameData;
    std::unique_ptr<WorldData> m_WorldData;
    bool isCheatModeOn = false;
    std::string UserID;
    platform::Ref<platform::Camera> WorldCamera;
    platform::Ref<platform::Camera> UICamera;
    platform::Ref<platform::Camera> MatchCamera;
    platform::Ref<platform::GameObject> m_WorldMap;
    std::vector<platform::Ref<UI_Base>> m_UIRootInfo;
    platform::Ref<UI_Base> m_CrruntUI;
    // When set, the start-up ends on the stage screen instead of the title's play action.
    bool isPlayFromEditor = false;
    // Set by the main scene: the component runs the start-up when it first runs. Scenes that play one stage
    // directly (and test scenes) leave it off.
    bool runStartUp = false;
    // The cross-promotion panel shown before the loading sequence (none: the sequence starts at once).
    Quorvane::Quorvane* qvUI = nullptr;
    bool isInit = false;
    std::string _CurLanguage;
    // Whether the reward-point client was started (Korean) or left off, as the start-up decided.
    bool kovalinkEnabled = false;

    // ---- Network date and ladders ----
    int CurrentMonth = 0;
    int CurrentDay = 0;
    int AcvNextStage = 0;
    int AcvNextStar = 0;
    int AcvNextCombo = 0;
    int AcvNextScore = 0;
    int acv_value = 0;
    static inline std::array<int, 12> CalendarDay{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

    // ---- Run-time flags ----
    bool stage_must_clear = false;
    bool m_isTouch = true;
    int m_rewardtrucklevel = 16;
    int m_fulladdisplaycnt = 0;
    bool m_gameresult_add_displaychk = false;
    bool m_add_displaychk = false;
    bool playstatechk = false, gameresultchk = false, m_startCarport = false, carportmovechk = false;
    int rewardTruckgrade = 0, m_FoodTruckAlbumIndex = 0, m_trucktutorialstatus = 0, m_randomGrade = 0,
        m_randombestgrade = 0;
    bool resumechk = false, OnResumechk = false;
    bool dailyrewardchk = false;
    bool playquitchk = false, newstageclear = false, m_playnextdir = false, m_restatchk = false,
         m_replaychk = false, m_specialmissionchk = false, m_specialmissionstart = false, unclokgoldchk = false;
    bool m_addfreedisplaychk = false, m_specialPopchk = false, m_ratechk = false, m_ratepopchk = false,
         m_adsRewardchk = false, gamecontinuefree = false, freemovechk = false;
    bool m_Achivementloginchk = false, m_LeadBoardloginchk = false;
    bool m_coupongoldechk = false;
    int m_coupongold = 0;

    // ---- Start-up ----
    // The cross-promotion panel's start action: runs the loading sequence, then GameStart().
    void QVProcess();
    // The loading sequence, one step per resumption; `callback` ends it (unless isPlayFromEditor).
    platform::Routine Process(std::function<void()> callback);
    // The end of the start-up: the title's play action, the overlay hidden, isInit set.
    void GameStart();
    // Returns every pooled object, waits three frames and starts stage `stage` (1-based).
    void GameStart(int stage, int set);
    void GameStart(const std::string& key) { (void)key; }
    platform::Routine Co_GameStart(int stage, int set);
    // A stage that does not load: logged with its file, the world map in front with a notice.
    void StageUnreadable(int stage);
    static constexpr int StageUnreadableText = 127;
    void KovalinkInit();
    void GameDataLoad();
    // Applies the loaded save model (again after a cloud restore).
    void GameSetting();
    // The tracking-consent request; `done` runs on a later frame.
    void RequestATT(std::function<void()> done);
    void setStageMustClear(bool value) { stage_must_clear = value; }
    bool getStageMustClear() const { return stage_must_clear; }

    // ---- Screens ----
    void SetGameState(GAMESTATE state);
    // The state of the screen in front; without a root for it (a scene that lacks that screen), the state last
    // asked for; Main before any switch.
    GAMESTATE GetGameState() const;

    // ---- Network time ----
    // The settings of the time server.
    static constexpr const char* SntpHostKey = "sntp.host";
    static constexpr const char* SntpPortKey = "sntp.port";
    // The time now: the last good network time advanced by the steady clock since it was taken; before any was
    // taken, the device's UTC clock (and a query is started, whose answer later calls see). Never blocks.
    static UtcTime GetNetworkTime();
    // The device's UTC clock (replaceable for tests).
    static inline std::function<UtcTime()> DeviceClock;
    // Starts a network time query unless one runs; true when one runs afterwards.
    bool RequestNetworkTime();
    bool NetworkTimeBusy() const;
    // Forgets the last good network time (tests, a new run).
    static void ForgetNetworkTime();
    static bool HasNetworkTime();
    static uint32_t SwapEndianness(uint64_t x);
    // Start-up: the network date, retention and hot time, from GetNetworkTime().
    void GetCurrentTime();
    // The same from a given time (tests).
    void GetCurrentTime(UtcTime now);
    void CheckRetentionCount();
    // True when the hour of the network time is in a hot-time window.
    bool checkHotTime() const;

    // ---- Games-service ladders ----
    // The threshold of step `index` of the ladder, or -1 past its end (or without rows).
    int GPGS_AchievemenetNextValue(AchievementType type, int index) const;
    // Unlocks the next step when signed in and `current_value` reaches it (one step per call).
    void GPGS_AchivenmentCompare(AchievementType type, int current_value);
    void GPGS_AchivementUpdate(AchievementType type);
    void GPGS_LeaderBoardUpdate(int type, int value);
    // The settings key of a ladder's achievement at a 0-based step; empty past the ladder's end.
    static std::string AchievementKey(AchievementType type, int index);

    // Interstitial pacing (GameManagerPacing.cpp).
    static constexpr float AddWaitSeconds = 120.f, AddWaitRewardPointSeconds = 5.f;
    void GameResultAddChk();
    void ResumeAdsTimechk();
    platform::Routine AddTimechk();
    platform::Routine Add_Display_Time();

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RecordNetworkAnswer(const platform::SntpAnswer& answer);
    int& LadderIndex(AchievementType type) const;
    int* LadderNext(AchievementType type);
    static inline GameManager* m_Instance = nullptr;
    std::unique_ptr<platform::SntpClient> sntp;
    GAMESTATE m_RequestedState = GAMESTATE::Main;
    bool consentGiven = false;
    platform::RoutineHandle resultTimer, resumeTimer;
    int pauseListener = 0;
    // The app went to the background (true) or came back.
    static void OnApplicationPause(bool paused);
};
