#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "board/StageScreen.h"
#include "core/data/MissionInfo.h"
#include "core/enums/ColorType.h"
#include "core/enums/MissionKind.h"
#include "platform/math/Vector3.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/render/Color.h"
#include "platform/time/Routine.h"
#include "ui/flow/UI_Base.h"
#include "ui/stage/CashItem.h"

class Board;
class GameManager;
class GoalItem;
class MatchManager;
class RewardBox;
class UI_ADPresent;
class UIThreeMatchCollection;
class UIBlock;
class UIEditorPlayingStatusButton;
namespace platform {
class Animator;
class GameObject;
class Transform;
class UILabel;
class UIScreenAnchor;
class UISprite;
}  // namespace platform

// The in-stage screen drawn over the board: stage number, moves, goals with their flights, the score ticker with
// its gauge and stars, banners, the booster bar and the collection bonuses. Its widgets come from the layout
// "UI/ThreeMatch"; the match engine pushes values into it through the operations below.
class UI_ThreeMatch : public UI_Base, public StageScreen {
public:
    UI_ThreeMatch() { m_GameState = GAMESTATE::ThreeMatch; }
    static inline UI_ThreeMatch* Instance = nullptr;
    // Set by the title screen's aspect check: the board camera takes the interface's size at StartUI.
    static inline bool _isFixScale = false;
    // A booster taken along from the stage preview (-1: none): armed the first time the stage waits for the
    // player's move, then forgotten; leaving the stage screen forgets it too.
    static inline int boosterOnStart = -1;
    // The layout file the screen is built from.
    static constexpr const char* LayoutName = "ThreeMatch";

    // The bound widgets (null when the layout is not built).
    platform::GameObject* ThreeMatch_Obj = nullptr;
    GameManager* GameMgr = nullptr;
    MatchManager* MatchMgr = nullptr;
    platform::Transform* BOTTOM_UI = nullptr;
    platform::Transform* TruckPoint = nullptr;
    // Anchors above and below the board, read to centre it.
    platform::Ref<platform::GameObject> Top_Point;
    platform::Ref<platform::GameObject> Bottom_Point;
    platform::UISprite* m_TopBG = nullptr;
    UIThreeMatchCollection* m_Collection = nullptr;
    platform::GameObject* m_TimeRecord = nullptr;
    platform::UILabel* m_Time = nullptr;
    platform::GameObject* Bottom_UI_NoEditor = nullptr;
    platform::GameObject* Bottom_UI_Editor = nullptr;
    platform::Animator* m_5moveAnim = nullptr;
    platform::UILabel* Stage = nullptr;
    platform::UILabel* MoveLabel = nullptr;
    platform::UILabel* MoveTitle = nullptr;
    platform::UILabel* ScoreTitle = nullptr;
    std::vector<GoalItem*> m_ListGoalItem;
    std::array<platform::Transform*, 3> Score_trm{};
    std::array<platform::Transform*, 3> StarBG_trm{};
    std::array<platform::GameObject*, 3> StarObj{};
    platform::UISprite* ScoreGauge = nullptr;
    platform::UILabel* ScoreLabel = nullptr;
    std::vector<platform::UILabel*> List_CashItemLabel;
    std::vector<platform::GameObject*> List_CashItemPlus;
    std::vector<platform::GameObject*> List_CashItemButton;
    platform::GameObject* UI_Block = nullptr;
    platform::GameObject* SelectCashItemObject = nullptr;
    // Boosters used in this stage, one entry per booster.
    std::array<int, 3> CashUseCnt{0, 0, 0};
    platform::GameObject* UI_JellyMonText = nullptr;
    platform::GameObject* Editor_Mode_btns = nullptr;
    // Stage number from which each booster's cover opens.
    static constexpr std::array<int, 3> CoversOpenStage{7, 12, 18};
    std::vector<int> m_CoversOpenStage{CoversOpenStage.begin(), CoversOpenStage.end()};
    // True when booster `booster` is open for play: its cover was opened before, or it opens at the stage after
    // the player's position.
    static bool BoosterOpen(int booster);
    std::vector<platform::GameObject*> m_Covers;
    std::vector<platform::GameObject*> m_ItmeEffect;
    platform::GameObject* spr_button_cheat = nullptr;
    platform::GameObject* cheatClear = nullptr;
    platform::GameObject* cheatGameClear = nullptr;
    // The advert gift box (its holder, shown at every stage start) and the reward balloon (its holder, shown again
    // at every stage start, which arms it).
    platform::GameObject* ADRewardObj = nullptr;
    UI_ADPresent* m_ADPresent = nullptr;
    platform::GameObject* RewardBoxObj = nullptr;
    RewardBox* m_RewardBox = nullptr;
    platform::UIScreenAnchor* _ThreeMatchTopAnchor = nullptr;
    platform::UIScreenAnchor* _ThreeMatchBottomAnchor = nullptr;

    // Gauge fill at which each star lights.
    float Start1_Score_Percent = 0, Start2_Score_Percent = 0, Start3_Gauge_Percent = 0;
    CashItem SelectCashItem = CashItem::None;
    // The boosters by number, as the save model counts them (hammer, cross bomb, colour thunder).
    static constexpr int BoosterHammer = static_cast<int>(CashItem::Hammer);
    static constexpr int BoosterCrossBomb = static_cast<int>(CashItem::Bomb);
    static constexpr int BoosterColorThunder = static_cast<int>(CashItem::Lightning);
    // The booster the shop popup was last opened for (its item kind).
    int BuyItemKind = -1;

    // Pooled templates.
    static constexpr const char* PF_GetMissionItem = "PF_GetMissionItem";
    static constexpr const char* PF_ScoreText = "PF_ScoreText";
    static constexpr const char* PF_TextCombo = "PF_TextCombo";
    static constexpr const char* PF_TextBonus = "PF_TextBonus";
    static constexpr const char* PF_GetStarEffect = "PF_GetStarEffect";
    static constexpr const char* PF_MoveWarning = "PF_MoveWarning";
    static constexpr const char* PF_Cash_Hammer = "PF_Cash_Hammer";
    // The hammer's animation: raised, it strikes the cell at HammerStrikeAt and swings back until HammerSwingLength.
    static constexpr const char* HammerSwing = "Hammer_Swing";
    static constexpr float HammerStrikeAt = 0.55f, HammerSwingLength = 0.9f;
    static constexpr const char* PF_Cash_Bomb = "PF_Cash_Bomb";
    static constexpr const char* PF_Cash_Thunder = "PF_Cash_Thunder";
    static constexpr const char* PF_StelePiece = "PF_StelePiece";
    // Registers the templates above (once per process is enough; again is harmless).
    static void RegisterTemplates();

    // The gauge: fill that covers the drawn arc, and the fill of the third star.
    static constexpr float GaugeArc = 0.53f;
    static constexpr float GaugeStar3 = 0.46f;
    // Label and outline colour of a floating text for a piece colour.
    static platform::Color TextColor(ColorType type);
    static platform::Color OutlineColor(ColorType type);

    // What the engine last pushed (kept whether or not the widgets are built).
    int ShownScore = 0;
    int ShownMoves = 0;
    std::vector<MissionInfo> ShownGoals;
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
    // The score the ticker shows now, and its ticks so far.
    int64_t ScoreRunning = 0;
    int ScoreTicks = 0;

    // Shows the screen for a stage; EndUI hides it.
    void StartUI() override;
    void EndUI() override;
    // Resets the screen for a new stage.
    virtual void UI_Init();
    // Hides the stars, empties the gauge, shows 0 and places the star marks for the stage's thresholds.
    virtual void ScoreUIInit();
    // Counts the score label and the gauge up to `score`, lighting stars on the way (silently when `init`).
    virtual void ScoreUpdate(int score, bool init);
    // A floating score number at a board point.
    virtual void ScoreText(int Score, platform::Vector3 pos, ColorType type);
    // The combo banner for combos above 3.
    void ComboText(int combo);
    void ShufflingText();
    void BonusTime();
    // Ends after one frame and shows nothing.
    platform::Routine Co_BonusTimeEffect(Board* board, bool truckbonus);
    // The board waits for a move again: the gift box comes into view (once per stage).
    void VisibleAdRewardBox();
    // Punches the moves label, then shows `cnt`.
    virtual void MoveLimitSetting(int cnt);
    // The few-moves warning.
    void MoveWarning();
    void MoveWarnig_Effect() {}
    // Replays the moves label's punch.
    void MoveWaring_Effect2();
    // Shows and places one goal icon per goal.
    virtual void MissionInit(const std::vector<MissionInfo>& listInfo);
    // Shows the remaining count of goal icon `index` and punches it.
    void MissionUpdate(int index, const MissionInfo& info);
    // Flies a goal picture of `kind` from `target` into goal icon `index`, then calls `action` once.
    platform::Routine GetMissionItemAnim(platform::Ref<platform::GameObject> target, int index, MissionKind kind,
                                         int sequence, bool scale, std::function<void()> action);
    platform::Routine GetMissionItemAnim_Stele(platform::Ref<platform::GameObject> target, int index, MissionKind kind,
                                               int sequence, bool scale, int steletype, std::function<void()> action);
    // Counts the moves label up from `_prvTotalcnt` by `cnt`, then calls `_EndCallback`.
    platform::Routine CO_ADMoveLimitSetting(int _prvTotalcnt, int cnt, std::function<void()> _EndCallback);

    // The editor status row, one slot per test play (the editor's test play builds its slots; nothing marks them).
    std::vector<UIEditorPlayingStatusButton*> Bottom_Status_Button;
    void InitPlayingStatus();
    void ClearPlayingStatus();
    // Marks the first slot not yet played with the outcome and shows the next one playing.
    void SetPlayingStatus(bool isClear);
    // Slots whose play cleared the stage.
    int GetPlayingStatus() const;
    // Some slot is still to be played.
    bool CheckPlayingStatus() const;

    // A button of the screen was pressed (by its object's name).
    void ButtonClick(platform::GameObject* obj);
    // Arms a booster, disarms (None) or opens the booster shop when none is owned; only while waiting for a move.
    void CashItemSelect(CashItem item);
    // Arms the booster taken along from the preview once the player's first move is awaited.
    void ArmBoosterOnStart();
    void CashItemSelect(int c_item) { CashItemSelect(static_cast<CashItem>(c_item)); }
    // Uses the armed booster on the tapped cell.
    void CashItemUse(Board* board) override;
    // Spends one of the armed booster and disarms.
    void CashItemUseApply();
    // Shows booster `index`'s owned count, or its plus marker when none is owned.
    void CashItemUpdate(int index);
    // Shows or hides the blocker and the jelly-monster hint together.
    void JellyMon_Select(bool var) override;
    // Developer cheats (cheat mode only).
    void clickButtonCheat();
    void clickButtonCheatClear();

    // Routines of a booster's use: the scene, then the count of uses.
    platform::Routine C0_CashItemUse(Board* board, CashItem item);
    platform::Routine Co_Hammer_Scene(Board* board, std::function<void()> ability);
    platform::Routine Co_Bomb_Scene(Board* board, std::function<void()> ability);
    platform::Routine Co_Thunder_Scene(Board* board, std::function<void()> ability);
    // Runs the booster's effect on the board: the effect runner's Hammer, CrossBomb or ColorThunder.
    virtual void UseAbility(CashItem item, Board* board);

    // The map's stage count played so far (its next stage is this + 1).
    virtual int TotalnowStage() const;
    // True when the layout was built and bound.
    bool built() const { return layoutRoot != nullptr; }
    platform::GameObject* LayoutRoot() const { return layoutRoot; }
    // The layout's failure when it did not build.
    const std::string& layoutError() const { return buildError; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BuildLayout();
    void SafeArea();
    void CoversUpdate();
    // One step of the score count; false once the count has reached `score`.
    bool ScoreTick(int64_t score, bool init);
    platform::Routine Co_ScoreTicker(int64_t score, bool init);
    int64_t ShownScoreValue() const;
    void Punch(platform::Transform* t, float to, float up, float down);
    // Punches the moves label from its beginning; the punch's end shows `ShownMoves`.
    void MovePunch();
    void SetDepthsUnder(platform::GameObject* obj, bool raise);
    platform::GameObject* Pooled(const char* name);
    platform::Routine Co_BlastScene(const char* picture, Board* board, std::function<void()> ability);
    // Speeds a goal flight up by one frame and moves it on; false once it has arrived.
    static bool FlightAdvance(float& speed, float& progress);
    bool FlightStep(platform::Transform* t, const platform::Vector3& from, const platform::Vector3& cam, int index,
                    float& speed, float& progress);
    int64_t ScoreStar3() const;

    platform::GameObject* layoutRoot = nullptr;
    std::string buildError;
    platform::RoutineHandle scoreTicker;
    bool hurryUp = false;
    float hurryTime = 0;
};
