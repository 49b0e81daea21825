// The effect runner's shared mechanics (rays, rings, shakes, the butterfly's target choice and flight) and the
// sequences of the single special pieces.
#include <cmath>
#include <memory>
#include <vector>

#include "board/Board.h"
#include "board/effects/EffectManager.h"
#include "board/effects/LineEffect.h"
#include "board/items/ButterFlyItem.h"
#include "board/items/Item.h"
#include "board/panels/Panel.h"
#include "core/pool/ObjectPool.h"
#include "core/sound/SoundManager.h"
#include "engine/AbilityManager.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"
#include "engine/ability/ButterflyTargets.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/random/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/WaitFor.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

namespace {

constexpr float SignBrightness = 1.0f;
constexpr float SignTime = 0.5f;
constexpr float BombStepWait = 0.3f;
constexpr float BombShakePower = 0.05f;
constexpr float BonusBombShakePower = 0.03f;
constexpr float ShakeMin = 0.02f;
constexpr int ShakeFrames = 6;
constexpr int BonusCrossReach = 2;  // the cell and its diagonal neighbour
constexpr int CarriedBombRange = 1;
constexpr float RadToDeg = 57.29578f;
constexpr float FlightTime = 1.0f;
constexpr float FlightHalf = 0.5f;
constexpr float FlightStartScale = 2.0f;
constexpr float FlightMidScale = 1.5f;
constexpr float FlightDepth = 1.0f;  // units nearer the camera
constexpr float SameSpot = 0.00001f;
constexpr float SwaySize = 0.5f;

// The cell stops a ray after taking its hit: it holds a spiral piece or a tree layer.
bool StopsRay(const Board* b) {
    return (b->m_Item && b->m_Item->m_ItemType == ItemType::Spiral) || b->GetPanel(PanelType::S_Tree);
}

// While a butterfly flies to a cell, the cell is neither matched, burst nor dropped into.
void Reserve(Board* b) { b->m_ItemBrusting = b->m_PanelBrusting = b->m_DropAnim = true; }
// This clears all three flags whatever they were before Reserve. It has to run before the target
// is burst, because a reserved cell refuses the burst.
void Release(Board* b) { b->m_ItemBrusting = b->m_PanelBrusting = b->m_DropAnim = false; }

bool Straight(SQR_DIR d) {
    return d == SQR_DIR::TOP || d == SQR_DIR::BOTTOM || d == SQR_DIR::LEFT || d == SQR_DIR::RIGHT;
}

// The sideways part of the flight at time t (0..1 s): +0.5 by 0.25 s, -0.5 by 0.75 s, back to 0 at 1 s.
float Sway(float t) {
    // Each segment rescales its time window to 0..1 and eases within it. At t = 0.125 the first is
    // half done, OutQuad gives 0.75, and the sway is 0.5 * 0.75 = 0.375.
    auto seg = [](float from, float to, float t0, float t1, float t) {
        return from + (to - from) * platform::Easing::Evaluate(platform::Ease::OutQuad, (t - t0) / (t1 - t0));
    };
    if (t < 0.25f) return seg(0, SwaySize, 0, 0.25f, t);
    if (t < 0.75f) return seg(SwaySize, -SwaySize, 0.25f, 0.75f, t);
    return seg(-SwaySize, 0, 0.75f, 1.0f, t);
}

// Null is accepted, so callers can pass a reference that has run out. With no pool the object is
// only switched off.
void ReturnToPool(platform::GameObject* object) {
    if (!object) return;
    if (ObjectPool::Instance)
        ObjectPool::Instance->Restore(object);
    else
        object->SetActive(false);
}

}  // namespace

// ---- the presentation seam ----------------------------------------------------------------------------------------

Pause AbilityManager::Wait(float seconds, bool frameWhenInstant) const {
    // Live, this waits the given time. When instant, it gives up one frame if frameWhenInstant is
    // set and otherwise doesn't pause at all, so the flag decides whether other routines get a
    // turn between steps.
    if (!instant) return Pause(platform::WaitSeconds(seconds));
    return frameWhenInstant ? Pause(platform::WaitFrame()) : Pause();
}

EffectManager* AbilityManager::Fx() const {
    // Returning null here is what silences the visuals when instant: callers test the pointer
    // before use, so the game logic around them runs unchanged.
    if (instant) return nullptr;
    return m_EffectMgr ? m_EffectMgr : EffectManager::Instance;
}

void AbilityManager::Sound(const char* clip) const {
    if (instant) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffect(clip, false, 1.0f);
}

void AbilityManager::Shake(float power) {
    // The shake runs as a separate coroutine, so the caller's burst timing isn't held up by it.
    if (!instant) StartCoroutine(Co_Shake(power));
}

std::vector<Board*> AbilityManager::RayCells(Board* board, SQR_DIR dir) const {
    std::vector<Board*> ray = board->GetBoardDir(dir, 0);
    // Live rays keep their full length, because whether a cell stops them is judged on arrival.
    // When instant, the ray is cut now and the stopping cell is kept: with the stopper at index 2
    // of 5, three cells remain.
    if (!instant) return ray;
    for (size_t k = 0; k < ray.size(); ++k)
        if (StopsRay(ray[k])) {
            ray.resize(k + 1);
            break;
        }
    return ray;
}

// ---- burst modes ------------------------------------------------------------------------------------------------

void AbilityManager::RayBrust(Board* board) { board->Brust(true, 0, true, false); }
void AbilityManager::ScoringBrust(Board* board) { board->Brust(false, 0, true, true); }

// ---- rays, shakes -----------------------------------------------------------------------------------------------

// Live one cell every 0.06 s; instant the whole ray within the frame, then one frame.
platform::Routine AbilityManager::Shot_Dir(Board* board, SQR_DIR dir, bool jam) {
    // A line fired from the grid edge has no neighbour on that side, so a null start simply means
    // there is no ray.
    if (!board) co_return;
    const std::vector<Board*> ray = RayCells(board, dir);
    for (size_t k = 0; k < ray.size(); ++k) {
        Board* b = ray[k];
        // This must be read before the burst, which may remove the very piece or panel that stops
        // the ray.
        const bool stop = !instant && StopsRay(b);
        RayBrust(b);
        // Live, the stopping cell takes its hit but no jam, and the ray ends there.
        if (stop) co_return;
        // Instant, the last cell still holding what stops the ray takes no jam.
        if (instant && k + 1 == ray.size() && StopsRay(b)) break;
        // The returned flag is carried to the next cell, so each cell decides whether the jam
        // spreads further along the ray.
        jam = b->JamPanelCreateCountinue(jam);
        if (!instant) co_await platform::WaitSeconds(serialBrustDelay);
    }
    if (instant) co_await platform::WaitFrame();
}

platform::Routine AbilityManager::BigShot_Dir(Board* board, SQR_DIR dir, bool jam) {
    const int d = static_cast<int>(dir);
    // Only directions numbered 1 to 8 are accepted. A null start, as at the grid edge, also ends
    // the routine without a frame.
    if (d < 1 || d > 8 || !board) co_return;
    const std::vector<Board*> ray = RayCells(board, dir);
    // Instant, whether the ray ends on a stopping cell is known when it starts.
    const bool endsStopped = instant && StopsRay(ray.back());
    for (size_t k = 0; k < ray.size(); ++k) {
        Board* b = ray[k];
        // When instant, RayCells has already cut the ray, so only the last cell can be a stopper.
        // Live, each cell is judged just before its burst.
        const bool stop = instant ? k + 1 == ray.size() && endsStopped : StopsRay(b);
        RayBrust(b);
        if (stop) co_return;
        jam = b->JamPanelCreateCountinue(jam);
        // The pause after the first cell depends on whether the ray runs straight or diagonally,
        // and later ones use the common delay. When instant, each cell takes one frame, whereas
        // Shot_Dir bursts its whole ray in a single frame.
        const float pause = k > 0 ? serialBrustDelay : Straight(dir) ? BigShotStraightDelay : BigShotDiagonalDelay;
        co_await Wait(pause, true);
    }
}

platform::Routine AbilityManager::Co_Shake(float power) {
    MatchManager* mm = m_MatchMgr ? m_MatchMgr : MatchManager::Instance();
    if (!mm) co_return;
    // Only the local position of the sprite renderer is set, and the item's own position isn't
    // touched. The list is read again each frame, so pieces that appear during the shake join in.
    auto setAll = [mm](platform::Vector3 offset) {
        for (Board* b : mm->m_ListBoard)
            if (Item* item = b->m_Item.Get(); item && item->m_SpriteRender)
                item->m_SpriteRender->transform()->SetLocalPosition(offset);
    };
    for (int i = 0; i < ShakeFrames; ++i) {
        // A draw of 1 flips the sign on that axis. With power 0.05, a dx of 0.03 becomes -0.03.
        // The same offset goes to all sprites, so the board shakes as one.
        const int a = platform::Random::Range(0, 2);
        const int b = platform::Random::Range(0, 2);
        const float dx = platform::Random::Range(ShakeMin, power);
        const float dy = platform::Random::Range(ShakeMin, power);
        setAll({a == 1 ? -dx : dx, b == 1 ? -dy : dy, 0});
        co_await platform::WaitFrame();
    }
    // Zero is taken as the resting position of the sprites. Offsets are set and not added, so
    // overlapping shakes overwrite each other and leave no drift.
    setAll({0, 0, 0});
}

// ---- lines and cross ----------------------------------------------------------------------------------------------

platform::Routine AbilityManager::Co_Ability_LineX(Board* board, ColorType color) {
    if (EffectManager* fx = Fx())
        if (LineEffect* line = fx->GetLineEffect()) line->LineXEffect(board->GetBoardPos(), color);
    Sound("line");
    const bool jam = board->m_IsJamBoard;
    // The rays begin beside the cell, so the caller must burst the cell itself. They run on after
    // this routine ends, which happens one frame later.
    StartCoroutine(Shot_Dir(board->Left(), SQR_DIR::LEFT, jam));
    StartCoroutine(Shot_Dir(board->Right(), SQR_DIR::RIGHT, jam));
    co_await platform::WaitFrame();
}

platform::Routine AbilityManager::Co_Ability_LineY(Board* board, ColorType color) {
    if (EffectManager* fx = Fx())
        if (LineEffect* line = fx->GetLineEffect()) line->LineYEffect(board->GetBoardPos(), color);
    Sound("line");
    const bool jam = board->m_IsJamBoard;
    StartCoroutine(Shot_Dir(board->Top(), SQR_DIR::TOP, jam));
    StartCoroutine(Shot_Dir(board->Bottom(), SQR_DIR::BOTTOM, jam));
    co_await platform::WaitFrame();
}

platform::Routine AbilityManager::Co_Ability_Cross(Board* board, ColorType color) {
    if (EffectManager* fx = Fx())
        if (LineEffect* line = fx->GetLineEffect()) line->LineCEffect(board->GetBoardPos(), color, false);
    Sound("line");
    const bool jam = board->m_IsJamBoard;
    StartCoroutine(Shot_Dir(board->TopLeft(), SQR_DIR::TOPLEFT, jam));
    StartCoroutine(Shot_Dir(board->TopRight(), SQR_DIR::TOPRIGHT, jam));
    StartCoroutine(Shot_Dir(board->BottomLeft(), SQR_DIR::BOTTOMLEFT, jam));
    StartCoroutine(Shot_Dir(board->BottomRight(), SQR_DIR::BOTTOMRIGHT, jam));
    co_await platform::WaitFrame();
}

// ---- bomb ---------------------------------------------------------------------------------------------------------

platform::Routine AbilityManager::Co_Ability_Bomb(Board* board, Item* item, int range, Complete complete) {
    const platform::Ref<Item> piece(item);
    // The colour is saved because the piece may vanish during the first wait. The explosion then
    // still appears in its colour.
    const ColorType color = item ? item->m_Color : ColorType::None;
    if (EffectManager* fx = Fx()) fx->SignEffect(item ? item->m_SpriteRender : nullptr, SignBrightness, SignTime);
    co_await Wait(BombStepWait, false);
    if (EffectManager* fx = Fx()) fx->BombEffect(board->GetBoardPos(), piece ? piece->m_Color : color);
    co_await Wait(BombStepWait, false);
    // The callback runs after 0.6 s live and before the first ring. ButterflyLands depends on this
    // to release and burst its target before the blast spreads.
    if (complete) complete();
    Shake(BombShakePower);
    Sound("bomb");
    std::vector<std::vector<Board*>> rings;
    for (int r = 1; r <= range; ++r) rings.push_back(board->GetBoardAround(r, true));
    for (const std::vector<Board*>& ring : rings) {
        // The jam state is read again for each ring, so a change of the centre cell between rings
        // affects the later ones.
        const bool jam = board->m_IsJamBoard;
        for (Board* b : ring) {
            RayBrust(b);
            if (jam) b->JamPanelCreate(0);
        }
        co_await Wait(serialBrustDelay, true);
    }
}

// ---- butterfly ----------------------------------------------------------------------------------------------------

Board* AbilityManager::GetFlyTargetBoard(bool isJam) {
    MatchManager* mm = m_MatchMgr ? m_MatchMgr : MatchManager::Instance();
    if (!mm) return nullptr;
    // Used when there is no mission manager, so that the candidate search still gets a list,
    // merely an empty one.
    static const std::vector<MissionInfo> noGoals;
    MissionManager* goals = MissionManager::Instance();
    const std::vector<Board*> candidates =
        ButterflyTargets::Candidates(mm->m_ListBoard, goals ? goals->List_MsInfo_PC : noGoals, isJam);
    // This must come before the draw, which would otherwise index an empty list. The upper bound
    // is excluded, so three candidates give an index of 0, 1 or 2.
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(candidates.size())))];
}

std::vector<Board*> AbilityManager::GetMissionTargetBoards(MissionKind kind) const {
    MatchManager* mm = m_MatchMgr ? m_MatchMgr : MatchManager::Instance();
    return mm ? ButterflyTargets::ForGoal(mm->m_ListBoard, kind) : std::vector<Board*>{};
}

platform::Routine AbilityManager::Co_Ability_Butterfly(Board* bd, ColorType color, ItemType combine) {
    // The target is chosen before the butterfly is created, so a board without targets leaves no
    // stray piece behind.
    Board* target = GetFlyTargetBoard(bd->m_IsJamBoard);
    if (!target) co_return;
    Item* fly = bd->CreateItem(ItemType::Butterfly, color);
    // Live, there is nothing to fly without a piece. When instant, the landing needs no carrier,
    // so the sequence goes on with a null one.
    if (!fly && !instant) co_return;
    if (auto* butterfly = dynamic_cast<ButterFlyItem*>(fly)) butterfly->Animation_Fly();
    platform::Ref<platform::GameObject> trail;
    // No null test is needed on fly here: Fx() is null when instant, and live a missing piece has
    // already ended the routine.
    if (EffectManager* fx = Fx()) trail = fx->ButterflyEffect(fly->transform(), color);
    Sound("babydragon");
    // From here the target stays locked until the landing. Each path below must end in Release, or
    // the cell would stay out of play.
    Reserve(target);
    const bool jam = bd->m_IsJamBoard;
    const platform::Ref<Item> carrier(fly);
    if (!fly) {
        ButterflyLands(target, carrier, trail, jam, color, combine);
        co_await platform::WaitFrame();
        co_return;
    }

    // Lifted toward the viewer, turned to the target and grown.
    platform::Transform* t = fly->transform();
    platform::Vector3 start = t->position();
    // The start and the goal are moved by the same depth, so the lift adds no slope to the flight
    // path.
    start.z -= FlightDepth;
    t->SetPosition(start);
    platform::Vector3 goal = target->GetBoardPos();
    goal.z -= FlightDepth;
    const platform::Vector3 way = goal - start;
    const float length = way.Magnitude();
    // When the start and the goal coincide, dividing by the length would be invalid. A zero
    // direction also makes the sideways sway zero.
    const platform::Vector3 dir = length < SameSpot ? platform::Vector3::zero() : way / length;
    // The quarter turn treats an unrotated butterfly as facing up. A target straight above gives
    // 90 - 90 = 0 degrees, and one to the right gives -90.
    t->SetEulerZ(std::atan2(dir.y, dir.x) * RadToDeg - 90.0f);
    t->SetLocalScale({FlightStartScale, FlightStartScale, FlightStartScale});
    if (instant) {
        // No flight: the butterfly acts on its target at once.
        ButterflyLands(target, carrier, trail, jam, color, combine);
        co_await platform::WaitFrame();
        co_return;
    }
    // This is the direction turned a quarter to the left. Flying straight up, the butterfly first
    // swings left by up to 0.5 units and then right.
    const platform::Vector3 side{-dir.y, dir.x, 0};

    const platform::Ref<platform::GameObject> object(fly->gameObject());
    // The routine ends a frame after the flight starts, so the progress can't live on its stack.
    // Both tween callbacks share ownership of it.
    auto progress = std::make_shared<float>(0.0f);
    auto flight = platform::TweenManager::To<float>(
        [progress] { return *progress; },
        [progress, object, start, way, side](float u) {
            *progress = u;
            platform::GameObject* o = object.Get();
            // If the butterfly disappears in flight, the tween stops itself rather than go on
            // updating nothing.
            if (!o) {
                platform::TweenManager::KillApplying();
                return;
            }
            // The same u serves as fraction of the way and as sway time. That works because
            // FlightTime is 1 and is passed as both end value and duration: at 2, the butterfly
            // would fly past its goal to twice the distance.
            o->transform()->SetPosition(start + way * u + side * Sway(u));
        },
        FlightTime, FlightTime, t);
    // The pace along the path must be even, because Sway applies its own easing to u.
    flight.SetEase(platform::Ease::Linear);

    const platform::Ref<AbilityManager> self(this);
    // The landing runs about a second later, when the runner may be gone. The fallback then frees
    // and bursts the target and puts the objects away, but starts no combined effect, since those
    // coroutines need the runner.
    auto land = [self, carrier, trail, target, jam, color, combine] {
        if (AbilityManager* am = self.Get()) {
            am->ButterflyLands(target, carrier, trail, jam, color, combine);
            return;
        }
        Release(target);
        if (jam) target->JamPanelCreate(0);
        ScoringBrust(target);
        ReturnToPool(trail.Get());
        if (carrier.SameOccupant()) ReturnToPool(carrier->gameObject());
    };

    // The two scalings follow each other, 2 to 1.5 and 1.5 to 1, in 0.5 s each. The flight is
    // inserted at 0 and runs beside them for the same 1 s, so the landing fires as both end.
    platform::Sequence seq = platform::TweenManager::CreateSequence(t);
    seq.Append(platform::TransformTweens::Scale(t, FlightMidScale, FlightHalf).SetEase(platform::Ease::OutCubic));
    seq.Append(platform::TransformTweens::Scale(t, 1.0f, FlightHalf).SetEase(platform::Ease::InCubic));
    seq.Insert(0, flight);
    seq.OnComplete(land);
    co_await platform::WaitFrame();
}

void AbilityManager::ButterflyLands(Board* target, platform::Ref<Item> fly, platform::Ref<platform::GameObject> trail,
                                    bool jam, ColorType color, ItemType combine) {
    Release(target);
    if (jam) target->JamPanelCreate(0);
    // The references are captured by value because the bomb case calls this later, after this
    // method has returned.
    auto putAway = [fly, trail] {
        ReturnToPool(trail.Get());
        if (fly.SameOccupant()) ReturnToPool(fly->gameObject());
    };
    switch (combine) {
        case ItemType::Line_X:
        case ItemType::Line_Y:
        case ItemType::Line_C:
            // The target is burst here because the line and cross rays start at its neighbours.
            ScoringBrust(target);
            if (combine == ItemType::Line_X) StartCoroutine(Co_Ability_LineX(target, color));
            if (combine == ItemType::Line_Y) StartCoroutine(Co_Ability_LineY(target, color));
            if (combine == ItemType::Line_C) StartCoroutine(Co_Ability_Cross(target, color));
            putAway();
            break;
        case ItemType::Bomb:
            // The target is locked again for the bomb's opening. The butterfly stays until the
            // callback, since the bomb takes its sprite and colour from that piece; the callback
            // then unlocks and bursts the target before the ring goes off.
            Reserve(target);
            StartCoroutine(Co_Ability_Bomb(target, fly.Get(), CarriedBombRange, [target, putAway] {
                Release(target);
                ScoringBrust(target);
                putAway();
            }));
            break;
        default:
            ScoringBrust(target);
            putAway();
            break;
    }
}

// ---- bonus pieces -------------------------------------------------------------------------------------------------

platform::Routine AbilityManager::Co_Ability_BonusCross(Board* board) {
    const ColorType color = board->m_Item ? board->m_Item->m_Color : ColorType::None;
    if (EffectManager* fx = Fx())
        if (LineEffect* line = fx->GetLineEffect()) line->LineCEffect(board->GetBoardPos(), color, true);
    Sound("line");
    for (SQR_DIR d : {SQR_DIR::TOPLEFT, SQR_DIR::TOPRIGHT, SQR_DIR::BOTTOMLEFT, SQR_DIR::BOTTOMRIGHT}) {
        const std::vector<Board*> ray = board->GetBoardDir(d, BonusCrossReach);
        // The cell itself is at index 0 and bursts without delay. Its diagonal neighbour at index
        // 1 waits BC_adddelay plus serialBrustDelay.
        for (size_t k = 0; k < ray.size(); ++k)
            ray[k]->Brust(true, (BC_adddelay + serialBrustDelay) * static_cast<float>(k), true, false);
    }
    co_await platform::WaitFrame();
}

platform::Routine AbilityManager::Co_Ability_BonusBomb(Board* board, int /*range*/) {
    if (EffectManager* fx = Fx()) fx->BombEffect(board->GetBoardPos(), ColorType::None);
    // When instant, this gives up one frame, whereas the opening waits of Co_Ability_Bomb vanish
    // entirely.
    co_await Wait(BombStepWait, true);
    Shake(BonusBombShakePower);
    Sound("bomb");
    // The range argument is ignored and just the four straight neighbours are hit. The null test
    // covers cells at the grid edge, because RayBrust uses its argument unchecked.
    for (Board* b : {board->Top(), board->Bottom(), board->Left(), board->Right()})
        if (b) RayBrust(b);
}
