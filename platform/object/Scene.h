#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/GameObject.h"

namespace platform {

// The scene: owns every live object, runs their lifecycle hooks and the per-frame Start/Update pass
// (components update in the order they came up). There is one scene; loading another scene (SceneManager)
// tears its objects down and builds new ones.
class Scene {
public:
    static Scene& Current();

    const std::string& name() const { return sceneName; }
    // Creates an empty active object (a root when parent is null).
    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    const std::vector<Transform*>& Roots() const { return roots; }
    int ObjectCount() const { return objectCount; }

    // A shown object by name (first in depth-first order), or by path from a root ("Root/Child/Leaf").
    GameObject* Find(std::string_view nameOrPath) const;
    // The first component of type T on a shown object (or any object with includeInactive), depth first.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Transform* r : roots) {
            if (T* t = r->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Transform* r : roots) r->gameObject()->CollectInChildren(out, includeInactive);
        return out;
    }

    // Destroys the object and its subtree at the end of the frame (frame step 7).
    void Destroy(GameObject* object);
    // Destroys at once: OnDisable (if shown) and OnDestroy for the subtree, then the objects are freed.
    void DestroyImmediate(GameObject* object);
    // Keeps a root object (and its subtree) alive when another scene is loaded.
    void DontDestroyOnLoad(GameObject* object);

    // Objects created between BeginBuild and the matching EndBuild come up together when the outermost build
    // ends (Awake and OnEnable in creation order), so builders can set fields before the hooks run.
    void BeginBuild();
    void EndBuild();

    // Frame loop.
    void RunStarts();
    void RunUpdates();
    void RemoveDestroyed();
    // Destroys every object (kept ones too unless keepPersistent) and forgets pending starts and destroys.
    void Unload(bool keepPersistent);
    void SetName(std::string name) { sceneName = std::move(name); }

private:
    Scene() = default;
    friend class Component;
    friend class GameObject;
    friend class Transform;
    struct PendingStart {
        Component* component;
        ObjectId object;
    };

    void Refresh(Component* c);
    void PropagateActive(GameObject* object);
    void Reparent(Transform* t, Transform* newParent, bool worldPositionStays);
    void Detach(Transform* t);
    void Free(GameObject* object);
    void CompactUpdates();

    std::string sceneName;
    std::vector<Transform*> roots;
    std::vector<Component*> updateList;
    int updateHoles = 0;
    std::vector<PendingStart> pendingStarts;
    std::vector<PendingStart> startBatch;
    std::vector<ObjectId> destroyQueue;
    std::vector<ObjectId> buildBatch;
    // Lists of changed objects kept for the next activity change; a change met while refreshing takes its own.
    std::vector<std::vector<ObjectId>> spareChanged;
    int buildDepth = 0;
    int objectCount = 0;
};

// Shortcuts on the current scene.
inline void Destroy(GameObject* object) { Scene::Current().Destroy(object); }
inline void DestroyImmediate(GameObject* object) { Scene::Current().DestroyImmediate(object); }
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return Scene::Current().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Scene::Current().FindObjectsOfType<T>(includeInactive);
}

}  // namespace platform
