/*
 * Owns the object tree and drives component lifecycles. Creation, switching, reparenting and
 * destruction first change flags and links, then call Refresh on the affected components, which
 * compares what each should be with what it is and runs the hooks. Hooks may create, move or
 * destroy objects, so work is carried across them as ids that are looked up again. Each frame
 * RunStarts, RunUpdates and RemoveDestroyed use the lists filled this way; freed components leave
 * null holes in the update list until it is compacted.
 */
#include "platform/object/Scene.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/log/Log.h"
#include "platform/time/InvokeScheduler.h"
#include "platform/time/RoutineScheduler.h"

namespace platform {
namespace {

void CollectTree(GameObject* o, std::vector<ObjectId>& out) {
    out.push_back(o->Id());
    for (Transform* child : o->transform()->Children()) CollectTree(child->gameObject(), out);
}

GameObject* FindByName(const Transform* t, std::string_view name) {
    GameObject* o = t->gameObject();
    // Nothing below a hidden object can be shown, so the whole branch is skipped.
    if (!o->activeInHierarchy()) return nullptr;
    if (o->name() == name) return o;
    for (const Transform* child : t->Children()) {
        if (GameObject* found = FindByName(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

Scene& Scene::Current() {
    static Scene scene;
    return scene;
}

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
    auto* o = new GameObject(this, std::move(name));
    o->id = ObjectRegistry::Acquire(o);
    ++objectCount;
    if (buildDepth > 0) {
        // While this is set Refresh returns at once, so attached components get no hooks until
        // EndBuild.
        o->pendingBuild = true;
        buildBatch.push_back(o->id);
    }
    if (parent) {
        o->xf.parentT = parent;
        parent->children.push_back(&o->xf);
    } else {
        roots.push_back(&o->xf);
    }
    o->hierActive = !parent || parent->owner->hierActive;
    return o;
}

GameObject* Scene::Find(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') == std::string_view::npos) {
        for (const Transform* r : roots) {
            if (GameObject* found = FindByName(r, nameOrPath)) return found;
        }
        return nullptr;
    }
    std::string_view path = nameOrPath;
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    const size_t slash = path.find('/');
    // "/Root/Child/Leaf" gives first "Root" and rest "Child/Leaf"; "/Root" leaves rest empty and
    // means the root itself. Several roots may share a name, so the loop goes on until one yields
    // a shown object.
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (Transform* r : roots) {
        if (r->owner->name() != first) continue;
        Transform* t = rest.empty() ? r : r->Find(rest);
        if (t && t->owner->activeInHierarchy()) return t->owner;
    }
    return nullptr;
}

void Scene::Destroy(GameObject* object) {
    if (!object || object->destroying) return;
    // Queuing an object twice does no harm: its id is dead when the second entry is reached.
    destroyQueue.push_back(object->id);
}

void Scene::DestroyImmediate(GameObject* object) {
    if (!object || object->destroying) return;
    const ObjectId rootId = object->id;
    std::vector<ObjectId> tree;
    CollectTree(object, tree);
    // The whole subtree is marked before any hook runs, so Refresh can only hide its components
    // and a hook that destroys a member again returns early.
    for (ObjectId id : tree) ObjectRegistry::Get(id)->destroying = true;
    // Hidden first (OnDisable and routines stopped), then OnDestroy, then freed.
    for (ObjectId id : tree) {
        for (size_t i = 0;; ++i) {
            // Looked up on every pass, as a hook may attach components and make the list
            // reallocate.
            GameObject* g = ObjectRegistry::Get(id);
            if (!g || i >= g->comps.size()) break;
            Refresh(g->comps[i].get());
        }
    }
    for (ObjectId id : tree) {
        for (size_t i = 0;; ++i) {
            GameObject* g = ObjectRegistry::Get(id);
            if (!g || i >= g->comps.size()) break;
            Component* c = g->comps[i].get();
            if (c->awoken && !c->destroyed) {
                c->destroyed = true;
                c->OnDestroy();
            }
        }
    }
    if (GameObject* g = ObjectRegistry::Get(rootId)) {
        Detach(&g->xf);
        Free(g);
    }
    // Members of the subtree that a hook moved elsewhere.
    for (ObjectId id : tree) {
        if (GameObject* g = ObjectRegistry::Get(id)) {
            Detach(&g->xf);
            Free(g);
        }
    }
}

void Scene::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Unload examines roots only, so the mark goes on the root even when a child is passed.
    object->xf.root()->owner->persistent = true;
}

void Scene::BeginBuild() { ++buildDepth; }

void Scene::EndBuild() {
    // Depth 2 drops to 1 and returns; only 1 to 0 goes on. An unmatched call does nothing.
    if (buildDepth <= 0 || --buildDepth > 0) return;
    std::vector<ObjectId> batch;
    // Swapped out so that builds begun by the hooks below collect into an empty list.
    batch.swap(buildBatch);
    for (ObjectId id : batch) {
        if (GameObject* g = ObjectRegistry::Get(id)) g->pendingBuild = false;
    }
    for (ObjectId id : batch) {
        for (size_t i = 0;; ++i) {
            GameObject* g = ObjectRegistry::Get(id);
            if (!g || i >= g->comps.size()) break;
            Refresh(g->comps[i].get());
        }
    }
}

void Scene::RunStarts() {
    while (!pendingStarts.empty()) {
        // A Start that brings up more components adds to pendingStarts, not to the batch being
        // walked; the outer loop runs those in this same call.
        startBatch.swap(pendingStarts);
        for (size_t i = 0; i < startBatch.size(); ++i) {
            const PendingStart p = startBatch[i];
            // The component is freed with its object, so this test must come before the pointer is
            // used.
            if (!ObjectRegistry::Alive(p.object)) continue;
            Component* c = p.component;
            // Cleared even if the component is now hidden: its Start is dropped here, and Refresh
            // queues it again when it is shown.
            c->startQueued = false;
            if (c->started || !c->live) continue;
            c->started = true;
            c->Start();
        }
        startBatch.clear();
    }
}

void Scene::RunUpdates() {
    // The count is fixed up front: components that come up during the pass are appended and get
    // their first Update in a later one.
    const size_t n = updateList.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = updateList[i];
        if (!c) continue;
        if (c->updatesNothing) {
            // Its class has no per-frame work: it leaves the list at the next compaction.
            updateList[i] = nullptr;
            c->updateIndex = -1;
            ++updateHoles;
            continue;
        }
        // Hidden components keep their place, so the update order survives hiding and showing.
        if (c->live && c->started) c->Update();
    }
}

void Scene::RemoveDestroyed() {
    // The size is read each time, so objects queued by OnDestroy hooks go in this same call.
    for (size_t i = 0; i < destroyQueue.size(); ++i) {
        if (GameObject* g = ObjectRegistry::Get(destroyQueue[i])) DestroyImmediate(g);
    }
    destroyQueue.clear();
    CompactUpdates();
}

void Scene::Unload(bool keepPersistent) {
    // Hooks may create new roots while others are torn down; go round until only kept ones are left.
    for (int round = 0; round < 8; ++round) {
        // Ids are collected first because destroying changes roots. The cap of eight rounds ends
        // the loop even if hooks keep creating roots.
        std::vector<ObjectId> victims;
        for (Transform* r : roots) {
            if (!keepPersistent || !r->owner->persistent) victims.push_back(r->owner->id);
        }
        if (victims.empty()) break;
        for (ObjectId id : victims) {
            if (GameObject* g = ObjectRegistry::Get(id)) DestroyImmediate(g);
        }
    }
    destroyQueue.clear();
    // Entries of kept objects must stay: their startQueued is still set, so Refresh would not
    // queue them again.
    std::erase_if(pendingStarts, [](const PendingStart& p) { return !ObjectRegistry::Alive(p.object); });
    CompactUpdates();
}

void Scene::Refresh(Component* c) {
    GameObject* o = c->owner;
    if (o->pendingBuild) return;
    const ObjectId id = o->id;
    if (!c->awoken && o->hierActive && !o->destroying) {
        // Set before Awake so that a nested Refresh cannot wake the component twice. The enabled
        // switch is not consulted: a disabled component on a shown object still wakes.
        c->awoken = true;
        c->updateIndex = static_cast<int>(updateList.size());
        updateList.push_back(c);
        c->Awake();
        if (!ObjectRegistry::Alive(id)) return;
    }
    // Worked out after Awake, which may have hidden the object or disabled the component.
    const bool want = c->awoken && o->hierActive && !o->destroying && c->enabledSelf;
    if (want && !c->live) {
        c->live = true;
        if (!c->started && !c->startQueued) {
            c->startQueued = true;
            pendingStarts.push_back({c, id});
        }
        c->OnEnable();
    } else if (!want && c->live) {
        c->live = false;
        c->OnDisable();
        // OnDisable may have destroyed the object; Free has then already stopped the routines and
        // calls, and c is gone.
        if (!ObjectRegistry::Alive(id)) return;
        RoutineScheduler::StopAll(c);
        InvokeScheduler::Cancel(c);
    }
}

void Scene::PropagateActive(GameObject* object) {
    std::vector<ObjectId> changed;
    if (!spareChanged.empty()) {
        changed = std::move(spareChanged.back());
        spareChanged.pop_back();
    }
    struct Walker {
        std::vector<ObjectId>& changed;
        void Walk(GameObject* o, bool parentActive) {
            const bool active = o->selfActive && parentActive;
            // An unchanged object ends the walk, since its descendants cannot change either. With
            // A on, its child B off and B's child C on, hiding A changes A, stops at B and never
            // visits C.
            if (active == o->hierActive) return;
            o->hierActive = active;
            ++o->token;
            changed.push_back(o->id);
            for (Transform* child : o->xf.children) Walk(child->owner, active);
        }
    } walker{changed};
    const Transform* parent = object->xf.parentT;
    walker.Walk(object, !parent || parent->owner->hierActive);
    // Hooks run only after every flag in the subtree is final, so they see a consistent tree.
    for (ObjectId id : changed) {
        for (size_t i = 0;; ++i) {
            GameObject* g = ObjectRegistry::Get(id);
            if (!g || i >= g->comps.size()) break;
            Refresh(g->comps[i].get());
        }
    }
    changed.clear();
    spareChanged.push_back(std::move(changed));
}

void Scene::Reparent(Transform* t, Transform* newParent, bool worldPositionStays) {
    if (newParent == t->parentT) return;
    // A cycle would leave the recursion in CollectTree without an end.
    if (newParent && newParent->IsChildOf(t)) {
        Log::Error("SetParent refused: \"" + t->owner->name() + "\" cannot go under its own subtree");
        return;
    }
    // Read while the old parent is still linked, because Detach clears it.
    const Vector3 worldPos = t->position();
    const float worldRot = t->eulerZ();
    const Vector3 worldScale = t->lossyScale();
    Detach(t);
    t->parentT = newParent;
    (newParent ? newParent->children : roots).push_back(t);
    if (worldPositionStays) {
        t->SetPosition(worldPos);
        t->SetEulerZ(worldRot);
        // World scale 6 under a parent scale of 2 gives local 3; an axis where the parent's scale
        // is 0 keeps its local value to avoid dividing by zero.
        const Vector3 ps = newParent ? newParent->lossyScale() : Vector3::one();
        t->scale = Vector3(ps.x != 0 ? worldScale.x / ps.x : t->scale.x, ps.y != 0 ? worldScale.y / ps.y : t->scale.y,
                           ps.z != 0 ? worldScale.z / ps.z : t->scale.z);
    }
    PropagateActive(t->owner);
}

void Scene::Detach(Transform* t) {
    std::vector<Transform*>& siblings = t->parentT ? t->parentT->children : roots;
    // A transform is listed once; the one leaving is most often among the latest added, so the search runs from
    // the end.
    auto it = std::find(siblings.rbegin(), siblings.rend(), t);
    // A reverse iterator's base lies one element further on, hence the step before converting.
    if (it != siblings.rend()) siblings.erase(std::next(it).base());
    t->parentT = nullptr;
}

void Scene::Free(GameObject* object) {
    // Expects the caller to have detached the object itself; children are unlinked here one by one
    // before they are freed.
    while (!object->xf.children.empty()) {
        Transform* child = object->xf.children.back();
        object->xf.children.pop_back();
        child->parentT = nullptr;
        Free(child->owner);
    }
    for (auto& c : object->comps) {
        RoutineScheduler::StopAll(c.get());
        InvokeScheduler::Cancel(c.get());
        if (c->updateIndex >= 0) {
            // Nulled, not erased, so other components' indices and a running RunUpdates stay
            // valid.
            updateList[static_cast<size_t>(c->updateIndex)] = nullptr;
            ++updateHoles;
            c->updateIndex = -1;
        }
    }
    // Released before the delete, so handles already read as gone while component destructors run.
    ObjectRegistry::Release(object->id);
    --objectCount;
    delete object;
}

void Scene::CompactUpdates() {
    if (updateHoles == 0) return;
    // Slides entries down in order: A, null, B becomes A at 0 and B at 1, with the stored indices
    // updated to match.
    size_t w = 0;
    for (size_t r = 0; r < updateList.size(); ++r) {
        Component* c = updateList[r];
        if (!c) continue;
        c->updateIndex = static_cast<int>(w);
        updateList[w++] = c;
    }
    updateList.resize(w);
    updateHoles = 0;
}

}  // namespace platform
