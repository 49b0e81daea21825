#pragma once
#include <array>
#include <chrono>
#include <functional>
#include <string>

#include "platform/time/Routine.h"
#include "ui/popups/BackClickPop.h"

namespace platform {
class GameObject;
class UIBinder;
class UILabel;
}  // namespace platform
class NativeAD;
class StarRewardBox;

// The stage result (slot 18). Opening it settles everything the clear earns, stores it and saves the store before
// any animation runs: the stars from the score thresholds, the stage's best record, gold for each newly earned star
// with the first-clear collection bonus, the jewel, reward stars, the map position of the next stage, the
// games-service reports and the reward-point post. The presentation then shows exactly what was granted: stars one by
// one, the gold under each star counting into the gold label, reward stars flying into the box, the new best and
// finally the buttons (replay, next, the bonus coins and the special-item advert with its cool-down).
class GameResultPop : public BackClickPop {
public:
    static constexpr int Slot = 18;
    static constexpr const char* _RewardCoolTimeKey = "SPECIALREWARDTIME";
    static constexpr int CoolDownHours = 3;
    static constexpr int StarCount = 3;
    // Rows of the price table holding the gold of star 1, 2 and 3.
    static constexpr int StarGoldRow = 7;
    // Reward points of a first clear below and from this stage number on.
    static constexpr int KLPointStage = 49;
    static constexpr int KLPointLow = 2, KLPointHigh = 3;
    // Reward points a granted advert asks for.
    static constexpr int AdPoint = 2;
    // Money-bar count-up steps.
    static constexpr int SmallMoneyStep = 2, BigMoneyStep = 15;
    static constexpr float MoneyFontCounting = 40, MoneyFontResting = 26;

    // Services of screens not in every scene; unset ones answer "no" and do nothing.
    struct Services {
        std::function<bool()> rewardPointReady;                                    // the reward-point client is set up
        std::function<void(int points, std::function<void(bool, int)>)> postPoints;  // the reward-point post
        std::function<void(int points, bool differs)> showPoints;                  // the reward-point popup's counter
        std::function<void()> rewardPointInfo;                                     // the service's information panel
        std::function<bool(int stage)> existClearTutorial;
        std::function<void(int stage)> clearTutorial;
        std::function<void(int grade)> addToCarPort;                               // a won food truck joins the car port
    };
    static inline Services services;

    // Settings.
    int AddFreeCoin_10 = 10;
    int AddFreeCoin_100 = 100;

    // Values of one opening.
    int nowscore = 0, bestscore = 0, beforestarcnt = 0, starcnt = 1, bestStarCnt = 0;
    std::array<int, StarCount> rewardstarlist{};
    int totalrewardgold = 0;
    int nowJewel = 0;
    bool _isGetCoin10 = false, _isGetCoin100 = false;
    int _KLPoint = 0;
    int _PrvToalStarCount = 0;
    bool nextlevelclickchk = false;
    // Presentation state.
    int nowgold = 0, addgold = 0, nowcnt = 0, StartCount = 0, bgclickcnt = 0;
    bool resultskipchk = false;
    // The result's food-truck bonus animation is playing (cleared at its end).
    bool foodtruckabilitychk = false;
    // This result wins the truck it shows (a 3-star result with star-3 gold).
    bool truckwon = false;
    int nowMoney = 0, addmoney = 0, movegab = 0;

    // Widgets (from the layout).
    platform::UILabel *titletxt = nullptr, *myscore = nullptr, *rewardgold = nullptr, *rewardJewel = nullptr,
                      *_RemainTime = nullptr, *_MoneyBarLabel = nullptr, *_StarRewardLabel = nullptr;
    platform::GameObject *jewelSprite = nullptr, *newscore = nullptr, *restart = nullptr, *nextlevel = nullptr,
                         *collection = nullptr, *collection_ani = nullptr, *AdObj = nullptr, *AdCoverObj = nullptr,
                         *AdCoverObj_100 = nullptr, *AdCoverObj_Special = nullptr, *_StarRewardBox = nullptr,
                         *RewardStarEndPosObj = nullptr, *truckgoldani = nullptr, *truckjewelani = nullptr,
                         *bgObject = nullptr, *_KLIcon = nullptr, *rewardtruck = nullptr,
                         *AD_SpecialItemObj = nullptr;
    // The star box on `_StarRewardBox` and the special-item advert's box on `AD_SpecialItemObj`.
    StarRewardBox *starBox = nullptr, *specialBox = nullptr;
    // The native advert's view under the result.
    NativeAD* _NativeAD = nullptr;
    std::array<platform::GameObject*, StarCount> m_resultstar{}, rewardgoldlist{}, effectstar{}, m_ResultRewardStar{};
    std::array<platform::UILabel*, StarCount> rewardgoldtxtlist{};
    std::array<platform::GameObject*, 2> m_newscoreeffect{};

    void Bind(platform::UIBinder& b);
    // The result popup as slot 18 or as slot 3 (the name the car port and the reward truck use for it); null when
    // the framework or the popup is missing.
    static GameResultPop* Find(int slot);

    // ---- Records and rewards (GameResultPop.cpp) ----
    void Init() override;
    // The back key leaves the result, but not while the star box is open over it (the box answers no back key).
    void BackButtonClick() override;
    void restartclick();
    void nextlevelclick();
    void PlayExit();
    void OnAdditionalCoinButtonClick();
    void OnAdditionalADCoinButtonClick();
    void OnAdditionalADSpecialItemButtonClick();
    void OnClickStarReward();
    void OnClickOpenCollection();
    void AdCoinEndCallback(bool success);
    void AdSpecialEndCallback(bool success);
    void NoticeCallback(bool);
    // True when the special-item advert is available; otherwise shows the time left and starts its countdown.
    // A stored end time that has passed, or that does not read, is erased.
    bool CheckSpecialRewardCoolTime();
    bool BestScorechk() const { return bestscore < nowscore; }
    // The countdown text of a remaining time: "0h:mm:ss".
    static std::string RemainText(std::chrono::seconds left);
    // Gold of star 1..3 for a stage whose best star count was `before`.
    static std::array<int, StarCount> StarGold(int before);

    // ---- The reward truck (GameResultPopTruck.cpp); scene animations may call these, the popup never does ----
    void MyFoodTruckChange() {}
    void RewardFoodTruckPop() {}
    // From stage m_rewardtrucklevel on, for a stage not yet at 3 stars: the last food-truck grade opened between
    // that stage and this one is shown as the truck to win, and a 3-star result with star-3 gold wins it.
    void RewardTruckSetting();
    // After 0.7 s: the truck's particles stop, the presentation counts as skipped and the reward-truck popup opens.
    platform::Routine RewardFoodTruck();
    // The popup's scene: once the third star shows on a result that wins its truck, the truck leaves the popup and
    // the reward-truck routine starts (once per opening).
    void TruckWonCheck();
    // Shows the gold bonus animation unless the presentation is over (the food truck's gold bonus ends here).
    void truckgoldplusani();

    // ---- Presentation (GameResultPopShow.cpp) ----
    platform::Routine ResultStarAni();
    void ResultStarNext();
    void RewardGoldSetting(bool _isForce);
    void starEffect();
    void goldplussetting();
    void jewelplussetting();
    void truckgoldplusaniend();
    void truckjewelplusaniend();
    void BgClickEvent();
    void BgClickEventback();
    void playbuttondisplay();
    void AddMyGold();
    void Vib_Start();
    void Vib_End();
    void particledisable();
    void EndStarRewardLabelSetting();
    // Both star boxes set up for this opening; the star box's taking re-evaluates its pulse and the gold label.
    void StarBoxSetting();

protected:
    void OnDisable() override;

private:
    void rewardachive();
    void NextStageSetting();
    void PostKLPoint();
    void Grant(int gold);
    void CoverCheck();
    void laststarsetting();
    void RewardStarAni();
    // "{stars}/{price}" on the box's label.
    void ShowStarCount(int count);
    void StopShow();
    platform::Routine rewardgoldani();
    platform::Routine ButtonDiaplay();
    platform::Routine BestScoreDisplay();
    platform::Routine CO_RewardStarAni(int index);
    platform::Routine CO_TimeProcess(double seconds);
    platform::Routine moneyadd();
    platform::RoutineHandle goldStep, bestRoutine, countdown, money;
    // Builds the animators of the stars and of the two bonus animations, whose events drive the presentation.
    void InstallAnimations();
    bool boxPulse = false;
    // The collection-bonus gold this opening paid (0 unless a first clear granted star gold).
    int collectionGoldPaid = 0;
    // The opening whose callbacks may still grant: raised by every Init, so an advert answered after the popup
    // closed and opened again grants nothing twice.
    int opening = 0;
    bool truckPopStarted = false;
};
