#pragma once
#include <array>
#include <functional>
#include <vector>

#include "core/data/MissionInfo.h"
#include "core/enums/ColorType.h"
#include "core/enums/MissionKind.h"
#include "platform/math/Vector3.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"
#include "ui/flow/UI_Base.h"

class Board;
class UIThreeMatchCollection;
namespace platform {
class GameObject;
}

// The in-stage screen: stage label, moves, goals, boosters and the score gauge. What it shows is kept as data.
class UI_ThreeMatch : public UI_Base {
public:
    UI_ThreeMatch() { m_GameState = GAMESTATE::ThreeMatch; }
    // The stage screen's root: nothing to do when it comes to the front or leaves it.
    void StartUI() override {}
    void EndUI() override {}
    static inline UI_ThreeMatch* Instance = nullptr;
    // Set on wide screens: the board camera then takes the title's published camera size.
    static inline bool _isFixScale = false;

    // Anchors above and below the board, read to centre it.
    platform::Ref<platform::GameObject> Top_Point;
    platform::Ref<platform::GameObject> Bottom_Point;
    // Boosters used in this stage, one entry per booster.
    std::array<int, 3> CashUseCnt{0, 0, 0};
    UIThreeMatchCollection* m_Collection = nullptr;

    // Shown state.
    int ShownScore = 0;
    int ShownMoves = 0;
    std::vector<MissionInfo> ShownGoals;
    bool StarsHidden = false;
    int ComboBanner = -1;
    int ShuffleBannerCount = 0;
    int BonusBannerCount = 0;
    int AdRewardBoxCount = 0;
    bool HurryUpShown = false;
    // Times the move label pulsed for few moves left.
    int MovePulseCount = 0;
    bool InputBlocked = false;
    bool JellyMonHintShown = false;
    int SelectedBooster = -1;

    // Resets the screen for a new stage.
    virtual void UI_Init();
    // Hides the stars, empties the gauge and shows 0.
    virtual void ScoreUIInit();
    // Shows a new stage score.
    virtual void ScoreUpdate(int score, bool init);
    // A floating score number at a world position.
    virtual void ScoreText(int Score, platform::Vector3 pos, ColorType type);
    // The combo banner for combos above 3.
    void ComboText(int combo);
    void ShufflingText() { ++ShuffleBannerCount; }
    void BonusTime() { ++BonusBannerCount; }
    // Ends after one frame and shows nothing.
    platform::Routine Co_BonusTimeEffect(Board* board, bool truckbonus);
    void VisibleAdRewardBox() { ++AdRewardBoxCount; }
    // Shows `cnt` as the moves left.
    virtual void MoveLimitSetting(int cnt);
    void MoveWarning() { HurryUpShown = true; }
    void MoveWarnig_Effect() {}
    void MoveWaring_Effect2() { ++MovePulseCount; }
    // One goal item per goal.
    virtual void MissionInit(const std::vector<MissionInfo>& listInfo);
    // Shows the remaining count of goal slot `index`.
    void MissionUpdate(int index, const MissionInfo& info);
    // Flies a goal picture of `kind` from `target` to goal slot `index`, then calls `action`.
    platform::Routine GetMissionItemAnim(platform::Ref<platform::GameObject> target, int index, MissionKind kind,
                                         int sequence, bool scale, std::function<void()> action);
    platform::Routine GetMissionItemAnim_Stele(platform::Ref<platform::GameObject> target, int index, MissionKind kind,
                                               int sequence, bool scale, int steletype, std::function<void()> action);
    // Counts the move label up from `_prvTotalcnt` by `cnt`, then calls `_EndCallback`.
    platform::Routine CO_ADMoveLimitSetting(int _prvTotalcnt, int cnt, std::function<void()> _EndCallback);
    // Selects a booster (0 hammer, 1 cross bomb, 2 colour thunder) or releases it (-1).
    void CashItemSelect(int c_item);
    // Applies the selected booster to the pressed cell: takes one from the stock, deselects it and starts the
    // booster's routine on this screen (hiding the screen stops it). The colour thunder is refused on a cell
    // without a coloured piece, and the booster stays selected.
    void CashItemUse(Board* board);
    // Boosters: hammer, cross bomb, colour thunder.
    static constexpr int BoosterHammer = 0;
    static constexpr int BoosterCrossBomb = 1;
    static constexpr int BoosterColorThunder = 2;
    // How long each booster's own animation runs before it strikes the cell.
    static constexpr float HammerStrikeDelay = 0.55f;
    static constexpr float BoosterStrikeDelay = 0.35f;
    // Shows or hides the input blocker and the jelly-monster hint together.
    void JellyMon_Select(bool var) { InputBlocked = JellyMonHintShown = var; }
    // The developer clear control.
    void clickButtonCheatClear() {}

protected:
    // Waits for booster `item`'s animation, strikes `board` with it, then counts the use.
    platform::Routine C0_CashItemUse(Board* board, int item);

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};
