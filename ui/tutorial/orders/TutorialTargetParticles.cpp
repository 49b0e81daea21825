/*
 * Resolves stored target IDs into live tutorial items, strikes a pooled lightning bolt at each
 * one, and returns the bolts on reset. FindNextOrder has to fill targets before Actor runs,
 * because Actor, ResetOrder and AddData read that list and not the IDs. The bolts list carries the
 * loans from Actor to ResetOrder.
 */
#include "ui/tutorial/orders/TutorialTargetParticles.h"

#include <cmath>

#include "board/effects/LightningEffect.h"
#include "core/pool/ObjectPool.h"
#include "platform/object/GameObject.h"
#include "ui/tutorial/TutorialItem.h"
#include "ui/tutorial/TutorialManagerEditor.h"

void TutorialTargetParticles::FindNextOrder() {
    TutorialOrder::FindNextOrder();
    // Cleared first so that a repeated call does not list an item twice.
    targets.clear();
    if (TutorialManagerEditor* player = TutorialManagerEditor::Instance)
        for (int id : info.TargetObjectIDs)
            if (TutorialItem* t = player->FindIDToItem(id)) targets.push_back(t);
}

// IDs are rebuilt from targets, so one that matched no item is left out of the result.
std::string TutorialTargetParticles::AddData() const {
    TutorialTargetParticlesInfo out = info;
    out.TargetObjectIDs.clear();
    for (const TutorialItem* t : targets) out.TargetObjectIDs.push_back(t->ID);
    return DataManager::Serialize(out);
}

void TutorialTargetParticles::Actor() {
    TutorialManagerEditor* player = TutorialManagerEditor::Instance;
    ObjectPool* pool = ObjectPool::Instance;
    // An index of 10 needs at least 11 entries; with fewer, no bolt is lent but StartBase still
    // runs.
    if (info.Type == TargetParticle::Lightning && player && pool &&
        LightningIndex < static_cast<int>(player->Particles.size())) {
        for (TutorialItem* t : targets) {
            platform::GameObject* copy = pool->GetObject(player->Particles[LightningIndex], transform());
            auto* bolt = copy ? copy->GetComponent<LightningEffect>() : nullptr;
            if (!bolt) continue;
            const platform::Vector3 a = transform()->position(), b = t->transform()->position();
            // Length ignores z: offsets of 3 and 4 give 5.
            bolt->SetInfo(gameObject(), t->gameObject(), std::hypot(b.x - a.x, b.y - a.y), GetTime(), BoltDepth);
            bolts.emplace_back(copy);
        }
    }
    StartBase();
}

int TutorialTargetParticles::LentBolts() const {
    int n = 0;
    for (const auto& b : bolts)
        if (const platform::GameObject* o = b.Get(); o && o->activeSelf() && o->transform()->parent() == transform()) ++n;
    return n;
}

void TutorialTargetParticles::ResetOrder() {
    for (TutorialItem* t : targets) t->transform()->SetLocalScale({TargetScale, TargetScale, 1});
    // Every bolt lent goes back, not only the last one.
    for (const auto& b : bolts) {
        platform::GameObject* o = b.Get();
        // A bolt already inactive or moved to another parent is not restored, only forgotten.
        if (o && o->activeSelf() && o->transform()->parent() == transform() && ObjectPool::Instance)
            ObjectPool::Instance->Restore(o);
    }
    bolts.clear();
    TutorialOrder::ResetOrder();
}
