#pragma once
#include <string>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/render/Color.h"
#include "platform/time/Routine.h"
#include "ui/popups/BackClickPop.h"

namespace platform {
class Animator;
class GameObject;
class UIBinder;
class UIGrid;
class UILabel;
class UISprite;
}  // namespace platform
class Restore;
class ShopItem;

// The gold shop (slot 2): six gold packs with their hot-time amounts, the remove-adverts row, the free-coin video
// with its countdown and schedule, and the gold label on which purchased and video gold is counted up.
class ShopPop : public BackClickPop {
public:
    static constexpr int Slot = 2;
    static constexpr int SlotFreeRewardList = 34;
    static constexpr int FreeCoinPoints = 2;
    static constexpr int GoldFontSize = 30, CountFontSize = 40;
    static constexpr const char* IdleAni = "IDLE_ANI";
    static constexpr const char* IdleStop = "IDLE_STOP";
    static constexpr int TitleText = 3100;

    platform::GameObject* m_Grid = nullptr;
    platform::UIGrid* m_grid = nullptr;
    std::vector<ShopItem*> rows;
    platform::UILabel* saletime = nullptr;
    bool restorchk = false;
    Restore* m_Adfree = nullptr;
    platform::UILabel* m_nowgold = nullptr;
    platform::UILabel* titletxt = nullptr;
    platform::GameObject* buycoin = nullptr;
    int nowMoney = 0, addmoney = 0, movegab = 0;
    platform::Color orgColor = platform::Color::white();
    platform::UISprite* freecoin = nullptr;
    platform::Animator* freecoinAnimator = nullptr;
    platform::UILabel* freecointime = nullptr;
    platform::GameObject *freecoin_cover = nullptr, *freecoineffect = nullptr, *free_reward_pop = nullptr;

    // Run when the slot opens: the free-coin state, the rows, the gold label; marks the shop open.
    void Init() override;
    void ShopPopSetting() { GridSetting(); }
    // Adds the gold, stores it, shows the total on the map and counts it up here.
    void GoldSetting(int gold);
    // Counts the label up from the gold before the last grant to the total, one step a frame.
    void AddMyGold();
    void freecoindisplay();
    void VideoRewardResultSetting();
    void AdsRewardResult();
    void freecointimedisplay(const std::string& time);
    void saletimedisplay(const std::string& time);
    void RestoreSetting();
    void RestoreAction() {}
    void freecoinclick();
    void freecoinlistclick();
    void ExitClick();
    void BackButtonClick() override { ExitClick(); }
    void Bind(platform::UIBinder& b);
    // True while the shop is the popup on show (advert rewards come here then).
    bool IsShowing() const;

protected:
    void OnDestroy() override;

private:
    void GridSetting();
    void WaitingState();
    platform::Routine moneyadd();
};
