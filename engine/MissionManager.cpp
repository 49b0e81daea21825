/*
 * Keeps the moves, goals, food spawning and fail state of the stage being played. MissionSetting
 * must run first: it binds the stage and fills two parallel goal lists. List_MsInfo_PC is lowered
 * the moment a piece is collected and decides the clear, while List_MsInfo_UI follows when the
 * collected piece arrives on screen. m_Generation ties those delayed callbacks to their stage, so
 * late ones change nothing. Accepted swaps spend moves and advance the food interval, and
 * ContinueBonus reopens a failed stage.
 */
#include "engine/MissionManager.h"

#include <algorithm>

#include "board/Board.h"
#include "board/StageTester.h"
#include "board/effects/EffectManager.h"
#include "board/items/FoodItem.h"
#include "board/items/TimeBombItem.h"
#include "board/panels/Panel.h"
#include "board/panels/PanelManager.h"
#include "core/data/Stage.h"
#include "core/save/GameData.h"
#include "core/sound/SoundManager.h"
#include "engine/MatchManager.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/Transform.h"
#include "platform/random/Random.h"
#include "platform/time/WaitFor.h"
#include "services/FirebaseManager.h"
#include "ui/GameManager.h"
#include "ui/UI_ThreeMatch.h"

// Falls back to a search by object name while no Awake has registered a manager. The result can
// still be null, and the callers in MatchManager test for that.
MissionManager* MissionManager::Instance() {
    if (!m_Instance) {
        if (platform::GameObject* go = platform::Scene::Current().Find("MissionManager"))
            m_Instance = go->GetComponent<MissionManager>();
    }
    return m_Instance;
}

void MissionManager::Awake() { m_Instance = this; }

void MissionManager::OnDestroy() {
    // Only the registered manager clears the pointer, so destroying an older one does not unhook
    // its successor.
    if (m_Instance == this) m_Instance = nullptr;
}

void MissionManager::Start() {
    Matchmgr = MatchManager::Instance();
    MatchUI = UI_ThreeMatch::Instance;
}

namespace {

constexpr int ContinueMoves = 5;
constexpr int ContinueTimeBomb = 5;
constexpr int MaxMoveContinue = 2;
constexpr int TimeBombFloor = 4;       // bombs showing this or less are lifted to ContinueMoves by a moves continue
constexpr float BombToBurst = 0.3f;    // fail presentation: bomb effect, then the big burst
constexpr float BurstToFail = 1.0f;
constexpr int FirstFoodKind = static_cast<int>(MissionKind::StrawberryCake);
constexpr int FirstFoodItem = static_cast<int>(ItemType::Misson_Food1);
constexpr int LastFoodItem = static_cast<int>(ItemType::Misson_Food6);

// Prefers the screen bound in Start and otherwise looks up the current one, so the methods also
// work before Start has run. It may return null.
UI_ThreeMatch* Screen(UI_ThreeMatch* bound) { return bound ? bound : UI_ThreeMatch::Instance; }

// Instant runs keep the order of the fail presentation but drop its waiting time.
float Seconds(float t) { return StageTester::Instant() ? 0.f : t; }

// The stage carries the goal family (families without a flag, the stele, always count).
bool HasFamily(const Stage& s, MissionType type) {
    switch (type) {
        case MissionType::OrderN: return s.isOrderNMission;
        case MissionType::OrderS: return s.isOrderSMission;
        case MissionType::Wafer: return s.isWaferMission;
        case MissionType::Food: return s.isFoodMission;
        case MissionType::Bear: return s.isBearMission;
        case MissionType::IceCream: return s.isIceCreamMission;
        case MissionType::Jam: return s.isJamMission;
        default: return true;
    }
}

// Sum of the positive defences of every layer of `type` in the record.
int DefenceSum(const Stage& s, PanelType type) {
    // Layers with defences 2, 0 and 3 add up to 5.
    int sum = 0;
    for (const Pannels& cell : s.panels)
        for (const PanelData& p : cell.listinfo)
            if (p.paneltype == type && p.defence > 0) sum += p.defence;
    return sum;
}

// Counts layers whatever their defence, unlike DefenceSum; a cracker with defence 3 is still one.
int LayerCount(const Stage& s, PanelType type) {
    int n = 0;
    for (const Pannels& cell : s.panels)
        for (const PanelData& p : cell.listinfo)
            if (p.paneltype == type) ++n;
    return n;
}

// Stele layers listed in their own origin cell (a stele covers several cells but is counted once).
int SteleOrigins(const Stage& s) {
    // A stele layer's value names its origin cell. If cells 10 and 11 both list a stele with value
    // 10, only cell 10 counts it.
    int n = 0;
    for (size_t i = 0; i < s.panels.size(); ++i)
        for (const PanelData& p : s.panels[i].listinfo)
            if (p.paneltype == PanelType::Stele && p.value == static_cast<int>(i)) ++n;
    return n;
}

// Cells that can take jam: some layer, none of them a gap or jam, each kind's template letting a piece stand or
// breaking, and counting together with its piece or breaking. A kind without a template ends the cell's test.
int JamCells(const Stage& s) {
    // Without a PanelManager no kind has a template, so the result is 0.
    PanelManager* pm = PanelManager::Instance;
    int n = 0;
    for (const Pannels& cell : s.panels) {
        if (cell.listinfo.empty()) continue;
        bool counts = true;
        for (const PanelData& p : cell.listinfo) {
            if (p.paneltype == PanelType::Default_Empty || p.paneltype == PanelType::Jam) {
                counts = false;
                break;
            }
            const Panel* info = pm ? pm->GetPanelInfo(p.paneltype) : nullptr;
            if (!info) {
                counts = false;
                break;
            }
            // PanelDestroy alone satisfies both halves. A kind without it needs ItemExist and
            // TogetherMission together.
            if (!(info->ItemExist || info->PanelDestroy) || !(info->TogetherMission || info->PanelDestroy)) {
                counts = false;
                break;
            }
        }
        if (counts) ++n;
    }
    return n;
}

int TimeBombPieces(const Stage& s) {
    int n = 0;
    for (ItemType t : s.items)
        if (t == ItemType::TimeBomb) ++n;
    return n;
}

// The goal counts a stage derives from its cells and layers (the record's own count is replaced).
void DeriveCounts(Stage& s) {
    // Writes into the stage itself. A goal whose family flag is off, or an OrderN goal of a kind
    // not listed in the switch, keeps the count from the record.
    for (MissionInfo& m : s.missionInfo) {
        if (s.isOrderNMission && m.type == MissionType::OrderN) {
            switch (m.kind) {
                case MissionKind::Bread: m.count = DefenceSum(s, PanelType::Bread_Block); break;
                case MissionKind::LollyCage: m.count = DefenceSum(s, PanelType::Lolly_Cage); break;
                case MissionKind::IceCage: m.count = DefenceSum(s, PanelType::Ice_Cage); break;
                case MissionKind::Cracker: m.count = LayerCount(s, PanelType::Cracker); break;
                case MissionKind::Bottle: m.count = DefenceSum(s, PanelType::Bottle_Cage); break;
                case MissionKind::S_Tree: m.count = DefenceSum(s, PanelType::S_Tree); break;
                default: break;
            }
        }
        if (s.isOrderSMission && m.type == MissionType::OrderS && m.kind == MissionKind::TimeBomb)
            m.count = TimeBombPieces(s);
        if (s.isWaferMission && m.type == MissionType::Wafer) m.count = DefenceSum(s, PanelType::Wafer_floor);
        if (s.isIceCreamMission && m.type == MissionType::IceCream) m.count = DefenceSum(s, PanelType::IceCream_Block);
        if (s.isJamMission && m.type == MissionType::Jam) m.count = JamCells(s);
    }
}

bool IsFoodItem(ItemType t) {
    const int v = static_cast<int>(t);
    return v >= FirstFoodItem && v <= LastFoodItem;
}

// The food goal kind a food piece counts for (StrawberryCake for anything that is not a food piece).
MissionKind FoodKindOf(ItemType t) {
    // The mapping is pure offset arithmetic, so the food pieces and the food goals must stay in
    // the same order in both enums: the piece two after Misson_Food1 counts for the kind two after
    // StrawberryCake.
    return IsFoodItem(t) ? static_cast<MissionKind>(FirstFoodKind + static_cast<int>(t) - FirstFoodItem)
                         : MissionKind::StrawberryCake;
}

// The piece of a food goal's kind; None for a kind that is no food.
ItemType FoodItemOf(MissionKind k) {
    // The inverse of FoodKindOf. A kind before StrawberryCake gives a negative offset and one too
    // far after it passes Misson_Food6; both give None.
    const int offset = static_cast<int>(k) - FirstFoodKind;
    const int v = FirstFoodItem + offset;
    return offset >= 0 && v <= LastFoodItem ? static_cast<ItemType>(v) : ItemType::None;
}

GameData* Save() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->m_GameData.get() : nullptr;
}

}  // namespace

// ---- set-up -----------------------------------------------------------------------------------------------------

void MissionManager::MissionSetting(Stage* stage) {
    // Raised before anything else, so callbacks still pending from the previous stage no longer
    // match and return without touching the new lists.
    ++m_Generation;
    m_FailType = FailType::None;
    IsTimeBombOver = false;
    TimeBombOver.Reset();
    // The stage is kept by pointer, and later moves are counted in its own limit_Move. It must be
    // set before MoveLimitInit, which reads it.
    CSD = stage;
    MoveLimitInit();
    if (UI_ThreeMatch* ui = Screen(MatchUI)) ui->ScoreUIInit();
    List_MsInfo_PC.clear();
    List_MsInfo_UI.clear();
    List_MsInfo_Food.clear();
    if (!stage) return;

    // A record without a stele goal gets one from its panels. It goes to the front, so the cap on
    // goals below cannot cut it off. As the stage itself is changed, setting it up again finds the
    // goal and adds no second one.
    const bool hasStele = std::any_of(stage->missionInfo.begin(), stage->missionInfo.end(),
                                      [](const MissionInfo& m) { return m.type == MissionType::Stele; });
    if (!hasStele) {
        if (const int steles = SteleOrigins(*stage); steles >= 1)
            stage->missionInfo.insert(stage->missionInfo.begin(), MissionInfo{MissionType::Stele, MissionKind::Stele, steles});
    }
    // Must come before the goals are copied below, otherwise the lists would hold the record's
    // counts.
    DeriveCounts(*stage);

    if (stage->isFoodMission) {
        // This list counts the food still to be spawned, not the food still to be collected. With
        // a goal of 3 and one such piece already on the board, the loop below leaves 2 to spawn.
        for (const MissionInfo& m : stage->missionInfo)
            if (m.type == MissionType::Food) List_MsInfo_Food.push_back(m);
        // Cleared before the placed pieces are booked, since CreatFoodItemApply raises the spawn
        // count and sets food_Spawn again.
        food_Spawn = false;
        food_Interval = 0;
        food_SpawnCnt = 0;
        for (ItemType t : stage->items)
            if (IsFoodItem(t)) CreatFoodItemApply(t);
    }

    for (const MissionInfo& m : stage->missionInfo) {
        // Goals beyond the cap are left out of both lists, which keeps one slot number valid for
        // both.
        if (static_cast<int>(List_MsInfo_PC.size()) >= MaxMissions) {
            platform::Log::Error("미션갯수가 4개 초과!!!!");
            break;
        }
        List_MsInfo_PC.push_back(m);
        List_MsInfo_UI.push_back(m);
    }
    if (UI_ThreeMatch* ui = Screen(MatchUI)) ui->MissionInit(List_MsInfo_UI);
    SequenceInit();
}

void MissionManager::SequenceInit() { oder_speed.fill(0); }

// ---- moves ------------------------------------------------------------------------------------------------------

void MissionManager::MoveLimitInit() {
    if (UI_ThreeMatch* ui = Screen(MatchUI); CSD && ui) ui->MoveLimitSetting(CSD->limit_Move);
}

void MissionManager::MoveLimitApply() {
    // A spent counter stays at 0 instead of going negative.
    if (!CSD || CSD->limit_Move <= 0) return;
    MatchManager* mm = Matchmgr ? Matchmgr : MatchManager::Instance();
    // The play event is logged with the first move rather than on entering the stage, and only for
    // a stage with no clear yet. The flag is set after logging, so later moves do not log it
    // again.
    if (mm && !mm->check_session_check_play) {
        GameData* gd = Save();
        if (gd && gd->SSD_GetData(mm->m_StageIndex).TotalClearCnt == 0) {
            FirebaseManager::Instance().logEvent(
                FB_EVENT_NAME::STAGE_LEVEL, gd->GamePlayFirst ? FB_EVENT_PARAM_NAME::newuser : FB_EVENT_PARAM_NAME::user,
                "play", mm->m_StageIndex);
            mm->check_session_check_play = true;
        }
    }
    --CSD->limit_Move;
    UI_ThreeMatch* ui = Screen(MatchUI);
    if (!ui) return;
    ui->MoveLimitSetting(CSD->limit_Move);
    // Equality makes this warning fire on the single move that reaches the threshold, while the
    // effect below repeats on every move from there down.
    if (CSD->limit_Move == MoveWarningCount) {
        ui->MoveWarning();
        ui->MoveWarnig_Effect();
    }
    if (CSD->limit_Move <= MoveWarningCount) ui->MoveWaring_Effect2();
}

void MissionManager::MoveAddCnt(MoveAddType type, int add) {
    // The kind is recorded even when no stage is bound and no move is added.
    m_MoveAddtype = type;
    if (!CSD) return;
    CSD->limit_Move += add;
    if (UI_ThreeMatch* ui = Screen(MatchUI)) ui->MoveLimitSetting(CSD->limit_Move);
}

// Unlike MoveAddCnt, the moves are credited by the callback handed to the screen's animation.
// Until it runs, limit_Move keeps the old value. Without a screen they are credited at once.
void MissionManager::AD_MoveAddCnt(MoveAddType type, int add) {
    m_MoveAddtype = type;
    if (!CSD) return;
    UI_ThreeMatch* ui = Screen(MatchUI);
    if (!ui) {
        CSD->limit_Move += add;
        return;
    }
    // The manager may be gone or set to another stage by the time the callback runs; the reference
    // covers the first case and the generation the second.
    const platform::Ref<MissionManager> self(this);
    const int generation = m_Generation;
    ui->StartCoroutine(ui->CO_ADMoveLimitSetting(CSD->limit_Move, add, [self, generation, add] {
        MissionManager* m = self.Get();
        if (m && m->m_Generation == generation && m->CSD) m->CSD->limit_Move += add;
    }));
}

void MissionManager::ApplyOfBonusTime(int remain) {
    // Display only; the stage's limit_Move is not changed here.
    if (UI_ThreeMatch* ui = Screen(MatchUI)) ui->MoveLimitSetting(remain);
}

// ---- goal pieces ------------------------------------------------------------------------------------------------

int MissionManager::OpenGoal(MissionKind kind) const {
    // The first goal of the kind that still needs something, or -1. The returned slot also indexes
    // List_MsInfo_UI and oder_speed.
    for (size_t i = 0; i < List_MsInfo_PC.size(); ++i)
        if (List_MsInfo_PC[i].kind == kind && List_MsInfo_PC[i].count >= 1) return static_cast<int>(i);
    return -1;
}

// Builds the callback that lowers the displayed count. It holds the slot number and not a
// reference to the goal, because the lists are cleared and refilled by the next MissionSetting.
std::function<void()> MissionManager::ArrivalOf(int slot) {
    const platform::Ref<MissionManager> self(this);
    const int generation = m_Generation;
    return [self, generation, slot] {
        MissionManager* m = self.Get();
        if (!m || m->m_Generation != generation || slot >= static_cast<int>(m->List_MsInfo_UI.size())) return;
        MissionInfo& shown = m->List_MsInfo_UI[static_cast<size_t>(slot)];
        --shown.count;
        if (UI_ThreeMatch* ui = Screen(m->MatchUI)) ui->MissionUpdate(slot, shown);
    };
}

// Hands out numbers per slot from 0 to OrderSpeedCount - 1 and then starts again at 0.
int MissionManager::NextSequence(int slot) {
    const int sequence = oder_speed[static_cast<size_t>(slot)];
    oder_speed[static_cast<size_t>(slot)] = (sequence + 1) % OrderSpeedCount;
    return sequence;
}

// Collecting 3 pieces for a goal of 3 brings the real count to 0 at once, so CheckMissionClear can
// already be true while the display still steps through 2, 1 and 0 as the pieces arrive.
void MissionManager::MissionApply(platform::GameObject* target, MissionType type, MissionKind kind) {
    if (!CSD || !HasFamily(*CSD, type)) return;
    const int i = OpenGoal(kind);
    if (i < 0) return;
    --List_MsInfo_PC[static_cast<size_t>(i)].count;
    UI_ThreeMatch* ui = Screen(MatchUI);
    // Jam has no flight, so its display is updated on the spot; the same happens without a screen.
    // Neither uses up a sequence number.
    if (kind == MissionKind::Jam || !ui) {
        ArrivalOf(i)();
        return;
    }
    const int sequence = NextSequence(i);
    ui->StartCoroutine(ui->GetMissionItemAnim(platform::Ref<platform::GameObject>(target), i, kind, sequence,
                                              type == MissionType::Food, ArrivalOf(i)));
}

// Same booking as MissionApply, without the family test, since steles have no flag in the stage,
// and with the stele's shape type passed on to the animation.
void MissionManager::MissionApply_Stele(platform::GameObject* target, MissionType /*type*/, MissionKind kind,
                                        int steletype) {
    if (!CSD) return;
    const int i = OpenGoal(kind);
    if (i < 0) return;
    --List_MsInfo_PC[static_cast<size_t>(i)].count;
    UI_ThreeMatch* ui = Screen(MatchUI);
    if (!ui) {
        ArrivalOf(i)();
        return;
    }
    const int sequence = NextSequence(i);
    ui->StartCoroutine(ui->GetMissionItemAnim_Stele(platform::Ref<platform::GameObject>(target), i, kind, sequence,
                                                    true, steletype, ArrivalOf(i)));
}

// Raises both lists together with no animation in between. A goal already at 0 is matched as well
// and becomes open again.
void MissionManager::MissionPlusCount(MissionType type, MissionKind kind, int cnt) {
    if (!CSD || !HasFamily(*CSD, type)) return;
    for (size_t i = 0; i < List_MsInfo_PC.size(); ++i) {
        if (List_MsInfo_PC[i].kind != kind) continue;
        List_MsInfo_PC[i].count += cnt;
        if (i < List_MsInfo_UI.size()) {
            List_MsInfo_UI[i].count += cnt;
            if (UI_ThreeMatch* ui = Screen(MatchUI)) ui->MissionUpdate(static_cast<int>(i), List_MsInfo_UI[i]);
        }
        return;
    }
}

// A finished goal and a kind the stage does not have can both give 0, so the result does not tell
// them apart.
int MissionManager::GetMissionLeftCnt(MissionType /*type*/, MissionKind kind) const {
    for (const MissionInfo& m : List_MsInfo_PC)
        if (m.kind == kind) return m.count;
    return 0;
}

// ---- goal check -------------------------------------------------------------------------------------------------

bool MissionManager::CheckMissionClear() const {
    // An empty list counts as cleared, as after MissionSetting with a null stage.
    return std::all_of(List_MsInfo_PC.begin(), List_MsInfo_PC.end(), [](const MissionInfo& m) { return m.count <= 0; });
}

// Goals are not looked at: a stage won with its last move also reports a failure here, so
// CheckMissionClear has to be asked first. The bomb is tested before the moves because it ends the
// stage even with moves left.
bool MissionManager::CheckMissionFail() {
    if (IsTimeBombOver) {
        m_FailType = FailType::TimeBombOver;
        return true;
    }
    if (CSD && CSD->limit_Move > 0) return false;
    m_FailType = FailType::Limit_Move;
    return true;
}

void MissionManager::MissionFailAnimation(std::function<void()> complete) {
    StartCoroutine(Co_MissionFailAnimation(std::move(complete)));
}

platform::Routine MissionManager::Co_MissionFailAnimation(std::function<void()> complete) {
    Item* bomb = TimeBombOver.Get();
    // The explosion is shown only when the bomb, not the lack of moves, ended the stage, and only
    // while its piece still exists and is active.
    const bool explode = CSD && CSD->limit_Move >= 1 && IsTimeBombOver && bomb && bomb->gameObject()->activeInHierarchy();
    if (explode) {
        // Copied before the waits, as the piece may be gone when the big burst is due.
        const platform::Vector3 at = bomb->transform()->position();
        if (EffectManager* fx = EffectManager::Instance) fx->BombEffect(at, ColorType::None);
        co_await platform::WaitSeconds(Seconds(BombToBurst));
        if (EffectManager* fx = EffectManager::Instance) fx->BigBrustEffect(at);
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffect("timebomb_explode");
        co_await platform::WaitSeconds(Seconds(BurstToFail));
    }
    // Reached with or without the explosion, so the caller can hang the next step on it.
    if (complete) complete();
}

// ---- food -------------------------------------------------------------------------------------------------------

void MissionManager::MissionInterval() {
    // Called by SwitchingBook once per accepted swap, so the interval is measured in moves.
    if (!CSD || !CSD->isFoodMission) return;
    // The first move after a spawn restarts the count and may then raise it to 1. With an interval
    // of 3 and room on the board, food is due again on the third move.
    if (food_Spawn) {
        food_Spawn = false;
        food_Interval = 0;
        food_SpawnCnt = 0;
    }
    // While the board holds the maximum number of foods the interval stands still; waiting moves
    // are not saved up.
    if (FoodItem::m_Count < CSD->food_MaxExist) ++food_Interval;
}

bool MissionManager::CreatFoodItem(Board* bd, bool istop) {
    if (!bd || !CSD || !CSD->isFoodMission) return false;
    if (istop) {
        // A negative coordinate becomes a huge unsigned value and fails the range test. The row is
        // checked only in stages that use gravity.
        const auto x = static_cast<size_t>(bd->X);
        const auto y = static_cast<size_t>(bd->Y);
        if (x >= CSD->foodSpawnLine.size() || !CSD->foodSpawnLine[x]) return false;
        if (CSD->isUseGravity && (y >= CSD->foodSpawnLineY.size() || !CSD->foodSpawnLineY[y])) return false;
    }
    // Three limits apply together: foods on the board, moves since the last spawn, and spawns
    // since the last restart of the count.
    if (FoodItem::m_Count >= CSD->food_MaxExist || food_Interval < CSD->food_Interval ||
        food_SpawnCnt >= CSD->food_SpawnCnt)
        return false;
    // Goals are drawn evenly, not by how much they still need: with 5 and 1 left to spawn, each
    // has one chance in two.
    list_index.clear();
    for (size_t i = 0; i < List_MsInfo_Food.size(); ++i)
        if (List_MsInfo_Food[i].count >= 1) list_index.push_back(static_cast<int32_t>(i));
    if (list_index.empty()) return false;
    const int pick = list_index[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(list_index.size())))];
    const ItemType type = FoodItemOf(List_MsInfo_Food[static_cast<size_t>(pick)].kind);
    // A drawn goal of another kind counts as a spawn without a piece.
    if (type == ItemType::None) return true;
    bd->GenItem(type, ColorType::None, 0, true, false, false);
    CreatFoodItemApply(type);
    return true;
}

// Books one spawned food. The spawn counters rise even if no goal matches, and only the first goal
// of the kind is lowered.
void MissionManager::CreatFoodItemApply(ItemType type) {
    food_Spawn = true;
    ++food_SpawnCnt;
    const MissionKind kind = FoodKindOf(type);
    for (MissionInfo& m : List_MsInfo_Food)
        if (m.kind == kind) {
            --m.count;
            return;
        }
}

// ---- continue ---------------------------------------------------------------------------------------------------

void MissionManager::ContinueBonus(int continueType) {
    // Types 0 to 2 continue after running out of moves, 5 after a time bomb; other values change
    // nothing.
    if (!CSD) return;
    MatchManager* mm = Matchmgr ? Matchmgr : MatchManager::Instance();
    auto bombs = [mm](auto&& f) {
        if (!mm) return;
        for (Board* b : mm->m_ListBoard)
            if (auto* bomb = dynamic_cast<TimeBombItem*>(b->m_Item.Get())) f(*bomb);
    };
    if (continueType >= 0 && continueType <= MaxMoveContinue) {
        MoveAddCnt(MoveAddType::Continue, ContinueMoves);
        // Play resumes from the completion callback, once the bonus pieces are in place.
        if (mm) mm->Continue_BonusItem(continueType, [mm] { mm->SetMatchState(MatchState::Playing); });
        bombs([](TimeBombItem& bomb) {
            // A bomb showing 2 is set to 5, while one showing 6 keeps its value.
            if (bomb.m_Value <= TimeBombFloor) bomb.m_TimeBombCnt(ContinueMoves);
        });
    } else if (continueType == ContinueTimeBomb) {
        // Tops the moves up to 5: with 2 left it adds 3, with 5 or more it adds none.
        if (CSD->limit_Move <= TimeBombFloor) MoveAddCnt(MoveAddType::Continue, ContinueMoves - CSD->limit_Move);
        MoveLimitInit();
        // Left set, it would make the next CheckMissionFail report the bomb again.
        IsTimeBombOver = false;
        // Here the 5 is added to every bomb's value, so 0 becomes 5 and 3 becomes 8.
        bombs([](TimeBombItem& bomb) { bomb.m_TimeBombCnt(bomb.m_Value + ContinueMoves); });
        if (mm) mm->SetMatchState(MatchState::Playing);
    }
}

