/*
 * Holds the steps the order kinds share and creates orders by name. Create adds the component,
 * Init fills it from a record, and FindNextOrder turns NextOrderID into a pointer, so it must wait
 * until the player can find the other orders. Play captures the start state if that is still due
 * and calls Actor, which launches Co_Base through StartBase. That routine lends the effect, waits,
 * plays the chained order, returns the effect, reports to the player and calls OnBaseEnd;
 * ResetOrder stops it and passes the reset down the chain.
 */
#include "ui/tutorial/orders/TutorialOrder.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "board/effects/ParticleManager.h"
#include "core/pool/ObjectPool.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/time/WaitFor.h"
#include "ui/tutorial/TutorialAnimation.h"
#include "ui/tutorial/TutorialExpansionEffect.h"
#include "ui/tutorial/TutorialItem.h"
#include "ui/tutorial/TutorialManagerEditor.h"
#include "ui/tutorial/orders/TutorialAlpha.h"
#include "ui/tutorial/orders/TutorialAlphaAll.h"
#include "ui/tutorial/orders/TutorialAnimating.h"
#include "ui/tutorial/orders/TutorialBounceAll.h"
#include "ui/tutorial/orders/TutorialChangePanel.h"
#include "ui/tutorial/orders/TutorialDelete.h"
#include "ui/tutorial/orders/TutorialEmphasis.h"
#include "ui/tutorial/orders/TutorialMatching.h"
#include "ui/tutorial/orders/TutorialMove.h"
#include "ui/tutorial/orders/TutorialProduce.h"
#include "ui/tutorial/orders/TutorialRotation.h"
#include "ui/tutorial/orders/TutorialScale.h"
#include "ui/tutorial/orders/TutorialSwap.h"
#include "ui/tutorial/orders/TutorialTargetParticles.h"

namespace {

constexpr float EffectDepth = -2.f;

// Gives each kind a plain function of one signature, so the table below can store them as
// pointers.
template <class T>
TutorialOrder* Add(platform::GameObject* o) {
    return o->AddComponent<T>();
}

// Each name must equal the TypeName of its class: GetOrderInfo saves TypeName as the type, and
// Create looks that text up here.
const std::vector<std::pair<std::string, TutorialOrder* (*)(platform::GameObject*)>>& Kinds() {
    static const std::vector<std::pair<std::string, TutorialOrder* (*)(platform::GameObject*)>> kinds = {
        {"TutorialAlpha", Add<TutorialAlpha>},         {"TutorialAlphaAll", Add<TutorialAlphaAll>},
        {"TutorialAnimating", Add<TutorialAnimating>}, {"TutorialBounceAll", Add<TutorialBounceAll>},
        {"TutorialChangePanel", Add<TutorialChangePanel>}, {"TutorialDelete", Add<TutorialDelete>},
        {"TutorialEmphasis", Add<TutorialEmphasis>},   {"TutorialMatching", Add<TutorialMatching>},
        {"TutorialMove", Add<TutorialMove>},           {"TutorialProduce", Add<TutorialProduce>},
        {"TutorialRotation", Add<TutorialRotation>},   {"TutorialScale", Add<TutorialScale>},
        {"TutorialSwap", Add<TutorialSwap>},           {"TutorialTargetParticles", Add<TutorialTargetParticles>},
    };
    return kinds;
}

}  // namespace

TutorialOrder* TutorialOrder::Create(std::string_view type, platform::GameObject* object) {
    for (const auto& [name, make] : Kinds())
        if (name == type) return make(object);
    return nullptr;
}

const std::vector<std::string>& TutorialOrder::KindNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& k : Kinds()) out.push_back(k.first);
        return out;
    }();
    return names;
}

// Start and Play both test captured, so whichever comes first captures and a later play does not
// overwrite the start state with a changed one.
void TutorialOrder::Start() {
    if (!captured) Capture();
}

// The factor multiplies the duration, so a larger one plays slower: Time 1.5 with PlayTimeSpeed 2
// gives 3. Without a player the factor is 1.
float TutorialOrder::GetTime() const {
    const TutorialManagerEditor* player = TutorialManagerEditor::Instance;
    return Time * (player ? player->PlayTimeSpeed : 1.f);
}

TutorialItem* TutorialOrder::OwnItem() const { return GetComponent<TutorialItem>(); }

// The shared fields are written before the parameters are read, so they have already changed when
// this returns false. An empty addData leaves the kind's defaults in place.
bool TutorialOrder::Init(const TutorialOrderInfo& info, std::string* error) {
    Time = info.Time;
    Color = info.Color;
    ID = info.ID;
    Order = info.Order;
    NextOrderID = info.NextOrderID;
    ParticleIndex = info.ParticleIndex;
    isNotUseOrder = info.isNotUseOrder;
    if (!info.addData.empty() && !ReadAddData(info.addData, error)) {
        if (error) *error = "order " + std::to_string(ID) + " (" + TypeName() + "): " + *error;
        return false;
    }
    return true;
}

void TutorialOrder::FindNextOrder() {
    TutorialManagerEditor* player = TutorialManagerEditor::Instance;
    NextOrder = player && NextOrderID >= 0 ? player->FindIDToOrder(NextOrderID) : nullptr;
}

TutorialOrderInfo TutorialOrder::GetOrderInfo() const {
    TutorialOrderInfo info;
    info.Time = Time;
    info.Color = Color;
    info.ID = ID;
    info.Order = Order;
    info.Type = TypeName();
    info.ParticleIndex = ParticleIndex;
    info.isNotUseOrder = isNotUseOrder;
    // Taken from the resolved pointer, so an order whose chain was not resolved is saved with -1.
    info.NextOrderID = NextOrder ? NextOrder->ID : -1;
    info.addData = AddData();
    return info;
}

void TutorialOrder::Play() {
    if (!captured) Capture();
    Actor();
}

void TutorialOrder::Actor() { StartBase(); }

void TutorialOrder::StartBase() { StartCoroutine(Co_Base(this)); }

platform::GameObject* TutorialOrder::LendEffect() {
    TutorialManagerEditor* player = TutorialManagerEditor::Instance;
    ObjectPool* pool = ObjectPool::Instance;
    // ParticleIndex counts from 1, so 3 picks Particles[2], and 0 means no effect.
    if (ParticleIndex < 1 || !player || !pool) return nullptr;
    if (ParticleIndex > static_cast<int>(player->Particles.size())) {
        platform::Log::Error("demonstration order " + std::to_string(ID) + " names effect " +
                             std::to_string(ParticleIndex) + " of " + std::to_string(player->Particles.size()));
        return nullptr;
    }
    platform::GameObject* copy = pool->GetObject(player->Particles[static_cast<size_t>(ParticleIndex - 1)], transform());
    if (!copy) return nullptr;
    copy->SetActive(true);
    // An order played again before its wait ends has several copies out; lent tracks them all,
    // while particle keeps just the latest.
    lent.push_back({platform::Ref<platform::GameObject>(copy)});
    particle = platform::Ref<platform::GameObject>(copy);
    const platform::Vector3 at = transform()->position();
    // The first of these components found on the copy decides how it is started.
    if (auto* pm = copy->GetComponent<ParticleManager>()) {
        pm->Play(at, TutorialExpansionEffect::SheetGroup(*pm, Color), EffectDepth);
    } else if (auto* anim = copy->GetComponent<TutorialAnimation>()) {
        copy->transform()->SetLocalPosition({0, 0, 0});
        anim->ResetToBeginning();
        anim->Play();
    } else if (auto* burst = copy->GetComponent<TutorialExpansionEffect>()) {
        m_TutorialLine = burst;
        burst->Play(at, Color);
    }
    return copy;
}

platform::Routine TutorialOrder::Co_Base(TutorialOrder* self) {
    platform::GameObject* copy = self->LendEffect();
    // The copy can be destroyed during the wait, so it is held by a Ref and fetched again
    // afterwards rather than used through the raw pointer.
    const platform::Ref<platform::GameObject> held(copy);
    co_await platform::WaitSeconds(self->GetTime());
    if (self->NextOrder) self->NextOrder->Play();
    // Holds keeps this routine from restoring a copy that has meanwhile moved to another parent.
    if (platform::GameObject* c = held.Get(); c && self->Holds(c) && ObjectPool::Instance) {
        if (auto* burst = c->GetComponent<TutorialExpansionEffect>()) burst->ResetOrder();
        ObjectPool::Instance->Restore(c);
    }
    auto& list = self->lent;
    // Entries whose object has gone are dropped together with this play's copy; copies of
    // overlapping plays stay.
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Lent& l) { return !l.object.Get() || l.object.Get() == copy; }),
               list.end());
    // An order with Order 2 passes 3 to NextActor. One with isNotUseOrder set stays out of that
    // sequence but still plays its chained order.
    if (!self->isNotUseOrder)
        if (TutorialManagerEditor* player = TutorialManagerEditor::Instance) player->NextActor(self->Order + 1);
    self->OnBaseEnd();
}

void TutorialOrder::ReturnEffects() {
    for (const Lent& l : lent) {
        platform::GameObject* c = l.object.Get();
        if (!c || !Holds(c)) continue;
        if (auto* burst = c->GetComponent<TutorialExpansionEffect>()) burst->ResetOrder();
        if (ObjectPool::Instance) ObjectPool::Instance->Restore(c);
    }
    lent.clear();
    particle = nullptr;
}

bool TutorialOrder::Holds(const platform::GameObject* copy) const {
    // A copy still parented here is ours; one lent again elsewhere has moved.
    return copy->transform()->parent() == transform();
}

int TutorialOrder::LentEffects() const {
    return static_cast<int>(std::count_if(lent.begin(), lent.end(), [this](const Lent& l) {
        const platform::GameObject* c = l.object.Get();
        return c && c->activeSelf() && Holds(c);
    }));
}

void TutorialOrder::ResetOrder() {
    if (resetting) return;  // a chain that loops back resets once
    resetting = true;
    // Stopped first, so a waiting Co_Base cannot play the next order or report after the reset.
    StopAllCoroutines();
    ReturnEffects();
    if (m_TutorialLine) m_TutorialLine->ResetOrder();
    if (NextOrder) NextOrder->ResetOrder();
    gameObject()->SetActive(true);
    resetting = false;
}
