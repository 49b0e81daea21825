// The effect runner's boosters (hammer, cross bomb, colour thunder) and blocker blasts (finished cake, landing
// jelly monster, ghost).
#include <algorithm>
#include <vector>

#include "board/Board.h"
#include "board/effects/EffectManager.h"
#include "board/items/GhostItem.h"
#include "board/items/Item.h"
#include "board/items/NormalItem.h"
#include "engine/AbilityManager.h"
#include "engine/MatchManager.h"
#include "engine/ability/SequenceParts.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/random/Random.h"
#include "platform/time/WaitFor.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TransformTweens.h"

namespace {

using Parts = SequenceParts;

constexpr float HammerShake = 0.02f;
constexpr float CrossBombShake = 0.05f;
// Colour thunder.
constexpr float ThunderLift = 2.0f;
constexpr float ThunderScale = 2.5f;
constexpr float ThunderGrowTime = 0.2f;
// Twice the growth time, so the rainbow stands at full size for about 0.2 s before the scan
// begins.
constexpr float ThunderReadyWait = 0.4f;
constexpr float PulsePeak = 1.5f;
constexpr float PulseHalf = 0.1f;
constexpr float ScanPause = 0.12f;
constexpr float ScanOverlap = 0.7f;
constexpr float WalkPause = 0.02f;
constexpr float ThunderShrinkTime = 0.3f;
// Outlasts the 0.3 s shrink, so the rainbow is gone from view before it returns to the pool.
constexpr float ThunderEndWait = 0.5f;
// Cake.
constexpr int CakeRings = 7;  // ring 7 around any 2 x 2 block reaches every edge of the grid
constexpr float CakeOpenWait = 0.3f;
constexpr float CakeRingWait = 0.15f;
const platform::Vector3 CakeCentre{0.36f, -0.36f, 0};  // from the top-left cell to the middle of the block
// Jelly monster.
constexpr float JellyMonShake = 0.05f;
// Ghost.
constexpr float GhostLift = 2.5f;
constexpr float GhostScale = 2.0f;
constexpr float GhostGrowTime = 0.3f;
constexpr int GhostBombs = 3;
constexpr float BoltTime = 1.0f;
constexpr float BoltDepth = 0.5f;
constexpr float GhostBombDelay = 0.5f;
constexpr float GhostStep = 0.1f;
constexpr float GhostEndWait = 1.0f;

// True for 0, 9, 18 and so on. A scan going up pauses right after its first cell; one going down
// from index 80 pauses first at 72, after nine cells.
bool IsPause(int index) { return index % 9 == 0; }

// This is a plain flag, not a count. The routines below raise it only after their null check, so
// an early return cannot leave it set.
void SetFreeze(AbilityManager* am, bool on) {
    if (MatchManager* mm = Parts::Driver(am)) mm->SpecialEffect = on;
}

void CashItemFlash(EffectManager* fx, const Board* board) {
    if (fx) fx->CashItemEffect(board->GetBoardPos());
}

// The pooled objects a sequence holds; whatever is still held goes back when the sequence ends or is stopped.
class HeldObjects {
public:
    HeldObjects() = default;
    // Copying is ruled out because two holders would each return the same objects.
    HeldObjects(const HeldObjects&) = delete;
    HeldObjects& operator=(const HeldObjects&) = delete;
    ~HeldObjects() { ReturnAll(); }
    void Hold(platform::GameObject* object) {
        // Null is ignored, so the result of an effect that was not created can be passed straight
        // in.
        if (object) held.emplace_back(object);
    }
    void Return(platform::GameObject* object) {
        auto it = std::find_if(held.begin(), held.end(),
                               [object](const platform::Ref<platform::GameObject>& r) { return r.Get() == object; });
        if (it == held.end()) return;
        // An object that has since been recycled for another use is only dropped from the list;
        // returning it would take it from its new user.
        if (it->SameOccupant()) Parts::ReturnToPool(it->Get());
        held.erase(it);
    }
    void ReturnAll() {
        for (platform::Ref<platform::GameObject>& r : held)
            if (r.SameOccupant()) Parts::ReturnToPool(r.Get());
        // Emptied so that the destructor, running after an explicit call, has nothing to return a
        // second time.
        held.clear();
    }

private:
    std::vector<platform::Ref<platform::GameObject>> held;
};

}  // namespace

// A direct hit rather than range damage: no delay, with sound and without combo score.
void AbilityManager::DirectBrust(Board* board) { board->Brust(false, 0, true, false); }

// ---- boosters ---------------------------------------------------------------------------------------------------

platform::Routine AbilityManager::Hammer(Board* board, Complete /*complete*/) {
    if (!board) co_return;
    CashItemFlash(Fx(), board);
    Sound("bomb");
    Shake(HammerShake);
    DirectBrust(board);
    co_await platform::WaitFrame();
}

platform::Routine AbilityManager::CrossBomb(Board* board, Complete /*complete*/) {
    if (!board) co_return;
    CashItemFlash(Fx(), board);
    Sound("bomb");
    Shake(CrossBombShake);
    DirectBrust(board);
    // The row and column run as routines of their own on this runner, so they go on after the
    // booster ends, or if the screen hosting it stops. ColorType::None gives them no colour.
    StartCoroutine(Co_Ability_LineX(board, ColorType::None));
    StartCoroutine(Co_Ability_LineY(board, ColorType::None));
    co_await platform::WaitFrame();
}

platform::Routine AbilityManager::ColorThunder(Board* board, Complete complete) {
    if (!board) co_return;
    MatchManager* mm = Parts::Driver(this);
    // Taken before the rainbow is created, so that the new piece cannot influence which colour is
    // struck.
    const ColorType color = Parts::PieceColor(board);
    HeldObjects held;
    CashItemFlash(Parts::Fx(this), board);
    Item* rainbow = board->CreateItem(ItemType::Rainbow, ColorType::None);
    // Held as a Ref because the rainbow may be recycled during the waits below; the shrink at the
    // end asks it again instead of using the raw pointer.
    const platform::Ref<Item> thunder(rainbow);
    if (rainbow) {
        held.Hold(rainbow->gameObject());
        Parts::Lift(rainbow->transform(), ThunderLift);
        platform::TransformTweens::Scale(rainbow->transform(), ThunderScale, ThunderGrowTime)
            .SetEase(platform::Ease::InOutBack);
    }
    Parts::Play("line_ready");
    co_await platform::WaitSeconds(ThunderReadyWait);

    // Each struck cell with its marker, gathered on the way up and used up on the way back.
    std::vector<std::pair<Board*, platform::GameObject*>> chosen;
    float counter = 0;
    // A copy keeps the walk valid across the waits. Without a driver it is empty and both passes
    // do nothing.
    const std::vector<Board*> cells = mm ? mm->m_ListBoard : std::vector<Board*>{};
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        Board* b = cells[static_cast<size_t>(i)];
        if (Item* piece = b->m_Item.Get()) {
            Parts::Pulse(piece, PulsePeak, PulseHalf);
            if (piece->m_ItemType != ItemType::Rainbow)
                if (EffectManager* fx = Parts::Fx(this)) fx->BlockEffect(b->GetBoardPos());
            if (piece->m_Color == color) {
                EffectManager* fx = Parts::Fx(this);
                platform::GameObject* marker = fx ? fx->GetRainbowEffect(piece->transform()) : nullptr;
                held.Hold(marker);
                chosen.emplace_back(b, marker);
            }
        }
        if (IsPause(i)) {
            Parts::Play("lightning");
            counter += ScanPause;
            co_await platform::WaitSeconds(ScanPause);
        }
    }
    // Waits for the summed pauses less the overlap: 81 cells pause 9 times, so 9 x 0.12 - 0.7 =
    // 0.38 s.
    co_await platform::WaitSeconds(counter - ScanOverlap);

    counter = 0;
    // Read once before the bursts, so that bursting the source cell cannot change whether jam
    // spreads.
    const bool jam = board->m_IsJamBoard;
    for (int i = static_cast<int>(cells.size()) - 1; i >= 0; --i) {
        Board* b = cells[static_cast<size_t>(i)];
        if (Item* piece = b->m_Item.Get()) {
            // Looked up by cell, not by colour, so a cell marked on the first pass bursts whatever
            // piece it holds by now, and an unmarked one only pulses.
            auto it = std::find_if(chosen.begin(), chosen.end(), [b](const auto& c) { return c.first == b; });
            if (it == chosen.end()) {
                Parts::Pulse(piece, PulsePeak, PulseHalf);
                if (piece->m_ItemType != ItemType::Rainbow)
                    if (EffectManager* fx = Parts::Fx(this)) fx->BlockEffect(b->GetBoardPos());
            } else {
                if (EffectManager* fx = Parts::Fx(this)) fx->RainBombEffect(piece->transform()->position());
                DirectBrust(b);
                held.Return(it->second);
                chosen.erase(it);
                if (jam) b->JamPanelCreate(0);
            }
        }
        if (IsPause(i)) {
            counter += WalkPause;
            Parts::Play("bomb");
            co_await platform::WaitSeconds(WalkPause);
        }
    }

    // A marked cell that had lost its piece before the walk reached it was skipped above, so its
    // marker is still held here.
    for (const auto& c : chosen) held.Return(c.second);
    chosen.clear();
    // Waits once more for as long as the walk's own pauses: 9 x 0.02 = 0.18 s for 81 cells.
    co_await platform::WaitSeconds(counter);

    if (Item* r = thunder.Get())
        platform::TransformTweens::Scale(r->transform(), 0.0f, ThunderShrinkTime).SetEase(platform::Ease::InOutBack);
    co_await platform::WaitSeconds(ThunderEndWait);
    if (complete) complete();
    held.ReturnAll();
    co_await platform::WaitFrame();
}

// ---- blocker blasts ---------------------------------------------------------------------------------------------

platform::Routine AbilityManager::Co_Ability_CakePanel(Board* board, Complete complete) {
    if (!board) co_return;
    SetFreeze(this, true);
    if (EffectManager* fx = Fx()) fx->BombBigEffect(board->GetBoardPos() + CakeCentre);
    co_await Wait(CakeOpenWait, false);

    // Called before IsCakeAbility is raised, so the finished cake's layers are removed before the
    // remaining cake layers start to refuse splash.
    if (complete) complete();
    IsCakeAbility = true;
    std::vector<std::vector<Board*>> rings;
    // The rings are collected before the first burst, so changes made by one ring do not alter the
    // next.
    for (int r = 1; r <= CakeRings; ++r) rings.push_back(board->GetBoardAround2X2(r, true));
    const bool jam = board->m_IsJamBoard;
    for (const std::vector<Board*>& ring : rings) {
        for (Board* b : ring) {
            // Cells of other cakes are passed over and get neither the hit nor the jam.
            if (b->m_IsCakeBoard) continue;
            RayBrust(b);
            if (jam) b->JamPanelCreate(0);
        }
        // Live, the seven rings take 7 x 0.15 = 1.05 s. The pause also follows the last ring, so
        // the freeze outlasts its burst a little.
        co_await Wait(CakeRingWait, true);
    }
    SetFreeze(this, false);
    IsCakeAbility = false;
    if (!instant) co_await platform::WaitFrame();
}

platform::Routine AbilityManager::Co_Ability_JellyMon(Board* board, int range, Complete complete) {
    if (!board) {
        // The completion is reported even without a cell, so that a caller relying on it is not
        // left waiting.
        if (complete) complete();
        co_return;
    }
    SetFreeze(this, true);
    if (EffectManager* fx = Fx()) fx->SmokeEffect(board->GetBoardPos());
    Shake(JellyMonShake);
    Sound("bomb");
    std::vector<std::vector<Board*>> rings;
    // Rings start at 1, so the landing cell is burst separately below; a range of 2 gives rings 1
    // and 2.
    for (int r = 1; r <= range; ++r) rings.push_back(board->GetBoardAround(r, true));
    const bool jam = board->m_IsJamBoard;
    auto burstRings = [&rings, jam] {
        for (const std::vector<Board*>& ring : rings)
            for (Board* b : ring) {
                RayBrust(b);
                if (jam) b->JamPanelCreate(0);
            }
    };
    // If the cell's item already has a next item, the landing cell is not burst here: the
    // completion runs at once and only the rings burst.
    if (board->IsItemHaveNextItem()) {
        if (complete) complete();
        burstRings();
    } else {
        // Set before the burst, so the cell already names the monster as its next item while its
        // old content goes.
        board->m_NextItemType = ItemType::JellyMon;
        RayBrust(board);
        burstRings();
        while (board->m_ItemBrusting) co_await platform::WaitFrame();
        // Waiting for the burst to end first keeps it from running on into the new monster.
        if (complete) complete();
    }
    MatchManager* mm = Parts::Driver(this);
    // The step changes while the freeze still holds, and is not set again if matching is already
    // under way.
    if (mm && mm->m_StepType != StepType::Matching) mm->SetStep(StepType::Matching);
    SetFreeze(this, false);
}

platform::Routine AbilityManager::Co_Ability_Ghost(Board* board, Complete complete, bool iscombine) {
    if (!board) {
        if (complete) complete();
        co_return;
    }
    SetFreeze(this, true);
    MatchManager* mm = Parts::Driver(this);
    if (iscombine) {
        // The ghost may be either piece of the pair: Swap_B's cell is tried first, and Swap_A's is
        // taken if that is the ghost's own.
        Board* partner = Item::Swap_B ? Item::Swap_B->m_Board : nullptr;
        if (partner == board) partner = Item::Swap_A ? Item::Swap_A->m_Board : nullptr;
        if (partner) ScoringBrust(partner);
    }
    const platform::Ref<Item> ghostRef(board->m_Item.Get());
    // Null when instant, which skips the sprite change, the lift and the growth.
    GhostItem* ghost = instant ? nullptr : dynamic_cast<GhostItem*>(ghostRef.Get());
    if (ghost) {
        ghost->SetBrustSprite();
        if (mm && mm->FocusContainsItem<GhostItem>()) mm->FocusInit();
        Parts::Lift(ghost->transform(), GhostLift);
        platform::TransformTweens::Scale(ghost->transform(), GhostScale, GhostGrowTime);
    }
    co_await Wait(GhostGrowTime, false);

    // Cast again from the Ref, because the ghost may have gone during the wait and the earlier
    // pointer would be stale.
    if (auto* g = dynamic_cast<GhostItem*>(ghostRef.Get()); g && !instant) g->Animation_play();
    // Collected after the partner's burst and the wait, so the draw uses the board as it stands
    // now. Empty cells fail the cast and drop out.
    std::vector<Board*> plain;
    if (mm)
        for (Board* b : mm->m_ListBoard)
            if (dynamic_cast<const NormalItem*>(b->m_Item.Get())) plain.push_back(b);
    std::vector<Board*> chosen;
    // With four or more plain pieces, three different cells are drawn, and a repeat is drawn
    // again. With three or fewer all are taken, since the loop could not end if there were too few
    // cells to choose from.
    if (static_cast<int>(plain.size()) > GhostBombs) {
        while (static_cast<int>(chosen.size()) < GhostBombs) {
            Board* pick = plain[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(plain.size())))];
            if (std::find(chosen.begin(), chosen.end(), pick) == chosen.end()) chosen.push_back(pick);
        }
    } else {
        chosen = plain;
    }
    const bool jam = board->m_IsJamBoard;
    for (Board* b : chosen) {
        Item* bomb = b->GenItem(ItemType::Bomb, ColorType::Rnd, 0, false, false, false);
        if (jam) b->JamPanelCreate(0);
        Sound("lightning");
        if (EffectManager* fx = Fx(); fx && bomb)
            if (Item* g = ghostRef.Get()) {
                // The length of this offset sets how far the bolt reaches: (3, 4, 0) gives 5.
                const platform::Vector3 way = bomb->transform()->position() - g->transform()->position();
                fx->GetLightningEffect(g->transform(), bomb->transform(), way.Magnitude(), BoltTime, BoltDepth);
            }
        // Instant, the new bomb goes off at once.
        b->Brust(false, instant ? 0.f : GhostBombDelay, true, false);
        // Live, the bombs appear about 0.1 s apart and each bursts 0.5 s after its own start, so
        // the third appears at 0.2 s and bursts at 0.7 s.
        co_await Wait(GhostStep, false);
    }
    // With three bombs the loop ends at about 0.3 s, so this wait runs to 1.3 s, past the last
    // burst, before the completion is called and the freeze lifted.
    co_await Wait(GhostEndWait, true);
    if (complete) complete();
    SetFreeze(this, false);
}
