// The stage driver's score, combos, bonus time and bonus pieces.
#include <algorithm>
#include <string>

#include "board/Board.h"
#include "board/effects/EffectManager.h"
#include "board/items/Item.h"
#include "board/items/NormalItem.h"
#include "core/data/Stage.h"
#include "core/save/GameData.h"
#include "core/sound/SoundManager.h"
#include "core/table/TableDataManager.h"
#include "core/util/Debug.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"
#include "platform/random/Random.h"
#include "platform/time/WaitFor.h"
#include "ui/AchievementType.h"
#include "ui/GameManager.h"
#include "ui/UIThreeMatchCollection.h"
#include "ui/UI_ThreeMatch.h"

namespace {

constexpr int ComboSoundSteps = 4;           // "combo1" .. "combo4"
constexpr int ComboBannerAbove = 3;          // a settling of more waves shows its banner
constexpr int MaxColoursInPlay = 6;
constexpr int ScoreLevelSlot = 2;            // moves, gold, score
constexpr float ComboBannerWait = 0.5f;
constexpr float LastMoveWait = 1.0f;
constexpr float BonusBannerWait = 0.5f;
constexpr float BonusPieceInterval = 0.1f;
constexpr float BonusChangeWait = 0.1f;
constexpr int BonusDrawRange = 10;           // a draw of 0..9; 0..2 gives a bonus bomb
constexpr int BonusBombDrawMax = 2;
constexpr float SpecialBurstInterval = 0.15f;
constexpr float SpecialChangeWait = 0.1f;
constexpr int GiftSearchLevels = 5;
constexpr const char* GiftNoCell = "GetItemBoard is NULL. Can NOT Add AdBonus.";

// These values are compared with the type field of the collection table's rows, so renumbering
// them would pick the wrong rewards.
enum CollectionRowType { CollectionMove = 0, CollectionGold = 1, CollectionScore = 2 };

void PlayEffect(const std::string& clip) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffect(clip, false, 1.0f);
}

EffectManager* Effects() { return EffectManager::Instance; }

// Null while there is no GameManager; the collection getters below then report a reward of 0.
GameData* Save() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->m_GameData.get() : nullptr;
}

// The reward of the first collection row of `type` at `level`; 0 for a level below 0 or without a row.
int CollectionReward(int type, int level) {
    if (level < 0) return 0;
    for (const Collection& row : Singleton<TableDataManager>::Instance()->m_Collection)
        if (row.type == type && row.level == level) return row.reward;
    return 0;
}

// Looks only at the kind, not at the count left, so a goal that is already met still answers true.
bool HasGoal(MissionKind kind) {
    MissionManager* mm = MissionManager::Instance();
    if (!mm) return false;
    return std::any_of(mm->List_MsInfo_PC.begin(), mm->List_MsInfo_PC.end(),
                       [kind](const MissionInfo& m) { return m.kind == kind; });
}

}  // namespace

// ---- score and combos -------------------------------------------------------------------------------------------

void MatchManager::ScoreTextShow(int Score, Board* board, ColorType color) {
    // The total is raised before the screen is looked up, so the score is right even when nothing
    // can show it.
    GameScore += Score;
    UI_ThreeMatch* ui = UI_ThreeMatch::Instance;
    if (!ui) return;
    // The floating number needs a cell to rise from. A null board, as CollectionAddScore passes,
    // updates the total alone.
    if (board && !instant) ui->ScoreText(Score, board->GetBoardPos(), color);
    ui->ScoreUpdate(GameScore, false);
}

// Counts one more wave of the running combo. The sound is chosen from the count before it is
// raised and is held within the four clips: a count of 0 plays "combo1", a count of 7 plays
// "combo4".
void MatchManager::ComboPlus(bool sound) {
    if (sound && !instant) PlayEffect("combo" + std::to_string(std::clamp(ComboCnt, 1, ComboSoundSteps)));
    if (m_MatchState == MatchState::Playing) {
        ++ComboCnt;
    } else if (m_MatchState == MatchState::BonusTime) {
        ++ComboCntForBonusTime;
        // Long bonus combos bring extra colours into play. Each flag lets its threshold fire once,
        // and the else means one call adds at most one colour, the second threshold being tested
        // only after the first has fired.
        if (ComboCntForBonusTime >= bonusComboFirstColour && !BonusTime10ComboAddBlock) {
            BonusTime10ComboAddBlock = true;
            m_CrazyColorProb = 0;
            AddAppearColor();
        } else if (ComboCntForBonusTime >= bonusComboSecondColour && !BonusTime20ComboAddBlock) {
            BonusTime20ComboAddBlock = true;
            AddAppearColor();
        }
    }
}

// Closes a combo and puts the counter back to 1. While playing, a count of 4 shows the banner and
// a count of 3 does not.
void MatchManager::ComboText() {
    IsShowComboText = false;
    if (m_MatchState == MatchState::BonusTime) {
        // The two colour flags are left set, so a later bonus combo does not add its colours a
        // second time.
        ComboCntForBonusTime = 1;
    } else if (m_MatchState == MatchState::Playing) {
        if (ComboCnt > ComboBannerAbove) {
            if (UI_ThreeMatch* ui = UI_ThreeMatch::Instance; ui && !instant) ui->ComboText(ComboCnt);
            // Set in instant mode too, where no banner is drawn, so that Co_BonusTime takes the
            // same branch in both modes.
            IsShowComboText = true;
            if (GameManager* gm = GameManager::Instance(); gm && !instant)
                gm->GPGS_AchivenmentCompare(AchievementType::Combo, ComboCnt);
        }
        ComboCnt = 1;
    }
}

// Adds the lowest-numbered colour that is not yet in play: with 1, 2 and 4 present it adds 3. With
// six colours present nothing changes.
void MatchManager::AddAppearColor() {
    if (static_cast<int>(m_AppearColor.size()) >= MaxColoursInPlay) return;
    for (int c = 1; c <= MaxColoursInPlay; ++c) {
        const auto color = static_cast<ColorType>(c);
        if (std::find(m_AppearColor.begin(), m_AppearColor.end(), color) == m_AppearColor.end()) {
            m_AppearColor.push_back(color);
            return;
        }
    }
}

// ---- bonus time -------------------------------------------------------------------------------------------------

void MatchManager::BonusTime() {
    UI_ThreeMatch* ui = UI_ThreeMatch::Instance;
    UIThreeMatchCollection* collection = ui ? ui->m_Collection : nullptr;
    // The size test must come before the index. Without a screen or a collection the level counts
    // as 0 and the bonus starts directly.
    const int scoreLevel = collection && static_cast<int>(collection->CollectionLevels.size()) > ScoreLevelSlot
                               ? collection->CollectionLevels[ScoreLevelSlot]
                               : 0;
    // With a score level the collection's own action runs first and the routine is not started
    // here; CollectionBonusTime is the other way into it.
    if (scoreLevel <= 0) {
        StartCoroutine(Co_BonusTime());
    } else {
        collection->StartScoreAction();
    }
}

// The state test drops a call that comes when the stage is not in bonus time, which would
// otherwise start the bonus routine during play or after the clear.
void MatchManager::CollectionBonusTime() {
    if (m_MatchState == MatchState::BonusTime) StartCoroutine(Co_BonusTime());
}

// Instant (the tester's driver), every pause is a frame and there is no banner, sound or music.
platform::Routine MatchManager::Co_BonusTime() {
    if (IsShowComboText) co_await platform::WaitSeconds(PauseTime(ComboBannerWait));
    // A local copy is counted down; this routine does not write the stage's own limit_Move.
    int remain = m_CSD ? m_CSD->limit_Move : 0;
    if (remain <= 0) {
        co_await platform::WaitSeconds(PauseTime(LastMoveWait));
        co_await Co_AllBrustSpecialPiece();
        SetMatchState(MatchState::GameClear);
        co_return;
    }
    co_await platform::WaitSeconds(PauseTime(BonusBannerWait));
    if (!instant) {
        if (UI_ThreeMatch* ui = UI_ThreeMatch::Instance) ui->BonusTime();
        PlayEffect("bonus_time");
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayBGM("clear_bgm", true, true, 1.0f);
    }
    // Each round takes the first case that fits: finish, spend a move, burst the specials, wait
    // for a cascade, or give up. With 3 moves and enough plain pieces, three rounds start a bonus
    // piece and the fourth bursts them and clears the stage.
    for (;;) {
        if (remain <= 0) {
            co_await Co_AllBrustSpecialPiece();
            SetMatchState(MatchState::GameClear);
            co_return;
        }
        if (Board* c = GetNormalItemBoard()) {
            // Lowered before it is shown, so the first piece of a 3-move bonus displays 2.
            --remain;
            if (MissionManager* mission = MissionManager::Instance()) mission->ApplyOfBonusTime(remain);
            // Started without being awaited, so several pieces can be under way at once, spaced
            // only by the pause below. CreateCnt keeps track of those not yet finished.
            StartCoroutine(CreateBonusItem(c, false));
            co_await platform::WaitSeconds(PauseTime(BonusPieceInterval));
        } else if (CreateCnt > 0 || GetSpecialItem()) {
            co_await Co_AllBrustSpecialPiece();  // the bursts and the refill bring new plain pieces
        } else if (m_StepType != StepType::Clear) {
            co_await platform::WaitFrame();  // a cascade is still settling
        } else {
            // A settled board with neither plain nor special pieces can spend no more moves.
            co_await Co_AllBrustSpecialPiece();
            SetMatchState(MatchState::GameClear);
            co_return;
        }
    }
}

// The upper bound is not drawn, so 0, 1 and 2 out of ten values give the bomb, three chances in
// ten, and 3 to 9 give the cross.
ItemType MatchManager::DrawBonusType() {
    return platform::Random::Range(0, BonusDrawRange) <= BonusBombDrawMax ? ItemType::BonusBomb : ItemType::BonusCross;
}

platform::Routine MatchManager::CreateBonusItem(Board* board, bool truckbonus) {
    // Raised before the first wait and lowered only after GenItem, so Co_AllBrustSpecialPiece
    // cannot start its search while this piece is still on its way.
    ++CreateCnt;
    if (!instant) PlayEffect("move_make");
    // The conversion waits for the screen's effect to end; without a screen a single frame stands
    // in for it.
    if (UI_ThreeMatch* ui = UI_ThreeMatch::Instance)
        co_await ui->Co_BonusTimeEffect(board, truckbonus);
    else
        co_await platform::WaitFrame();
    if (EffectManager* fx = Effects(); fx && !instant) fx->BonusItemChangeEffect(board->GetBoardPos());
    co_await platform::WaitSeconds(PauseTime(BonusChangeWait));
    board->GenItem(DrawBonusType(), ColorType::None, 0, false, true, false);
    --CreateCnt;
}

// Bursts special pieces until a settled board holds none. It first waits for bonus pieces still
// being made, because they would be missed by the search.
platform::Routine MatchManager::Co_AllBrustSpecialPiece() {
    while (CreateCnt > 0) co_await platform::WaitEndOfFrame();
    Board* s = GetSpecialItem();
    while (s) {
        s->Brust(false, 0, true, true);
        // Bursting alone does not move the board on; the matching step has to be entered after
        // every burst.
        SetStep(StepType::Matching);
        co_await platform::WaitSeconds(PauseTime(SpecialBurstInterval));
        s = GetSpecialItem();
        // While specials remain, the next one bursts without waiting for the board to settle. Only
        // when none is left does the routine wait for the Clear step.
        if (s) continue;
        if (instant)
            while (m_StepType != StepType::Clear) co_await platform::WaitFrame();
        else
            co_await platform::WaitUntil([this] { return m_StepType == StepType::Clear; });
        // The cascade may have formed new specials, so the settled board is searched once more and
        // the loop goes on if one turns up.
        s = GetSpecialItem();
    }
}

// ---- continue and advert-gift pieces ----------------------------------------------------------------------------

void MatchManager::Continue_BonusItem(int continueType, std::function<void()> complete) {
    StartCoroutine(Co_Continue_BonusItem(continueType, std::move(complete)));
}

// Type 0 makes no piece, type 1 a bomb, type 2 and above a bomb and then a rainbow. The second
// cell is searched after the first piece is in place. A missing plain cell skips its piece, but
// complete is still called, and ContinueBonus relies on that to resume play.
platform::Routine MatchManager::Co_Continue_BonusItem(int continueType, std::function<void()> complete) {
    if (continueType >= 1)
        if (Board* c = GetNormalItemBoard()) co_await Co_CreateSpecailItem(c, ItemType::Bomb, ColorType::Rnd);
    if (continueType >= 2)
        if (Board* c = GetNormalItemBoard()) co_await Co_CreateSpecailItem(c, ItemType::Rainbow, ColorType::None);
    if (complete) complete();
}

// Replaces the piece on the cell after a short effect. It does not enter the matching step itself;
// Co_AD_BonusItem does that once, after its last piece.
platform::Routine MatchManager::Co_CreateSpecailItem(Board* board, ItemType type, ColorType color) {
    if (EffectManager* fx = Effects(); fx && !instant) fx->ItemChangeEffect(board->GetBoardPos());
    co_await platform::WaitSeconds(PauseTime(SpecialChangeWait));
    if (!instant) PlayEffect("tm");
    board->GenItem(type, color, 0, false, false, false);
    // Coroutine_Switching marks both cells of an accepted swap in the same way before the matching
    // step.
    board->m_MatchingCheck = true;
}

void MatchManager::AD_BonusItem(std::function<void(std::vector<platform::Vector3>)> complete, float delay,
                                std::vector<ItemType> types, std::vector<ColorType> colors) {
    StartCoroutine(Co_AD_BonusItem(std::move(complete), delay, std::move(types), std::move(colors)));
}

// Works in two phases: cells are chosen and their positions handed to complete, then after the
// delay the pieces are made there.
platform::Routine MatchManager::Co_AD_BonusItem(std::function<void(std::vector<platform::Vector3>)> complete,
                                                float delay, std::vector<ItemType> types,
                                                std::vector<ColorType> colors) {
    // Focus cells that hold a piece are kept out of the draw. The indices come from the stage
    // record, so they are range-checked against the board first.
    std::vector<Board*> excluded;
    if (m_CSD)
        for (int32_t index : m_CSD->focus)
            if (index >= 0 && index < static_cast<int32_t>(m_ListBoard.size()) &&
                m_ListBoard[static_cast<size_t>(index)]->m_Item)
                excluded.push_back(m_ListBoard[static_cast<size_t>(index)]);
    auto listed = [](const std::vector<Board*>& list, const Board* b) {
        return std::find(list.begin(), list.end(), b) != list.end();
    };
    std::vector<Board*> chosen;
    std::vector<platform::Vector3> positions;
    // Nothing waits inside this loop, so the board stays the same and the free cells only shrink.
    // Once one search fails, the later ones fail too, which keeps chosen[k] paired with types[k]:
    // three types and two free cells fill the first two.
    for (size_t k = 0; k < types.size(); ++k) {
        Board* pick = nullptr;
        for (int level = 0; level < GiftSearchLevels && !pick; ++level) {
            std::vector<Board*> cells = GetBoardByStep(level);
            // Removing the cells chosen so far stops two gifts from landing on the same cell.
            std::erase_if(cells, [&](Board* b) { return listed(excluded, b) || listed(chosen, b); });
            if (!cells.empty())
                pick = cells[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(cells.size())))];
        }
        if (!pick) {
            Debug::LogError(GiftNoCell);
            continue;
        }
        chosen.push_back(pick);
        positions.push_back(pick->GetBoardPos());
    }
    if (complete) complete(positions);
    co_await platform::WaitSeconds(delay);
    for (size_t k = 0; k < chosen.size(); ++k) {
        // The colour list may be shorter than the type list; the remaining pieces are made with
        // None.
        const ColorType color = k < colors.size() ? colors[k] : ColorType::None;
        co_await Co_CreateSpecailItem(chosen[k], types[k], color);
    }
    SetStep(StepType::Matching);
}

// Gives the candidate cells for one search level, from plain pieces to less suitable ones: 1 is
// Chameleon, 2 Mystery, 3 TimeBomb, and 4 plain again.
std::vector<Board*> MatchManager::GetBoardByStep(int level) const {
    if (level <= 0) return GetItemBoards<NormalItem>();
    std::vector<ItemType> kinds = {ItemType::Normal, ItemType::Chameleon, ItemType::Mystery, ItemType::TimeBomb,
                                   ItemType::Normal};
    // Time bombs that are a goal must not be replaced. Erasing the entry leaves four kinds, so
    // level 3 is now Normal and level 4 is clamped to that same last entry.
    if (HasGoal(MissionKind::TimeBomb)) std::erase(kinds, ItemType::TimeBomb);
    const ItemType kind = kinds[static_cast<size_t>(std::min(level, static_cast<int>(kinds.size()) - 1))];
    if (kind == ItemType::Normal) return GetItemBoards<NormalItem>();
    std::vector<Board*> out;
    for (Board* b : m_ListBoard)
        if (b->IsPanelItemExist() && b->IsPanelItemBrust() && b->m_Item && b->m_Item->m_ItemType == kind)
            out.push_back(b);
    return out;
}

// ---- collection bonuses -----------------------------------------------------------------------------------------

int MatchManager::CollectionGetMove() const {
    const GameData* gd = Save();
    return gd ? CollectionReward(CollectionMove, gd->AddMoveLevel) : 0;
}

int MatchManager::CollectionAddMove() {
    // A reward of 0 skips MoveAddCnt altogether, which would otherwise still record TruckStat as
    // the last kind of added moves.
    const int reward = CollectionGetMove();
    if (reward != 0)
        if (MissionManager* mission = MissionManager::Instance())
            mission->MoveAddCnt(MissionManager::MoveAddType::TruckStat, reward);
    return reward;
}

// Only reports the amount; unlike the move and score versions it credits nothing, so that is left
// to the caller.
int MatchManager::CollectionAddGold() const {
    const GameData* gd = Save();
    return gd ? CollectionReward(CollectionGold, gd->AddGoldLevel) : 0;
}

int MatchManager::CollectionGetScore() const {
    const GameData* gd = Save();
    return gd ? CollectionReward(CollectionScore, gd->AddScoreLevel) : 0;
}

int MatchManager::CollectionAddScore() {
    const int reward = CollectionGetScore();
    if (reward != 0) ScoreTextShow(reward, nullptr, ColorType::None);
    return reward;
}
