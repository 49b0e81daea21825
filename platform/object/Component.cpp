/*
 * Connects a behaviour to its object and to the two schedulers. Coroutines and delayed calls are
 * passed on with this component as their owner, while a change of the enabled switch goes to the
 * scene, which decides whether hooks run.
 */
#include "platform/object/Component.h"

#include "platform/object/Scene.h"
#include "platform/time/InvokeScheduler.h"
#include "platform/time/RoutineScheduler.h"

namespace platform {

Component::~Component() = default;

Transform* Component::transform() const { return owner ? owner->transform() : nullptr; }

void Component::SetEnabled(bool value) {
    if (enabledSelf == value) return;
    enabledSelf = value;
    // Before attachment there is no owner and only the switch is stored; GameObject::Attach
    // refreshes the component later, and the scene reads the switch then.
    if (owner) owner->scene()->Refresh(this);
}

RoutineHandle Component::StartCoroutine(Routine routine) { return RoutineScheduler::Start(this, std::move(routine)); }
void Component::StopCoroutine(RoutineHandle handle) { RoutineScheduler::Stop(handle); }
void Component::StopAllCoroutines() { RoutineScheduler::StopAll(this); }

void Component::Invoke(std::function<void()> fn, float seconds) {
    InvokeScheduler::Schedule(this, {}, std::move(fn), seconds);
}
void Component::Invoke(std::string_view name, std::function<void()> fn, float seconds) {
    InvokeScheduler::Schedule(this, name, std::move(fn), seconds);
}
void Component::CancelInvoke() { InvokeScheduler::Cancel(this); }
void Component::CancelInvoke(std::string_view name) { InvokeScheduler::Cancel(this, name); }
bool Component::IsInvoking() const { return InvokeScheduler::IsPending(this); }
bool Component::IsInvoking(std::string_view name) const { return InvokeScheduler::IsPending(this, name); }

}  // namespace platform
