/*
 * Keeps a bomb's count in step with the moves. While enabled, the bomb has one BombTick in the
 * static MatchManager::SwitchingApply list; a call of it goes through the bomb's SwitchingApply to
 * the count setter, which refreshes the label and the warning. The setter only counts and shows:
 * reaching zero starts nothing here.
 */
#include "board/items/TimeBombItem.h"

#include <algorithm>
#include <string>

#include "board/effects/EffectManager.h"
#include "board/items/StageObjectSupport.h"
#include "core/data/Stage.h"
#include "core/sound/SoundManager.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/render/TextRenderer.h"
#include "platform/tween/TransformTweens.h"
#include "platform/time/WaitFor.h"

namespace {
constexpr float PulseScale = 1.5f;
constexpr float PulseTime = 0.3f;

// A bomb's subscription to the per-move event; the bomb is found again by it when it leaves.
struct BombTick {
    // Held as a Ref, so a tick that outlives its bomb finds null and does nothing.
    platform::Ref<TimeBombItem> bomb;
    void operator()() const {
        if (TimeBombItem* b = bomb.Get()) b->SwitchingApply();
    }
};

void Unsubscribe(const TimeBombItem* bomb) {
    auto& list = MatchManager::SwitchingApply;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [bomb](const std::function<void()>& f) {
                                  // target finds the entry by its type, which is why BombTick is a
                                  // named struct; subscribers of other types give null and are
                                  // kept.
                                  const BombTick* tick = f.target<BombTick>();
                                  // Ticks of bombs already gone are dropped too.
                                  return tick && (!tick->bomb.Get() || tick->bomb.Get() == bomb);
                              }),
               list.end());
}
}  // namespace

void TimeBombItem::Awake() {
    Item::Awake();
    if (!m_TextMesh) m_TextMesh = GetComponentInChildren<platform::TextRenderer>(true);
}

void TimeBombItem::OnEnable() {
    CountedItem<TimeBombItem>::OnEnable();
    // Dropping an old entry first keeps one tick per bomb; with two, a single move would take 2
    // from the count.
    Unsubscribe(this);
    MatchManager::SwitchingApply.push_back(BombTick{platform::Ref<TimeBombItem>(this)});
}

void TimeBombItem::OnDisable() {
    CountedItem<TimeBombItem>::OnDisable();
    Unsubscribe(this);
    ShowWarning(false);
}

void TimeBombItem::Init(Board* board, ItemType type, ColorType color, int val, bool copy) {
    Item::Init(board, type, color, val, false);
    firstset = true;
    int count = val;
    if (!copy) {
        const MatchManager* mm = m_MatchMgr ? m_MatchMgr : MatchManager::Instance();
        // Without a match manager or stage data, the default of a fresh Stage is used.
        count = mm && mm->m_CSD ? mm->m_CSD->TimeBomb_FirstCount : Stage{}.TimeBomb_FirstCount;
    }
    m_TimeBombCnt(count);
}

void TimeBombItem::m_TimeBombCnt(int count) {
    m_Value = count;
    if (m_TextMesh) m_TextMesh->SetText(std::to_string(count));
    // Going from 6 to 5 shows the warning and pulses; a bomb whose first count is 5 shows it
    // without the pulse, because Init set firstset just before.
    if (count <= WarningCount) {
        ShowWarning(true);
        if (!firstset) {
            // Two yoyo loops: up to 1.5 in 0.3 seconds and back in another 0.3.
            platform::TransformTweens::Scale(transform(), PulseScale, PulseTime).SetLoops(2, platform::LoopType::Yoyo);
        }
    }
    firstset = false;
}

void TimeBombItem::ShowWarning(bool shown) {
    m_WarningShown = shown;
    if (BurstEffect) BurstEffect->SetActive(shown);
}

void TimeBombItem::SwitchingApply() { m_TimeBombCnt(m_Value - 1); }

void TimeBombItem::Brust(Complete complete) { StartCoroutine(Co_Brust(std::move(complete))); }

platform::Routine TimeBombItem::Co_Brust(Complete complete) {
    if (EffectManager* fx = StageObjectSupport::Effects())
        fx->TimeBombEffect(StageObjectSupport::CellPosition(*this), m_Color);
    if (SoundManager* s = SoundManager::Instance()) s->PlayEffect("timebomb_destroy", false, 1.f);
    if (complete) complete();
    co_await platform::WaitFrame();
}

void TimeBombItem::MissionApply() {
    if (MissionManager* mission = MissionManager::Instance())
        mission->MissionApply(gameObject(), MissionType::OrderS, MissionKind::TimeBomb);
}
