/*
 * Runs the fall-and-match loop of the board, one pass per frame, until nothing bursts or falls.
 * Step_Process drops the pieces, lets MatchFinder search a snapshot of the board, counts the
 * cascade and tests for rest. For each shape found, SpecailItemCondition joins its cells and sets
 * the piece it creates, while specialEffect lends copies that fly to the new piece or into a jelly
 * monster as the real pieces burst silently. list_x, list_y and the shared MatchBrust flag carry
 * results between these methods, so their order matters.
 */
#include "engine/steps/MatchingStep.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "board/Board.h"
#include "board/effects/EffectManager.h"
#include "board/items/Item.h"
#include "board/items/JellyMon.h"
#include "core/sound/SoundManager.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"
#include "engine/match/MatchFinder.h"
#include "engine/match/MatchHooks.h"
#include "platform/object/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

namespace {

// Merge animation timings, seconds.
constexpr float GrowTime = 0.1f;
constexpr float GrowScale = 1.5f;
constexpr float FlyStart = 0.15f;
constexpr float GatherFlyTime = 0.15f;
constexpr float GatherShrinkTime = 0.05f;
constexpr float GatherPause = 0.1f;
constexpr float EatFlyTime = 0.25f;
constexpr float EatShrinkTime = 0.2f;
constexpr float EatShrinkScale = 0.5f;
constexpr float EatPause = 0.15f;
// The real pieces of a merge wait this long after hiding, while their copies gather.
constexpr float MergeDestoryTime = 0.5f;
// Copies fly one unit nearer the viewer than the board.
constexpr float TowardViewer = -1.0f;

// The step's own manager comes first; the singleton serves when none is set.
MatchManager* Driver(MatchManager* cached) { return cached ? cached : MatchManager::Instance(); }

std::vector<int> Indices(const std::vector<Board*>& cells) {
    std::vector<int> out;
    out.reserve(cells.size());
    for (const Board* b : cells) out.push_back(b->Index());
    return out;
}

// The real piece bursts without its own effect, score and sound, `destroyTime` later (while its copy flies).
void Silence(Item* piece, float destroyTime) {
    piece->m_BrustEffect = false;
    piece->m_BrustScore = false;
    piece->m_BrustSound = false;
    piece->ItemDestoryTime = destroyTime;
}

// A copy of the cell's piece one unit nearer the viewer, or null when the kind has no template.
Item* FlyingCopy(Board* cell) {
    Item* piece = cell->m_Item.Get();
    Item* copy = cell->CreateItem(piece->m_ItemType, piece->m_Color);
    if (!copy) return nullptr;
    platform::Vector3 p = copy->transform()->position();
    p.z += TowardViewer;
    copy->transform()->SetPosition(p);
    return copy;
}

void BlockEffectAt(const Item* copy) {
    if (EffectManager* em = EffectManager::Instance) em->BlockEffect(copy->transform()->position());
}

using Copies = std::shared_ptr<std::vector<platform::Ref<Item>>>;

// How a merged or eaten piece's copy travels: it grows, then flies to `target` and shrinks to `shrinkScale`.
struct Flight {
    platform::Vector3 target;
    float flyTime;
    float shrinkScale;
    float shrinkTime;
};

// Silences the cell's piece and lends a copy of it; with a flight (live) the copy flies, else it stands still.
void AddCopy(platform::Sequence& seq, const Copies& copies, Board* cell, float destroyTime, const Flight* flight) {
    // The piece is silenced before the copy is tried, so a kind without a template still bursts
    // quietly after the delay.
    Silence(cell->m_Item.Get(), destroyTime);
    Item* copy = FlyingCopy(cell);
    if (!copy) return;
    copies->emplace_back(copy);
    if (!flight) return;
    const platform::Vector3& target = flight->target;
    const float flyTime = flight->flyTime, shrinkScale = flight->shrinkScale, shrinkTime = flight->shrinkTime;
    platform::Transform* t = copy->transform();
    // From 0 s the copy grows to 1.5 in 0.1 s; from 0.15 s flight and shrinking run together. A
    // merging copy is back at scale 1 by 0.2 s and lands at 0.3 s; an eaten one is at scale 0.5 by
    // 0.35 s and lands at 0.4 s.
    seq.Insert(0, platform::TransformTweens::Scale(t, GrowScale, GrowTime).SetEase(platform::Ease::Linear));
    seq.Insert(FlyStart, platform::TransformTweens::Move(t, target, flyTime).SetEase(platform::Ease::Linear));
    seq.Insert(FlyStart, platform::TransformTweens::Scale(t, shrinkScale, shrinkTime).SetEase(platform::Ease::Linear));
    BlockEffectAt(copy);
}

// A copy already returned and lent again elsewhere reads as another occupant and is left alone.
void ReturnCopies(const Copies& copies) {
    for (const auto& ref : *copies)
        if (ref.SameOccupant())
            if (Item* copy = ref.Get()) copy->Destroy();
    copies->clear();
}

}  // namespace

// Room for a whole board up front, so the lists need not grow while matches are being treated.
MatchingStep::MatchingStep() {
    list_x.reserve(MatchDefine::CellCount);
    list_y.reserve(MatchDefine::CellCount);
}

void MatchingStep::Step_Init() { MatchBrust = false; }

void MatchingStep::Step_Process() {
    MatchManager* mm = Driver(MatchMgr);
    if (!mm || mm->SpecialEffect) return;

    CheckFood();
    Drop();
    // The search follows the drop, so it reads the board as this frame's falls have left it.
    CheckMatchCondition(mm->m_ListBoard);
    CheckRing();

    // Counted before the settle test, so a match of this frame is in the combo before Settle shows
    // the banner.
    CountCascade();
    AllEnd = !Busy();
    if (AllEnd) Settle();
}

bool MatchingStep::CountCascade() {
    if (!MatchBrust) return false;
    if (MatchManager* mm = Driver(MatchMgr)) mm->ComboPlus(true);
    // The flag is a plain yes or no: three shapes found in one frame raise the combo once, and
    // clearing it keeps the next frame from counting them again.
    MatchBrust = false;
    MatchHooks::SequenceInit(MissionMgr ? MissionMgr : MissionManager::Instance());
    return true;
}

bool MatchingStep::Busy() const {
    const MatchManager* mm = Driver(MatchMgr);
    if (!mm) return false;
    for (const Board* b : mm->m_ListBoard)
        if (b->m_ItemBrusting || b->m_PanelBrusting_Ctn > 0 || b->m_DropAnim) return true;
    return false;
}

void MatchingStep::Settle() {
    MatchManager* mm = Driver(MatchMgr);
    if (!mm) return;
    mm->ComboText();
    mm->SetStep(StepType::TimeBomb);
    for (Board* b : mm->m_ListBoard)
        if (b->IsItemExist()) b->m_Item->m_WarpPassCount = 0;
}

void MatchingStep::Drop() {
    MatchManager* mm = Driver(MatchMgr);
    if (!mm) return;
    for (Board* b : mm->m_ListDropStart) b->GravityDropItemRow(nullptr);
}

void MatchingStep::CheckMatchCondition(std::vector<Board*>& boards) {
    // A match starts only at a cell marked for checking: with none marked there is nothing to look for.
    if (std::none_of(boards.begin(), boards.end(), [](const Board* b) { return b->m_MatchingCheck; })) {
        // Bursts are still handed to the driver here, just as at the end of a full search.
        if (MatchManager* mm = Driver(MatchMgr)) mm->MatchBrust(boards);
        return;
    }
    // The finder works on plain values by cell index; byIndex leads its answers back to the cells.
    MatchFinder::Grid grid;
    std::array<Board*, MatchDefine::CellCount> byIndex{};
    for (Board* b : boards) {
        const int i = b->Index();
        if (i < 0 || i >= MatchDefine::CellCount) continue;
        byIndex[static_cast<size_t>(i)] = b;
        MatchFinder::Cell& c = grid[static_cast<size_t>(i)];
        const Item* piece = b->m_Item.Get();
        c.color = piece ? piece->m_Color : ColorType::None;
        // A bursting or falling piece keeps its place in the grid but cannot take part in a match.
        c.matchable = b->IsNowItemMatch() && !b->m_ItemBrusting && !b->m_DropAnim;
        c.marked = b->m_MatchingCheck;
        c.brust = b->IsItemBrust();
        c.haveNextItem = b->IsItemHaveNextItem();
    }

    auto cellsOf = [&byIndex](const std::vector<int>& indices, std::vector<Board*>& out) {
        out.clear();
        for (int i : indices) out.push_back(byIndex[static_cast<size_t>(i)]);
    };

    for (const MatchFinder::Shape& shape : MatchFinder::Find(grid)) {
        Board* bd = byIndex[static_cast<size_t>(shape.origin)];
        cellsOf(shape.listX, list_x);
        cellsOf(shape.listY, list_y);
        if (!SpecailItemCondition(bd, shape.pass, list_x, list_y)) continue;

        // By now list_x holds the whole match, because SpecailItemCondition has added the origin
        // and, except for Butterfly, the cells of list_y.
        IsJamBoard = false;
        for (Board* b : list_x) {
            b->m_MatchingCheck = false;
            b->m_isMatchBrust = true;
            if (b->m_IsJamBoard) IsJamBoard = true;
        }
        // Done after the loop over the match, since a single jam cell anywhere in it spreads jam
        // to all the others.
        if (IsJamBoard)
            for (Board* b : list_x)
                if (!b->m_IsJamBoard) b->JamPanelCreate(0);
        MatchBrust = true;
    }

    // Marks that led to no match go too, so a cell is searched from again only after something
    // marks it anew.
    for (Board* b : boards) b->m_MatchingCheck = false;
    if (MatchManager* mm = Driver(MatchMgr)) mm->MatchBrust(boards);
}

bool MatchingStep::SpecailItemCondition(Board* bd, ItemType type, std::vector<Board*>& lx, std::vector<Board*>& ly) {
    // Taken before the origin joins lx, so the shape tests get the two runs as they were found.
    const std::vector<int> ix = Indices(lx);
    const std::vector<int> iy = Indices(ly);
    if (type == ItemType::Bomb) var = MatchFinder::SideMask(bd->Index(), ix, iy);
    if (!MatchFinder::Qualifies(type, bd->Index(), ix, iy)) return false;

    // The origin's place in the joined list: with two cells in each run it is 2, and the list ends
    // up five long.
    const int originPos = static_cast<int>(lx.size());
    lx.push_back(bd);
    // For Butterfly ly is left out, and only the cells in lx are set to burst.
    if (type != ItemType::Butterfly) lx.insert(lx.end(), ly.begin(), ly.end());

    if (type == ItemType::Normal) {
        // A plain match creates no piece; without a receiving cell, the effect does something only
        // if a hungry monster is in the list.
        bd->m_NextItemType = ItemType::None;
        specialEffect(nullptr, lx, {});
        return true;
    }

    const std::string_view clip = MatchFinder::Sound(type);
    // The clip is held as a view and played later, so Sound must return text that outlives the
    // sequence. The instant flag is copied so that the callback does not need the step.
    specialEffect(bd, lx, [clip, quiet = instant] {
        if (SoundManager* sm = SoundManager::Instance(); sm && !quiet) sm->PlayEffect(clip);
    });

    std::array<bool, MatchDefine::CellCount> brust{};
    for (size_t k = 0; k < lx.size() && k < brust.size(); ++k) brust[k] = lx[k]->IsItemBrust();
    const int pos = MatchFinder::ChooseTarget(std::span<const bool>(brust.data(), lx.size()), originPos,
                                              bd->IsItemHaveNextItem());
    // A negative position means no cell receives the new piece; the match itself still counts.
    if (pos >= 0) lx[static_cast<size_t>(pos)]->m_NextItemType = MatchFinder::Creates(type);
    return true;
}

void MatchingStep::specialEffect(Board* bd, const std::vector<Board*>& list_b, std::function<void()> action) {
    m_IsJellyMon = false;
    JellyMon* first = nullptr;
    for (Board* b : list_b) {
        if (auto* monster = dynamic_cast<JellyMon*>(b->m_Item.Get())) {
            first = monster;
            break;
        }
    }
    // Only the first monster in list order is asked: if it is full, a hungry one further on is not
    // tried and the normal merge follows.
    if (first && !first->m_IsFull()) {
        m_JellyMon = first;
        m_IsJellyMon = true;
        EatInto(first, list_b);
        return;
    }
    if (!bd || !bd->m_Item) return;
    GatherInto(bd, list_b, std::move(action));
}

// The copies fly into the monster live; instant, they stand still for the same pause and the eaten pieces wait
// the same destroy delay.


void MatchingStep::EatInto(JellyMon* monster, const std::vector<Board*>& list_b) {
    const platform::Vector3 mouth = monster->transform()->position();
    monster->Animation_Eat();
    auto copies = std::make_shared<std::vector<platform::Ref<Item>>>();
    platform::Sequence seq = platform::TweenManager::CreateSequence(MatchManager::Instance());
    const Flight flight{mouth, EatFlyTime, EatShrinkScale, EatShrinkTime};
    for (Board* b : list_b) {
        // Monsters in the match are not eaten, nor are pieces that cannot drop now; neither is
        // counted or silenced here.
        if (!b->IsNowItemDrop() || dynamic_cast<JellyMon*>(b->m_Item.Get())) continue;
        // Each piece is counted at once, before its copy arrives and even when no copy can be
        // lent.
        monster->EatCount();
        AddCopy(seq, copies, b, MergeDestoryTime, instant ? nullptr : &flight);
    }
    // The pause follows the last flight: live, the copies go back at 0.4 + 0.15 = 0.55 s; instant,
    // with no flights, at 0.15 s.
    seq.AppendInterval(EatPause);
    seq.OnComplete([copies] { ReturnCopies(copies); });
}

// The copies fly onto the new special piece live; instant, they stand still and the merged pieces go at once.
void MatchingStep::GatherInto(Board* bd, const std::vector<Board*>& list_b, std::function<void()> action) {
    platform::Vector3 target = bd->m_Item->transform()->position();
    // The target is shifted like the copies themselves, so they keep their depth in front of the
    // board while flying.
    target.z += TowardViewer;
    const Flight flight{target, GatherFlyTime, 1.0f, GatherShrinkTime};
    auto copies = std::make_shared<std::vector<platform::Ref<Item>>>();
    platform::Sequence seq = platform::TweenManager::CreateSequence(MatchManager::Instance());
    for (Board* b : list_b) {
        if (!b->IsNowItemDrop()) continue;
        const ItemType kind = b->m_Item->m_ItemType;
        // Other kinds get no copy and are not silenced, so they keep their own burst effect,
        // score, sound and delay.
        if (kind != ItemType::Normal && kind != ItemType::JellyBear && kind != ItemType::Chameleon) continue;
        AddCopy(seq, copies, b, instant ? 0.f : MergeDestoryTime, instant ? nullptr : &flight);
    }
    const platform::Vector3 cell = bd->GetBoardPos();
    // Live, the flights end at 0.3 s, the sound and change effect come at 0.4 s and the copies go
    // back at 0.5 s, which equals the destroy delay of the real pieces. Instant, the last two fall
    // at 0.1 s and 0.2 s.
    seq.AppendInterval(GatherPause);
    seq.AppendCallback([action = std::move(action), cell] {
        if (action) action();
        if (EffectManager* em = EffectManager::Instance) em->ItemChangeEffect(cell);
    });
    seq.AppendInterval(GatherPause);
    seq.OnComplete([copies] { ReturnCopies(copies); });
}
