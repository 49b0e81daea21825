#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"
#include "ui/popups/PopUpType.h"

namespace platform {
class GameObject;
class UIPanel;
}  // namespace platform

// Every popup of the game sits in one of 61 numbered slots. A caller writes the slot into popup_index and calls
// Popup_Push(); the framework keeps the stack of open slots, the dimmer one panel depth under the top popup, the
// back key, each slot's opening work and sound, and what follows particular closes.
class Popup_Manager : public platform::Component {
public:
    static constexpr int SlotCount = 61;
    static constexpr int DimmerStartDepth = 5;
    static constexpr float ParentsDelay = 0.2f;

    // The slots the framework treats specially.
    enum Slot : int {
        SlotDailyReward = 0, SlotOption = 1, SlotShop = 2, SlotResultAlias = 3, SlotContinue = 4, SlotGameinfo = 5,
        SlotMission = 6, SlotAdFree = 7, SlotRate = 8, SlotSpecialGift = 9, SlotGateWay = 11, SlotQuit = 13,
        SlotPause = 17, SlotResult = 18, SlotRewardTruck = 24, SlotMyBestTruck = 25, SlotTruckTutorial = 29,
        SlotLanguage = 32, SlotNotice = 33, SlotReturnPoint = 59, SlotPurchaseNotice = 60,
    };

    // The component in the scene, found on first use when none came up yet.
    struct Accessor {
        operator Popup_Manager*() const;
        Popup_Manager* operator->() const { return *this; }
    };
    static inline Popup_Manager* instance = nullptr;
    static inline const Accessor INSTANCE{};

    platform::Ref<platform::GameObject> popup_bg;
    std::vector<platform::Ref<platform::GameObject>> popup_list;
    // Open slots; the last is the top popup.
    std::vector<int> popup_stack;
    // Every slot whose opening started, in order (a record for tools and tests).
    std::vector<int> PushHistory;
    const std::vector<int>& OpenSlots = popup_stack;

    int popup_index = 0;
    int beforeindex = 0;
    PopUpType m_popuptype = PopUpType::parents;
    bool shoppopchk = false;
    bool addfree_popupchk = false;
    bool add_displaychk = false;
    int missioncnt = 1;
    int before_depth = 0;
    bool salechk = false;
    bool rewardtruckpopupclose = false;

    // Services of subsystems not in this scene; unset ones answer "no" and do nothing.
    struct Services {
        std::function<bool()> pendingPurchase;        // a purchase waits to be granted
        std::function<bool()> tutorialShown;          // the guided tutorial is on screen
        std::function<bool()> tutorialPlaying;        // the guided tutorial is playing
        std::function<void()> skipTutorial;
        std::function<bool()> rewardPointReady;       // the reward-point client is initialised
        std::function<void()> showInterstitial;       // in place of the advert facade's interstitial
        std::function<void(int gold)> addMapGold;     // counts gold into the world map's gold label
        std::function<void()> dailySetting;           // moves the daily-reward date on
        std::function<void()> nextMove;               // the world map moves the truck on after a reward
        std::function<void()> stageStartSetting;      // the world map lights the newly cleared stage
        std::function<void()> showDailyGold;          // the world map's daily-gold sprite after the gift
        std::function<void()> worldmapStart;          // the world map starts over after the special notice
        std::function<void()> resultButtons;          // the stage result's buttons appear again
        std::function<void()> carPortToWorldMap;
        std::function<void()> nextStage;              // straight on to the next stage
        std::function<bool()> isMaxStage;             // the stage in play is the last one
        std::function<void()> moveTruck;              // the truck drives on after a gateway unlock
        std::function<void()> goldRefresh;            // the world map's gold label shows the stored gold
        std::function<void()> shopAddMyGold;          // the shop counts paid gold into its gold label
    };
    static inline Services services;

    // Opens the slot in popup_index (ignored while that slot was the last pushed).
    void Popup_Push();
    // Sets popup_index to `slot` and pushes it, on the framework in the scene (none: nothing happens).
    static void PushSlot(int slot);
    // Closes the top popup; a slot other than -1 is the object hidden in place of the popped one.
    void Popup_Pop(int _pop_index = -1);
    // Shows popup_index at once with the dimmer under it; no delay, sound or initialisation.
    void Popup_Push1();
    // Hides every slot and the dimmer and forgets the stack.
    void Init();

    bool addisplaychk();
    void adddisplaysetting();
    void ResumeAdsChk();
    void OnResumePauseChk();
    void AddFreePopSetting();
    void MyInfoSetting();
    bool isTutorialCheck();

    // The open slot on top, or -1.
    int Top() const { return popup_stack.empty() ? -1 : popup_stack.back(); }
    bool IsOpen(int slot) const;
    // The component T of slot `index`, or null.
    template <class T>
    T* SlotComponent(int index) const;
    platform::GameObject* SlotObject(int index) const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    platform::Routine displaypop(int slot, PopUpType kind);
    void OpeningWork(int slot);
    void AfterClose(int requested, bool stackEmpty);
    void RefreshTop(int slot);
    void PlaceDimmer();
    void ShowDimmer(bool on);
    void SetTouch(bool on);
    void BackKey();
    int PanelDepth(int slot) const;
    void HideSlot(int slot);
    // The slot closed at once behind a tutorial, so its close grants nothing.
    int closedUnopened = -1;
};

#include "platform/object/GameObject.h"

template <class T>
T* Popup_Manager::SlotComponent(int index) const {
    platform::GameObject* go = SlotObject(index);
    return go ? go->GetComponent<T>() : nullptr;
}
