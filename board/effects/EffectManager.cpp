/*
 * Lends pooled effect copies, places them under the game field and starts them. Play is the common
 * path: it records the request, stops if nobody would see the effect, then hands the copy to its
 * ParticleManager or, lacking one, to a timed BaseRestore. Awake registers templates before Start
 * pools the default one. Copies given to ReturnLater wait in a queue that Update empties.
 */
#include "board/effects/EffectManager.h"

#include "board/StageTester.h"
#include "board/effects/EffectTemplates.h"
#include "board/effects/ParticleManager.h"
#include "core/pool/BaseRestore.h"
#include "core/pool/ObjectPool.h"
#include "core/util/Debug.h"
#include "engine/MatchManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/render/Backend.h"

namespace {
constexpr const char* UnknownColour = "여기를 타는건 문제 있음!!";

// The float divisor matters: integer division would turn every channel below 255 into 0.
platform::Color Rgb255(int r, int g, int b) { return {r / 255.f, g / 255.f, b / 255.f, 1.f}; }
}  // namespace

void EffectManager::Awake() {
    Instance = this;
    EffectTemplates::RegisterMissing(*this);
}

void EffectManager::Start() {
    matchMgr = MatchManager::Instance();
    if (ObjectPool* pool = ObjectPool::Instance) pool->CreatePool(PF_DefaultEffect, DefaultEffectPool);
}

void EffectManager::Update() {
    if (m_ReturnLater.empty()) return;
    std::vector<platform::Ref<platform::GameObject>> due;
    // Swapping the queue out first means a copy queued during a Restore waits for the next frame
    // and cannot disturb this loop.
    due.swap(m_ReturnLater);
    for (const auto& ref : due)
        if (platform::GameObject* copy = ref.Get(); copy && copy->activeSelf()) {
            // Only copies that still exist and are still switched on get here, so one already put
            // away is not restored twice.
            if (ObjectPool::Instance) ObjectPool::Instance->Restore(copy);
            else copy->SetActive(false);
        }
}

void EffectManager::ReturnLater(platform::GameObject* copy) {
    if (copy) m_ReturnLater.emplace_back(copy);
}

// Falls back to the singleton when matchMgr is not set, as before Start; null when there is no
// manager or field.
platform::Transform* EffectManager::Field() const {
    MatchManager* mm = matchMgr ? matchMgr : MatchManager::Instance();
    platform::GameObject* field = mm ? mm->GameField.Get() : nullptr;
    return field ? field->transform() : nullptr;
}

// All three conditions are needed: a tester on a showing backend still gets its effects, and so
// does a run with no backend.
bool EffectManager::Unseen() {
    const platform::Backend* backend = platform::World::GetBackend();
    return StageTester::Instant() && backend && !backend->Shows();
}

// Null without a pool, so callers check the result.
platform::GameObject* EffectManager::Lend(std::string_view templateName) {
    ObjectPool* pool = ObjectPool::Instance;
    return pool ? pool->GetObject(templateName, Field()) : nullptr;
}

void EffectManager::Play(std::string_view templateName, platform::Vector3 pos, int index) {
    // Recorded ahead of the Unseen test, so a headless run can still list its requests.
    Record(templateName, pos, ColorType::None, index, 0);
    if (Unseen()) return;
    platform::GameObject* effect = Lend(templateName);
    if (!effect) return;
    // The particle path passes the depth shift as an argument; the path below subtracts it itself,
    // so z 5 becomes 3.
    if (ParticleManager* pm = effect->GetComponent<ParticleManager>()) {
        pm->Play(pos, index, -TowardViewer);
        return;
    }
    // A template without particles (a scene's own) shows for a fixed time.
    effect->transform()->SetPosition({pos.x, pos.y, pos.z - TowardViewer});
    BaseRestore* restore = effect->GetComponent<BaseRestore>();
    // Added only when missing, so a copy lent again does not collect a second one.
    if (!restore) restore = effect->AddComponent<BaseRestore>();
    restore->SetRestoreTime(ParticleTime);
}

// Neither records the request nor checks Unseen, so both are left to the caller. Null when no copy
// is lent or it has no ParticleManager.
ParticleManager* EffectManager::PlayTinted(std::string_view templateName, platform::Vector3 pos,
                                           platform::Color color) {
    platform::GameObject* effect = Lend(templateName);
    ParticleManager* pm = effect ? effect->GetComponent<ParticleManager>() : nullptr;
    if (pm) pm->Play(pos, color, -TowardViewer);
    return pm;
}

// Gives copies in request order, matched by exact name; nothing is found if KeepRequests was off.
std::vector<EffectManager::Request> EffectManager::RequestsOf(std::string_view effect) const {
    std::vector<Request> out;
    for (const Request& r : Requests)
        if (r.effect == effect) out.push_back(r);
    return out;
}

void EffectManager::Record(std::string_view effect, platform::Vector3 pos, ColorType color, int index, float time) {
    if (!KeepRequests) return;
    // The name is copied into a string because the view may not outlive the call.
    Requests.push_back(Request{std::string(effect), pos, color, index, time});
}

// None is an ordinary case here; only values without a case log an error before falling back to
// white.
platform::Color EffectManager::GetColor(ColorType color) {
    switch (color) {
        case ColorType::None: return Rgb255(255, 255, 255);
        case ColorType::RED: return Rgb255(253, 98, 101);
        case ColorType::YELLOW: return Rgb255(250, 209, 36);
        case ColorType::GREEN: return Rgb255(89, 223, 40);
        case ColorType::BLUE: return Rgb255(0, 185, 227);
        case ColorType::PURPLE: return Rgb255(243, 97, 239);
        case ColorType::ORANGE: return Rgb255(255, 167, 9);
        default: Debug::LogError(UnknownColour); return Rgb255(255, 255, 255);
    }
}

// A separate palette from GetColor: RED is (250, 100, 100) here and (253, 98, 101) there, so a
// change to one does not carry over.
platform::Color EffectManager::BombColor(ColorType color) {
    switch (color) {
        case ColorType::RED: return Rgb255(250, 100, 100);
        case ColorType::YELLOW: return Rgb255(200, 200, 50);
        case ColorType::GREEN: return Rgb255(100, 250, 100);
        case ColorType::BLUE: return Rgb255(100, 100, 250);
        case ColorType::PURPLE: return Rgb255(150, 100, 200);
        case ColorType::ORANGE: return Rgb255(250, 150, 50);
        case ColorType::None: return Rgb255(255, 255, 255);
        default: Debug::LogError(UnknownColour); return Rgb255(255, 255, 255);
    }
}
