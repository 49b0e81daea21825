// The in-stage screen's goal icons and the flights of collected goal pieces into them.
#include <algorithm>
#include <string>

#include "board/effects/EffectManager.h"
#include "core/pool/ObjectPool.h"
#include "core/sound/SoundManager.h"
#include "engine/MatchManager.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"
#include "platform/time/WaitFor.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/widgets/UISprite.h"
#include "ui/GameManager.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/stage/GoalItem.h"
#include "ui/stage/ScreenSpace.h"

namespace {

// Also the number of rows and columns in Layouts, so MissionInit clamps to it before indexing
// there; a row for n goals uses its first n entries.
constexpr size_t MaxGoals = 4;
// Goal icon places by goal count (local x).
constexpr float Layouts[MaxGoals][MaxGoals] = {{0}, {-30, 30}, {-60, 0, 60}, {-75, -25, 25, 75}};
constexpr float FlightSize = 72.f;
// Speeds are shares of the whole flight per frame; only Acceleration is scaled by frame time. Each
// later piece of a run starts 0.003 slower: sequence 2 starts at 0.014, and from sequence 7 on the
// result would be negative and is clamped to 0, leaving acceleration alone to move the piece.
constexpr float StartSpeed = 0.02f, SpeedPerSequence = 0.003f, Acceleration = 0.01f;
constexpr float MiddleOffsetX = 0.9f;
constexpr float FoodPulse = 1.5f, StelePulse = 1.3f, PulseTime = 0.2f;
constexpr float WobbleAngle = 10.f, WobbleStep = 0.1f;
constexpr int WobbleSwings = 6;

// Falls back to the origin when the manager or its camera is absent, so a flight still has a
// middle point to bend through.
platform::Vector3 UiCameraPosition() {
    GameManager* gm = GameManager::Instance();
    platform::Camera* cam = gm ? gm->UICamera.Get() : nullptr;
    return cam ? cam->transform()->position() : platform::Vector3{0, 0, 0};
}

}  // namespace

// Hides every icon before turning on the first n, so icons left from a stage with more goals don't
// linger. With three goals the icons land at x -60, 0 and 60.
void UI_ThreeMatch::MissionInit(const std::vector<MissionInfo>& listInfo) {
    ShownGoals = listInfo;
    for (GoalItem* g : m_ListGoalItem) g->gameObject()->SetActive(false);
    // ShownGoals keeps the full list, while the icons are limited by the widgets present and by
    // the layout table. When n is 0 neither loop runs, so the n - 1 below is not used as an index.
    const size_t n = std::min({listInfo.size(), m_ListGoalItem.size(), MaxGoals});
    for (size_t i = 0; i < n; ++i) {
        m_ListGoalItem[i]->gameObject()->SetActive(true);
        m_ListGoalItem[i]->SetInfo(listInfo[i], static_cast<int>(i));
    }
    for (size_t i = 0; i < n; ++i) m_ListGoalItem[i]->transform()->SetLocalPosition({Layouts[n - 1][i], 0, 0});
}

void UI_ThreeMatch::MissionUpdate(int index, const MissionInfo& info) {
    // The stored goals and the icons are checked separately because their counts can differ: a
    // goal without an icon still gets its record updated.
    if (index >= 0 && index < static_cast<int>(ShownGoals.size())) ShownGoals[static_cast<size_t>(index)] = info;
    if (index < 0 || index >= static_cast<int>(m_ListGoalItem.size())) return;
    GoalItem* g = m_ListGoalItem[static_cast<size_t>(index)];
    g->SetLabel(info.count, false);
    Punch(g->transform(), 1.4f, 0.1f, 0.05f);
}

// One frame of a goal picture's flight: along a curve from `from` past the screen's side to goal `index`, turning
// once on the way and speeding up; false once it has arrived.
bool UI_ThreeMatch::FlightStep(platform::Transform* t, const platform::Vector3& from, const platform::Vector3& cam,
                               int index, float& speed, float& progress) {
    // Read again on each frame, so the flight follows the icon if it moves. The index is not
    // checked here; both callers check it before they start the flight.
    const platform::Vector3 to = m_ListGoalItem[static_cast<size_t>(index)]->transform()->position();
    // The control point takes its x from the camera alone, wherever the piece starts, and its
    // height from halfway between start and goal, shifted by the camera's y.
    const platform::Vector3 mid{cam.x + MiddleOffsetX, (to.y + from.y) * 0.5f + cam.y, 0};
    // Arrival is reported before the picture is moved, so progress above 1 never reaches the curve
    // below; the caller then takes the picture away.
    if (!FlightAdvance(speed, progress)) return false;
    const float u = 1 - progress;
    t->SetLocalEulerZ(progress * 360.f);
    // Quadratic Bezier weights, which add up to 1. At progress 0.5 they are 0.25 for the start,
    // 0.5 for the middle point and 0.25 for the goal.
    t->SetPosition({u * u * from.x + 2 * u * progress * mid.x + progress * progress * to.x,
                    u * u * from.y + 2 * u * progress * mid.y + progress * progress * to.y, 0});
    return true;
}

// Speed grows first, then is added to progress once per call, so this must run once a frame. From
// 0.02 at a steady 60 frames a second, progress is about 0.99 after 42 calls and the 43rd returns
// false.
bool UI_ThreeMatch::FlightAdvance(float& speed, float& progress) {
    speed += platform::Time::deltaTime() * Acceleration;
    progress += speed;
    return progress <= 1;
}

// Flies one food picture from the target to its goal icon, then runs the action. The action is
// also run on the paths that show no picture, so a caller can count on it for its own bookkeeping.
// The parameters are taken by value because the coroutine outlives the call that started it.
platform::Routine UI_ThreeMatch::GetMissionItemAnim(platform::Ref<platform::GameObject> target, int index,
                                                    MissionKind kind, int sequence, bool scale,
                                                    std::function<void()> action) {
    // An index out of range skips this branch and is handled by the fallback below, which ends
    // after one frame.
    if (EffectManager::Unseen() && index >= 0 && index < static_cast<int>(m_ListGoalItem.size())) {
        // Headless auto-play: the flight takes its frames, but no picture flies.
        if (scale) co_await platform::WaitSeconds(PulseTime);
        float speed = std::max(0.f, StartSpeed - SpeedPerSequence * static_cast<float>(sequence));
        float progress = 0;
        while (FlightAdvance(speed, progress)) co_await platform::WaitFrame();
        if (action) action();
        co_return;
    }
    platform::GameObject* o = Pooled(PF_GetMissionItem);
    auto* sprite = o ? o->GetComponent<platform::UISprite>() : nullptr;
    if (!sprite || index < 0 || index >= static_cast<int>(m_ListGoalItem.size())) {
        // The object may have been taken from the pool although the index is bad or it has no
        // sprite, so it is handed back before leaving.
        if (o && ObjectPool::Instance) ObjectPool::Instance->Restore(o);
        co_await platform::WaitFrame();
        if (action) action();
        co_return;
    }
    // The raw pointer t is good only while the object lives, so self is tested before each flight
    // step and before the restore.
    platform::Ref<platform::GameObject> self(o);
    sprite->SetSpriteName(GoalItem::GetMissionSpriteName(kind));
    sprite->SetSize({FlightSize, FlightSize});
    sprite->SetAlpha(1);
    platform::Transform* t = o->transform();
    // Taken once, so the flight keeps its start even if the target later moves or goes away. A
    // target that is already gone gives the board's origin.
    const platform::Vector3 from = BoardToInterface(target ? target->transform()->position() : platform::Vector3{});
    t->SetPosition(from);
    if (scale) {
        // Two yoyo loops grow the picture and shrink it back, 0.4 seconds in all. Only the first
        // half is waited for, so it shrinks while already flying.
        platform::TransformTweens::Scale(t, FoodPulse, PulseTime).SetLoops(2, platform::LoopType::Yoyo);
        co_await platform::WaitSeconds(PulseTime);
    }
    // The flight: a quadratic curve bending out to the right, faster for the first pieces of a run.
    const platform::Vector3 cam = UiCameraPosition();
    float speed = std::max(0.f, StartSpeed - SpeedPerSequence * static_cast<float>(sequence));
    float progress = 0;
    while (self && FlightStep(t, from, cam, index, speed, progress)) co_await platform::WaitFrame();
    // A picture lost on the way is not restored, but the action still runs.
    if (self && ObjectPool::Instance) ObjectPool::Instance->Restore(self.Get());
    if (action) action();
}

// The stele's version of the flight: the picture shakes in place, a debris effect appears under
// it, and then it follows the same curve through FlightStep. The action runs last here too,
// including when no picture could be made.
platform::Routine UI_ThreeMatch::GetMissionItemAnim_Stele(platform::Ref<platform::GameObject> target, int index,
                                                          MissionKind kind, int sequence, bool scale, int steletype,
                                                          std::function<void()> action) {
    platform::GameObject* o = Pooled(PF_GetMissionItem);
    auto* sprite = o ? o->GetComponent<platform::UISprite>() : nullptr;
    if (!sprite || index < 0 || index >= static_cast<int>(m_ListGoalItem.size())) {
        if (o && ObjectPool::Instance) ObjectPool::Instance->Restore(o);
        co_await platform::WaitFrame();
        if (action) action();
        co_return;
    }
    platform::Ref<platform::GameObject> self(o);
    // The type follows a fixed "_0", so type 2 ends in "_02".
    sprite->SetSpriteName(GoalItem::GetMissionSpriteName(kind) + "_0" + std::to_string(steletype));
    sprite->MakePixelPerfect();
    platform::Transform* t = o->transform();
    t->SetPosition(BoardToInterface(target ? target->transform()->position() : platform::Vector3{}));
    // No loops here, unlike the food pulse: the picture stays enlarged through the wobble and is
    // scaled back afterwards.
    if (scale) platform::TransformTweens::Scale(t, StelePulse, PulseTime);
    // The stele shakes loose before it flies.
    platform::Sequence wobble = platform::TweenManager::CreateSequence(t);
    wobble.Append(platform::TransformTweens::LocalRotateZ(t, -WobbleAngle, WobbleStep).SetEase(platform::Ease::Linear));
    // An even number of yoyo swings ends back at -10 degrees, from where the last step returns to
    // 0. The whole wobble lasts 0.1 + 6 * 0.1 + 0.1 = 0.8 seconds.
    wobble.Append(platform::TransformTweens::LocalRotateZ(t, WobbleAngle, WobbleStep)
                      .SetEase(platform::Ease::Linear)
                      .SetLoops(WobbleSwings, platform::LoopType::Yoyo));
    wobble.Append(platform::TransformTweens::LocalRotateZ(t, 0, WobbleStep).SetEase(platform::Ease::Linear));
    if (platform::GameObject* debris = Pooled(PF_StelePiece)) debris->transform()->SetPosition(t->position());
    co_await platform::WaitUntil([wobble] { return !wobble.IsActive(); });
    if (scale && self) {
        // Not waited for, so the picture shrinks back during the first 0.2 seconds of the flight.
        platform::TransformTweens::Scale(t, 1.f, PulseTime);
        if (SoundManager* s = SoundManager::Instance()) s->PlayEffect("object_down");
    }
    // Without a picture the zero start goes unused, since the loop below tests self before its
    // first step.
    const platform::Vector3 from = self ? t->position() : platform::Vector3{};
    const platform::Vector3 cam = UiCameraPosition();
    float speed = std::max(0.f, StartSpeed - SpeedPerSequence * static_cast<float>(sequence));
    float progress = 0;
    while (self && FlightStep(t, from, cam, index, speed, progress)) co_await platform::WaitFrame();
    if (self && ObjectPool::Instance) ObjectPool::Instance->Restore(self.Get());
    if (action) action();
}
