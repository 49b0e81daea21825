#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/ObjectRegistry.h"
#include "platform/object/Transform.h"

namespace platform {

class Scene;

// A scene object: a name, an own active switch, a transform and components. The scene owns it; keep Ref<>
// handles rather than raw pointers across frames.
class GameObject {
public:
    // Creates an empty, active object in the current scene (a root when parent is null).
    static GameObject* Create(std::string name, Transform* parent = nullptr);

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return objName; }
    void SetName(std::string name) { objName = std::move(name); }

    // The object's own switch.
    bool activeSelf() const { return selfActive; }
    // Shown in the scene: its own switch and every parent's are on.
    bool activeInHierarchy() const { return hierActive; }
    // Shows or hides the object and its subtree; hooks (Awake, OnEnable, OnDisable) run at once.
    void SetActive(bool value);
    // How many times any object's own switch has gone from on to off in this process: a keeper of objects that
    // sees it unchanged knows that none of them was hidden meanwhile.
    static uint64_t SwitchOffs() { return switchOffs; }
    // A number the keeper of the object (the object pool) may note on it; -1 until one does.
    int keeperSlot = -1;

    Transform* transform() { return &xf; }
    const Transform* transform() const { return &xf; }
    Scene* scene() const { return owningScene; }
    ObjectId Id() const { return id; }
    // Changes every time the object is shown or hidden in the scene; a pooled copy lent again has a new token.
    uint32_t ActivationToken() const { return token; }
    // True from the moment destruction begins (OnDisable/OnDestroy running) until the object is gone.
    bool IsDestroying() const { return destroying; }

    // Adds a component; when the object is shown, its Awake and OnEnable run before this returns (inside a
    // template or scene build they run when the build ends).
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from platform::Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    // The first component of type T on this object, or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : comps) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    // The first T on this object or its descendants, depth first; hidden objects are skipped unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !hierActive) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const Transform* child : xf.Children()) {
            if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    // Every T on this object and its descendants, depth first.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !hierActive) return;
        for (const auto& c : comps) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        for (const Transform* child : xf.Children()) child->gameObject()->CollectInChildren(out, includeInactive);
    }

    int componentCount() const { return static_cast<int>(comps.size()); }
    Component* GetComponentAt(int i) const {
        return i >= 0 && i < componentCount() ? comps[static_cast<size_t>(i)].get() : nullptr;
    }
    // "root/child/..." names from the scene root down to this object.
    std::string Path() const;

private:
    static inline uint64_t switchOffs = 0;
    friend class Scene;
    GameObject(Scene* scene, std::string name);
    void Attach(std::unique_ptr<Component> component);

    std::string objName;
    Transform xf{this};
    Scene* owningScene;
    std::vector<std::unique_ptr<Component>> comps;
    ObjectId id;
    uint32_t token = 1;
    bool selfActive = true;
    bool hierActive = false;
    bool destroying = false;
    bool pendingBuild = false;
    bool persistent = false;
};

template <class T>
T* Component::GetComponent() const {
    return owner ? owner->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner ? owner->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner ? owner->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}

}  // namespace platform
