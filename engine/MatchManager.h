#pragma once
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/StageState.h"
#include "core/data/MatchDefine.h"
#include "core/enums/ColorType.h"
#include "core/enums/GAMESTATE.h"
#include "core/enums/ItemType.h"
#include "core/enums/SQR_DIR.h"
#include "engine/enums/MatchState.h"
#include "engine/enums/StepType.h"
#include "engine/enums/TouchState.h"
#include "platform/math/Vector3.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"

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
    static MatchManager* Instance() { return m_Instance ? m_Instance : FindInstance(); }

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
    // Stage starts since launch: raised by every start of a stage record, so a late answer (an advert's end)
    // can tell the play it was asked in from a restart of the same stage.
    int m_StagePlay = 0;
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
    static inline std::vector<std::function<void()>>& SwitchingApply = StageState::Current().SwitchingApply;

    // The cell at (x, y); null when x or y lies outside 0..8.
    Board* GetBoard(int x, int y) const {
        if (x < 0 || x >= MatchDefine::MaxX || y < 0 || y >= MatchDefine::MaxY) return nullptr;
        const size_t i = static_cast<size_t>(x + MatchDefine::MaxX * y);
        return i < m_ListBoard.size() ? m_ListBoard[i] : nullptr;
    }
    Board* AutoGetBoard(int x, int y) const { return GetBoard(x, y); }
    // Makes the step of that type current and runs its entry at once.
    void SetStep(StepType step);
    // Stores the state and runs its entry action.
    virtual void SetMatchState(MatchState state);
    void SetTouchState(TouchState state) { m_TouchState = state; }

    // Stage starts: by number and data set, by stored key, from the play configuration, from a record.
    // By number: false when the packaged stage is missing or does not read (logged); then only the stage
    // number has changed.
    bool StartGame(int stage, int set);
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
    // Sets the board up for a guided tutorial's swap of a's piece onto b: the cells across b take a's colour so
    // that the swap makes a line of `length` (3, 4 or 5) through b, and no line stands before it. Only plain
    // pieces are recoloured; false (nothing changed) when the cells do not allow it.
    bool TutorialForceMove(Board* a, Board* b, int length);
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
    // The entry action of bonus time: the score-collection action first when the screen shows a score level, then
    // the bonus-time routine.
    void BonusTime();
    // The animated recolouring (completed with the swap rules).
    virtual platform::Routine Co_Shuffling();
    // Adds points to the stage score and shows it; with a cell, also a floating number there in the colour's tint.
    virtual void ScoreTextShow(int Score, Board* board, ColorType color);

    // Score, combos, bonus time and bonus pieces.
    // One combo wave: the rising combo sound (with `sound`) and the combo count of play or of bonus time; long
    // bonus-time chains bring back colours taken away by the difficulty aid.
    virtual void ComboPlus(bool sound);
    // The board has settled: a long chain of play shows its banner and feeds the combo achievement; counts reset.
    virtual void ComboText();
    // Adds the lowest colour not in play (nothing when six are in play).
    void AddAppearColor();
    // Called by the screen when its score-collection action ends: starts the bonus-time routine.
    void CollectionBonusTime();
    // Turns the moves left into bonus pieces 0.1 s apart, bursts every special piece, then clears the stage.
    virtual platform::Routine Co_BonusTime();
    // Replaces the plain piece of `board` by a bonus bomb (3 in 10) or a bonus cross, with its creation points.
    virtual platform::Routine CreateBonusItem(Board* board, bool truckbonus);
    // Once no bonus piece is being created, bursts the special pieces one by one until a settled board has none.
    virtual platform::Routine Co_AllBrustSpecialPiece();
    // Places the pieces of a continue (type 1: a bomb; 2: a bomb and a rainbow) on plain pieces, then calls
    // `complete`.
    void Continue_BonusItem(int continueType, std::function<void()> complete);
    platform::Routine Co_Continue_BonusItem(int continueType, std::function<void()> complete);
    // Replaces the piece of `board` by a special piece of `type` and `color`, marked for a match check.
    virtual platform::Routine Co_CreateSpecailItem(Board* board, ItemType type, ColorType color);
    // The advert gift: chooses one cell per piece (never a focus cell), reports their world positions to
    // `complete`, waits `delay`, places the pieces and resumes matching.
    void AD_BonusItem(std::function<void(std::vector<platform::Vector3>)> complete, float delay,
                      std::vector<ItemType> types, std::vector<ColorType> colors);
    platform::Routine Co_AD_BonusItem(std::function<void(std::vector<platform::Vector3>)> complete, float delay,
                                      std::vector<ItemType> types, std::vector<ColorType> colors);
    // The candidate cells of one search level of the advert gift: plain pieces, then chameleons, mystery pieces
    // and time bombs (not when a goal counts time bombs), then plain pieces again.
    std::vector<Board*> GetBoardByStep(int level) const;
    // Collection bonuses of the player's levels (0 for a level below 0 or without a table row); the Add forms
    // also grant the moves or the score.
    int CollectionGetMove() const;
    int CollectionAddMove();
    int CollectionAddGold() const;
    int CollectionGetScore() const;
    int CollectionAddScore();

    // Touch hand-over. Starts the swap routine on the two pieces of a drag; ignored while a swap still runs.
    virtual void Switching(Item* A, Item* B);
    // The swap routine: animates the exchange and books the move or animates it back.
    virtual platform::Routine Coroutine_Switching(Item* A, Item* B);
    // A swap routine started by Switching has not ended yet.
    bool IsSwitchingRun() const { return m_SwitchingRun > 0; }
    // No cell offers a possible move.
    virtual bool ShufflingCheck();
    // Shows the stage's focus marks (first idle entry of a stage; instant: marked, not pulsed).
    virtual void FocusShow();
    // Shows a hint move (or, under the auto-play tester, plays it).
    virtual void HintOffer();

    // Swaps, possible moves, shuffle and hints.
    // Recolouring passes after which a board still without a move fails the stage.
    static constexpr int MaxShufflePasses = 999;
    // A piece of `color` arriving in bd from the side `exception` would stand in a line.
    bool IsPossibleMatch(Board* bd, ColorType color, SQR_DIR exception) const;
    // Both cells can swap now and one piece combines with the other's kind.
    bool IsPossibleCombin(Board* a, Board* b) const;
    // The side neighbours with which bd's piece makes a line, else those it combines with.
    std::vector<Board*> GetCanSwitching(Board* bd) const;
    // The cells a piece of `color` arriving in bd from `exception` would line up with (the shared work list,
    // valid until the next call).
    std::vector<Board*>& GetPossibleMatch(Board* bd, ColorType color, SQR_DIR exception);
    // The hint move: the line and the piece to move, or a combinable pair; empty when none (the shared list).
    std::vector<Board*>& GetHintBoard();
    // Starts the animated recolouring.
    void Shuffling();
    // Recolours the plain pieces pass after pass until a move exists; false when none exists after the limit.
    bool ShufflePasses();
    // One recolouring pass: each plain piece, in index order, takes other colours until it stands in no line.
    void RecolourPass();
    // Ends the focus marks as soon as the step leaves Wait.
    platform::Routine Co_StopFocus();
    // Ends the hint pulse as soon as the step leaves Wait.
    virtual platform::Routine Co_StopHint();
    // A focus piece is of class T.
    template <class T>
    bool FocusContainsItem() const;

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
    // The seam between the driver's rules and their presentation: clear in the live game; the auto-play tester's
    // driver sets it, and the same score and combo rules then run without floating numbers, banners, sounds,
    // achievements or the line pieces' burst delay.
    bool instant = false;
    // Bonus-time waves that bring back the first and the second colour taken away by the difficulty aid (the
    // tester's driver counts its own).
    int bonusComboFirstColour = 6;
    int bonusComboSecondColour = 8;
    // A pause of the live presentation: `seconds` live, 0 (the next frame) instant.
    float PauseTime(float seconds) const { return instant ? 0.f : seconds; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Sets stage `stage` up on a clean scene: the previous stage's activity stopped, the pool and the per-stage
    // state reset, the record, goals, cells, layers and initial pieces in place; live also the stage music, the
    // goal popup and the gravity-arrow flag.
    void SetUpStage(Stage stage);
    // Stops what the previous stage left running: the routines, delayed calls and tweens of the driver, the
    // effect runner, the goal keeper, the screen and the cells.
    void StopStageActivity();

    // Swaps: the books of an accepted move (a move used, spawn intervals advanced, SwitchingApply raised).
    void SwitchingBook();
    // The kind of a bonus-time piece: a bonus bomb three times in ten, else a bonus cross.
    static ItemType DrawBonusType();

private:
    void LinkConveyerBelts();
    // Runs the swap routine while counting it as running (also when it is stopped part-way).
    platform::Routine Co_SwitchingRun(Item* A, Item* B);
    int m_SwitchingRun = 0;
    static inline MatchManager* m_Instance = nullptr;
    // The slow path of Instance(): looks the driver up in the scene and remembers it.
    static MatchManager* FindInstance();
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

template <class T>
bool MatchManager::FocusContainsItem() const {
    for (const auto& ref : List_FocusItem)
        if (dynamic_cast<T*>(ref.Get())) return true;
    return false;
}
