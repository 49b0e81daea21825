#pragma once
#include <functional>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/render/Color.h"
#include "platform/time/Routine.h"

namespace platform {
class Animator;
class GameObject;
class UIInputField;
class UILabel;
class UIScreenAnchor;
class UISprite;
}  // namespace platform

// The controls drawn over the world map: gold and star labels with the gold count-up, the free-coin button and
// its countdown, the buttons that open the shop, missions, packages, collection, share, car port and quit
// popups, the truck-position button, the bottom bar, the super-sale icon and the developer cheat panel.
class WorldMapUI : public platform::Component {
public:
    static inline WorldMapUI* instance = nullptr;
    // Set by the car port: hides its sale icon when the map's car-port button opens it.
    static inline std::function<void()> hideCarPortSale;
    static constexpr const char* LayoutName = "UI_WorldMap";

    // Popup slots the controls open.
    static constexpr int SlotDailyReward = 0, SlotOption = 1, SlotShop = 2, SlotQuit = 13, SlotSpecialMission = 26,
                         SlotMissionReward = 27, SlotFreeRewardList = 34, SlotPackage = 35, SlotShare = 38,
                         SlotOpenStase = 41, SlotRanking = 46, SlotCollection = 50, SlotEditorShop = 52;
    static constexpr int MissionRewardLevel = 5;
    static constexpr int FreeCoinPoints = 2;
    static constexpr int GoldFontSize = 30, CountFontSize = 40;
    // Bottom-bar position after the advert check, and the bottom anchor's offset on wide screens.
    static constexpr float BottomBarY = 265.f;
    static constexpr float WideBottomOffset = 70.f;
    // Seconds the gold-reward effect shows before the count-up.
    static constexpr float RewardGoldShowTime = 0.6f;
    static constexpr const char* IdleAni = "IDLE_ANI";
    static constexpr const char* IdleStop = "IDLE_STOP";

    // ---- Widgets (from the layout) ----
    platform::Ref<platform::UILabel> MyGold, MyStar;
    platform::Ref<platform::GameObject> MyStarGroup, dailyrewardgold, goldplus, missionicon, supersaleicon;
    platform::Ref<platform::UILabel> missiontime, supersaletime, freecointime;
    platform::Ref<platform::UISprite> freecoin;
    platform::Ref<platform::Animator> freecoinAnimator;
    platform::Ref<platform::GameObject> freecoin_cover, freecoineffect, mytruckpostion, leftUIList, package1, package2,
        Share_icon;
    std::vector<platform::Ref<platform::GameObject>> m_BottomUiList;
    platform::Ref<platform::GameObject> m_bottomBar, m_WorldBackBtn, m_WorldOptionBtn;
    platform::Ref<platform::UIScreenAnchor> _WorldMapTopAnchor, _WorldMapBottomAnchor;
    platform::Ref<platform::UISprite> collectionButton, specialShopButton, freecoinButton, disableFreecoinButton,
        saleIcon;
    platform::Ref<platform::GameObject> UI_cheat;
    platform::Ref<platform::UIInputField> ui_input_stage_num, ui_input_timescale_num;

    // ---- Count-up state ----
    int addmoney = 0;
    int nowMoney = 0;
    int movegab = 0;
    platform::Color orgColor;
    bool _isSafeAreaInit = false;

    // Finds the widgets by name in the built layout and binds the buttons; false (logged) when one is missing.
    bool Bind(platform::GameObject* layoutRoot);

    // ---- Gold and stars ----
    void GoldSetting(int rewardmoney);
    void AddMyGold();
    void GoldRefresh();
    void StarReFresh();
    void NextMovechk();
    // The count-up step for an amount still to count.
    static int StepFor(int amount);

    // ---- Free coins ----
    void FreeCoinSetting();
    void freecoindisplay();
    void VideoRewardResultSetting();
    void AdsRewardResult();
    void freecoinclick();
    void freecoinlistclick();
    void freecointimedisplay(const std::string& time);
    void saletimedisplay(const std::string& time);
    void missiontimedisplay(const std::string& time);

    // ---- Buttons ----
    void goldplusclick();
    void MissionIconClick();
    void PackageiconClick();
    void ShareClick();
    void OnClickCollectionButton();
    void openCarPort();
    void OnClickExitButton();
    void OnClickOpenStase();
    void OnClickRankingButton();
    void OnClickEditorShopButton();
    void MyTruckPostionClick();
    // The options button of the world map's bar.
    void OptionClick();

    // ---- Screen set-up ----
    void WorldmapStart();
    void AdsEnableCheck();
    void SetBottomUI();
    void checkSuperSale();
    void jpButtonSet();
    void showUICheat(bool isShow);
    void SafeAreaSetting();

    // ---- Developer panel ----
    void cheatClearStage();
    void chageTimeScale();
    void OnClickCheckAppLovinDebug() {}
    void OnClickCollettionResetButton();

    void SteminaInit() {}
    void StaminaUpdate() {}
    void SteminaPopupInit() {}

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void WaitingState(bool countdown);
    platform::Routine moneyadd();
    platform::Routine Co_RewardGold();
};
