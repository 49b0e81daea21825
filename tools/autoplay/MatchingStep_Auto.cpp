#include "tools/autoplay/MatchingStep_Auto.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <utility>

#include "board/Board.h"
#include "board/effects/EffectManager.h"
#include "board/items/FoodItem.h"
#include "board/items/Item.h"
#include "board/items/JellyMon.h"
#include "board/panels/FoodArvPanel.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"
#include "engine/match/MatchFinder.h"
#include "engine/match/MatchHooks.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/random/Random.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"

namespace {

// Display copies stand one unit nearer the viewer than the board.
constexpr float TowardViewer = -1.0f;

MatchManager* Driver(MatchManager* cached) { return cached ? cached : MatchManager::Instance(); }

std::vector<int> Indices(const std::vector<Board*>& cells) {
    std::vector<int> out;
    out.reserve(cells.size());
    for (const Board* b : cells) out.push_back(b->Index());
    return out;
}

// The real piece bursts without its own effect, score and sound, after `destroyTime`.
void Silence(Item* piece, float destroyTime) {
    piece->m_BrustEffect = false;
    piece->m_BrustScore = false;
    piece->m_BrustSound = false;
    piece->ItemDestoryTime = destroyTime;
}

// Handles of lent copies: a copy already returned and lent again elsewhere reads as another occupant and is left
// alone.
using Copies = std::shared_ptr<std::vector<platform::Ref<Item>>>;

void LendCopy(const Copies& copies, Board* cell) {
    const Item* piece = cell->m_Item.Get();
    Item* copy = cell->CreateItem(piece->m_ItemType, piece->m_Color);
    if (!copy) return;
    platform::Vector3 p = copy->transform()->position();
    p.z += TowardViewer;
    copy->transform()->SetPosition(p);
    copies->emplace_back(copy);
}

void ReturnCopies(const Copies& copies) {
    for (const auto& ref : *copies)
        if (ref.SameOccupant())
            if (Item* copy = ref.Get()) copy->Destroy();
    copies->clear();
}

}  // namespace

void MatchingStep_Auto::Step_Init() { MatchingStep::Step_Init(); }

bool MatchingStep_Auto::Busy() const {
    const MatchManager* mm = Driver(MatchMgr);
    for (const Board* b : mm->m_ListBoard)
        if (b->m_ItemBrusting || b->m_PanelBrusting_Ctn > 0 || b->m_DropAnim) return true;
    return false;
}

void MatchingStep_Auto::Step_Process() {
    MatchManager* mm = Driver(MatchMgr);
    if (!mm || mm->SpecialEffect) return;
    isCheckFood = false;

    CheckFood();
    Drop();
    if (!LinkCheck()) return;

    CheckMatchCondition(mm->m_ListBoard);
    Drop();
    CheckRing();
    Drop();
    CheckFood();

    const bool settled = !Busy() && !isCheckFood;
    isCheckFood = false;

    if (MatchBrust) {
        mm->ComboPlus(true);
        MatchBrust = false;
        MatchHooks::SequenceInit(MissionMgr ? MissionMgr : MissionManager::Instance());
        return;
    }
    if (!settled) return;

    mm->ComboText();
    mm->SetStep(StepType::TimeBomb);
    for (Board* b : mm->m_ListBoard)
        if (b->IsItemExist()) b->m_Item->m_WarpPassCount = 0;
}

bool MatchingStep_Auto::LinkCheck() {
    MatchManager* mm = Driver(MatchMgr);
    if (!mm) return true;
    for (Board* b : mm->m_ListBoard) {
        const Item* piece = b->m_Item.Get();
        if (piece && piece->m_Board != b) {
            b->m_Item.Reset();
            return false;
        }
    }
    return true;
}

void MatchingStep_Auto::CheckFood() {
    // By index: a delivery may change the exit list.
    for (size_t i = 0; i < Board::m_ListFoodArvPanel.size(); ++i) {
        FoodArvPanel* exit = Board::m_ListFoodArvPanel[i].Get();
        Board* cell = exit ? exit->m_Board : nullptr;
        if (!cell || !cell->IsItemExist() || cell->m_DropAnim || cell->m_ItemBrusting) continue;
        if (!dynamic_cast<FoodItem*>(cell->m_Item.Get())) continue;
        exit->ArvAnim();
        cell->Take();
        isCheckFood = true;
    }
}

void MatchingStep_Auto::Drop() {
    MatchManager* mm = Driver(MatchMgr);
    if (!mm) return;
    // A uniform shuffle on the game's random stream (a sort with a random comparison is not a valid order).
    m_DropOrder = mm->m_ListDropStart;
    for (size_t i = m_DropOrder.size(); i > 1; --i) {
        const auto j = static_cast<size_t>(platform::Random::Range(0, static_cast<int>(i)));
        std::swap(m_DropOrder[i - 1], m_DropOrder[j]);
    }
    // A walk only ever acts on an empty cell: on a full board it would change nothing (the order is drawn all the
    // same, so the game's random stream is the same either way).
    if (std::none_of(mm->m_ListBoard.begin(), mm->m_ListBoard.end(), [](const Board* b) { return b->IsNowItemEmpty(); }))
        return;
    for (Board* b : m_DropOrder)
        if (b) b->MyGravityDropItemRow_Auto();
}

bool MatchingStep_Auto::SpecailItemCondition(Board* bd, ItemType type, std::vector<Board*>& lx, std::vector<Board*>& ly) {
    const std::vector<int> ix = Indices(lx);
    const std::vector<int> iy = Indices(ly);
    if (type == ItemType::Bomb) var = MatchFinder::SideMask(bd->Index(), ix, iy);
    if (!MatchFinder::Qualifies(type, bd->Index(), ix, iy)) return false;

    const int originPos = static_cast<int>(lx.size());
    lx.push_back(bd);
    if (type != ItemType::Butterfly) lx.insert(lx.end(), ly.begin(), ly.end());

    if (type == ItemType::Normal) {
        bd->m_NextItemType = ItemType::None;
        specialEffect(nullptr, lx, {});
        return true;
    }
    specialEffect(bd, lx, [] {});

    std::array<bool, MatchDefine::CellCount> brust{};
    for (size_t k = 0; k < lx.size() && k < brust.size(); ++k) brust[k] = lx[k]->IsItemBrust();
    const int pos = MatchFinder::ChooseTarget(std::span<const bool>(brust.data(), lx.size()), originPos,
                                              bd->IsItemHaveNextItem());
    if (pos >= 0) lx[static_cast<size_t>(pos)]->m_NextItemType = MatchFinder::Creates(type);
    return true;
}

void MatchingStep_Auto::specialEffect(Board* bd, const std::vector<Board*>& list_b, std::function<void()> action) {
    m_IsJellyMon = false;
    JellyMon* first = nullptr;
    for (Board* b : list_b) {
        if (auto* monster = dynamic_cast<JellyMon*>(b->m_Item.Get())) {
            first = monster;
            break;
        }
    }
    auto copies = std::make_shared<std::vector<platform::Ref<Item>>>();
    if (first && !first->m_IsFull()) {
        m_JellyMon = first;
        m_IsJellyMon = true;
        first->Animation_Eat();
        for (Board* b : list_b) {
            if (!b->IsNowItemDrop() || dynamic_cast<JellyMon*>(b->m_Item.Get())) continue;
            first->EatCount();
            Silence(b->m_Item.Get(), EatDestoryTime);
            LendCopy(copies, b);
        }
        platform::Sequence seq = platform::TweenManager::CreateSequence(MatchManager::Instance());
        seq.AppendInterval(EatPause);
        seq.OnComplete([copies] { ReturnCopies(copies); });
        return;
    }
    if (!bd) return;
    for (Board* b : list_b) {
        if (!b->IsNowItemDrop()) continue;
        const ItemType kind = b->m_Item->m_ItemType;
        if (kind != ItemType::Normal && kind != ItemType::JellyBear && kind != ItemType::Chameleon) continue;
        Silence(b->m_Item.Get(), 0.f);
        LendCopy(copies, b);
    }
    const platform::Vector3 cell = bd->GetBoardPos();
    platform::Sequence seq = platform::TweenManager::CreateSequence(MatchManager::Instance());
    seq.AppendInterval(GatherPause);
    seq.AppendCallback([action = std::move(action), cell] {
        if (action) action();
        if (EffectManager* em = EffectManager::Instance) em->ItemChangeEffect(cell);
    });
    seq.AppendInterval(GatherPause);
    seq.OnComplete([copies] { ReturnCopies(copies); });
}
