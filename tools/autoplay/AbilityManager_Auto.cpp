// The two effects whose rules the auto-play tester plays differently from the live runner: the rainbow's colour
// burst (index order, the rainbow's own cell last) and the colour thunder (one sweep in a frame, then the tapped
// cell once more). Every other effect is the live runner's, run instant.
#include "tools/autoplay/AbilityManager_Auto.h"

#include "board/Board.h"
#include "board/effects/EffectManager.h"
#include "board/effects/ParticleManager.h"
#include "board/items/Item.h"
#include "board/items/RainbowItem.h"
#include "core/pool/ObjectPool.h"
#include "core/sound/SoundManager.h"
#include "engine/MatchManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/time/WaitFor.h"
#include "platform/tween/TransformTweens.h"

namespace {

constexpr float ThunderLift = 2.0f;
constexpr float ThunderScale = 1.8f;
constexpr float SparksDepth = -0.1f;

// Falls back to the singleton when no manager is bound. The result can still be null, so the
// callers test it before they walk the cell list.
MatchManager* Driver(MatchManager* bound) { return bound ? bound : MatchManager::Instance(); }

}  // namespace

AbilityManager_Auto::AbilityManager_Auto() {
    instant = true;
    serialBrustDelay = SerialBrustDelay;
}

platform::Routine AbilityManager_Auto::Co_Ability_RainBowColorBrust(Board* board, ColorType color, Complete complete) {
    co_await platform::WaitFrame();
    MatchManager* mm = Driver(m_MatchMgr);
    // Read once before anything bursts and applied to the whole sweep: the rainbow's cell decides
    // whether jam panels are made, not the cell that is hit.
    const bool jam = board && board->m_IsJamBoard;
    if (mm) {
        for (Board* b : mm->m_ListBoard) {
            const Item* piece = b->m_Item.Get();
            // Empty cells, other colours and cells already bursting are passed over, so a burst
            // under way is not started again.
            if (!piece || piece->m_Color != color || b->m_ItemBrusting) continue;
            DirectBrust(b);
            if (jam) b->JamPanelCreate(0);
        }
    }
    co_await platform::WaitFrame();
    if (board) DirectBrust(board);
    if (complete) complete();
}

platform::Routine AbilityManager_Auto::ColorThunder(Board* board, Complete complete) {
    // Without a cell the routine ends here and complete is not called, so a caller that waits for
    // complete must pass a cell.
    if (!board) co_return;
    MatchManager* mm = Driver(m_MatchMgr);
    // Taken before CreateItem is called, so that the sweep looks for the tapped piece's colour and
    // not the rainbow's. An empty cell gives None, and the sweep then matches pieces whose colour
    // is None.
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
    if (ParticleManager* s = sparks.Get(); s && thunder.Get()) s->Play_Loop_Start(thunder->transform()->position(), SparksDepth);
    co_await platform::WaitFrame();

    if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffect("lightning");
    const bool jam = board->m_IsJamBoard;
    if (mm) {
        for (Board* b : mm->m_ListBoard) {
            const Item* piece = b->m_Item.Get();
            // Unlike the rainbow's burst, this test does not look at m_ItemBrusting, so a matching
            // cell that is already bursting is passed to DirectBrust too.
            if (!piece || piece->m_Color != color) continue;
            DirectBrust(b);
            if (jam) b->JamPanelCreate(0);
        }
    }
    co_await platform::WaitFrame();

    DirectBrust(board);
    if (sparks.SameOccupant()) sparks->Play_Loop_Stop(0.f);
    if (complete) complete();
    // Several frames have passed since the piece was created, so it is put away only if the
    // reference still finds the same occupant. Without a pool it is switched off instead.
    if (thunder.SameOccupant()) {
        if (ObjectPool::Instance)
            ObjectPool::Instance->Restore(thunder->gameObject());
        else
            thunder->gameObject()->SetActive(false);
    }
    co_await platform::WaitFrame();
}
