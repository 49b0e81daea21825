#pragma once
#include <array>
#include <vector>

#include "core/data/MissionInfo.h"
#include "ui/popups/BackClickPop.h"

struct Stage;
namespace platform {
class GameObject;
class UIBinder;
class UIButton;
class UILabel;
}  // namespace platform
class MissionMenu;

// The stage-goal banner (slot 6): the goals in one of four rows (for one to four goals) and an advert offer of
// extra moves. Its falling close lets the stage begin.
class MissionPop : public BackClickPop {
public:
    static constexpr int Slot = 6;
    static constexpr int MenuRows = 4;
    int _ADMoveCount = 3;
    std::array<MissionMenu*, MenuRows> missionmenu{};
    platform::UILabel* m_missionLabel = nullptr;
    platform::GameObject* _AdObj = nullptr;
    platform::UIButton* adButton = nullptr;
    platform::UILabel* adLabel = nullptr;

    // Fills the popup with the stage's goals (the row of their count, at most the fourth) and its texts in the
    // current language.
    virtual void MissioninfoSetting(Stage* stage);
    // The tap on the banner: starts its falling close.
    void Click_MissionPop();
    void Click_MoveAdd_AD();
    // The end of the banner's close: the slot closes and the stage begins (its tutorial first, if any).
    void Mission_Pop();
    // Closes at once, without the falling animation.
    void Close() { Mission_Pop(); }
    void BackButtonClick() override;
    void Bind(platform::UIBinder& b);
    std::vector<MissionInfo> Rows;
};
