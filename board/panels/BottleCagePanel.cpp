/*
 * Flies a copy of a burst key to the cage and takes one defence when it lands. BottleBurst starts
 * one routine per key; the routine builds the flight, waits on isAnim, then lowers Defence, plays
 * the effect, scores and reports the goal. Open runs at 0 and removes the cage, and with the last
 * cage gone it turns the remaining keys plain. m_PanelBrusting_Ctn on the cell counts the hits
 * under way, from launch to landing.
 */
#include "board/panels/BottleCagePanel.h"

#include <algorithm>

#include "board/Board.h"
#include "board/StageTester.h"
#include "board/effects/EffectManager.h"
#include "board/effects/ParticleManager.h"
#include "board/items/Item.h"
#include "board/items/KeyItem.h"
#include "engine/MatchManager.h"
#include "platform/object/GameObject.h"
#include "platform/time/WaitFor.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"

namespace {
constexpr float FlightHalf = 0.35f;
constexpr float FlightScale = 1.5f;
constexpr float LandScale = 0.9f;
constexpr float TowardViewer = 1.0f;
}  // namespace

void BottleCagePanel::Init(Board* board, PanelType type, int defence, int value, const std::string& addInfo) {
    Panel::Init(board, type, defence, value, addInfo);
    SetSprite(defence);
    isAnim = false;
}

void BottleCagePanel::OnDisable() {
    // A flight that ends because the cage has opened returns without lowering the count, so the
    // whole count is cleared here.
    if (m_Board) m_Board->m_PanelBrusting_Ctn = 0;
}

void BottleCagePanel::BottleBurst(KeyItem* key) {
    if (!key || Defence <= 0) return;
    // Cell and colour are read now and passed on, so the routine never needs the key again.
    StartCoroutine(Co_BottleBurst(platform::Ref<Board>(key->m_Board), key->m_Color));
}

platform::Routine BottleCagePanel::Co_BottleBurst(platform::Ref<Board> from, ColorType color) {
    using platform::Ease;
    using platform::TransformTweens;
    Board* cage = m_Board;
    if (!cage) co_return;
    isAnim = true;
    ++cage->m_PanelBrusting_Ctn;

    // If the key's cell is gone, the flight starts at the cage itself.
    Board* start = from.Get() ? from.Get() : cage;
    Item* flying = start->CreateItem(ItemType::Key, color);
    // Half the flight: growing to 1.5 takes 0.35 seconds, shrinking to 0.9 another 0.35, and the
    // move spans both, 0.7 in all; auto-play uses 0.
    const float d = StageTester::Instant() ? 0.f : FlightHalf;
    const platform::Ref<BottleCagePanel> self(this);
    if (flying) {
        platform::Transform* t = flying->transform();
        platform::Vector3 at = start->GetBoardPos();
        at.z -= TowardViewer;
        t->SetPosition(at);
        platform::GameObject* shine = nullptr;
        if (EffectManager* fx = EffectManager::Instance)
            if (ParticleManager* pm = fx->BottleShine(at, color)) shine = pm->gameObject();
        if (shine) shine->transform()->SetParent(t, true);
        // The kill callback may run when these objects are already gone, so it holds Refs and
        // checks each.
        const platform::Ref<platform::GameObject> shineRef(shine);
        const platform::Ref<Item> key(flying);
        platform::Vector3 dest = cage->GetBoardPos();
        dest.z -= TowardViewer;
        platform::Sequence seq = platform::TweenManager::CreateSequence(t);
        seq.Insert(0.f, TransformTweens::Scale(t, FlightScale, d).SetEase(Ease::OutCubic));
        seq.Insert(d, TransformTweens::Scale(t, LandScale, d).SetEase(Ease::InCubic));
        seq.Insert(0.f, TransformTweens::Move(t, dest, 2 * d).SetEase(Ease::Linear));
        // Landed, or taken back on its way: either way the flight is over.
        seq.OnKill([self, key, shineRef] {
            if (BottleCagePanel* c = self.Get()) c->isAnim = false;
            if (platform::GameObject* s = shineRef.Get()) {
                MatchManager* mm = MatchManager::Instance();
                platform::GameObject* field = mm ? mm->GameField.Get() : nullptr;
                // The shine is taken off the key first, so that the key's Destroy does not reach
                // it as a child.
                s->transform()->SetParent(field ? field->transform() : nullptr, true);
            }
            if (Item* k = key.Get()) k->Destroy();
        });
    } else {
        // Without a flying key there is nothing to wait for; the defence is still taken.
        isAnim = false;
    }
    while (isAnim) co_await platform::WaitFrame();

    // Another flight opened the cage meanwhile: this one ends with it.
    if (Defence <= 0 || m_Board != cage) co_return;
    // Two flights waiting together each take one when the shared flag drops: defence 2 goes to 1,
    // then 0.
    --Defence;
    SetSprite(Defence);
    if (EffectManager* fx = EffectManager::Instance) {
        const platform::Vector3 pos = cage->GetBoardPos();
        switch (Defence) {
            case 0: fx->BottleEffect(pos, 1); break;
            case 1: fx->BottleEffect(pos, 0); break;
            case 2: fx->BottleEffect2(pos, 2); break;
            case 3: fx->BottleEffect3(pos, 1); break;
            case 4:
            case 5: fx->BottleEffect3(pos, 0); break;
            default: break;
        }
    }
    PlayClip("cage_destroy");
    if (MatchManager* mm = MatchManager::Instance()) mm->ScoreTextShow(DestoryScore, cage, ColorType::None);
    MissionApply();
    // OnDisable may have zeroed the count meanwhile, so it is held at 0 or more.
    cage->m_PanelBrusting_Ctn = std::max(0, cage->m_PanelBrusting_Ctn - 1);
    if (Defence > 0) co_return;
    Open();
}

void BottleCagePanel::Open() {
    Board* cage = m_Board;
    cage->m_MatchingCheck = true;
    auto& cages = Board::m_ListBottlePanel;
    // Must come before the emptiness test, or the last cage would still find itself listed.
    cages.erase(std::remove_if(cages.begin(), cages.end(),
                               [this](const platform::Ref<BottleCagePanel>& c) { return c.Get() == this; }),
                cages.end());
    if (cages.empty() && KeyItem::m_Count > 0) {
        if (MatchManager* mm = MatchManager::Instance()) {
            for (Board* b : mm->m_ListBoard) {
                const Item* piece = b->m_Item.Get();
                // A key bursting now finishes its burst.
                if (!piece || piece->m_ItemType != ItemType::Key || b->m_ItemBrusting) continue;
                b->GenItem(ItemType::Normal, piece->m_Color, 0, false, false, false);
                b->m_MatchingCheck = true;
            }
        }
    }
    cage->PanelDestroy(this);
}
