// The start-up sequence of the game manager.
#include <algorithm>
#include <string>
#include <utility>

#include "core/data/DataManager.h"
#include "core/data/WorldData.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "core/table/TableDataManager.h"
#include "economy/time/TimeManager.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/random/Random.h"
#include "platform/sdk/Device.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/Settings.h"
#include "platform/time/WaitFor.h"
#include "services/bridge/Native_Brige.h"
#include "services/gameservice/GPGS_Manager.h"
#include "services/kovalink/Kovalink_Manager.h"
#include "ui/GameManager.h"
#include "ui/consent/ATTPop.h"
#include "ui/flow/Loading.h"
#include "ui/flow/UI_Main.h"
#include "ui/kovalink/KovalinkScreens.h"
#include "ui/popups/Popup_Manager.h"
#include "ui/popups/StoredDataNotice.h"

namespace {

// Runs the loading sequence as a coroutine and prepares the game from the saved data. Process()
// asks for consent, loads the design tables, then the world record and save model, then the texts
// and the network date, and hands over to the stage screen or to the callback, which for
// QVProcess() is GameStart(). The order carries dependencies: GameSetting() reads the tables and
// the save model, and the date checks write into that model. GameSetting() can also run again
// later, so it stops its timers before starting them.
constexpr const char* LanguageKey = "KOVALINK_LANG";
constexpr const char* NoLanguage = "None";
constexpr const char* KoreanCode = "ko";
constexpr const char* FirstPlayKey = "GamePalyFirst";
constexpr const char* TextLanguageKey = "CurrenLanguage";
constexpr const char* SpecialPopKey = "SpecialPopchk";
constexpr const char* ItemKey = "MyItem";
constexpr int BoosterKinds = 3;
constexpr const char* MissionLevelKey = "nowmissionlevel";
constexpr const char* BeforeSuperSaleKey = "beforesupersale";
constexpr int SaleDrawRange = 100, SaleDrawBelow = 50;

// Moves the title's progress bar on; without a title screen the loading goes on unseen.
void Tick() {
    if (UI_Main* title = UI_Main::Instance()) title->ProgressState();
}

}  // namespace

void GameManager::QVProcess() {
    StartCoroutine(Process([this] { GameStart(); }));
}

void GameManager::RequestATT(std::function<void()> done) {
    // With the pre-prompt switched on, it explains the consent before the dialog comes.
    if (platform::Settings::GetBool("consent.prePrompt")) {
        // Without a PopupRoot the pop-up is created with no parent. If none can be created,
        // control falls through to the plain request below, where `done` is still intact because
        // it is moved only into an existing pop-up.
        platform::GameObject* popups = platform::Scene::Current().Find("PopupRoot");
        if (ATTPop* pop = ATTPop::Create(popups ? popups->transform() : nullptr)) {
            pop->Show(std::move(done));
            return;
        }
    }
    platform::Device::RequestTrackingConsent(std::move(done));
}

// Giving up a frame after the heavier steps lets the bar be drawn between them. The six Tick()
// calls equal LoadingTicks, so a change to the steps should keep the two in agreement.
platform::Routine GameManager::Process(std::function<void()> callback) {
    TableDataManager& tables = *TableDataManager::Instance();
    // 0: the empty bar.
    if (UI_Main* title = UI_Main::Instance()) title->ProgressLoading();
    Tick();
    co_await platform::WaitFrame();
    // 1: a pause.
    co_await platform::WaitSeconds(ConsentPause);
    // 2: tracking consent.
    consentGiven = false;
    // The callback only sets a flag and the wait below polls it, so the sequence stands still
    // until the request is answered. The flag is cleared beforehand so that an earlier answer
    // cannot end the wait.
    RequestATT([this] { consentGiven = true; });
    co_await platform::WaitUntil([this] { return consentGiven; });
    // 3: games service, gateway and gold-box tables.
    GPGS_Manager::InitializeGPGS();
    tables.Load_GateWay();
    tables.Load_GoldBox();
    Tick();
    co_await platform::WaitFrame();
    // 4: the other design tables.
    tables.Load_Shop();
    tables.Load_DailyReward();
    tables.Load_FoodTruck();
    tables.Load_MissionGold();
    tables.Load_BuyGold();
    // Must come before GameSetting() in step 5, which takes the next ladder thresholds from these
    // rows.
    tables.Load_Achivement();
    tables.Load_FreeCoinReward();
    tables.Load_PackageItem();
    tables.Load_ItemLimit();
    tables.Load_RankingrReward();
    tables.Load_Collection();
    tables.Load_FreeBoxReward();
    tables.Load_Rating();
    tables.Load_ADPresent();
    tables.Load_StartReward();
    Tick();
    co_await platform::WaitFrame();
    // 5: world record and save model.
    if (std::optional<WorldData> world = DataManager::LoadWorld(0)) m_WorldData = std::make_unique<WorldData>(*world);
    else m_WorldData = std::make_unique<WorldData>();
    // Fills the existing model; GameSetting() works on its values and so has to follow.
    GameDataLoad();
    GameSetting();
    Tick();
    co_await platform::WaitFrame();
    // 6: texts in the player's language.
    if (m_GameData->GamePlayFirst) {
        // On the first play the language comes from the device; on later starts it is the number
        // saved in the preferences, 0 if there is none.
        SecurityPlayerPrefs::SetBool(FirstPlayKey, false);
        TableDataManager::LocalTextSetting(Native_Brige::GetLanguage());
    } else {
        TableDataManager::currentLanguage =
            static_cast<TableDataManager::Language>(SecurityPlayerPrefs::GetInt(TextLanguageKey, 0));
    }
    // Loaded after the language has been settled above, so that the choice is in place when the
    // texts are read.
    TableDataManager::Load_LocalizingTable();
    Tick();
    co_await platform::WaitFrame();
    // 7: the network date; the query runs off the main thread while frames go on.
    if (platform::Device::IsOnline() && !HasNetworkTime() && RequestNetworkTime())
        co_await platform::WaitUntil([this] { return !NetworkTimeBusy(); });
    // Runs after the wait so that a fresh answer is used, and after step 5 because it reads and
    // writes the save model. When the query failed, the device clock supplies the date.
    GetCurrentTime();
    Tick();
    co_await platform::WaitFrame();
    // 8: the end.
    if (UI_Main* title = UI_Main::Instance()) title->ProgressLoadingEnd();
    KovalinkInit();
    // On the editor path the callback is skipped, so GameStart() does not run from here and isInit
    // is not set by it.
    if (isPlayFromEditor) SetGameState(GAMESTATE::ThreeMatch);
    else if (callback) callback();
}

void GameManager::GameStart() {
    if (UI_Main* title = UI_Main::Instance()) title->PlayClick();
    if (Loading* overlay = Loading::Instance()) overlay->Hide();
    isInit = true;
    StoredDataNotice::Tell();
}

void GameManager::KovalinkInit() {
    // "None" means that no language has been settled yet. It is replaced by the device language
    // and saved at once, so the Korean test below works on a real code.
    if (_CurLanguage == NoLanguage) {
        _CurLanguage = Native_Brige::GetLanguage();
        SecurityPlayerPrefs::SetString(LanguageKey, _CurLanguage);
        platform::PlayerPrefs::Save();
    }
    KovalinkScreens::Install();
    Kovalink_Manager* client = Kovalink_Manager::Instance();
    kovalinkEnabled = _CurLanguage == KoreanCode;
    if (kovalinkEnabled && client) {
        // The reward-point client signs in to the games service itself.
        client->initialize();
        return;
    }
    // Reached for other languages, and for Korean when there is no client; the game then signs in
    // to the games service itself.
    if (client) client->DisableKovalink();
    GPGS_Manager::LoginGPGS();
}

void GameManager::GameDataLoad() { m_GameData->LoadData_PlayerPrefs(false); }

void GameManager::GameSetting() {
    GameData& data = *m_GameData;
    // Caches the threshold of each ladder's current step, or -1 for a finished ladder, so that
    // later comparisons need no table search.
    AcvNextStage = GPGS_AchievemenetNextValue(AchievementType::Stage, data.AcvStageIndex);
    AcvNextStar = GPGS_AchievemenetNextValue(AchievementType::Star, data.AcvStarIndex);
    AcvNextCombo = GPGS_AchievemenetNextValue(AchievementType::Combo, data.AcvComboIndex);
    AcvNextScore = GPGS_AchievemenetNextValue(AchievementType::Score, data.AcvScoreIndex);
    m_playnextdir = false;
    if (data.GamePlayFirst) {
        // Emptied before filling, so a second run still leaves one of each of the three boosters
        // instead of adding three more entries.
        data.MyItemCnt.clear();
        for (int i = 0; i < BoosterKinds; ++i) {
            SecurityPlayerPrefs::SetInt(ItemKey + std::to_string(i), 1);
            data.MyItemCnt.push_back(1);
        }
    }
    m_specialPopchk = SecurityPlayerPrefs::GetBool(SpecialPopKey, false);
    TimeManager* timers = TimeManager::Instance();
    if (data.GamePlayFirst) {
        // GamePlayFirst itself stays set in memory until the app closes: the language step and the title read it.
        SecurityPlayerPrefs::SetBool(FirstPlayKey, false);
        // These set the starting days of the timers, and must come before the day checks further
        // down that test them.
        timers->AddFreeSetting();
        timers->MissionDaySetting();
        timers->SuperSaleDaySetting();
    }
    // The interstitial timers start only for players without the ad-free state; both begin a full
    // wait from this moment.
    if (!data.AdsFreeChk) {
        StopCoroutine(resultTimer);
        resultTimer = StartCoroutine(AddTimechk());
        m_add_displaychk = false;
        StopCoroutine(resumeTimer);
        resumeTimer = StartCoroutine(Add_Display_Time());
    }
    if (timers->AddFreeCheck()) m_addfreedisplaychk = true;
    // A new mission day restarts the sale timer, sets the next day to wait for and puts the
    // mission level back to 0, in the preferences and in the model alike.
    if (timers->MissionDayChk()) {
        timers->SetSaleTimer(TimeManager::Mission);
        timers->MissionDaySetting();
        SecurityPlayerPrefs::SetInt(MissionLevelKey, 0);
        data.NowMissionLevel = 0;
    }
    if (timers->SuperSaleDayChk()) {
        // After a day without a sale one always starts; after a sale day, one in two.
        const bool sale = !data.BeforeSuperSale || platform::Random::Range(0, SaleDrawRange) < SaleDrawBelow;
        if (sale) timers->SetSaleTimer(TimeManager::SuperSale);
        // The outcome is saved whether or not a sale started, because the next draw depends on it.
        SecurityPlayerPrefs::SetBool(BeforeSuperSaleKey, sale);
        timers->SuperSaleDaySetting();
    }
    // Whole intervals only: a RestartTime of 950 gives 950 / 300 = 3, and the remaining 50 are not
    // counted here. With 3 stamina the sum is 6, cut to MaxStamina, 5. The minimum is taken in 64
    // bits, so a very long absence cannot overflow the int.
    const int64_t regained = timers->RestartTime / StaminaSeconds;
    data.OpenStageStamina = static_cast<int>(std::min<int64_t>(data.OpenStageStamina + regained, MaxStamina));
}
