// The instant boosters (hammer, cross bomb, colour thunder) and blocker blasts (cake, jelly monster, ghost) of the
// auto-play tester.
#include <algorithm>
#include <vector>

#include "board/Board.h"
#include "board/effects/EffectManager.h"
#include "board/effects/ParticleManager.h"
#include "board/items/Item.h"
#include "board/items/NormalItem.h"
#include "board/items/RainbowItem.h"
#include "core/pool/ObjectPool.h"
#include "core/sound/SoundManager.h"
#include "engine/MatchManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/random/Random.h"
#include "platform/time/WaitFor.h"
#include "platform/tween/TransformTweens.h"
#include "tools/autoplay/AbilityManager_Auto.h"

namespace {

constexpr int CakeRings = 7;
// The ghost turns at most this many plain cells into bombs.
constexpr int GhostBombs = 3;
constexpr float ThunderLift = 2.0f;
constexpr float ThunderScale = 1.8f;
constexpr float SparksDepth = -0.1f;

MatchManager* Driver(MatchManager* bound) { return bound ? bound : MatchManager::Instance(); }

// Does nothing when there is no driver. SpecialEffect is a plain flag and not a count, so the
// first routine to switch it off ends the freeze for all; each path that switches it on must also
// reach the call that switches it off.
void SetFreeze(MatchManager* bound, bool on) {
    if (MatchManager* mm = Driver(bound)) mm->SpecialEffect = on;
}

}  // namespace

// ---- boosters ---------------------------------------------------------------------------------------------------

platform::Routine AbilityManager_Auto::Hammer(Board* board, Complete /*complete*/) {
    // A null cell makes the hammer do nothing, and the completion callback is ignored in either
    // case.
    if (!board) co_return;
    DirectBrust(board);
    co_await platform::WaitFrame();
}

platform::Routine AbilityManager_Auto::CrossBomb(Board* board, Complete /*complete*/) {
    if (!board) co_return;
    // The cell itself goes first, then both lines are started in the same frame with no colour
    // given. The callback is not used, so the end of the routine is the only sign that it is done.
    DirectBrust(board);
    Ability_LineX(board, ColorType::None);
    Ability_LineY(board, ColorType::None);
    co_await platform::WaitFrame();
}

platform::Routine AbilityManager_Auto::ColorThunder(Board* board, Complete complete) {
    if (!board) co_return;
    MatchManager* mm = Driver(m_MatchMgr);
    // An empty cell is allowed and yields None. The value is kept in a local because the routine
    // creates another piece on this cell before the sweep compares colours.
    const ColorType color = board->m_Item ? board->m_Item->m_Color : ColorType::None;
    const platform::Ref<Item> thunder(board->CreateItem(ItemType::Rainbow, ColorType::None));
    if (Item* r = thunder.Get()) {
        if (auto* rainbow = dynamic_cast<RainbowItem*>(r)) rainbow->SetThunder();
        platform::Vector3 p = r->transform()->position();
        p.z -= ThunderLift;
        r->transform()->SetPosition(p);
        platform::TransformTweens::Scale(r->transform(), ThunderScale, 0.f);
    }
    co_await platform::WaitFrame();

    EffectManager* fx = m_EffectMgr ? m_EffectMgr : EffectManager::Instance;
    const platform::Ref<ParticleManager> sparks(fx ? fx->GetLightningEffect2() : nullptr);
    // Sparks start only if both the effect and the raised piece still exist after the wait,
    // because the position is read from the piece.
    if (ParticleManager* s = sparks.Get(); s && thunder.Get()) s->Play_Loop_Start(thunder->transform()->position(), SparksDepth);
    co_await platform::WaitFrame();

    if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffect("lightning");
    const bool jam = board->m_IsJamBoard;
    if (mm) {
        for (Board* b : mm->m_ListBoard) {
            const Item* piece = b->m_Item.Get();
            if (!piece || piece->m_Color != color) continue;
            DirectBrust(b);
            if (jam) b->JamPanelCreate(0);
        }
    }
    co_await platform::WaitFrame();

    DirectBrust(board);
    // The loop is stopped only while the reference still has the same occupant, so an effect that
    // has since been given to something else is left alone.
    if (sparks.SameOccupant()) sparks->Play_Loop_Stop(0.f);
    if (complete) complete();
    if (thunder.SameOccupant()) {
        if (ObjectPool::Instance)
            ObjectPool::Instance->Restore(thunder->gameObject());
        else
            thunder->gameObject()->SetActive(false);
    }
    co_await platform::WaitFrame();
}

// ---- blocker blasts ---------------------------------------------------------------------------------------------

platform::Routine AbilityManager_Auto::Co_Ability_CakePanel(Board* board, Complete complete) {
    if (!board) co_return;
    SetFreeze(m_MatchMgr, true);
    // Called before the first ring, so the caller goes on while the blast is still running. The
    // freeze is already on at this point, and whatever complete runs will find it set.
    if (complete) complete();
    IsCakeAbility = true;
    const bool jam = board->m_IsJamBoard;
    // One ring per frame, with a wait after the last one too: the freeze and IsCakeAbility are
    // cleared only after seven waits.
    for (int r = 1; r <= CakeRings; ++r) {
        for (Board* b : board->GetBoardAround2X2(r, true)) {
            // Cake cells are left out entirely: they get neither a burst nor a jam panel.
            if (b->m_IsCakeBoard) continue;
            RayBrust(b);
            if (jam) b->JamPanelCreate(0);
        }
        co_await platform::WaitFrame();
    }
    SetFreeze(m_MatchMgr, false);
    IsCakeAbility = false;
}

platform::Routine AbilityManager_Auto::Co_Ability_JellyMon(Board* board, int range, Complete complete) {
    if (!board) {
        // The callback still runs for a missing cell, so a caller waiting on it is not left
        // hanging. The freeze has not been switched on yet, so there is nothing to undo.
        if (complete) complete();
        co_return;
    }
    SetFreeze(m_MatchMgr, true);
    std::vector<std::vector<Board*>> rings;
    // All rings are collected before anything bursts. A range of 2 gives the rings at distance 1
    // and 2; a range of 0 gives none, and only the branch below that bursts the centre has an
    // effect.
    for (int r = 1; r <= range; ++r) rings.push_back(board->GetBoardAround(r, true));
    const bool jam = board->m_IsJamBoard;
    auto burstRings = [&rings, jam] {
        for (const std::vector<Board*>& ring : rings)
            for (Board* b : ring) {
                RayBrust(b);
                if (jam) b->JamPanelCreate(0);
            }
    };
    // With a next item already set, the centre cell is not burst here and complete runs before the
    // rings.
    if (board->IsItemHaveNextItem()) {
        if (complete) complete();
        burstRings();
    } else {
        // Set before the cell's own burst so that it is in place while that burst runs. The
        // routine then waits, a frame at a time, until the centre has stopped bursting, and only
        // then reports completion.
        board->m_NextItemType = ItemType::JellyMon;
        RayBrust(board);
        burstRings();
        while (board->m_ItemBrusting) co_await platform::WaitFrame();
        if (complete) complete();
    }
    MatchManager* mm = Driver(m_MatchMgr);
    // The step is set only when it differs, so a driver already in Matching is not put into it a
    // second time. This happens while the freeze is still on.
    if (mm && mm->m_StepType != StepType::Matching) mm->SetStep(StepType::Matching);
    SetFreeze(m_MatchMgr, false);
}

platform::Routine AbilityManager_Auto::Co_Ability_Ghost(Board* board, Complete complete, bool iscombine) {
    if (!board) {
        if (complete) complete();
        co_return;
    }
    SetFreeze(m_MatchMgr, true);
    MatchManager* mm = Driver(m_MatchMgr);
    if (iscombine) {
        // The partner is the cell of the swapped pair that is not this one: Swap_B's cell, or
        // Swap_A's when Swap_B sits on this cell.
        Board* partner = Item::Swap_B ? Item::Swap_B->m_Board : nullptr;
        if (partner == board) partner = Item::Swap_A ? Item::Swap_A->m_Board : nullptr;
        if (partner) ScoringBrust(partner);
    }
    // Collected after the partner's burst, so the candidates reflect the board as that burst left
    // it. The cast also accepts classes derived from NormalItem.
    std::vector<Board*> plain;
    if (mm)
        for (Board* b : mm->m_ListBoard)
            if (dynamic_cast<const NormalItem*>(b->m_Item.Get())) plain.push_back(b);
    std::vector<Board*> chosen;
    if (static_cast<int>(plain.size()) > GhostBombs) {
        // Draws again on a duplicate until three different cells are found: with five candidates,
        // draws of 2, 2, 4, 0 choose cells 2, 4 and 0. With three candidates or fewer the loop
        // would have no choice to make or could never end, so those are all taken without a draw.
        // Repeated draws use up random numbers, so another way of picking would change the rest of
        // a seeded run.
        while (static_cast<int>(chosen.size()) < GhostBombs) {
            Board* pick = plain[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(plain.size())))];
            if (std::find(chosen.begin(), chosen.end(), pick) == chosen.end()) chosen.push_back(pick);
        }
    } else {
        chosen = plain;
    }
    const bool jam = board->m_IsJamBoard;
    for (Board* b : chosen) {
        // Each chosen cell gets its bomb and is burst at once, before the next cell is handled, so
        // all the blasts start in one frame.
        b->GenItem(ItemType::Bomb, ColorType::Rnd, 0, false, false, false);
        if (jam) b->JamPanelCreate(0);
        DirectBrust(b);
    }
    co_await platform::WaitFrame();
    if (complete) complete();
    SetFreeze(m_MatchMgr, false);
}
