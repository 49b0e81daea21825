/*
 * Moves a falling piece to its target and keeps its speed state from cell to cell. Co_ItemDrop
 * runs Begin, then takes a speed from NextSpeed each frame until the piece arrives, snaps it to
 * the target and lets Land decide whether that state is reset or carried on. LandInPlace takes the
 * same steps within one call for a piece already there. The completion callback comes last, so it
 * finds the state settled.
 */
#include "board/items/ItemDrop.h"

#include <algorithm>
#include <string>

#include "board/Board.h"
#include "board/items/Item.h"
#include "core/enums/EnumRegistry.h"
#include "core/sound/SoundManager.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"
#include "platform/time/WaitFor.h"

namespace {
// Shorter moves get a zero direction, which avoids dividing by a length of almost nothing.
constexpr float SameSpot = 0.00001f;
}

void ItemDrop::Reset() {
    Accel = 0;
    CreateDrop = false;
    FirstBoardDrop = true;
    C_Speed = C_StartSpeed;
    E_Speed = E_StartSpeed;
}

void ItemDrop::Copy(const ItemDrop& other) {
    C_Speed = other.C_Speed;
    E_Speed = other.E_Speed;
    Accel = other.Accel;
    consecutively = other.consecutively;
    CreateDrop = other.CreateDrop;
    FirstBoardDrop = other.FirstBoardDrop;
}

float ItemDrop::NextSpeed() {
    if (CreateDrop) {
        // The gain itself grows, so a spawn goes from 8.8 to 8.83, 8.89 and 8.98 over its first
        // three frames. The steps are per frame and not scaled by elapsed time.
        Accel += CreateAccelStep;
        C_Speed = std::min(C_Speed + Accel, MaxSpeed);
        return C_Speed;
    }
    if (FirstBoardDrop) {
        // From rest the speed runs 0.5, 0.58, 0.74, 0.98; after the first cell it rises by a flat
        // 0.08 a frame.
        Accel += RestAccelStep;
        E_Speed += Accel;
    } else {
        E_Speed += MovingSpeedStep;
    }
    E_Speed = std::min(E_Speed, MaxSpeed);
    return E_Speed;
}

bool ItemDrop::Arrive(DROP_DIR drop_Dir, const Item* item, platform::Vector3 des) {
    return Arrived(drop_Dir, item->transform()->position(), des);
}

bool ItemDrop::Arrived(DROP_DIR drop_Dir, platform::Vector3 p, platform::Vector3 des) {
    switch (drop_Dir) {
        // The direction names the side the piece comes from: under U it travels down and has
        // arrived once at or below des, and under L it travels right.
        case DROP_DIR::U: return des.y >= p.y;
        case DROP_DIR::D: return des.y <= p.y;
        case DROP_DIR::L: return des.x <= p.x;
        case DROP_DIR::R: return des.x >= p.x;
        default: return true;
    }
}

platform::Routine ItemDrop::Co_ItemDrop(Item* item, platform::Vector3 des, bool Create, bool side, Board* bd,
                                        std::function<void()> onComplete, DROP_DIR drop_Dir) {
    Begin(Create, side);
    platform::Transform* t = item->transform();
    platform::Vector3 direction = des - t->position();
    const float length = direction.Magnitude();
    direction = length <= SameSpot ? platform::Vector3::zero() : direction / length;

    while (true) {
        const float speed = NextSpeed();
        const platform::Vector3 p = t->position() + direction * (platform::Time::deltaTime() * speed);
        t->SetPosition(p);
        // Passing the target counts as arrival, since a frame of 0.05 s at speed 20 moves a whole
        // unit; the snap after the loop removes the overshoot.
        if (Arrived(drop_Dir, p, des)) break;
        const float distance = platform::Vector3::Distance(p, des);
        // Catches a piece moving away from its target, which would otherwise never arrive; it is
        // still snapped to des and completed.
        if (distance > LostDistance) {
            platform::Log::Error(std::string("블록이 위로 이동 중이네...? ") + std::string(EnumRegistry::Name(drop_Dir)));
            break;
        }
        if (!bd && distance <= LeaveDistance) break;
        co_await platform::WaitFrame();
    }
    t->SetPosition(des);
    Land(bd, side);
    if (onComplete) onComplete();
}

bool ItemDrop::LandInPlace(Item* item, platform::Vector3 des, bool Create, bool side, Board* bd,
                           const std::function<void()>& onComplete) {
    platform::Transform* t = item->transform();
    const platform::Vector3 p = t->position();
    // The comparison is exact, so even a tiny offset is refused and nothing has been changed by
    // then.
    if (p.x != des.x || p.y != des.y || p.z != des.z) return false;
    // The one frame of motion Co_ItemDrop takes from the spot itself: the speed advances, the piece stays.
    Begin(Create, side);
    NextSpeed();
    t->SetPosition(des);
    Land(bd, side);
    if (onComplete) onComplete();
    return true;
}

void ItemDrop::Begin(bool Create, bool side) {
    if (Create) CreateDrop = true;
    // Two side drops in a row give 4.4. A spawn still moves by C_Speed, so this does not show
    // while CreateDrop is set.
    if (side) E_Speed = static_cast<float>(consecutively) + SideSpeedBase;
}

void ItemDrop::Land(Board* bd, bool side) {
    if (!bd) {
        Reset();
    } else if (bd->CheckLastDrop()) {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffect("drop", false, 1.f);
        Reset();
    } else if (side) {
        // A side drop ends the spawn curve, and the next cell continues from E_Speed with the flat
        // step.
        Accel = 0;
        CreateDrop = false;
        FirstBoardDrop = false;
    } else {
        FirstBoardDrop = false;
        // A spawn keeps its own curve into the next cell unless one of these reference cells holds
        // a piece; then it starts again from rest.
        if (CreateDrop) {
            for (Board* r : bd->GravityReference()) {
                if (r && r->IsItemExist()) {
                    Reset();
                    break;
                }
            }
        }
    }
}
