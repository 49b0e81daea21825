#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "platform/time/Routine.h"

namespace platform {

class GameObject;
class Transform;
namespace detail {
struct SchedulerAccess;
}

// Base of every behaviour attached to a scene object. The scene calls the lifecycle hooks:
// Awake when the object first comes up active, OnEnable each time it is shown, Start once before its first
// Update, Update once a frame while shown, OnDisable when hidden, OnDestroy when destroyed (after Awake only).
// Routines and delayed calls belong to the component and stop when it is hidden or destroyed.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    GameObject* gameObject() const { return owner; }
    Transform* transform() const;

    // The component's own switch; turning it off hides the component (OnDisable) though its object stays shown.
    bool enabled() const { return enabledSelf; }
    void SetEnabled(bool value);
    // Shown: its object is active in the scene, it is enabled and OnEnable has run.
    bool isActiveAndEnabled() const { return live; }

    // Starts a routine owned by this component; it runs at once up to its first wait.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();
    // Calls fn after `seconds` of game time.
    void Invoke(std::function<void()> fn, float seconds);
    // Named delayed call: replaces a pending call of this component with the same name.
    void Invoke(std::string_view name, std::function<void()> fn, float seconds);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view name) const;

    // Shortcuts to the object's component lookups (defined in GameObject.h).
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base does nothing and says so: the frame loop then stops calling it for this component (an override that
    // does something must not call this one).
    virtual void Update() { updatesNothing = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Scene;
    friend struct detail::SchedulerAccess;

    GameObject* owner = nullptr;
    int updateIndex = -1;
    int routineCount = 0;
    int invokeCount = 0;
    bool enabledSelf = true;
    bool awoken = false;
    bool live = false;
    bool started = false;
    bool startQueued = false;
    bool destroyed = false;
    bool updatesNothing = false;
};

namespace detail {
// The schedulers' count of a component's live routines and pending calls.
struct SchedulerAccess {
    static int& Routines(Component* c) { return c->routineCount; }
    static int& Invokes(Component* c) { return c->invokeCount; }
    static int Invokes(const Component* c) { return c->invokeCount; }
};
}  // namespace detail

}  // namespace platform

#include "platform/object/GameObject.h"
