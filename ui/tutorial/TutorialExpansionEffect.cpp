/*
 * Borrows pooled effect objects, starts the one that the flags select and remembers each loan.
 * Play checks isNormal first, then isBombItem, then isBig, so an earlier flag hides the later
 * ones. The big sequence runs on as a coroutine after Play returns, and ResetOrder ends it and
 * gives back the loans.
 */
#include "ui/tutorial/TutorialExpansionEffect.h"

#include "board/effects/ItemEffect.h"
#include "board/effects/LineEffect.h"
#include "board/effects/ParticleManager.h"
#include "core/pool/ObjectPool.h"
#include "platform/object/GameObject.h"
#include "platform/time/WaitFor.h"

// With 12 images in bundles of 4 there are 3 groups: colour value 3 gives group 2, while value 4
// would give group 3 and falls back to 0. A bundle size of zero counts as no groups, which also
// avoids the division.
int TutorialExpansionEffect::SheetGroup(const ParticleManager& bundle, ColorType color) {
    const int groups = bundle.m_ImageBundleCnt > 0 ? bundle.m_ImageTotalCnt / bundle.m_ImageBundleCnt : 0;
    const int group = static_cast<int>(color) - 1;
    return group >= 0 && group < groups ? group : 0;
}

platform::GameObject* TutorialExpansionEffect::Lend(const std::string& name) {
    ObjectPool* pool = ObjectPool::Instance;
    platform::GameObject* copy = pool ? pool->GetObject(name, transform()) : nullptr;
    // The entry stays until ResetOrder, even if the effect finishes earlier, so readers of inUse
    // must test whether the loan still stands.
    if (copy) inUse.emplace_back(copy);
    return copy;
}

void TutorialExpansionEffect::Play(platform::Vector3 pos, ColorType color) {
    if (isNormal) {
        if (platform::GameObject* o = Lend(ItemEffect))
            if (auto* e = o->GetComponent<::ItemEffect>()) e->BurstEffect(pos, color);
        if (platform::GameObject* o = Lend(ParticleEffect))
            if (auto* pm = o->GetComponent<ParticleManager>()) pm->Play(pos, SheetGroup(*pm, color), BurstDepth);
        return;
    }
    if (isBombItem) {
        if (platform::GameObject* o = Lend(BombItemEffect))
            if (auto* pm = o->GetComponent<ParticleManager>()) pm->Play(pos, 0, BurstDepth);
        return;
    }
    const bool cross = Type == LineType::CrossLT || Type == LineType::CrossRT;
    if (isBig) {
        StartCoroutine(Co_Big(this, pos, color, cross));
        return;
    }
    platform::GameObject* o = Lend(LineEffect);
    auto* line = o ? o->GetComponent<::LineEffect>() : nullptr;
    if (!line) return;
    line->Reset(pos);
    if (cross) line->LineCEffect(pos, color, false);
    else if (Type == LineType::LineY) line->LineYEffect(pos, color);
    else line->LineXEffect(pos, color);
}

platform::Routine TutorialExpansionEffect::Co_Big(TutorialExpansionEffect* self, platform::Vector3 pos, ColorType color,
                                                  bool cross) {
    platform::GameObject* o = self->Lend(self->LineEffect);
    auto* line = o ? o->GetComponent<::LineEffect>() : nullptr;
    if (!line) co_return;
    // The line pointer does not notice its object being destroyed during a wait, so this reference
    // is tested after each wait before line is used again.
    const platform::Ref<platform::GameObject> held(o);
    line->Reset(pos);
    line->CombineBrust_Sprite1(pos, color, cross);
    co_await platform::WaitSeconds(BigFirstWait);
    if (!held.Get()) co_return;
    line->LineShotBigEffect(pos, color, cross ? LineType::CrossLT : LineType::LineY);
    line->CombineBrust_Sprite2(pos, color, cross);
    co_await platform::WaitSeconds(BigSecondWait);
    if (!held.Get()) co_return;
    line->LineShotBigEffect(pos, color, cross ? LineType::CrossRT : LineType::LineX);
}

// Counts a loan only while it is active and still a child of this object; one that was switched
// off or moved to another parent is no longer ours.
int TutorialExpansionEffect::InUse() const {
    int n = 0;
    for (const auto& r : inUse)
        if (const platform::GameObject* o = r.Get(); o && o->activeSelf() && o->transform()->parent() == transform()) ++n;
    return n;
}

void TutorialExpansionEffect::ResetOrder() {
    // The sequence must stop first, or it could fire its next shot on an effect already back in
    // the pool.
    StopAllCoroutines();
    for (const auto& r : inUse) {
        platform::GameObject* o = r.Get();
        // The same ownership test as in InUse keeps an effect that has since gone elsewhere from
        // being restored a second time.
        if (o && o->activeSelf() && o->transform()->parent() == transform() && ObjectPool::Instance)
            ObjectPool::Instance->Restore(o);
    }
    inUse.clear();
}
