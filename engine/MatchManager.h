#pragma once
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/enums/ColorType.h"
#include "core/enums/ItemType.h"
#include "engine/enums/MatchState.h"
#include "engine/enums/StepType.h"
#include "engine/enums/TouchState.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"
#include "ui/GAMESTATE.h"

class Board;
class BaseStep;
class Border;
class GameManager;
class Item;
class ItemManager;
class UI_ThreeMatch;
struct Stage;
namespace platform {
class GameObject;
}

// The stage driver: owns the 81 cells, the turn-step table and the current step, the match and touch states,
// the stage record in play and the colours in play; starts stages and runs the current step every frame.
class MatchManager : public platform::Component {
public:
    MatchManager();
    ~MatchManager() override;

    // The driver: the known instance, else the component of the scene object named "MatchManager", else null.
    static MatchManager* Instance();

    // Links.
    GameManager* m_GameMgr = nullptr;
    ItemManager* m_ItemMgr = nullptr;
    UI_ThreeMatch* m_UIMgr = nullptr;
    platform::Ref<platform::GameObject> GameField;
    platform::Ref<Border> m_Border;
    std::string Board_Prefab = "Board";

    // Board.
    std::vector<Board*> m_ListBoard;
    std::vector<Board*> m_ListDropStart;
    std::vector<Board*> m_ListDropHead;

    // Steps.
    std::array<std::unique_ptr<BaseStep>, StepTypeCount> m_DicStep;
    StepType m_StepType = StepType::Wait;
    BaseStep* m_Step = nullptr;

    // States.
    MatchState m_MatchState = MatchState::Playing;
    TouchState m_TouchState = TouchState::Switching;
    bool isCollectionTime = false;
    bool SpecialEffect = false;
    bool check_session_check_play = false;

    // Stage in play.
    int m_StageIndex = 0;
    int m_DataSet = 0;
    std::unique_ptr<Stage> m_CSD;
    std::vector<ColorType> m_AppearColor;
    int m_CrazyColorProb = 0;

    // Counters.
    int ComboCnt = 1;
    int ComboCntForBonusTime = 1;
    bool BonusTime10ComboAddBlock = false;
    bool BonusTime20ComboAddBlock = false;
    bool IsShowComboText = false;
    int GameScore = 0;
    int CreateCnt = 0;
    int CountineFail = 0;

    // Board placement.
    int TopEmptyCnt = 0;
    int BottomEmptyCnt = 0;

    // Focus and hint state, drop arrows.
    bool m_IsFocus = false;
    std::vector<platform::Ref<Item>> List_FocusItem;
    bool m_HintOffer = false;
    std::vector<platform::Ref<Item>> List_HintItem;
    std::vector<Board*> bds;
    std::vector<Board*> li_board_x;
    std::vector<Board*> li_board_y;
    bool is_show_gravity = false;

    // Raised once for every accepted move.
    static inline std::vector<std::function<void()>> SwitchingApply;

    // The cell at (x, y); null when x or y lies outside 0..8.
    Board* GetBoard(int x, int y) const;
    Board* AutoGetBoard(int x, int y) const { return GetBoard(x, y); }
    // Makes the step of that type current and runs its entry at once.
    void SetStep(StepType step);
    // Stores the state and runs its entry action.
    virtual void SetMatchState(MatchState state);
    void SetTouchState(TouchState state) { m_TouchState = state; }

    // Stage starts: by number and data set, by stored key, from the play configuration, from a record.
    void StartGame(int stage, int set);
    void StartGame(const std::string& key);
    void StartGame();
    // Starts the stage of the record (none: logged, and the stage in play stays as it was).
    virtual void StartGame(std::optional<Stage> stage);
    // Hides the field and switches to the world map (or to `state`).
    void EndGame();
    void EndGame(GAMESTATE state);

    // Set-up operations, in the order a stage start runs them.
    void StepInit();
    void VariableInit();
    void MissionPopupSetting(Stage* stage);
    void StageSetting(Stage* stage);
    void CrazyLevelSetting();
    void BoardSetting(Stage* stage);
    void PanelSetting(Stage* stage);
    // Places the initial pieces, then recolours lines away after the next fixed step.
    platform::Routine RegenMatches(Stage* stage, bool onlyFalling);
    void BoardPosionSetting();
    void BoardCreate();

    // Plays the drop arrows of every drop head when the stage shows them.
    void ShowGravity();
    bool getIsShowGravity() const { return is_show_gravity; }
    // The goal popup closed: starts the stage's tutorial (data set 0) and enters Playing.
    void TutorialCheck();
    // Opens the game-over popup.
    void GameOverCheck();
    // Raises (fail) or clears (clear) the stored fail count of a numbered stage.
    void StageFailCount(bool isfail);
    // Counts the play and sends the stage-end analytics (ordinary stage play only).
    void Analytics_GameEnd(bool isClear);
    // Sends the moves left when bonus time begins.
    void Anlytics_BonusTime();
    // Bursts the matched cells of a group.
    virtual void MatchBrust(const std::vector<Board*>& boards);

    // Cell queries.
    template <class T>
    std::vector<Board*> GetItemBoards() const;
    Board* GetNormalItemBoard() const;
    std::vector<Board*> GetNormalItemBoards(int cnt) const;
    Board* GetSpecialItem() const;

    // Developer actions.
    void GoToEditor();
    void ClearCheatMode() { SetMatchState(MatchState::GameClear); }

    // Focus and hint resets; the instant recolouring at stage start (completed with the swap rules).
    void FocusInit();
    void HintInit();
    void start_Shuffling();
    // Starts bonus time (completed with the score rules).
    void BonusTime();
    // The animated recolouring (completed with the swap rules).
    virtual platform::Routine Co_Shuffling();
    // A floating score for a cell (completed with the score rules).
    virtual void ScoreTextShow(int Score, Board* board, ColorType color);

    // Drop-start and drop-head rules over the cells (used by PanelSetting).
    std::vector<Board*> FindListDropBoards(Board* b) const;
    void BuildDropStart();
    void BuildDropHead();
    // Places the record's piece in every cell that can take one now.
    void GenerateNewItems(Stage* stage, bool onlyFalling);
    // One recolouring pass over the initial pieces; true when a colour changed.
    bool MatchsCheckAndChange(Stage* stage, int matches);

    // Upper bound on recolouring passes of the initial board.
    static constexpr int MaxRegenPasses = 1000;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void LinkConveyerBelts();
    platform::RoutineHandle m_RegenRoutine;
    static inline MatchManager* m_Instance = nullptr;
};

#include "board/Board.h"
#include "board/panels/Panel.h"
#include "core/data/Stage.h"

template <class T>
std::vector<Board*> MatchManager::GetItemBoards() const {
    std::vector<Board*> out;
    for (Board* b : m_ListBoard)
        if (b->IsPanelItemExist() && b->IsPanelItemBrust() && dynamic_cast<T*>(b->m_Item.Get())) out.push_back(b);
    return out;
}
