/*
 * Two independent paths drive the decorations. Init, run once by the first manager, registers the
 * shared effect actors and draws which animations loop; the coroutine started by OnPlay later
 * picks among those that do not loop. The static lookup and copy methods serve animations that
 * borrow a shared actor, and they depend on Init having filled the table.
 */
#include "core/anim/AnimationManager.h"

#include <cmath>

#include "core/anim/MyTweenerActor.h"
#include "core/anim/WorldObjectAnimation.h"
#include "platform/object/Templates.h"
#include "platform/object/Transform.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/time/WaitFor.h"

namespace {
// Draws for the loop choice are out of this many.
constexpr int LoopDraws = 9;
// Decorations farther than this from the world camera's Y are not played by the ambient loop.
constexpr float NearCameraY = 1.3f;
}  // namespace

void AnimationManager::Awake() {
    // A second manager stays passive: it registers nothing, and its OnDestroy leaves Instance
    // alone.
    if (Instance) return;
    Instance = this;
    Init();
}

void AnimationManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void AnimationManager::Init() {
    for (const auto& ref : EarlyEffectActors) {
        // With two actors of the same name, the later one in the list replaces the earlier.
        if (MyTweenerActor* a = ref.Get()) EffectActors[a->gameObject()->name()] = a;
    }
    if (!RandomLoop) return;
    for (const auto& ref : AnimationObjs) {
        const int r = platform::Random::Range(0, LoopDraws);
        WorldObjectAnimation* entry = ref.Get();
        // With LoopPercent 3, draws 0, 1 and 2 out of 0 to 8 pass, a chance of one in three.
        if (r >= LoopPercent || !entry || !entry->Active()) continue;
        std::vector<WorldObjectAnimation*> all;
        const platform::GameObject* o = entry->gameObject();
        for (int i = 0; i < o->componentCount(); ++i) {
            if (auto* w = dynamic_cast<WorldObjectAnimation*>(o->GetComponentAt(i))) all.push_back(w);
        }
        // A lone animation loops even if marked IsCantLoop; the mark only matters when several
        // share the object.
        if (all.size() == 1) {
            entry->SetLoop(true);
            continue;
        }
        std::vector<WorldObjectAnimation*> allowed;
        for (WorldObjectAnimation* w : all) {
            if (!w->IsCantLoop) allowed.push_back(w);
        }
        if (allowed.empty()) continue;
        WorldObjectAnimation* chosen = allowed[platform::Random::Range(0, static_cast<int>(allowed.size()))];
        chosen->SetLoop(true);
        for (WorldObjectAnimation* w : all) {
            // Marking the rest keeps one loop per object: a later list entry for the same object
            // finds only the chosen animation allowed.
            if (w != chosen) w->IsCantLoop = true;
        }
    }
}

void AnimationManager::OnPlay() { StartCoroutine(Ambient()); }

platform::Routine AnimationManager::Ambient() {
    while (true) {
        co_await platform::WaitSeconds(NextActorDelayTime);
        PlayOneNearCamera();
    }
}

void AnimationManager::PlayOneNearCamera() {
    const platform::Camera* camera = WorldCamera ? WorldCamera() : nullptr;
    if (!camera) return;
    const float cameraY = camera->transform()->position().y;
    std::vector<WorldObjectAnimation*> candidates;
    for (const auto& ref : AnimationObjs) {
        WorldObjectAnimation* a = ref.Get();
        if (!a || a->IsLoop) continue;
        if (std::fabs(a->transform()->position().y - cameraY) >= NearCameraY) continue;
        // Shared actors are left to the animations that borrow them.
        if (auto* actor = dynamic_cast<MyTweenerActor*>(a); actor && actor->IsPublicObj) continue;
        candidates.push_back(a);
    }
    if (candidates.empty()) return;
    WorldObjectAnimation* pick = candidates[platform::Random::Range(0, static_cast<int>(candidates.size()))];
    // One pick is made per round, so if it is busy or hidden nothing new starts until the next.
    if (!pick->IsPlay() && pick->gameObject()->activeInHierarchy()) pick->Actor();
}

MyTweenerActor* AnimationManager::FindEffectActor(std::string_view name) {
    if (name.empty()) return nullptr;
    const auto it = EffectActors.find(name);
    return it == EffectActors.end() ? nullptr : it->second.Get();
}

MyTweenerActor* AnimationManager::CopyEffectActor(MyTweenerActor& shared, platform::Transform* parent) {
    const std::string& name = shared.gameObject()->name();
    if (!platform::Templates::Has(name)) return &shared;
    platform::GameObject* copy = platform::Templates::Instantiate(name, parent);
    MyTweenerActor* actor = copy ? copy->GetComponent<MyTweenerActor>() : nullptr;
    // Callers always get a usable actor, but it may be the shared one, so changes to it can reach
    // other borrowers.
    return actor ? actor : &shared;
}
