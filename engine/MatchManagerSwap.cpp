#include <algorithm>

#include "board/Board.h"
#include "board/StageTester.h"
#include "board/effects/EffectManager.h"
#include "board/items/Item.h"
#include "board/items/ItemManager.h"
#include "board/items/JellyMon.h"
#include "core/sound/SoundManager.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"
#include "engine/steps/BaseStep.h"
#include "platform/object/Transform.h"
#include "platform/time/Time.h"
#include "platform/time/WaitFor.h"

namespace {

// Swap motion: start speed, the acceleration factor of each movement, and how far the moving pieces start in front
// of their cells so they are drawn over the board.
constexpr float StartSpeed = 7.f;
constexpr float CombineFactor = 1.f;
constexpr float SwapFactor = 2.f;
constexpr float BackFactor = 10.f;
constexpr float LiftA = 0.3f;
constexpr float LiftB = 0.2f;
// The partner of a combination sits this far behind (A leads) or in front of (B leads) its cell.
constexpr float CombineDepth = 0.1f;
// The dragged piece grows to this scale at once and shrinks back to 1 as it arrives.
constexpr float GrowScale = 1.5f;

platform::Vector3 Lifted(platform::Vector3 p, float lift) { return {p.x, p.y, p.z - lift}; }

platform::Vector3 Lerp(const platform::Vector3& a, const platform::Vector3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

// One movement of the swap: speed rises by the elapsed time times k every frame, the covered share is the elapsed
// time times the speed.
struct Movement {
    float k;
    float startTime = platform::Time::time();
    float speed = StartSpeed;
    float distCovered = 0.f;
    bool Complete() const { return distCovered >= 1.f; }
    // Advances to now; the share to place the pieces at, clamped to [0, 1].
    float Advance() {
        const float elapsed = platform::Time::time() - startTime;
        speed += elapsed * k;
        distCovered = elapsed * speed;
        return std::clamp(distCovered, 0.f, 1.f);
    }
};

void Place(Item* piece, const platform::Vector3& from, const platform::Vector3& to, float t) {
    if (piece) piece->transform()->SetPosition(Lerp(from, to, t));
}

void Grow(Item* piece, float distCovered) {
    if (!piece) return;
    const float s = std::max(GrowScale - (GrowScale - 1.f) * distCovered, 1.f);
    piece->transform()->SetLocalScale({s, s, s});
}

void Play(const char* clip) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffect(clip);
}

}  // namespace

// Instant (the tester's driver) the same rules run without sounds, effects or motion: the pieces are placed at
// once and the swap is decided within the call.
platform::Routine MatchManager::Coroutine_Switching(Item* A, Item* B) {
    StageTester* player = StageTester::Instance;
    Board* boardA = A ? A->m_Board : nullptr;
    Board* boardB = B ? B->m_Board : nullptr;
    if (!boardA || !boardB || !boardA->IsNowItemSwitch() || !boardB->IsNowItemSwitch()) {
        if (player) player->MoveRefused(A, B);
        co_return;
    }
    const platform::Ref<Item> refA(A);
    const platform::Ref<Item> refB(B);
    auto alive = [&] { return refA.Get() == A && refB.Get() == B; };

    if (!instant) {
        Play("blockchange");
        if (EffectManager* fx = EffectManager::Instance) {
            fx->SwitchEffect(A->transform()->position());
            fx->SwitchEffect(B->transform()->position());
        }
    }
    const platform::Vector3 StartPos_A = boardA->GetBoardPos();
    const platform::Vector3 StartPos_B = boardB->GetBoardPos();

    const bool checkCombine_A = A->CheckCombine(B->m_ItemType);
    const bool checkCombine_B = B->CheckCombine(A->m_ItemType);
    if (checkCombine_A || checkCombine_B) {
        B->transform()->SetPosition({StartPos_B.x, StartPos_B.y, StartPos_B.z + (checkCombine_A ? CombineDepth : -CombineDepth)});
        if (instant) A->transform()->SetPosition(StartPos_B);
        Movement move{CombineFactor};
        while (!instant && !move.Complete()) {
            const float t = move.Advance();
            Place(A, Lifted(StartPos_A, LiftA), StartPos_B, t);
            Grow(A, move.distCovered);
            co_await platform::WaitEndOfFrame();
            if (!alive()) co_return;
        }
        if (dynamic_cast<JellyMon*>(A)) A->transform()->SetPosition(StartPos_A);
        if (checkCombine_A)
            boardA->CombineBrust(B->m_ItemType);
        else
            boardB->CombineBrust(A->m_ItemType);
        A->m_BrustEffect = false;
        A->m_BrustArround = false;
        SwitchingBook();
        ComboPlus(false);
        if (player) player->MachDataClear();
        SetStep(StepType::Matching);
        co_return;
    }

    // Tentative exchange: the cells hold each other's piece while the pieces still name their old cells.
    boardA->m_Item = B;
    boardB->m_Item = A;
    const int matchesA = static_cast<int>(boardA->FindMatchesAround(2).size());
    const int matchesB = static_cast<int>(boardB->FindMatchesAround(2).size());

    if (instant) {
        A->transform()->SetPosition(StartPos_B);
        B->transform()->SetPosition(StartPos_A);
    }
    Movement move{SwapFactor};
    while (!instant && !move.Complete()) {
        const float t = move.Advance();
        Place(A, Lifted(StartPos_A, LiftA), StartPos_B, t);
        Place(B, Lifted(StartPos_B, LiftB), StartPos_A, t);
        Grow(A, move.distCovered);
        co_await platform::WaitEndOfFrame();
        if (!alive()) co_return;
    }

    if (matchesA > 0 || matchesB > 0) {
        std::swap(A->m_Board, B->m_Board);
        boardA->m_MatchingCheck = true;
        boardB->m_MatchingCheck = true;
        SwitchingBook();
        if (player) player->MachDataClear();
        SetStep(StepType::Matching);
        co_return;
    }

    if (!instant) Play("popup");
    boardA->m_Item = A;
    boardB->m_Item = B;
    if (instant) {
        A->transform()->SetPosition(StartPos_A);
        B->transform()->SetPosition(StartPos_B);
    }
    Movement back{BackFactor};
    while (!instant && !back.Complete()) {
        const float t = back.Advance();
        Place(A, Lifted(StartPos_B, LiftA), StartPos_A, t);
        Place(B, Lifted(StartPos_A, LiftB), StartPos_B, t);
        co_await platform::WaitEndOfFrame();
        if (!alive()) co_return;
    }
    // The move-choosing player does not offer a refused move again.
    if (player && alive()) player->MoveRefused(A, B);
}

void MatchManager::SwitchingBook() {
    if (MissionManager* mission = MissionManager::Instance()) {
        mission->MoveLimitApply();
        mission->MissionInterval();
    }
    if (ItemManager* items = m_ItemMgr ? m_ItemMgr : ItemManager::Instance) {
        items->Donut_IntervalApply();
        items->Spiral_IntervalApply();
        items->TimeBomb_IntervalApply();
        items->Mystery_IntervalApply();
        items->Chameleon_IntervalApply();
        items->Key_IntervalApply();
    }
    // A copy, so a subscriber that unsubscribes while being told is safe.
    const auto subscribers = SwitchingApply;
    for (const auto& f : subscribers)
        if (f) f();
    BaseStep::isItemStep = true;
}
